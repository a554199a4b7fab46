// One hit on one target: life, guards, the floors of a hit that cannot kill, the training dummy, the number and the
// enemy's bar, where the hit lands, and the walk of an area's hit event over its receivers.
#include <gtest/gtest.h>

#include "HitStage.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharStatesParams.h"
#include "world/SmallLevelObjects.h"

using hittest::Kind;
using hittest::Obj;

namespace {

// Each test stages fighters, sends hits through SkillEventsAct and reads back life, shown numbers,
// the bar and the status flags. SetUp leaves an attacker at x 0 and a target at x 2, both with
// 1000 life, and with the stage's damage settings an unguarded hit of 100 takes exactly 100. The
// OneHit tests call the functions directly, mostly through Hit; the HitEvent tests at the end go
// through the registered event kind, which also walks the receivers. Life, statuses and shown
// numbers carry over between the steps of a test, so later expectations build on earlier hits
// unless a case resets them.
class OneHit : public hittest::Stage {
protected:
    void SetUp() override {
        // Must come first: it writes the Role rows that Fighter looks up and loads the pool the
        // numbers and bars come from.
        Stage::SetUp();
        attacker = &Fighter("Attacker", 541, 0);
        target = &Fighter("Target", 541, 2);
        // Fighter puts every role but 540 on the Monster side, so without this the attacker would
        // share the target's side.
        Role(*attacker).SideNum = Model::Entity::CampType::Player;
    }
    // Both point to components of scene objects that Fighter creates; the fixture only borrows
    // them.
    CharCtr* attacker = nullptr;
    CharCtr* target = nullptr;
};

// Two hits in a row, 1000 to 700 to 500, so that creating the bar and reusing it are both checked.
TEST_F(OneHit, TakesLifeAndShowsTheNumberAndTheEnemysBar) {
    Hit(*attacker, Of(*target), 300);
    EXPECT_EQ(Role(*target).CurHP, 700);
    const auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(Text(numbers[0]), "300");
    EXPECT_EQ(target->m_CharStatesParams->m_NearDisInjuredCount, 1);
    // The bar hangs over the NPC with 700 of 1000: the fill shrinks toward its left end.
    Control_MonstersBloodStrip* bar = target->monstersBloodStrip.Get();
    // The lines below read through the bar, so a missing one has to stop the test here.
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->liveTime, 2);
    EXPECT_FLOAT_EQ(bar->SpriteRenderer->Owner().LocalScale().x, 0.7f);
    // The fill moves left by a quarter of the lost share: at 0.7 of the life it sits at 0.175 -
    // 0.25 = -0.075, and at full life it would sit at 0.
    EXPECT_NEAR(bar->SpriteRenderer->Owner().LocalPosition().x, 0.25f * 0.7f - 0.25f, 1e-6f);
    // A second hit keeps the same bar and restarts its time.
    bar->liveTime = 0.5f;
    // The time was lowered to 0.5 first, so reading 2 again afterwards can only come from this hit
    // restarting it.
    Hit(*attacker, Of(*target), 200);
    EXPECT_EQ(target->monstersBloodStrip.Get(), bar);
    EXPECT_FLOAT_EQ(bar->liveTime, 2);
    EXPECT_FLOAT_EQ(bar->SpriteRenderer->Owner().LocalScale().x, 0.5f);
}

// Each case prepares the same target afresh and takes one hit of 100. A guard must stop both the
// loss of life and the number; the last case shows that one status can cancel another on the same
// character.
TEST_F(OneHit, GuardedTargetsTakeNothing) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; whatever they
        // need has to come in through the character.
        void (*prepare)(CharCtr&);
        bool hurt;
    };
    const Case cases[] = {
        {"a character of no side", [](CharCtr& t) { Role(t).SideNum = Model::Entity::CampType::NonStandPoint; }, false},
        {"a target whose life cannot change", [](CharCtr& t) { Give(t, Kind::InvalidHpChange); }, false},
        {"an invincible target", [](CharCtr& t) { Give(t, Kind::Invincible); }, false},
        {"an invincible target that voids its own invincibility",
         [](CharCtr& t) {
             // The two statuses get different ids, so they stand as separate entries and not as
             // two of the default id 900.
             Give(t, Kind::Invincible, 901);
             Give(t, Kind::InvalidInvincible, 902);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Statuses, side and life are all put back, because the guard of one case would otherwise
        // still protect the target in the next; the first case, for one, changes the side.
        target->model->m_CharStatusResList.clear();
        Role(*target).SideNum = Model::Entity::CampType::Monster;
        Role(*target).CurHP = 1000;
        c.prepare(*target);
        // Numbers of earlier cases may still be out of the pool, so only the growth since this
        // point is compared.
        const size_t shown = Numbers().size();
        Hit(*attacker, Of(*target), 100);
        EXPECT_EQ(Role(*target).CurHP, c.hurt ? 900 : 1000);
        EXPECT_EQ(Numbers().size(), shown + (c.hurt ? 1 : 0));
    }
}

// The floor is a share of the life limit, not of the current life: Fighter sets the limit to 1000
// and the cases change only CurHP. With a share of 0.2 a blow of 5000 stops at 200, and with a
// share of 0 it stops at 1.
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
        // The expected 800 doubles as the mark of the small hit: 1000 - 200 = 800 is above the
        // floor of 200, so the floor does not act. The other cases use 5000, more than any life
        // here.
        const int change = c.lifeAfter == 800 ? 200 : 5000;
        Hit(*attacker, Of(*target), change, kSlash, "Default#Default", true, c.lowest);
        EXPECT_EQ(Role(*target).CurHP, c.lifeAfter);
        // The case that begins at 0 life is left out, since only a target with life left is
        // required not to be dying.
        if (c.lifeAfter > 0) {
            EXPECT_FALSE(target->IsInDeading);
        }
    }
}

// The component alone makes the target a dummy; its role row and side stay those of an ordinary
// enemy.
TEST_F(OneHit, TheTrainingDummyTakesNothingButFromAnotherWeapon) {
    target->Owner().AddComponent<TeachMonsterObj>();
    Hit(*attacker, Of(*target), 300);
    EXPECT_EQ(Role(*target).CurHP, 1000);
    EXPECT_TRUE(Numbers().empty());
    // The last argument is the other-weapon value, 0 in the hit before. Only some loss is required
    // here, not its exact amount.
    Hit(*attacker, Of(*target), 300, kSlash, "Default#Default", false, 0, 7);
    EXPECT_LT(Role(*target).CurHP, 1000);
}

// The blow of 5000 is far above the 1000 life, so without the status it would kill, as the next
// test shows with the same blow.
TEST_F(OneHit, AKillingHitOnADeadOffsetChangesNothingAndShowsNoNumber) {
    Give(*target, Kind::DeadOffset);
    Hit(*attacker, Of(*target), 5000);
    EXPECT_EQ(Role(*target).CurHP, 1000);
    EXPECT_TRUE(Numbers().empty());
    EXPECT_FALSE(target->IsInDeading);
}

// Life is held at 0 and does not go to 1000 - 5000 = -4000.
TEST_F(OneHit, AKillingHitStartsTheDeathOrMarksASlingCatch) {
    Hit(*attacker, Of(*target), 5000);
    EXPECT_EQ(Role(*target).CurHP, 0);
    EXPECT_TRUE(target->IsInDeading);

    // A fresh fighter is needed because the first target is already dying. For a caught one the
    // kill is only recorded in its states, and the ordinary death does not start.
    CharCtr& caught = Fighter("Caught", 541, 3);
    caught.m_CharStatesParams->m_IsSlingCatch = true;
    Hit(*attacker, Of(caught), 5000);
    EXPECT_TRUE(caught.m_CharStatesParams->m_IsSlingCatchDead);
    EXPECT_FALSE(caught.IsInDeading);
}

// The totals tie together: 150 - 100 + 650 = 700. Numbers come back in the order they were shown,
// so the heal's 650 appears before the blow's 100.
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

// A throw does not undo the hit: the 100 points are already gone when the specify text is taken
// apart, so a caller that catches the error must not apply the hit again.
TEST_F(OneHit, ASpecifyWithoutItsSeparatorFailsAfterTheLifeChange) {
    EXPECT_ANY_THROW(Hit(*attacker, Of(*target), 100, kSlash, "Default"));
    EXPECT_EQ(Role(*target).CurHP, 900);
    // This call matches what Hit passes except for "Sword" in place of "Blade", so that word alone
    // makes it fail although the specify text is well formed.
    EXPECT_ANY_THROW(SkillEventsAct::HPChange(Of(*attacker), Of(*target), 100, 0, kSlash, 1, "Sword", "Default#Default",
                                              Obj(), nullptr, 0, 0, false, false, 0, true, 0, false, {}, true));
}

// Skill 1001 is near and 1002 is far. The flag needs both conditions, so the test tries far
// without the status, near with it, and at last far with it.
TEST_F(OneHit, OnlyAKnifeReboundOfAFarAttackEndsTheAttackersSkill) {
    Hit(*attacker, Of(*target), 100, kThrow);
    // Without the rebound status a far attack lands and leaves the attacker's skill running, which
    // gives the later steps something to differ from.
    EXPECT_FALSE(attacker->m_CharStatesParams->m_EndSkillStatus);
    EXPECT_EQ(Role(*target).CurHP, 900);
    // Turned back, without a facing test: the hit ends before the life changes.
    Give(*target, Kind::ReboundKnife, 920, {"", "false"});
    // The near slash is turned back as well, since life stays at 900, yet the attacker's skill
    // goes on.
    Hit(*attacker, Of(*target), 100, kSlash);
    EXPECT_FALSE(attacker->m_CharStatesParams->m_EndSkillStatus);
    EXPECT_EQ(Role(*target).CurHP, 900);
    Hit(*attacker, Of(*target), 100, kThrow);
    EXPECT_TRUE(attacker->m_CharStatesParams->m_EndSkillStatus);
    EXPECT_EQ(Role(*target).CurHP, 900);
}

// HpFace is called directly, so no life changes and only the rules for showing a number are at
// work.
TEST_F(OneHit, NumbersShowOnlyForAChangeOnAnActiveObject) {
    CharCtr& dying = Fighter("Dying", 541, 4);
    // Set by hand, so the character counts as dying without a killing hit that would put a number
    // of its own into the pool.
    dying.IsInDeading = true;
    CharCtr& away = Fighter("Away", 541, 6);
    away.Owner().SetActive(false);
    struct Case {
        const char* what;
        // Kinds 4 and 5 are treated differently on a dying character: the poison number is held
        // back while the burn's still shows.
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

// The choice follows the Type column of the role rows: 544 is a Boss, 540 a Player and 541 an NPC,
// and only the last gets a bar.
TEST_F(OneHit, OnlyOrdinaryEnemiesGetAHangingBar) {
    CharCtr& boss = Fighter("Boss", 544, 5);
    CharCtr& heroine = Fighter("Heroine", 540, 7);
    SkillEventsAct::EnemyHpUi(50, 100, zn::Ref<CharCtr>(&boss));
    SkillEventsAct::EnemyHpUi(50, 100, zn::Ref<CharCtr>(&heroine));
    SkillEventsAct::EnemyHpUi(50, 100, zn::Ref<CharCtr>(target));
    EXPECT_FALSE(boss.monstersBloodStrip);
    EXPECT_FALSE(heroine.monstersBloodStrip);
    ASSERT_TRUE(target->monstersBloodStrip);
    // With 50 of 100 life the fill sits at 0.25 x 0.5 - 0.25 = -0.125.
    EXPECT_NEAR(target->monstersBloodStrip->SpriteRenderer->Owner().LocalPosition().x, -0.125f, 1e-6f);
}

TEST_F(OneHit, TheHitLandsWhereTheAreasBoxMeetsTheTargetNearestTheAttacker) {
    // The area spans x 0 to 4 at the height of the target's middle; the target's box spans x 1.5 to 2.5.
    zn::SceneObject& area = zn::SceneObject::Create("Slash_Front_Area");
    area.SetPosition({2, 1, 0});
    area.SetLocalScale({4, 1, 1});
    // 4352 is 256 + 4096, bits 8 and 12. Fighter puts characters on layer 8, so the mask takes in
    // the target's box.
    const zn::Vec3 point = SkillEventsAct::GetHitPoint(Of(*attacker), Of(*target), 4352, Obj(&area));
    EXPECT_NEAR(point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(point.y, 1, 1e-4f);
    // From the other side the near face is the other one.
    attacker->Owner().SetPosition({5, 0, 0});
    // Only the attacker has moved, from x 0 to x 5, so the point follows the attacker's side and
    // not the area's.
    EXPECT_NEAR(SkillEventsAct::GetHitPoint(Of(*attacker), Of(*target), 4352, Obj(&area)).x, 2.5f, 1e-4f);
}

// A hit fires the trigger comboCount + 1 times: a count of 2 gives 3 firings and a count of -1
// gives none. A hit that does not count combos and the two exempt skills give none, even with a
// count of 2.
TEST_F(OneHit, TheComboHitTriggerFiresOnceMoreThanTheComboCountExceptForTheExemptSkills) {
    // Each firing spends one charge of the attacker's combo-hit status.
    const auto combo = Give(*attacker, Kind::ComboHitTrigger, 930);
    struct Case {
        const char* what;
        int skill;
        int comboCount;
        bool countsCombo;
        int fired;
    };
    const Case cases[] = {
        {"no extra count", kSlash, 0, true, 1},         {"two extra", kSlash, 2, true, 3},
        {"a count below nothing", kSlash, -1, true, 0}, {"a hit that does not count combos", kSlash, 2, false, 0},
        {"the first exempt skill", 16838, 2, true, 0},  {"the second exempt skill", 16857, 2, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Refilled for each case, so 100 minus what is left is the number of firings of this one
        // hit.
        combo->m_CurLastCount = 100;
        // Called in full because Hit fixes the combo count at 0 and the counting flag at true, the
        // two values varied here.
        SkillEventsAct::HPChange(Of(*attacker), Of(*target), 10, 0, c.skill, 1, "Blade", "Default#Default", Obj(),
                                 nullptr, 0, c.comboCount, false, false, 0, c.countsCombo, 0, false, {}, true);
        EXPECT_EQ(100 - combo->m_CurLastCount, c.fired);
    }
}

// The status names skill 1001, the slash, as the death skill. Entering it replaces the ordinary
// death, so IsInDeading must stay false although the blow of 5000 exceeds the life.
TEST_F(OneHit, ATargetThatEntersItsDeathSkillDuringTheHitLosesOnePointButShowsTheWholeBlow) {
    // A death-tagger whose death skill is the slash: a killing blow sends the target into it instead.
    const auto tagger = Give(*target, Kind::DeadTagger, 940, {"1001"});
    tagger->TriggerDelayTime = -1;
    Hit(*attacker, Of(*target), 5000);
    EXPECT_TRUE(target->m_CharStatesParams->m_IsInDeadSkill);
    EXPECT_EQ(Role(*target).CurHP, 999);
    EXPECT_FALSE(target->IsInDeading);
    const auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    // The number keeps the full 5000 while the life falls by only 1, so the life lost cannot be
    // read from the number.
    EXPECT_EQ(Text(numbers[0]), "5000");
}

// The specify text is split at its first separator only, so "Tag#Flash#Blue" asks for
// "Flash#Blue". "Default" as the second part gives the effect of blade on body, and "None" gives
// no effect. With replace false the named effect is added after the default one.
TEST_F(OneHit, TheEffectNameChoosesTheHitEffectWhileSoundNumberAndBarStillCome) {
    // Without effect templates every effect asked for is reported by its name.
    struct Case {
        const char* specify;
        bool replace;
        std::vector<std::string> effects;
    };
    const Case cases[] = {
        {"Default#Default", true, {"HitBladeToBody"}},     {"Default#None", true, {}},
        {"Default#ShootHit<Spark", true, {"Spark"}},       {"Tag#Flash#Blue", true, {"Flash#Blue"}},
        {"Tag#Flash", false, {"HitBladeToBody", "Flash"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.specify);
        // The report lines of the previous case would otherwise be counted as effects asked for by
        // this one.
        info.clear();
        // Letting go of the old bar makes the last check prove that this very hit hung one up.
        target->monstersBloodStrip.Reset();
        const size_t shown = Numbers().size();
        SkillEventsAct::HPChange(Of(*attacker), Of(*target), 10, 0, kSlash, 1, "Blade", c.specify, Obj(), nullptr, 0, 0,
                                 false, false, 0, true, 0, false, {}, c.replace);
        // The names are gathered in the order they were reported, so the comparison below also
        // fixes the order of two effects.
        std::vector<std::string> asked;
        for (const std::string& line : info)
            if (const auto at = line.find("Can not Create Effect from prefab: "); at != std::string::npos)
                asked.push_back(line.substr(at + std::string("Can not Create Effect from prefab: ").size()));
        EXPECT_EQ(asked, c.effects);
        EXPECT_EQ(Numbers().size(), shown + 1);
        EXPECT_TRUE(target->monstersBloodStrip);
    }
}

TEST_F(OneHit, WithoutAnAreaTheHitLandsWhereTheLineBetweenTheTwoMeetsTheTargetOrAtItsMiddle) {
    struct Case {
        const char* what;
        // 1 << 12 leaves out layer 8, on which Fighter puts its characters, while 4352 contains
        // it.
        int mask;
        zn::Vec3 point;
    };
    // The attacker's middle is (0, 1), the target's box spans x 1.5 to 2.5 around its middle (2, 1).
    const Case cases[] = {
        {"the line meets the near face", 4352, {1.5f, 1, 0}},
        {"a mask without characters falls back to the middle", 1 << 12, {2, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const zn::Vec3 point = SkillEventsAct::GetHitPoint(Of(*attacker), Of(*target), c.mask, Obj());
        EXPECT_TRUE(zn::NearlyEqual(point, c.point)) << point.x << ", " << point.y << ", " << point.z;
    }
}

// Built by hand because Fighter would add the controller. The shell has a box, a layer and a role
// record like a fighter, so the missing CharCtr is the difference that counts.
TEST_F(OneHit, ATargetWithoutAControllerIsReportedAndKeepsItsLife) {
    zn::SceneObject& shell = zn::SceneObject::Create("Shell");
    shell.SetLayer(8);
    shell.AddComponent<zn::BoxCollider>();
    auto& holder = shell.AddComponent<CharInstanceModel>();
    holder.RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
    // The holder needs its record so that there is a life of 100 to find unchanged after the
    // failed hit.
    holder.RoleStatus->CurHP = 100;
    holder.RoleStatus->FightAttribute->LifeLimit = 100;
    Hit(*attacker, Obj(&shell), 30);
    EXPECT_EQ(InfoLinesWith("HP Change Faild!"), 1);
    EXPECT_EQ(holder.RoleStatus->CurHP, 100);
    EXPECT_TRUE(Numbers().empty());
}

TEST_F(OneHit, AnAttackerThatVoidsParriesClearsThemAndAStunnedTargetCannotParry) {
    struct Case {
        const char* what;
        Kind attackerKind;
        Kind targetKind;
        int lifeAfter;
        bool parryLeft;
    };
    // The parry needs no facing (its third field false) but has no counter skill to turn into, so it never holds.
    const Case cases[] = {
        {"a parry without its counter lets the hit through and stays", Kind::None, Kind::None, 900, true},
        {"an attacker that voids parries clears it and hits", Kind::InvalidDefendSkill, Kind::None, 900, false},
        {"one that voids every defence does the same", Kind::InvalidAnyDefSkillAndRebKnife, Kind::None, 900, false},
        {"a paralysed target cannot parry", Kind::None, Kind::Paralysis, 900, true},
        {"nor a sleeping one", Kind::None, Kind::Sleep, 900, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both sides are emptied: a status left on the attacker would go on clearing parries in
        // the cases that follow.
        attacker->model->m_CharStatusResList.clear();
        target->model->m_CharStatusResList.clear();
        Role(*target).CurHP = 1000;
        Give(*target, Kind::DefendSkill, 950, {"", "0", "false"});
        // None stands for giving no status at all, so a case can leave either side plain.
        if (c.attackerKind != Kind::None) Give(*attacker, c.attackerKind, 951);
        if (c.targetKind != Kind::None) Give(*target, c.targetKind, 952);
        Hit(*attacker, Of(*target), 100);
        EXPECT_EQ(Role(*target).CurHP, c.lifeAfter);
        // The life ends at 900 in every case, so the remaining parry status is what sets the
        // clearing attackers apart.
        EXPECT_EQ(target->model->IsHaveCurrentStatus(Kind::DefendSkill), c.parryLeft);
    }
}

TEST_F(OneHit, AHitOfThePlayerNeedsItsSkillRowForTheTaskCount) {
    CharCtr& heroine = Fighter("Zirireve_Player", 540, -2);
    // Creating the fighter of role 540 is enough to make it the current player; the hits below
    // count as the player's only because of that.
    ASSERT_EQ(Model::Logic::LPlayerStatus::GetCurrentPlayer().Get(), &heroine.Owner());
    Hit(heroine, Of(*target), 100);
    EXPECT_EQ(Role(*target).CurHP, 900);
    // Without its row the hit has already landed when the count fails.
    EXPECT_ANY_THROW(Hit(heroine, Of(*target), 100, 4242));
    EXPECT_EQ(Role(*target).CurHP, 800);
}

// ---- The event kind ----

class HitEvent : public OneHit {
protected:
    // Sends one HPChange event with the attacker as actor and the slash as skill. The receivers
    // are handed over whether or not the event sits on an area, so a test can tell if they were
    // used.
    void Run(std::vector<std::string> params, bool onArea, std::optional<SkillEventsAct::ObjList> receivers) {
        RunKind(SkillEventsAct::AddHitKinds, "HPChange", std::move(params), onArea, std::move(receivers),
                Of(*attacker));
    }
};

// A valid receiver is given on purpose: its untouched life shows that the handler stops before
// hitting anyone.
TEST_F(HitEvent, WithoutParametersItSaysSoAndHitsNobody) {
    Run({}, true, SkillEventsAct::ObjList{Of(*target)});
    EXPECT_EQ(InfoLinesWith("Invaild HPChange Params in GameObject: Attacker"), 1);
    EXPECT_EQ(Role(*target).CurHP, 1000);
}

TEST_F(HitEvent, OffAnAreaTheActorHitsItself) {
    // The receiver list is ignored off an area: the 40 points come off the actor, 1000 - 40 = 960.
    Run({"40"}, false, SkillEventsAct::ObjList{Of(*target)});
    EXPECT_EQ(Role(*attacker).CurHP, 960);
    EXPECT_EQ(Role(*target).CurHP, 1000);
}

TEST_F(HitEvent, TheWalkEndsAtTheFirstInvincibleReceiver) {
    CharCtr& second = Fighter("Second", 541, 3);
    CharCtr& third = Fighter("Third", 541, 4);
    Give(second, Kind::Invincible);
    // The order of the list decides the outcome: the target stands before the invincible receiver
    // and is hit, the third stands behind it and is never reached.
    Run({"100", "0", "Blade", "Default#Default"}, true, SkillEventsAct::ObjList{Of(*target), Of(second), Of(third)});
    EXPECT_EQ(Role(*target).CurHP, 900);
    EXPECT_EQ(Role(second).CurHP, 1000);
    EXPECT_EQ(Role(third).CurHP, 1000);
    // The actor that voids invincibility walks on, though the invincible one still takes nothing.
    Give(*attacker, Kind::InvalidInvincible);
    // The target is hit a second time and falls to 800, while the third takes its first hit and
    // falls to 900.
    Run({"100", "0", "Blade", "Default#Default"}, true, SkillEventsAct::ObjList{Of(*target), Of(second), Of(third)});
    EXPECT_EQ(Role(*target).CurHP, 800);
    EXPECT_EQ(Role(second).CurHP, 1000);
    EXPECT_EQ(Role(third).CurHP, 900);
}

// The same event runs twice and only the area's name differs. The charge count tells the runs
// apart: 100 after the marked area, 99 after the ordinary one.
TEST_F(HitEvent, AnAreaMarkedAsASplitNeverCountsAsACombo) {
    const auto combo = Give(*attacker, Kind::ComboHitTrigger, 930);
    combo->m_CurLastCount = 100;
    const std::vector<std::string> params{"10", "0", "Blade", "Default#Default"};
    RunKind(SkillEventsAct::AddHitKinds, "HPChange", params, true, SkillEventsAct::ObjList{Of(*target)}, Of(*attacker),
            {}, kSlash, "JN_SPLT");
    EXPECT_EQ(combo->m_CurLastCount, 100);
    RunKind(SkillEventsAct::AddHitKinds, "HPChange", params, true, SkillEventsAct::ObjList{Of(*target)}, Of(*attacker));
    EXPECT_EQ(combo->m_CurLastCount, 99);
    // Both runs land their 10 points, so the mark holds back the combo but not the damage.
    EXPECT_EQ(Role(*target).CurHP, 980);
}

TEST_F(HitEvent, ExtraComboHitsFollowEachReceiversOwnHit) {
    CharCtr& second = Fighter("Second", 541, 3);
    // The extra hit takes a share of the attacker's attack, so that value is fixed here to make
    // the sum exact.
    Role(*attacker).FightAttribute->Attack = 100;
    // The status names the slash, 1001, which is the skill Run uses. "0.5#20" holds the share of
    // the attack and the flat part.
    Give(*attacker, Kind::SkillExtraComboCount, 910, {"1001", "1", "0.5#20"});
    Run({"10", "0", "Blade", "Default#Default"}, true, SkillEventsAct::ObjList{Of(*target), Of(second)});
    // Each takes the event's 10 and then 20 + 100 x 0.5.
    EXPECT_EQ(Role(*target).CurHP, 1000 - 10 - 70);
    EXPECT_EQ(Role(second).CurHP, 1000 - 10 - 70);
}

}  // namespace
