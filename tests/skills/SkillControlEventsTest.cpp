// Cool-downs, casting other skills and further events of the same area.
#include <gtest/gtest.h>

#include <memory>

#include "EventStage.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "skills/SkillCoolTimeInfo.h"

using Model::InstanceModel::IMRoleSkillCast;

class SkillControl : public eventstage::Stage {
protected:
    // Cast records of these skills, each cooling down for 5 s.
    static void CoolingDown(CharCtr& c, std::initializer_list<int> skills) {
        for (int id : skills) {
            auto cast = std::make_shared<IMRoleSkillCast>();
            cast->SkillID = id;
            cast->CurrentCoolingTime = 5;
            c.model->RoleStatus->SkillCastList->push_back(cast);
        }
    }
    static float CoolingOf(CharCtr& c, int skill) {
        for (const auto& cast : *c.model->RoleStatus->SkillCastList)
            if (cast->SkillID == skill) return cast->CurrentCoolingTime;
        return -1;
    }
};

TEST_F(SkillControl, ClearingTheOtherCoolDownsKeepsEveryIdFoundInsideTheText) {
    CharCtr& c = Make("Heroine", kHeroine, 0);
    CoolingDown(c, {1012, 101, 12, 7, 1013});
    Run(Event("ClearOtherSkillCoolingTime", {"1012"}, false), c, {}, false);
    EXPECT_FLOAT_EQ(CoolingOf(c, 1012), 5);
    EXPECT_FLOAT_EQ(CoolingOf(c, 101), 5);
    EXPECT_FLOAT_EQ(CoolingOf(c, 12), 5);
    EXPECT_FLOAT_EQ(CoolingOf(c, 7), 0);
    EXPECT_FLOAT_EQ(CoolingOf(c, 1013), 0);
    Run(Event("ClearAllSkillCoolingTime", {}, false), c, {}, false);
    EXPECT_FLOAT_EQ(CoolingOf(c, 1012), 0);
    EXPECT_FLOAT_EQ(CoolingOf(c, 101), 0);
}

TEST_F(SkillControl, ASkillWithoutMotionCoolsDownByItsName) {
    WriteTable("Skills", "ID,CharName,ClipName,SkillCoolingTime\n1601,Zirireve,JN_Heal_1601,4\n");
    CharCtr& c = Make("Heroine", kHeroine, 0);
    auto e = Event("TaggerCoolingTime", {}, false);
    e->SkillID = 1601;
    Run(e, c, {}, false);
    const auto info = CharInstanceModel::GetOne(c.model->allNoMotionSkillCoolingTimeList, "JN_Heal_1601");
    ASSERT_TRUE(info);
    EXPECT_DOUBLE_EQ(info->currentCoolingTime, 4);
}

class FurtherEvents : public SkillControl {
protected:
    void SetUp() override {
        SkillControl::SetUp();
        // Each "ForbidChangeForward" leaves its number on the actor, so the last one run shows.
        WriteTable("ModelEvents",
                   "ID,IndexID,FunctionName,Paramet1,Paramet2,Paramet3,Paramet4\n"
                   "7,1,SkillEvent,ForbidChangeForward,1,,\n"
                   "5,3,SkillEvent,ForbidChangeForward,3,,\n"
                   "9,2,SkillEvent,ForbidChangeForward,2,,\n"
                   "10,1,SkillEvent,AreaEventTrigger,10,,\n"
                   "11,1,SkillEvent,AreaEventTrigger,12,,\n"
                   "12,1,SkillEvent,AreaEventTrigger,\"11,7\",,\n"
                   "13,1,SkillEvent,Knockback,10,2,0.5\n");
    }
    // The event of a row, run on an area as the executor would build it.
    static SkillEventsAct::EventPtr RowEvent(int id) {
        auto e =
            std::make_shared<SkillEventAnalysisInfo>(0, *Model::Logic::LBase::Get<Model::Entity::EModelEvents>(id));
        e->BaseOnArea = true;
        return e;
    }
};

TEST_F(FurtherEvents, RunInTheOrderOfTheirIndexWhateverTheWrittenOrder) {
    CharCtr& actor = Make("Heroine", kHeroine, 0);
    CharCtr& target = Make("Slime", kSlime, 2);
    Run(Event("AreaEventTrigger", {"7,5,9,"}), actor, {&target});
    EXPECT_FLOAT_EQ(S(actor).m_ForbidChangeForwardTime, 3);

    log.Expect("AreaEventTrigger not find event id:4");
    Run(Event("AreaEventTrigger", {"4,9"}), actor, {&target});
    EXPECT_TRUE(log.Saw("Heroine skill 0 AreaEventTrigger not find event id:4"));
    EXPECT_FLOAT_EQ(S(actor).m_ForbidChangeForwardTime, 2);

    // Only on an area.
    Run(Event("AreaEventTrigger", {"7"}, false), actor, {}, false);
    EXPECT_FLOAT_EQ(S(actor).m_ForbidChangeForwardTime, 2);
}

TEST_F(FurtherEvents, AnEventThatNamesItselfRunsOnceAndIsLoggedNotRepeated) {
    CharCtr& actor = Make("Heroine", kHeroine, 0);
    CharCtr& target = Make("Slime", kSlime, 2);
    log.Expect("AreaEventTrigger repeats event id:");
    Run(RowEvent(10), actor, {&target});
    EXPECT_TRUE(log.Saw("repeats event id:10"));

    // Two rows that name each other: the circle is cut where it closes, the rest still runs.
    Run(RowEvent(11), actor, {&target});
    EXPECT_TRUE(log.Saw("repeats event id:11"));
    EXPECT_FLOAT_EQ(S(actor).m_ForbidChangeForwardTime, 1);
}

TEST_F(FurtherEvents, TakeOverTheAreaOfTheEventThatNamesThem) {
    CharCtr& actor = Make("Heroine", kHeroine, 0);
    CharCtr& target = Make("Slime", kSlime, 2);
    Run(Event("AreaEventTrigger", {"13"}), actor, {&target});
    EXPECT_TRUE(S(target).m_IsDisable) << "the knock-back ran on the area's target";
}

TEST_F(SkillControl, RecognisedKindsThatDoNothingOnlyReadTheirParameter) {
    CharCtr& c = Make("Heroine", kHeroine, 0);
    Run(Event("SetSkillCast", {}, false), c, {}, false);
    EXPECT_EQ(InfoLinesWith("Invalid Event Params in Event:SetSkillCast index:0"), 1);
}
