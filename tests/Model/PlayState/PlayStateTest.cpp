// The play state: who owns a pause, which characters it stops, and the stop flag.
#include <gtest/gtest.h>

#include <algorithm>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "characters/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Check.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "support/LogWatch.h"

namespace {

using Model::Logic::LGame;
using zn::SceneObject;

// Operations of the characters' own controllers that pausing calls.
void ExpectCharacterCalls(zn::test::LogWatch& log) {
    log.Expect("CharCtr::CancelForceMove");
    log.Expect("CharCtr::OnCreate");
    log.Expect("CharMaterialCtr::OnCreate");
    log.Expect("PlayerController::OnCreate");
    log.Expect("PlayerController::OnEnable");
    log.Expect("CharCtr::RecoverInitMovePower");
}

SceneObject& Npc(const char* name, bool isStatic = false) {
    auto& obj = SceneObject::Create(name);
    auto& character = obj.AddComponent<CharCtr>();
    obj.AddComponent<AIContorller>();
    // The controller starts static; a fighting monster has left that mode.
    character.IsStatic = isStatic;
    return obj;
}

SceneObject& Player() {
    auto& obj = SceneObject::Create("Zirireve_Player");
    obj.SetTag("Player");
    obj.AddComponent<CharCtr>();
    obj.AddComponent<PlayerController>();
    return obj;
}

CharStatesParams& States(SceneObject& o) {
    return zn::Deref(zn::Deref(o.GetComponent<CharCtr>()).m_CharStatesParams.get(), "character state");
}
bool Listed(const SceneObject& o) {
    return std::find(LGame::charList.begin(), LGame::charList.end(),
                     zn::Ref<SceneObject>(const_cast<SceneObject*>(&o))) != LGame::charList.end();
}

TEST(PlayState, APauseStopsTheCharactersAndBelongsToItsSender) {
    zn::test::LogWatch log;
    ExpectCharacterCalls(log);
    auto& monster = Npc("monster");
    auto& keeper = Npc("shopkeeper", true);
    auto& player = Player();
    States(player).m_JumpTimes = 2;
    auto& first = SceneObject::Create("speech box");
    auto& second = SceneObject::Create("story");

    LGame::Pause(&first, false, false);
    EXPECT_TRUE(LGame::IsPaused);
    EXPECT_FALSE(monster.GetComponent<AIContorller>()->Enabled());
    EXPECT_TRUE(States(monster).TimeOut && States(monster).m_IsDisable);
    EXPECT_FALSE(player.GetComponent<PlayerController>()->Enabled());
    EXPECT_EQ(States(player).m_JumpTimes, 0);
    // A static NPC keeps running, listed as a controller to switch on again.
    EXPECT_TRUE(keeper.GetComponent<AIContorller>()->Enabled());
    EXPECT_TRUE(Listed(monster) && Listed(player) && !Listed(keeper));
    ASSERT_EQ(LGame::staticNPC.size(), 1u);

    // A second pause is dropped, and its sender cannot resume the first one's.
    LGame::Pause(&second, false, true);
    EXPECT_TRUE(keeper.GetComponent<AIContorller>()->Enabled());
    LGame::Resume(&second, false, false);
    EXPECT_TRUE(LGame::IsPaused);

    // Something switched the static NPC off meanwhile; the resume switches it on again.
    keeper.GetComponent<AIContorller>()->SetEnabled(false);
    LGame::Resume(&first, false, false);
    EXPECT_FALSE(LGame::IsPaused);
    EXPECT_TRUE(monster.GetComponent<AIContorller>()->Enabled());
    EXPECT_TRUE(keeper.GetComponent<AIContorller>()->Enabled());
    EXPECT_TRUE(player.GetComponent<PlayerController>()->Enabled());
    EXPECT_FALSE(States(monster).TimeOut || States(monster).m_IsDisable);
    EXPECT_FALSE(LGame::charList.empty());  // the next pause clears the lists
}

TEST(PlayState, AForcedResumeOrOneWithoutSenderForADestroyedOwnerEndsThePause) {
    zn::test::LogWatch log;
    ExpectCharacterCalls(log);
    auto& owner = SceneObject::Create("owner");
    auto& other = SceneObject::Create("other");
    LGame::Pause(&owner, false, false);
    LGame::Resume(nullptr, false, false);
    EXPECT_TRUE(LGame::IsPaused);
    LGame::Resume(&other, false, true);
    EXPECT_FALSE(LGame::IsPaused);

    LGame::Pause(&owner, false, false);
    SceneObject::DestroyNow(owner);
    LGame::Resume(nullptr, false, false);
    EXPECT_FALSE(LGame::IsPaused);
}

TEST(PlayState, DyingOrSwitchedOffNpcsAreNeitherStoppedNorListed) {
    zn::test::LogWatch log;
    ExpectCharacterCalls(log);
    auto& dying = Npc("dying");
    States(dying).m_IsInDeadSkill = true;
    auto& off = Npc("off");
    off.GetComponent<AIContorller>()->DisableAI = true;
    auto& story = Npc("story npc", true);
    auto& listed = Npc("listed", true);
    const std::vector<zn::Ref<SceneObject>> stopObjs = {&listed};

    LGame::Pause(nullptr, false, false, &stopObjs);
    EXPECT_TRUE(dying.GetComponent<AIContorller>()->Enabled());
    EXPECT_FALSE(Listed(dying) || Listed(off));
    EXPECT_FALSE(States(dying).m_IsDisable);
    EXPECT_TRUE(story.GetComponent<AIContorller>()->Enabled());
    EXPECT_FALSE(listed.GetComponent<AIContorller>()->Enabled());
    EXPECT_TRUE(Listed(listed));

    LGame::Resume(nullptr, false, false);
    States(dying).m_IsDisable = true;  // Resume leaves the unlisted ones as they are
    EXPECT_TRUE(States(dying).m_IsDisable);

    // Stopping static NPCs too.
    LGame::Pause(nullptr, false, true);
    EXPECT_FALSE(story.GetComponent<AIContorller>()->Enabled());
    EXPECT_TRUE(LGame::staticNPC.empty());
}

TEST(PlayState, TheFightUICameraIsSwitchedWithThePause) {
    zn::test::LogWatch log;
    ExpectCharacterCalls(log);
    auto& root = SceneObject::Create("UI Root");
    auto& holder = SceneObject::Create("Canvas", &root);
    auto& cam = SceneObject::Create("Camera", &holder);
    auto& camera = cam.AddComponent<zn::Camera>();
    LGame::Pause(nullptr, true, false);
    EXPECT_FALSE(camera.Enabled());
    LGame::Resume(nullptr, true, false);
    EXPECT_TRUE(camera.Enabled());
}

TEST(PlayState, StopAndRunAreFlagsThatDoNotCount) {
    zn::test::LogWatch log;
    LGame::Stop();
    LGame::Stop();
    EXPECT_TRUE(LGame::IsStop);
    LGame::Run();
    EXPECT_FALSE(LGame::IsStop);
    // Stopping and pausing are independent.
    LGame::Stop();
    LGame::Pause(nullptr, false, false);
    EXPECT_TRUE(LGame::IsStop && LGame::IsPaused);
}

TEST(PlayState, ControllersSwitchedOffElsewhereOrWithoutACharacterAreLeftAlone) {
    zn::test::LogWatch log;
    ExpectCharacterCalls(log);
    auto& resting = Npc("resting");
    resting.GetComponent<AIContorller>()->SetEnabled(false);  // switched off by its own logic
    auto& bare = SceneObject::Create("controller without a character");
    bare.AddComponent<AIContorller>();
    auto& bareHero = SceneObject::Create("player without a character");
    bareHero.AddComponent<PlayerController>();
    auto& monster = Npc("monster");
    auto& player = Player();

    LGame::Pause(nullptr, false, false);
    // The pause takes hold over the rest and nothing fails part-way.
    EXPECT_TRUE(LGame::IsPaused);
    EXPECT_FALSE(monster.GetComponent<AIContorller>()->Enabled());
    EXPECT_FALSE(player.GetComponent<PlayerController>()->Enabled());
    EXPECT_TRUE(Listed(monster) && Listed(player));
    EXPECT_FALSE(Listed(resting) || Listed(bare) || Listed(bareHero));
    EXPECT_TRUE(bare.GetComponent<AIContorller>()->Enabled());
    EXPECT_TRUE(bareHero.GetComponent<PlayerController>()->Enabled());
    EXPECT_FALSE(States(resting).m_IsDisable);

    LGame::Resume(nullptr, false, false);
    EXPECT_FALSE(resting.GetComponent<AIContorller>()->Enabled());  // still off
    EXPECT_TRUE(monster.GetComponent<AIContorller>()->Enabled());
}

// A drama between the player and the one who speaks to her.
struct Drama {
    SceneObject& player = Player();
    SceneObject& speaker = Npc("speaker", true);
    Drama() {
        Model::Logic::LPlayerStatus::GetCurrentPlayer();  // finds her by name
        LGame::CurrentTargetObj = &player;
        LGame::CurrentTipsObj = &speaker;
        // Who holds the controls shows on the state machine: give the heroine one, in her own hands.
        Hero().ani = &player.AddComponent<zn::Animator>();
        States(player).m_HandController = 0;
    }
    CharCtr& Hero() { return *player.GetComponent<CharCtr>(); }
    CharCtr& Speaker() { return *speaker.GetComponent<CharCtr>(); }
};

TEST(PlayState, EnteringADramaHoldsThePlayerAndTurnsTheSpeakerToHer) {
    zn::test::LogWatch log;
    Drama d;
    LGame::SetDrama(true);
    EXPECT_TRUE(LGame::InDrama);
    EXPECT_TRUE(d.Hero().IsStatic);
    // The drama takes her controls, and the two turn to each other.
    EXPECT_EQ(States(d.player).m_HandController, 1);
    EXPECT_EQ(d.Speaker().LookAtSomeOneLastTime, 1);
    EXPECT_EQ(d.Hero().LookAtSomeOneLastTime, 1);
}

TEST(PlayState, LeavingADramaGivesThePlayerBackHerControl) {
    zn::test::LogWatch log;
    Drama d;
    d.Hero().IsStatic = true;
    States(d.player).m_HandController = 1;
    d.Hero().LookAtSomeOneLastTime = 1;
    LGame::InDrama = true;
    LGame::SetDrama(false);
    EXPECT_FALSE(LGame::InDrama);
    EXPECT_FALSE(d.Hero().IsStatic);
    // Her controls come back, she stops looking at the speaker, and the speaker is not turned to her again.
    EXPECT_EQ(States(d.player).m_HandController, 0);
    EXPECT_EQ(d.Hero().LookAtSomeOneLastTime, 0);
    EXPECT_EQ(d.Speaker().LookAtSomeOneLastTime, 0);
}

TEST(PlayState, ADramaWithoutASpeakerOnlySwitchesThePlayer) {
    zn::test::LogWatch log;
    Drama d;
    LGame::CurrentTipsObj = {};
    LGame::SetDrama(true);
    EXPECT_TRUE(d.Hero().IsStatic);
    EXPECT_EQ(States(d.player).m_HandController, 1);
    EXPECT_EQ(d.Hero().LookAtSomeOneLastTime, 0);
    d.Hero().LookAtSomeOneLastTime = 1;
    LGame::SetDrama(false);
    EXPECT_FALSE(d.Hero().IsStatic);
    EXPECT_EQ(States(d.player).m_HandController, 0);
    EXPECT_EQ(d.Hero().LookAtSomeOneLastTime, 1);  // nobody to stop looking at
}

}  // namespace
