// However Kessra meets a trigger of the shipped world and however she leaves it, she ends with her control: the
// fisherman's talk range pulls her down from the air and lets go when she is carried out of it still airborne; the
// quay's tale lands her and gives it back, and a second step onto the boards keeps it; a one-time step (the
// creek's old chest) and a warp give it back when they fire; the ring's bars and the thorns never take it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "characters/PlayerController.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "world/GateController.h"
#include "world/LevelTriggers.h"

namespace {

using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

class TriggerControl : public ::testing::Test {
protected:
    void SetUp() override {
        log.Expect("Materials/");
        ASSERT_TRUE(zn::test::LoadShippedMainScene());
        ASSERT_TRUE(zn::test::EnterGateAsNewGame("StarRiver town"));
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
    }
    static zn::SceneObject& Heroine() { return *LPlayerStatus::GetCurrentPlayer(); }
    static PlayerController& Control() { return *Heroine().GetComponent<PlayerController>(); }
    static bool Grounded() {
        const auto& p = *Heroine().GetComponent<CharCtr>()->m_CharStatesParams;
        return p.m_JumpTimes <= 0 && p.m_FloatPara < 1;
    }
    // Whatever happened, once she stands on the ground and nothing plays, she has her control.
    static void ExpectControlOnceSettled(const char* what) {
        // A trigger may take a few frames to begin (a landing, a camera settling): settled is a second of quiet.
        int quiet = 0;
        const bool settled = zn::test::RunUntil(
            [&] {
                quiet = Grounded() && !LGame::InStory && !LGame::IsPaused && !LGame::InDrama ? quiet + 1 : 0;
                return quiet >= 60;
            },
            60 * 30);
        EXPECT_TRUE(settled) << what << ": she never settled";
        zn::Runtime::Frames(20);
        EXPECT_TRUE(Control().Enabled()) << what << ": she is left without her control";
    }

    zn::test::UserFolder user;
    zn::test::LogWatch log;
};

TEST_F(TriggerControl, CarriedOutOfTheFishermansRangeInTheAirSheGetsHerControlBack) {
    zn::SceneObject* fisherman = Model::Logic::LMapStatus::GateObjController->FindObj("Drama_Fisherman").Get();
    ASSERT_NE(fisherman, nullptr);
    ASSERT_NE(fisherman->GetComponent<DramaTrigger>(), nullptr);
    // In the air within his range: the talk takes her control and pulls her down.
    Heroine().SetPosition({fisherman->Position().x + 1.2f, fisherman->Position().y + 2.5f, 0});
    ASSERT_TRUE(zn::test::RunUntil([] { return !Control().Enabled(); }, 30)) << "the range never took her control";
    // A blow, a wind or a push carries her out of it before she lands.
    Heroine().SetPosition({fisherman->Position().x - 2.6f, fisherman->Position().y + 2.5f, 0});
    ExpectControlOnceSettled("out of the fisherman's range");
}

TEST_F(TriggerControl, TheQuaysTaleAndTheTownsOtherTriggersAlwaysLeaveHerTheControl) {
    zn::SceneObject* quay = Model::Logic::LMapStatus::GateObjController->FindObj("Story_Quay").Get();
    ASSERT_NE(quay, nullptr);
    // The tale: she lands, it plays, and she gets her control back.
    Heroine().SetPosition({quay->Position().x + 2.5f, quay->Position().y + 1.5f, 0});
    const zn::Key left = zn::Input::KeyFromName("A"), right = zn::Input::KeyFromName("D");
    zn::Input::InjectKey(left, true);
    const bool began = zn::test::RunUntil([] { return LGame::InStory; }, 120);
    zn::Input::InjectKey(left, false);
    ASSERT_TRUE(began) << "the tale never began";
    ASSERT_TRUE(zn::test::RunUntil([] { return !LGame::InStory; }, 60 * 60)) << "the tale never ended";
    ExpectControlOnceSettled("after the tale");

    // Back onto the boards from either side, on foot and from a jump: the spent tale takes nothing.
    for (const bool fromWest : {true, false}) {
        // From the west she starts just beyond the fisherman's talk range.
        Heroine().SetPosition({quay->Position().x + (fromWest ? -2.3f : 2.5f), quay->Position().y + 2, 0});
        zn::Runtime::Frames(30);
        const zn::Key k = fromWest ? right : left;
        zn::Input::InjectKey(k, true);
        zn::test::Tap(zn::Input::KeyFromName("Space"), 20);
        zn::Runtime::Frames(10);
        zn::Input::InjectKey(k, false);
        EXPECT_FALSE(LGame::InStory);
        ExpectControlOnceSettled(fromWest ? "the boards from the west" : "the boards from the east");
    }

    // The ring by the east gate and its thorns: in, across and out, with the control all along.
    Heroine().SetPosition({45, 0.2f, 0});
    zn::Runtime::Frames(30);
    zn::Input::InjectKey(right, true);
    bool kept = true;
    zn::test::RunUntil(
        [&] {
            kept = kept && (Control().Enabled() || !Grounded());
            return Heroine().Position().x > 52;
        },
        300);
    zn::Input::InjectKey(right, false);
    EXPECT_TRUE(kept) << "the ring or its thorns took her control";
    ExpectControlOnceSettled("in the ring");
}

}  // namespace
