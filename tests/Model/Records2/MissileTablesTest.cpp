#include <gtest/gtest.h>

#include <climits>

#include "Model/Entity/MissileRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/TableFixture.h"
#include "engine/core/Check.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentType.h"

using Model::Logic::LBase;
using namespace Model::Entity;

namespace {

class MissileTables : public zn::test::TableFixture {};

EGameObject WithTarget(const char* target) {
    EGameObject o;
    o.Target = target;
    return o;
}

}  // namespace

TEST_F(MissileTables, AreaDefaultsHoldWithoutTheirColumnsAndEmptyCellsClearThem) {
    WriteTable("GameObjectEvent",
               "ID,ObjectID,Frame,Index,RangeName,RangeLifeTime,EventName,EventParam1\n"
               "1,4,-1,2,Box,1.5,HPChange,-10\n");
    auto absent = LBase::Get<EGameObjectEvent>(1);
    ASSERT_TRUE(absent);
    EXPECT_EQ(absent->Frame, EGameObjectEvent::kOnDestroyFrame);
    EXPECT_EQ(absent->RangeLifeTime, 1.5);
    EXPECT_EQ(absent->EventName, ParmaEventType::HPChange);
    EXPECT_EQ(absent->RangeTriggerCountLimit, INT_MAX);
    EXPECT_TRUE(absent->RangeRayJudge);
    EXPECT_FALSE(absent->RangeFriendlyEvent);

    Model::DAL::DBase::UnLoad<EGameObjectEvent>();
    WriteTable("GameObjectEvent", "ID,RangeTriggerCountLimit,RangeRayJudge\n1,,\n");
    auto empty = LBase::Get<EGameObjectEvent>(1);
    EXPECT_EQ(empty->RangeTriggerCountLimit, 0);
    EXPECT_FALSE(empty->RangeRayJudge);
}

TEST_F(MissileTables, AnEventIsHandedOnAsTheTextOfASkillEvent) {
    EGameObjectEvent e;
    e.ID = 7;
    e.EventName = ParmaEventType::HPChange;
    // All parameters empty and no area: the kind and the id alone.
    EXPECT_EQ(e.ToSkillEventText(), "HPChange:7");

    e.EventParam1 = "-10";
    e.EventParam3 = "x";
    e.RangeName = "Box";
    e.RangeLifeTime = 0.5;
    e.RangeRetriggerTimes = 2;
    e.RangeRetriggerInterval = 0.25;
    e.RangeSceneBreakID = 3;
    e.RangeDestroyParent = true;
    e.RangeParent = "Body#Hand";
    e.UnscaledTime = true;
    EXPECT_EQ(e.ToSkillEventText(),
              "Box!0.5!2!0.25!3!True!2147483647!False!False!True!Body#Hand!False!False!True@HPChange!-10!!x:7");
}

TEST_F(MissileTables, ACopyKeepsTheListedColumnsAndLeavesTheRestAtTheirDefaults) {
    EGameObjectEvent e;
    e.ID = 3;
    e.ObjectID = 4;
    e.Frame = 9;
    e.Index = 2;
    e.RangeName = "Box";
    e.RangeTriggerCountLimit = 1;
    e.RangeRayJudge = false;
    e.RangeFriendlyEvent = true;
    e.EventName = ParmaEventType::HPChange;
    e.EventParam20 = "last";
    const auto c = e.Copy();
    EXPECT_EQ(c->ID, 3);
    EXPECT_EQ(c->ObjectID, 4);
    EXPECT_EQ(c->Frame, 9);
    EXPECT_EQ(c->RangeName, "Box");
    EXPECT_EQ(c->RangeTriggerCountLimit, 1);
    EXPECT_EQ(c->EventName, ParmaEventType::HPChange);
    EXPECT_EQ(c->EventParam20, "last");
    EXPECT_EQ(c->Index, 0);
    EXPECT_TRUE(c->RangeRayJudge);
    EXPECT_FALSE(c->RangeFriendlyEvent);
}

TEST_F(MissileTables, TargetTextsReadByTheWayOfMoving) {
    zn::Random::Seed(3);
    const auto follow = WithTarget("2~4").ReadFollow();
    EXPECT_EQ(follow.HorizontalSpeed, (RandomRange{2, 4}));
    EXPECT_EQ(WithTarget("5").ReadFollow().HorizontalSpeed.Draw(), 5.f);
    EXPECT_EQ(WithTarget("1,-2,0.5").ReadLineOffset(), zn::Vec3(1, -2, 0.5f));

    const auto parabola = WithTarget("6|true|-1,0|2,1").ReadParabola();
    EXPECT_EQ(parabola.HorizontalSpeed, 6);
    EXPECT_TRUE(parabola.Aim);
    EXPECT_EQ(parabola.Lower, zn::Vec2(-1, 0));
    EXPECT_EQ(parabola.Upper, zn::Vec2(2, 1));
    // With aim and no follow target: 3 across and 0.5 up, held inside the corners.
    EXPECT_EQ(parabola.LandingOffset(std::nullopt), zn::Vec2(2, 0.5f));
    EXPECT_EQ(parabola.LandingOffset(zn::Vec2(-4, 0.25f)), zn::Vec2(-1, 0.25f));
    auto unaimed = parabola;
    unaimed.Aim = false;
    for (int i = 0; i < 50; ++i) {
        const auto at = unaimed.LandingOffset(std::nullopt);
        EXPECT_TRUE(at.x >= -1 && at.x <= 2 && at.y >= 0 && at.y <= 1);
    }

    const auto turn = WithTarget("0.5|0,90,0|true").ReadRotation();
    EXPECT_EQ(turn.Seconds, 0.5f);
    EXPECT_EQ(turn.Turn, zn::Vec3(0, 90, 0));
    EXPECT_TRUE(turn.TiltTowardPlayer);
    EXPECT_FALSE(turn.StartRotation);
    EXPECT_EQ(WithTarget("1|0,0,10|false|5,6,7").ReadRotation().StartRotation, zn::Vec3(5, 6, 7));

    const auto roll = WithTarget("4|0.5").ReadGroundRoll();
    EXPECT_EQ(roll.HorizontalSpeed, 4.f);
    EXPECT_EQ(roll.Radius, 0.5f);

    const auto points = WithTarget("0*0*0*0*0*0|1*3*0*0*0*0").ReadBrokenLine();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].Draw(), zn::Vec3(0));
    for (int i = 0; i < 50; ++i) {
        const auto step = points[1].Draw();
        EXPECT_TRUE(step.x >= 1 && step.x <= 3 && step.y == 0 && step.z == 0);
    }

    const auto angle = WithTarget("30~10|true").ReadRandomAngle();
    EXPECT_TRUE(angle.AddCasterRotation);
    const float a = angle.Angle.Draw();
    EXPECT_TRUE(a >= 10 && a <= 30);

    // A part that the way of moving needs and the text lacks is a failure; so is a whole number that is none.
    EXPECT_THROW(WithTarget("6|true").ReadParabola(), zn::Error);
    EXPECT_THROW(WithTarget("x|true|0,0|1,1").ReadParabola(), zn::Error);
    EXPECT_THROW(WithTarget("1*2*3").ReadBrokenLine(), zn::Error);
}

// Kept as the game has it: the drawn speed is written into the shared row, so every object of the row moves at it.
TEST_F(MissileTables, TheDrawnSpeedIsStoredInTheSharedRow) {
    WriteTable("GameObject", "ID,ObjectName,LifeFrame,MoveWay,MoveSpeed,RandomMoveSpeed\n1,Dart,0,BrokenLine,9,4~2\n");
    auto row = LBase::Get<EGameObject>(1);
    EXPECT_EQ(row->MoveWay, MoveWay::BrokenLine);
    EXPECT_FALSE(row->HasLifeLimit());
    zn::Random::Seed(11);
    const double drawn = row->DrawMoveSpeed();
    EXPECT_TRUE(drawn >= 2 && drawn <= 4);
    EXPECT_EQ(LBase::Get<EGameObject>(1)->MoveSpeed, drawn);
    row->RandomMoveSpeed = "6";
    EXPECT_EQ(row->DrawMoveSpeed(), 6);
    EXPECT_EQ(row->MoveSpeed, 6);
}

TEST_F(MissileTables, TheEventFormationIsAComponentOfTexts) {
    RegisterEntityComponents();
    const auto* type = zn::ComponentType::Find("EGoameObjetEventFormation");
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->Fields().Fields().size(), 22u);
    EXPECT_EQ(type->Fields().Fields().front().Name(), "ID");
    EXPECT_EQ(type->Fields().Fields().back().Name(), "EventParam13");
}
