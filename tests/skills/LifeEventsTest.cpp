// Heals, beheadings, the exchange of life and energy, deaths and energy changes.
#include <gtest/gtest.h>

#include "HitStage.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "npc/CharPartCtr.h"

using hittest::Kind;
using hittest::Obj;
using List = SkillEventsAct::ObjList;

namespace {

class Life : public hittest::Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        actor = &Fighter("Actor", 541, 0);
        other = &Fighter("Other", 541, 2);
        Role(*actor).SideNum = Model::Entity::CampType::Player;
    }
    CharCtr* actor = nullptr;
    CharCtr* other = nullptr;
};

TEST_F(Life, EnergyStaysWithinItsLimitsAndOnlyCharactersChangeIt) {
    struct Case {
        const char* what;
        double before;
        int change;
        int layer;
        double after;
    };
    const Case cases[] = {
        {"a loss below nothing stops at nothing", 20, -30, 8, 0},
        {"a gain beyond the limit stops at the limit", 90, 30, 8, 100},
        {"a gain within", 10, 5, 8, 15},
        {"not a character", 10, 5, 12, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Role(*other).CurMP = c.before;
        other->Owner().SetLayer(c.layer);
        SkillEventsAct::EnergyChange(Of(*actor), Of(*other), c.change);
        EXPECT_DOUBLE_EQ(Role(*other).CurMP, c.after);
    }
}

TEST_F(Life, EnergyEventsChangeTheReceiversOrTheActorOnce) {
    HIT_NEEDS_GETTERS();
    CharCtr& third = Fighter("Third", 541, 4);
    RunKind(SkillEventsAct::AddLifeKinds, "EnergyChange", {"10"}, true, List{Of(*other), Of(third)}, Of(*actor));
    EXPECT_DOUBLE_EQ(Role(*other).CurMP, 10);
    EXPECT_DOUBLE_EQ(Role(third).CurMP, 10);
    EXPECT_DOUBLE_EQ(Role(*actor).CurMP, 0);
    RunKind(SkillEventsAct::AddLifeKinds, "EnergyChange", {"10"}, false, std::nullopt, Of(*actor));
    EXPECT_DOUBLE_EQ(Role(*actor).CurMP, 10);
    RunKind(SkillEventsAct::AddLifeKinds, "HitAddEnergy", {"5"}, true, List{Of(*other), Of(third)}, Of(*actor));
    EXPECT_DOUBLE_EQ(Role(*actor).CurMP, 15);
    RunKind(SkillEventsAct::AddLifeKinds, "HitAddEnergy", {}, true, List{Of(*other)}, Of(*actor));
    EXPECT_EQ(InfoLinesWith("Invaild HitAddEnergy Params"), 1);
    EXPECT_DOUBLE_EQ(Role(*actor).CurMP, 15);
}

TEST_F(Life, AHealOnABodyPartGivesTheOwnerItsShareAndShowsAtThePart) {
    zn::SceneObject& partObj = zn::SceneObject::Create("Arm", &other->Owner());
    partObj.SetLayer(12);
    partObj.SetLocalPosition({0.5f, 1.5f, 0});
    partObj.AddComponent<zn::BoxCollider>().Size = {0.4f, 0.4f, 0.4f};
    auto& part = partObj.AddComponent<CharPartCtr>();
    part.CharObj = Of(*other);
    auto row = std::make_shared<Model::Entity::ECharPart>();
    row->MaxLife = 50;
    row->DamageScale = 0.5f;
    row->MaterialType = "Armor";
    part.Init(row);
    Role(*other).CurHP = 500;
    SkillEventsAct::AddHP(Of(*actor), Obj(&partObj), true, 9, 0, kSlash, 1, "Blade", "Default#None", Obj());
    EXPECT_EQ(Role(*other).CurHP, 504);
    EXPECT_FLOAT_EQ(part.CurrentLife, 59);
    const auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(Text(numbers[0]), "4");
    // Without an effect point the number shows at the middle of the part, not at the origin.
    const zn::Vec3 middle = AreaDetectionCtr::GetRealColliderMiddle(Of(*actor), Obj(&partObj));
    ASSERT_FALSE(zn::NearlyEqual(middle, zn::Vec3(0)));
    EXPECT_TRUE(zn::NearlyEqual(numbers[0]->Owner().Position(), middle));
}

TEST_F(Life, AHealOfACharacterShowsAtItAndRefreshesItsBar) {
    Role(*other).CurHP = 500;
    SkillEventsAct::AddHP(Of(*actor), Of(*other), true, 35, 0, kSlash, 1, "Blade", "Default#None", Obj());
    EXPECT_EQ(Role(*other).CurHP, 535);
    const auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(Text(numbers[0]), "35");
    EXPECT_TRUE(zn::NearlyEqual(numbers[0]->Owner().Position(), other->Owner().Position()));
    ASSERT_TRUE(other->monstersBloodStrip);
    EXPECT_FLOAT_EQ(other->monstersBloodStrip->SpriteRenderer->Owner().LocalScale().x, 0.535f);
}

TEST_F(Life, OnlyReceiversAboveTheShareTakeTheHigherLifeHit) {
    HIT_NEEDS_GETTERS();
    CharCtr& low = Fighter("Low", 541, 4, 100);
    CharCtr& high = Fighter("High", 541, 6, 100);
    Role(low).CurHP = 50;
    Role(high).CurHP = 51;
    RunKind(SkillEventsAct::AddLifeKinds, "DamageHigherHpObjects", {"0.5", "20"}, true, List{Of(low), Of(high)},
            Of(*actor));
    EXPECT_EQ(Role(low).CurHP, 50);
    EXPECT_EQ(Role(high).CurHP, 31);
}

TEST_F(Life, ABeheadingBelowTheShareHitsHarderAndKnocksDown) {
    struct Case {
        const char* what;
        int life;
        int after;
    };
    // Of 1000, a hit of 100 with a lost-life bonus of |ratio - 0.3| x 2.
    const Case cases[] = {{"at a fifth of its life", 200, 80}, {"exactly at the share", 300, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Role(*other).CurHP = c.life;
        SkillEventsAct::BeHead(Of(*actor), Of(*other), 0.3f, 0, 2, 100, 0, "Blade", true, kSlash, List{Of(*other)});
        EXPECT_EQ(Role(*other).CurHP, c.after);
    }
}

TEST_F(Life, ABeheadingOnToleranceNeedsAToleranceBelowTheCap) {
    struct Case {
        const char* what;
        int tolerance;
        int limit;
        float scale;
        bool noSide;
        bool dies;
    };
    const Case cases[] = {
        {"below the limit", 49, 50, 0, false, true},
        {"at the limit", 50, 50, 0, false, false},
        {"a scale of 1 of its own tolerance", 10, 0, 1, false, false},
        {"a character of no side", 10, 50, 0, true, false},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CharCtr& victim = Fighter("Victim" + std::to_string(i), 541, 10.0f + static_cast<float>(i));
        ++i;
        Role(victim).FightAttribute->Tolerance = c.tolerance;
        if (c.noSide) Role(victim).SideNum = Model::Entity::CampType::NonStandPoint;
        SkillEventsAct::BeHeadOnTolerance(Of(*actor), Of(victim), c.limit, c.scale);
        EXPECT_EQ(victim.IsInDeading, c.dies);
    }
}

TEST_F(Life, ExchangingLifeAndEnergyLeavesAtLeastATenthOfLife) {
    HIT_NEEDS_GETTERS();
    Role(*actor).CurHP = 400;
    Role(*actor).CurMP = 0;
    RunKind(SkillEventsAct::AddLifeKinds, "ExchangeHPAndMP", {}, false, std::nullopt, Of(*actor));
    EXPECT_EQ(Role(*actor).CurHP, 100);
    EXPECT_NEAR(Role(*actor).CurMP, 40, 1e-4);
}

TEST_F(Life, CharDeadKillsTheActorOnlyWithoutAReceiverList) {
    RunKind(SkillEventsAct::AddLifeKinds, "CharDead", {}, false, List{}, Of(*actor));
    EXPECT_FALSE(actor->IsInDeading);
    RunKind(SkillEventsAct::AddLifeKinds, "CharDead", {}, false, List{Of(*other)}, Of(*actor));
    EXPECT_TRUE(other->IsInDeading);
    EXPECT_FALSE(actor->IsInDeading);
    RunKind(SkillEventsAct::AddLifeKinds, "CharDead", {}, false, std::nullopt, Of(*actor));
    EXPECT_TRUE(actor->IsInDeading);
}

TEST_F(Life, ACharacterInAComaThatDoesNotSleepTakesNeitherHitNorHeal) {
    auto controller = zn::AnimatorController::FromText(
        R"({"defaultState": "Coma", "states": [{"name": "Coma", "clip": null}]})", "test/Coma");
    auto& anim = other->Owner().AddComponent<zn::Animator>();
    anim.SetController(controller);
    anim.Evaluate();
    other->ani = &anim;
    Role(*other).CurHP = 500;
    Hit(*actor, Of(*other), 100);
    SkillEventsAct::AddHP(Of(*actor), Of(*other), true, 50, 0, kSlash, 1, "Blade", "Default#None", Obj());
    EXPECT_EQ(Role(*other).CurHP, 500);
    // Asleep in it, the character is hit and healed as usual.
    other->m_CharStatesParams->m_bSleepStatus = true;
    Hit(*actor, Of(*other), 100);
    SkillEventsAct::AddHP(Of(*actor), Of(*other), true, 50, 0, kSlash, 1, "Blade", "Default#None", Obj());
    EXPECT_EQ(Role(*other).CurHP, 450);
}

}  // namespace
