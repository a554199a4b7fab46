// The skill event interpreter: which names it knows, which actors it refuses, and the helpers its handlers share.
#include <gtest/gtest.h>

#include <string>

#include "Model/Entity/RoleRecords.h"
#include "Model/Logic/data/LBase.h"
#include "combat/LifeTimeCtr.h"
#include "engine/core/Check.h"
#include "engine/physics/Collider.h"
#include "npc/CharPartCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "skills/SkillsFixture.h"

namespace {

using Kind = Model::Entity::StatusFuncType;

// Drives the skill event interpreter in two ways: some tests turn a written event into a record
// with EventParamsAnalysis and pass it to ExecuteEvent, others call the shared helpers directly.
// Whether a handler ran is read from its traces, such as the time left on a status that
// ClearStatus would end, or a line in the collected info. Layer 10 makes an actor a ghost that is
// refused, and layer 8 an ordinary one, so the same actor can be switched between the two.
class Interpreter : public zn::test::SkillsFixture {};

// Names are matched letter by letter, so "SkillCooldown" is known while "skillcooldown" is not,
// and neither is the empty name.
TEST_F(Interpreter, KnowsTheQuietNamesExactlyAndNotTheKindsWithoutHandler) {
    const auto& kinds = SkillEventsAct::Kinds();
    for (const char* name :
         {"InvisiableShader", "Occoecatio", "Flicker", "DialogTrigger", "BreakObject", "SkillCooldown"})
        EXPECT_TRUE(kinds.contains(name)) << name;
    for (const char* name : {"PlayEffectSelfWhenHit", "WeaponTrail", "LaunchStraightMissile", "LaunchMultipleMissiles",
                             "skillcooldown", "", "NoSuchKind"})
        EXPECT_FALSE(kinds.contains(name)) << name;
}

TEST_F(Interpreter, RefusesAbsentDestroyedAndGhostActorsBeforeLookingAtTheEvent) {
    auto& ghost = Actor("Ghost");
    ghost.SetLayer(10);
    auto& gone = Actor("Gone");
    zn::SceneObject::DestroyNow(gone);
    // The event is not even read for them, so a missing one does no harm.
    for (const SkillEventsAct::ObjRef& actor :
         {SkillEventsAct::ObjRef(), SkillEventsAct::ObjRef(&gone), SkillEventsAct::ObjRef(&ghost)})
        EXPECT_NO_THROW(SkillEventsAct::ExecuteEvent(nullptr, std::nullopt, actor, {}, {}, {}));
    auto& hero = Actor();
    // The counterpart of the loop above: an accepted actor gets as far as the missing event and
    // throws. The silence for the three refused actors therefore comes from the actor check.
    EXPECT_THROW(SkillEventsAct::ExecuteEvent(nullptr, std::nullopt, &hero, {}, {}, {}), zn::Error);

    // Quiet kinds and unknown names do nothing, whatever they are given.
    for (const char* text : {"SkillCooldown!x!y", "BreakObject", "hpchange!1", "WeaponTrail!1"})
        SkillEventsAct::ExecuteEvent(SkillEventsAct::EventParamsAnalysis(text), SkillEventsAct::ObjList{&ghost}, &hero,
                                     {}, {}, {});
    // Unknown names must pass without a complaint, so a misspelt event such as "hpchange!1" leaves
    // no "Invalid" line to find it by.
    for (const auto& line : info) EXPECT_EQ(line.find("Invalid"), std::string::npos) << line;
}

TEST_F(Interpreter, AKindRunsOnlyUnderItsExactNameAndNeverForAGhost) {
    auto& hero = Actor();
    GiveStatus(hero, Kind::Invincible);
    // Refers to the entry in the hero's own list, so each check below sees its current remaining
    // time.
    const auto& shield = hero.GetComponent<CharInstanceModel>()->m_CharStatusResList[0];
    auto run = [&](const char* text) {
        SkillEventsAct::ExecuteEvent(SkillEventsAct::EventParamsAnalysis(text), std::nullopt, &hero, {}, {}, {});
    };
    // One text differs in case and the next by a space before the separator; either is enough to
    // miss the handler.
    run("clearstatus!Invincible");
    run("ClearStatus !Invincible");
    EXPECT_GT(shield->m_CurLastTime, 0);
    hero.SetLayer(10);
    run("ClearStatus!Invincible");
    EXPECT_GT(shield->m_CurLastTime, 0);
    hero.SetLayer(8);
    // The text that did nothing for the ghost now ends the status, so the layer alone made the
    // difference.
    run("ClearStatus!Invincible");
    EXPECT_LE(shield->m_CurLastTime, 0);
}

// The unsuitable candidates stand nearer, at 1, 1.5, 2 and 2.5, than the suitable ones at 3 and 4.
// A search by distance alone would therefore pick a wrong one.
TEST_F(Interpreter, TheNearestReceiverIsTheClosestThatCanBeApproached) {
    WriteTable("Role", "ID,RoleName,Type,MainBodyCanBeHit\n1,Shell,Boss,False\n2,Slime,NPC,True\n");
    auto& hero = Actor();
    // Returns the object it was given, so creating, placing and naming a candidate fit in one
    // statement.
    auto place = [](zn::SceneObject& o, float x) -> zn::SceneObject& {
        o.SetPosition({x, 0, 0});
        return o;
    };
    auto& shell = place(Actor("Shell"), 1);
    shell.GetComponent<CharCtr>()->roleEntity = Model::Logic::LBase::Get<Model::Entity::ERole>(1);
    auto& shielded = place(Actor("Shielded"), 1.5f);
    GiveStatus(shielded, Kind::Invincible);
    auto& pushed = place(Actor("Pushed"), 2);
    // Movement time still left is what rules this one out; it has no status and no special role
    // row.
    States(pushed).MoveState.MoveXTime = 1;
    auto& hiddenPart = place(zn::SceneObject::Create("Part"), 2.5f);
    hiddenPart.AddComponent<CharPartCtr>().CurrentScale = 0;
    auto& left = place(Actor("Left"), -3);
    auto& right = place(Actor("Right"), 3);
    auto& shownPart = place(zn::SceneObject::Create("ShownPart"), 4);
    shownPart.AddComponent<CharPartCtr>().CurrentScale = 1;

    using List = SkillEventsAct::ObjList;
    // With nobody suitable the result is null, not the least bad candidate, so callers have to
    // expect an empty reference.
    EXPECT_EQ(SkillEventsAct::GetNearestCharObj(&hero, List{&shell, &shielded, &pushed, &hiddenPart}), nullptr);
    // Left and Right are both 3 away. On a tie the one listed first wins: Right here, and Left in
    // the next call, where the order is turned round.
    EXPECT_EQ(SkillEventsAct::GetNearestCharObj(&hero, List{&shownPart, &right, &shell, &left}),
              SkillEventsAct::ObjRef(&right));
    EXPECT_EQ(SkillEventsAct::GetNearestCharObj(&hero, List{&left, &right}), SkillEventsAct::ObjRef(&left));
    // An empty reference in the list is skipped and does not end the search.
    EXPECT_EQ(SkillEventsAct::GetNearestCharObj(&hero, List{&shownPart, {}}), SkillEventsAct::ObjRef(&shownPart));
    // An expired status no longer shields.
    shielded.GetComponent<CharInstanceModel>()->m_CharStatusResList[0]->m_CurLastTime = 0;
    // The formerly shielded one, at 1.5, now beats Right at 3 although it comes later in the list.
    EXPECT_EQ(SkillEventsAct::GetNearestCharObj(&hero, List{&right, &shielded}), SkillEventsAct::ObjRef(&shielded));
}

// The answer depends on both sides: the target's status makes it true, and the actor's own status
// then turns it false while the target keeps its shield.
TEST_F(Interpreter, InvincibilityHoldsUnlessTheActorBreaksIt) {
    auto& hero = Actor();
    auto& target = Actor("Target");
    EXPECT_FALSE(SkillEventsAct::IsInvincibleAgainst(&hero, &target));
    GiveStatus(target, Kind::Invincible);
    EXPECT_TRUE(SkillEventsAct::IsInvincibleAgainst(&hero, &target));
    GiveStatus(hero, Kind::InvalidInvincible);
    EXPECT_FALSE(SkillEventsAct::IsInvincibleAgainst(&hero, &target));
}

// Positive values round to the nearest with halves up, so 2.5 gives 3. Negative ones go down to
// the next whole number: -0.2 gives -1, where adding a half and flooring would give 0. Whole
// values such as -1 stay as they are.
TEST_F(Interpreter, FloatToIntRoundsHalfUpAndNegativeFractionsDown) {
    const struct {
        float value;
        int expected;
    } cases[] = {{0.5f, 1}, {1.49f, 1}, {1.5f, 2}, {2.5f, 3}, {-0.2f, -1}, {-1.0f, -1}, {-2.5f, -3}, {3.0f, 3}, {0, 0}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(SkillEventsAct::FloatToInt(value), expected) << value;
}

TEST_F(Interpreter, AnAreaEventWithNoReceiversStillRunsItsHandlerAndTouchesNoOneElse) {
    auto& hero = Actor();
    GiveStatus(hero, Kind::Invincible);
    const auto& shield = hero.GetComponent<CharInstanceModel>()->m_CharStatusResList[0];
    // The part before the @ describes the area and the part after it is the event, which is what
    // sets BaseOnArea.
    const auto clear = SkillEventsAct::EventParamsAnalysis("Sweep!0.4!2!0.1!1@ClearStatus!Invincible");
    ASSERT_TRUE(clear && clear->BaseOnArea);
    // The list is present but empty, which is not the same as passing none. The hero holds the
    // status the event would clear, so a handler that fell back to the actor would be noticed.
    SkillEventsAct::ExecuteEvent(clear, SkillEventsAct::ObjList{}, &hero, {}, {}, {});
    EXPECT_GT(shield->m_CurLastTime, 0);
    // The handler is reached: a kind that reads a parameter it was not given says so.
    const auto cast = SkillEventsAct::EventParamsAnalysis("Sweep!0.4!2!0.1!1@SetSkillCast");
    ASSERT_TRUE(cast && cast->BaseOnArea);
    SkillEventsAct::ExecuteEvent(cast, SkillEventsAct::ObjList{}, &hero, {}, {}, {});
    // SetSkillCast comes without its parameter, so the one complaint proves the handler was called
    // although there was nobody to receive the event.
    EXPECT_EQ(InfoLinesWith("Invalid Event Params in Event:"), 1);
}

TEST_F(Interpreter, ACasterProxyCopiesTheLauncherAndLivesItsTime) {
    auto& hero = Actor("Hero", "Player", false);
    hero.SetPosition({3, 1, 0});
    hero.AddComponent<zn::BoxCollider>().Center = {0, 0.75f, 0};
    hero.GetComponent<CharInstanceModel>()->RoleStatus->CurHP = 42;
    // The name given here goes to the object and to its role record, and the 14 becomes its life
    // time.
    const auto proxy = SkillEventsAct::GetCasterObj(&hero, "ShadowDance", 14);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->Name(), "ShadowDance");
    // It stands at the middle of the launcher's collider, not at its feet.
    EXPECT_TRUE(zn::NearlyEqual(proxy->Position(), {3, 1.75f, 0}));
    const auto* holder = proxy->GetComponent<CharInstanceModel>();
    ASSERT_TRUE(holder && holder->RoleStatus);
    // The proxy must have a record of its own: with a shared one, writing its name would rename
    // the hero too, and the check on the hero's name below would fail.
    EXPECT_NE(holder->RoleStatus, hero.GetComponent<CharInstanceModel>()->RoleStatus);
    EXPECT_EQ(holder->RoleStatus->CurHP, 42);
    EXPECT_EQ(holder->RoleStatus->Name, "ShadowDance");
    EXPECT_EQ(hero.GetComponent<CharInstanceModel>()->RoleStatus->Name, "Hero");
    const auto* ctr = proxy->GetComponent<CharCtr>();
    ASSERT_TRUE(ctr);
    // The controller keeps the launcher's role name, although the object and the record carry the
    // proxy's name.
    EXPECT_EQ(ctr->m_RoleName, "Hero");
    EXPECT_TRUE(ctr->IsStatic);
    EXPECT_FALSE(ctr->m_CharStatesParams->IsCharForword);
    ASSERT_TRUE(proxy->GetComponent<LifeTimeCtr>());
    EXPECT_FLOAT_EQ(proxy->GetComponent<LifeTimeCtr>()->m_LifeTime, 14);
    EXPECT_TRUE(proxy->GetComponent<CharActionCallBacks>());
}

}  // namespace
