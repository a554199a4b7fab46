// The credits roll: the roll of the player's language plays until its animation has run once or the cancel input.
#include <gtest/gtest.h>

#include "Model/DAL/GameSettingManager.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Logic/input/TouchManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"
#include "ui/Front/Page_Producer.h"
#include "ui/Front/RegisterFrontPages.h"
#include "ui/UiRootFixture.h"

namespace {

// One state that does not loop: in 2 seconds position.y goes from 0 to 10, which is 120 frames at
// 60 frames a second.
constexpr const char* kRoll = R"({"states": [{"name": "ending 0", "loop": false}],
    "clips": {"ending 0": {"length": 2, "loop": false, "curves": [{"property": "position.y", "keys": [[0, 0], [2, 10]]}]}}})";

// Builds the credits object with one switched-off roll per language. The destructor quits the
// runtime, so each language case starts from an empty scene.
struct Rolls {
    Rolls() {
        zn::SceneObject& o = zn::SceneObject::Create("Credits");
        o.AddComponent<uitest::InputAger>();
        credits = &o.AddComponent<AboutMeCtr>();
        // Each name is paired with the address of the field it fills, so that one loop body wires
        // both rolls.
        for (auto [name, slot] :
             {std::pair{"Chinese", &credits->AboutMeAnimatorCH}, {"Other", &credits->AboutMeAnimatorEN}}) {
            zn::SceneObject& roll = zn::SceneObject::Create(name, &o);
            auto& animator = roll.AddComponent<zn::Animator>();
            animator.Controller = zn::AnimatorController::FromText(kRoll, name);
            roll.SetActive(false);
            *slot = &animator;
        }
    }
    ~Rolls() { zn::Runtime::Quit(); }
    AboutMeCtr* credits = nullptr;
};

TEST(CreditsRoll, PlaysTheRollOfTheLanguageOnceThenCallsBack) {
    zn::test::LogWatch log;
    RegisterFrontPageComponents();
    // Of the three languages just zh_CN takes the Chinese roll. Traditional Chinese shares the
    // other one with Japanese.
    const struct {
        const char* language;
        bool chinese;
    } cases[] = {{"zh_CN", true}, {"zh_TW", false}, {"ja", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before Play, which picks the roll by the language.
        Model::DAL::GameSettingManager::Instance().GameSetting->Language = c.language;
        Rolls rolls;
        int done = 0;
        rolls.credits->Play([&] { ++done; });
        const zn::Animator* played =
            c.chinese ? rolls.credits->AboutMeAnimatorCH.Get() : rolls.credits->AboutMeAnimatorEN.Get();
        const zn::Animator* other =
            c.chinese ? rolls.credits->AboutMeAnimatorEN.Get() : rolls.credits->AboutMeAnimatorCH.Get();
        EXPECT_TRUE(played->Owner().ActiveSelf());
        EXPECT_FALSE(other->Owner().ActiveSelf());
        // 110 frames are about 1.83 of the 2 seconds, so the roll still plays. The 20 frames after
        // that make 130, about 2.17 seconds, and it has ended.
        zn::Runtime::Frames(110);
        EXPECT_TRUE(rolls.credits->IsPlaying);
        zn::Runtime::Frames(20);
        EXPECT_FALSE(rolls.credits->IsPlaying);
        EXPECT_FALSE(played->Owner().ActiveSelf());
        EXPECT_EQ(done, 1);
    }
}

// Cancelling ends in the same way as playing through: the callback runs once. It comes after 11
// frames here, long before the 120 of the whole roll.
TEST(CreditsRoll, TheCancelInputStopsTheRoll) {
    zn::test::LogWatch log;
    RegisterFrontPageComponents();
    Rolls rolls;
    int done = 0;
    rolls.credits->Play([&] { ++done; });
    zn::Runtime::Frames(10);
    // The press is written straight into the input state, without a key or a touch. The very next
    // frame has to react to it.
    Model::Logic::TouchManager::SetTouch(Model::Entity::InputCode::UICancel, Model::Entity::KeyPressType::Down);
    zn::Runtime::Frame();
    EXPECT_FALSE(rolls.credits->IsPlaying);
    EXPECT_EQ(done, 1);
    // The start time goes back to 0 with the stop, so nothing of this run is carried into the next
    // Play.
    EXPECT_EQ(rolls.credits->StartPlayingTime, 0);
}

}  // namespace
