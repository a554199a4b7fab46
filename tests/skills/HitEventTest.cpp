// One hit on one target: life, guards, the floors of a hit that cannot kill, the training dummy, the number and the
// enemy's bar, where the hit lands, and the walk of an area's hit event over its receivers.
#include <gtest/gtest.h>

#include "HitStage.h"
#include "characters/CharStatesParams.h"
#include "world/SmallLevelObjects.h"

using hittest::Kind;
using hittest::Obj;

namespace {

class OneHit : public hittest::Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        attacker = &Fighter("Attacker", 541, 0);
        target = &Fighter("Target", 541, 2);
        Role(*attacker).SideNum = Model::Entity::CampType::Player;
    }
    CharCtr* attacker = nullptr;
    CharCtr* target = nullptr;
};

TEST_F(OneHit, TakesLifeAndShowsTheNumberAndTheEnemysBar) {
    Hit(*attacker, Of(*target), 300);
    EXPECT_EQ(Role(*target).CurHP, 700);
    const auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(Text(numbers[0]), "300");
    EXPECT_EQ(target->m_CharStatesParams->m_NearDisInjuredCount, 1);
    // The bar hangs over the NPC with 700 of 1000: the fill shrinks toward its left end.
    Control_MonstersBloodStrip* bar = target->monstersBloodStrip.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->liveTime, 2);
    EXPECT_FLOAT_EQ(bar->SpriteRenderer->Owner().LocalScale().x, 0.7f);
    EXPECT_NEAR(bar->SpriteRenderer->Owner().LocalPosition().x, 0.25f * 0.7f - 0.25f, 1e-6f);
    // A second hit keeps the same bar and restarts its time.
    bar->liveTime = 0.5f;
    Hit(*attacker, Of(*target), 200);
    EXPECT_EQ(target->monstersBloodStrip.Get(), bar);
    EXPECT_FLOAT_EQ(bar->liveTime, 2);
    EXPECT_FLOAT_EQ(bar->SpriteRenderer->Owner().LocalScale().x, 0.5f);
}

TEST_F(OneHit, GuardedTargetsTakeNothing) {
    struct Case {
        const char* what;
        void (*prepare)(CharCtr&);
        bool hurt;
    };
    const Case cases[] = {
        {"a character of no side", [](CharCtr& t) { Role(t).SideNum = Model::Entity::CampType::NonStandPoint; }, false},
        {"a target whose life cannot change", [](CharCtr& t) { Give(t, Kind::InvalidHpChange); }, false},
        {"an invincible target", [](CharCtr& t) { Give(t, Kind::Invincible); }, false},
        {"an invincible target that voids its own invincibility",
         [](CharCtr& t) {
             Give(t, Kind::Invincible, 901);
             Give(t, Kind::InvalidInvincible, 902);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        target->model->m_CharStatusResList.clear();
        Role(*target).SideNum = Model::Entity::CampType::Monster;
        Role(*target).CurHP = 1000;
        c.prepare(*target);
        const size_t shown = Numbers().size();
        Hit(*attacker, Of(*target), 100);
        EXPECT_EQ(Role(*target).CurHP, c.hurt ? 900 : 1000);
        EXPECT_EQ(Numbers().size(), shown + (c.hurt ? 1 : 0));
    }
}

TEST_F(OneHit, AHitThatCannotKillLeavesALivingTargetAlive) {
    struct Case {
        const char* what;
        int lifeBefore;
        float lowest;
        int lifeAfter;
    };
    const Case cases[] = {
        {"no share to keep still leaves one point", 50, 0, 1},
        {"a share of the life limit is kept", 1000, 0.2f, 200},
        {"a small hit leaves more than the share", 1000, 0.2f, 800},
        {"a target already without life stays without", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Role(*target).CurHP = c.lifeBefore;
        const int change = c.lifeAfter == 800 ? 200 : 5000;
        Hit(*attacker, Of(*target), change, kSlash, "Default#Default", true, c.lowest);
        EXPECT_EQ(Role(*target).CurHP, c.lifeAfter);
        if (c.lifeAfter > 0) {
            EXPECT_FALSE(target->IsInDeading);
        }
    }
}

TEST_F(OneHit, TheTrainingDummyTakesNothingButFromAnotherWeapon) {
    target->Owner().AddComponent<TeachMonsterObj>();
    Hit(*attacker, Of(*target), 300);
    EXPECT_EQ(Role(*target).CurHP, 1000);
    EXPECT_TRUE(Numbers().empty());
    Hit(*attacker, Of(*target), 300, kSlash, "Default#Default", false, 0, 7);
    EXPECT_LT(Role(*target).CurHP, 1000);
}

TEST_F(OneHit, AKillingHitOnADeadOffsetChangesNothingAndShowsNoNumber) {
    Give(*target, Kind::DeadOffset);
    Hit(*attacker, Of(*target), 5000);
    EXPECT_EQ(Role(*target).CurHP, 1000);
    EXPECT_TRUE(Numbers().empty());
    EXPECT_FALSE(target->IsInDeading);
}

TEST_F(OneHit, AKillingHitStartsTheDeathOrMarksASlingCatch) {
    Hit(*attacker, Of(*target), 5000);
    EXPECT_EQ(Role(*target).CurHP, 0);
    EXPECT_TRUE(target->IsInDeading);

    CharCtr& caught = Fighter("Caught", 541, 3);
    caught.m_CharStatesParams->m_IsSlingCatch = true;
    Hit(*attacker, Of(caught), 5000);
    EXPECT_TRUE(caught.m_CharStatesParams->m_IsSlingCatchDead);
    EXPECT_FALSE(caught.IsInDeading);
}

TEST_F(OneHit, AdrenalineRestoresLifeOnceAndShowsTheHeal) {
    Role(*target).CurHP = 150;
    Give(*target, Kind::Adrenaline);
    Hit(*attacker, Of(*target), 100);
    EXPECT_EQ(Role(*target).CurHP, 700);
    const auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(Text(numbers[0]), "650");
    EXPECT_EQ(Text(numbers[1]), "100");
}

TEST_F(OneHit, ASpecifyWithoutItsSeparatorFailsAfterTheLifeChange) {
    EXPECT_ANY_THROW(Hit(*attacker, Of(*target), 100, kSlash, "Default"));
    EXPECT_EQ(Role(*target).CurHP, 900);
    EXPECT_ANY_THROW(SkillEventsAct::HPChange(Of(*attacker), Of(*target), 100, 0, kSlash, 1, "Sword", "Default#Default",
                                              Obj(), nullptr, 0, 0, false, false, 0, true, 0, false, {}, true));
}

TEST_F(OneHit, OnlyAKnifeReboundOfAFarAttackEndsTheAttackersSkill) {
    Hit(*attacker, Of(*target), 100, kThrow);
    EXPECT_FALSE(attacker->m_CharStatesParams->m_EndSkillStatus);
    EXPECT_EQ(Role(*target).CurHP, 900);
    // Turned back, without a facing test: the hit ends before the life changes.
    Give(*target, Kind::ReboundKnife, 920, {"", "false"});
    Hit(*attacker, Of(*target), 100, kSlash);
    EXPECT_FALSE(attacker->m_CharStatesParams->m_EndSkillStatus);
    EXPECT_EQ(Role(*target).CurHP, 900);
    Hit(*attacker, Of(*target), 100, kThrow);
    EXPECT_TRUE(attacker->m_CharStatesParams->m_EndSkillStatus);
    EXPECT_EQ(Role(*target).CurHP, 900);
}

TEST_F(OneHit, NumbersShowOnlyForAChangeOnAnActiveObject) {
    CharCtr& dying = Fighter("Dying", 541, 4);
    dying.IsInDeading = true;
    CharCtr& away = Fighter("Away", 541, 6);
    away.Owner().SetActive(false);
    struct Case {
        const char* what;
        int kind;
        int number;
        Obj on;
        bool shown;
    };
    const Case cases[] = {
        {"a change of 0", 1, 0, Of(*target), false},
        {"an inactive object", 1, 10, Of(away), false},
        {"poison on a dying character", 4, 10, Of(dying), false},
        {"a burn on a dying character", 5, 10, Of(dying), true},
        {"no object at all", 3, 10, Obj(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = Numbers().size();
        SkillEventsAct::HpFace(c.kind, {1, 2, 0}, c.number, false, c.on);
        EXPECT_EQ(Numbers().size(), before + (c.shown ? 1 : 0));
    }
}

TEST_F(OneHit, OnlyOrdinaryEnemiesGetAHangingBar) {
    CharCtr& boss = Fighter("Boss", 544, 5);
    CharCtr& heroine = Fighter("Heroine", 540, 7);
    SkillEventsAct::EnemyHpUi(50, 100, zn::Ref<CharCtr>(&boss));
    SkillEventsAct::EnemyHpUi(50, 100, zn::Ref<CharCtr>(&heroine));
    SkillEventsAct::EnemyHpUi(50, 100, zn::Ref<CharCtr>(target));
    EXPECT_FALSE(boss.monstersBloodStrip);
    EXPECT_FALSE(heroine.monstersBloodStrip);
    ASSERT_TRUE(target->monstersBloodStrip);
    EXPECT_NEAR(target->monstersBloodStrip->SpriteRenderer->Owner().LocalPosition().x, -0.125f, 1e-6f);
}

TEST_F(OneHit, TheHitLandsWhereTheAreasBoxMeetsTheTargetNearestTheAttacker) {
    // The area spans x 0 to 4 at the height of the target's middle; the target's box spans x 1.5 to 2.5.
    zn::SceneObject& area = zn::SceneObject::Create("Slash_Front_Area");
    area.SetPosition({2, 1, 0});
    area.SetLocalScale({4, 1, 1});
    const zn::Vec3 point = SkillEventsAct::GetHitPoint(Of(*attacker), Of(*target), 4352, Obj(&area));
    EXPECT_NEAR(point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(point.y, 1, 1e-4f);
    // From the other side the near face is the other one.
    attacker->Owner().SetPosition({5, 0, 0});
    EXPECT_NEAR(SkillEventsAct::GetHitPoint(Of(*attacker), Of(*target), 4352, Obj(&area)).x, 2.5f, 1e-4f);
}

// ---- The event kind ----

class HitEvent : public OneHit {
protected:
    void Run(std::vector<std::string> params, bool onArea, std::optional<SkillEventsAct::ObjList> receivers) {
        RunKind(SkillEventsAct::AddHitKinds, "HPChange", std::move(params), onArea, std::move(receivers),
                Of(*attacker));
    }
};

TEST_F(HitEvent, WithoutParametersItSaysSoAndHitsNobody) {
    Run({}, true, SkillEventsAct::ObjList{Of(*target)});
    EXPECT_EQ(InfoLinesWith("Invaild HPChange Params in GameObject: Attacker"), 1);
    EXPECT_EQ(Role(*target).CurHP, 1000);
}

TEST_F(HitEvent, OffAnAreaTheActorHitsItself) {
    HIT_NEEDS_GETTERS();
    Run({"40"}, false, SkillEventsAct::ObjList{Of(*target)});
    EXPECT_EQ(Role(*attacker).CurHP, 960);
    EXPECT_EQ(Role(*target).CurHP, 1000);
}

TEST_F(HitEvent, TheWalkEndsAtTheFirstInvincibleReceiver) {
    HIT_NEEDS_GETTERS();
    CharCtr& second = Fighter("Second", 541, 3);
    CharCtr& third = Fighter("Third", 541, 4);
    Give(second, Kind::Invincible);
    Run({"100", "0", "Blade", "Default#Default"}, true, SkillEventsAct::ObjList{Of(*target), Of(second), Of(third)});
    EXPECT_EQ(Role(*target).CurHP, 900);
    EXPECT_EQ(Role(second).CurHP, 1000);
    EXPECT_EQ(Role(third).CurHP, 1000);
    // The actor that voids invincibility walks on, though the invincible one still takes nothing.
    Give(*attacker, Kind::InvalidInvincible);
    Run({"100", "0", "Blade", "Default#Default"}, true, SkillEventsAct::ObjList{Of(*target), Of(second), Of(third)});
    EXPECT_EQ(Role(*target).CurHP, 800);
    EXPECT_EQ(Role(second).CurHP, 1000);
    EXPECT_EQ(Role(third).CurHP, 900);
}

TEST_F(HitEvent, ExtraComboHitsFollowEachReceiversOwnHit) {
    HIT_NEEDS_GETTERS();
    CharCtr& second = Fighter("Second", 541, 3);
    Role(*attacker).FightAttribute->Attack = 100;
    Give(*attacker, Kind::SkillExtraComboCount, 910, {"1001", "1", "0.5#20"});
    Run({"10", "0", "Blade", "Default#Default"}, true, SkillEventsAct::ObjList{Of(*target), Of(second)});
    // Each takes the event's 10 and then 20 + 100 x 0.5.
    EXPECT_EQ(Role(*target).CurHP, 1000 - 10 - 70);
    EXPECT_EQ(Role(second).CurHP, 1000 - 10 - 70);
}

}  // namespace
