// Character events run from rows: forced motions and what follows them, holding a character still, clearing one
// cooldown, the shared launcher of scripted missiles, the names of enumerations that must parse, and the tutorial's
// borrowed record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/EventRecords.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/LTeachGate.h"
#include "Model/StatusHandlers/StatusHandlerFixture.h"
#include "characters/CharHPLock.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"

using Model::Entity::EGateGameEvent;
using Model::Entity::GameEventType;
using Model::Logic::EventManager;

namespace zn::test {
namespace {

// Each test builds its characters, sends rows through EventManager with Run, and then reads the
// components or the log. A failing event does not throw into the test; it shows as a log line.
class CharacterEvents : public StatusHandlerFixture {
protected:
    void SetUp() override {
        StatusHandlerFixture::SetUp();
        // Several tests make an event fail on purpose, so its error line is announced for all of
        // them. A test that needs the failure looks for the event's name with log.Saw.
        log.Expect("执行游戏事件出错");
    }
    void TearDown() override {
        // The runtime quits first, while what the base fixture set up is still in place.
        Runtime::Quit();
        StatusHandlerFixture::TearDown();
    }
    // Fills the row's cells by position, so params[0] becomes Paramet1. Cells left out stay empty
    // text. At most five params may be given, since the index is not checked against the array.
    // Without a sender the event gets an empty reference.
    static void Run(GameEventType type, const std::vector<std::string>& params, SceneObject* sender = nullptr) {
        auto row = std::make_shared<EGateGameEvent>();
        row->EventName = type;
        std::string* cells[] = {&row->Paramet1, &row->Paramet2, &row->Paramet3, &row->Paramet4, &row->Paramet5};
        for (size_t i = 0; i < params.size(); ++i) *cells[i] = params[i];
        EventManager::ExcuteAllEvent(std::vector{row}, Ref<SceneObject>(sender));
    }
};

// Only the word false keeps her from standing up at the end; an empty or unreadable cell counts as
// true.
TEST_F(CharacterEvents, AForcedMotionEndsStandingUnlessTheRowSaysFalse) {
    SceneObject& slime = MakeCharacter("Slime");
    CharCtr& ctr = *slime.GetComponent<CharCtr>();
    const struct {
        const char* standAfter;
        bool stands;
    } cases[] = {{"", true}, {"true", true}, {"false", false}, {"maybe", true}};
    for (const auto& c : cases) {
        // Standing while set to walk tilts the ground angle: the sign that she stood up.
        State(slime).m_IsWalk = true;
        // Set back for each case, or the 360 left by an earlier one would make the "false" case
        // look as if she had stood up.
        State(slime).GroundTiltAngle = 0;
        State(slime).TimeOutPlayStandBy = true;
        Run(GameEventType::ForcePlayMotion, {"Slime", "Bow", "0.5", c.standAfter});
        EXPECT_TRUE(ctr.InForcePlayMotion);
        EXPECT_FALSE(State(slime).TimeOutPlayStandBy);
        // An assertion, because the next line calls the callback and must not do so when it is
        // empty.
        ASSERT_TRUE(ctr.ForcePlayMotionComplated) << c.standAfter;
        // The test ends the motion by hand. For "" the callback turns the angle from 0 to 360; for
        // "false" it stays 0.
        ctr.ForcePlayMotionComplated();
        EXPECT_EQ(State(slime).GroundTiltAngle == 360, c.stands) << c.standAfter;
    }
    // A name that finds no object is reported as an information line.
    Run(GameEventType::ForcePlayMotion, {"Nobody", "Bow"});
    EXPECT_EQ(InfoLinesWith("can not find obj Nobody"), 1);
}

TEST_F(CharacterEvents, CharStopHoldsTheNPCAndItsAnimationAndNeedsAnNPCController) {
    SceneObject& slime = MakeCharacter("Slime");
    CharCtr& ctr = *slime.GetComponent<CharCtr>();
    auto& ani = slime.AddComponent<Animator>();
    // The controller is pointed at this Animator by hand, so the speed read below belongs to the
    // animation it holds.
    ctr.ani = &ani;
    // Without an NPC controller the event fails before it touches the animation.
    Run(GameEventType::CharStop, {"Slime", "true"});
    EXPECT_FLOAT_EQ(ani.Speed, 1);
    EXPECT_TRUE(log.Saw("CharStop"));

    auto& ai = slime.AddComponent<AIContorller>();
    // The same row that failed above now works, so the missing AIContorller was the only obstacle.
    // Holding sets the speed to 0, and "false" brings it back to 1.
    Run(GameEventType::CharStop, {"Slime", "true"});
    EXPECT_TRUE(ai.DisableAI);
    EXPECT_FLOAT_EQ(ani.Speed, 0);
    Run(GameEventType::CharStop, {"Slime", "false"});
    EXPECT_FALSE(ai.DisableAI);
    EXPECT_FLOAT_EQ(ani.Speed, 1);
    Run(GameEventType::CharStop, {"Nobody", "true"});
    EXPECT_EQ(InfoLinesWith("未找到对象Nobody"), 1);
}

TEST_F(CharacterEvents, OnlyTheFirstCastRecordOfTheSkillLosesItsCooldown) {
    SceneObject& player = MakePlayer();
    auto first = Cast(player, 12);
    auto second = Cast(player, 12);
    auto other = Cast(player, 13);
    // All three start at 4, so a cleared record stands out: after the event for skill 12 they read
    // 0, 4 and 4.
    for (const auto& c : {first, second, other}) c->CurrentCoolingTime = 4;
    Run(GameEventType::ClearSkillCoolingTime, {"12"});
    EXPECT_EQ(first->CurrentCoolingTime, 0);
    EXPECT_EQ(second->CurrentCoolingTime, 4);
    EXPECT_EQ(other->CurrentCoolingTime, 4);
}

TEST_F(CharacterEvents, MissilesRaisedByObjectsShareOneLauncher) {
    SceneObject& door = SceneObject::Create("Door_Missiles");
    log.Expect("");  // a launch with no missile named may say so
    Run(GameEventType::LaunchMissile, {}, &door);
    Run(GameEventType::LaunchMissile, {}, &door);
    // This launch has no sender at all, and it must still use the launcher of the two raised by
    // the door.
    Run(GameEventType::LaunchMissile, {});
    int launchers = 0;
    // Adds 1 for each root of that name. Scene::Find below returns a single object and could not
    // reveal a second launcher.
    for (SceneObject* root : Scene::Roots()) launchers += root->Name() == "LaunchMissileShareChar";
    EXPECT_EQ(launchers, 1);
    SceneObject* launcher = Scene::Find("LaunchMissileShareChar");
    ASSERT_TRUE(launcher);
    EXPECT_EQ(launcher->Layer(), kCharacterLayer);
    ASSERT_TRUE(launcher->GetComponent<CharCtr>());
    EXPECT_TRUE(launcher->GetComponent<CharCtr>()->IsStatic);
}

TEST_F(CharacterEvents, AnUnknownNameOfAnEnumerationFailsTheEventAndChangesNothing) {
    SceneObject& player = MakePlayer();
    Run(GameEventType::ChangePlayerMoveType, {"Walk"});
    EXPECT_TRUE(State(player).m_IsWalk);
    // She is already walking, so the next check shows that the failed event left her state alone;
    // the log line is what proves the failure.
    Run(GameEventType::ChangePlayerMoveType, {"walk"});  // names are case-sensitive
    EXPECT_TRUE(State(player).m_IsWalk);
    EXPECT_TRUE(log.Saw("ChangePlayerMoveType"));
    // No state is read for this row: the event's name in the log is the only sign that it failed.
    Run(GameEventType::SetInteractionCooling, {"Elder", "Chat", "5"});
    EXPECT_TRUE(log.Saw("SetInteractionCooling"));
}

TEST_F(CharacterEvents, TheTutorialRowsLendHerABoostedRecordAndGiveHersBack) {
    SceneObject& player = MakePlayer();
    const auto own = Model::Logic::LPlayerStatus::GetCurrentPlayerStatus();
    ASSERT_TRUE(own);
    // The second cell is left empty on purpose; the third, "55", arrives in LTeachGate as the task
    // id.
    Run(GameEventType::PlayerTeachData, {"1", "", "55"});
    const auto lent = Model::Logic::LPlayerStatus::GetCurrentPlayerStatus();
    ASSERT_TRUE(lent);
    // The flag tells the lent record from her own. The current record is fetched again after each
    // event, because a pointer taken earlier would still refer to the previous one.
    EXPECT_TRUE(lent->IsTeachCopy);
    EXPECT_EQ(Model::Logic::LTeachGate::Instance()._TaskID, 55);
    EXPECT_TRUE(player.GetComponent<CharHPLock>());
    Run(GameEventType::PlayerBeforeTeachData, {});
    const auto back = Model::Logic::LPlayerStatus::GetCurrentPlayerStatus();
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->IsTeachCopy);
}

}  // namespace
}  // namespace zn::test
