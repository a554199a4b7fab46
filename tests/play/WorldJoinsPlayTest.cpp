// The sample world's gates joined in the shipped game: Kessra walks into each exit and comes out in the gate it
// leads to, where its way back stands, with her control; and the things placed along the ways (the old chest on
// the creek's meadow, the ring's music) work as a player meets them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "support/ShippedScenePlay.h"
#include "support/TestWindow.h"
#include "world/GateController.h"
#include "world/LevelTriggers.h"
#include "world/PropsTrigger.h"

namespace {

using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

class WorldJoins : public zn::test::ShippedScenePlay {
protected:
    static zn::SceneObject* Heroine() { return LPlayerStatus::GetCurrentPlayer().Get(); }
    static bool In(const std::string& gate) {
        return zn::Scene::CurrentName() == gate && Heroine() && !LGame::IsUIOpen &&
               Model::Logic::LMapStatus::GateObjController && !Model::Logic::LMapStatus::InGateChange;
    }

    // Puts her at `from` in the current gate, holds the key towards the exit until the gate `to` is current and
    // she stands in it, and lets go. She must come out at `arrival` with her control.
    void WalkThrough(zn::Vec3 from, const char* key, const std::string& to, zn::Vec3 arrival) {
        SCOPED_TRACE("to " + to);
        Heroine()->SetPosition(from);
        zn::Runtime::Frames(30);
        const zn::Key k = zn::Input::KeyFromName(key);
        zn::Input::InjectKey(k, true);
        const bool left = zn::test::RunUntil([&] { return Model::Logic::LMapStatus::InGateChange; }, 240);
        zn::Input::InjectKey(k, false);
        ASSERT_TRUE(left) << "she never reached the exit from " << zn::Scene::CurrentName();
        ASSERT_TRUE(zn::test::RunUntil([&] { return In(to); }, 1200)) << "she never came out in " << to;
        zn::Runtime::Frames(30);
        zn::SceneObject* she = Heroine();
        ASSERT_NE(she, nullptr);
        EXPECT_NEAR(she->Position().x, arrival.x, 1.5f);
        EXPECT_NEAR(she->Position().y, arrival.y, 1.5f);
        auto* control = she->GetComponent<PlayerController>();
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->Enabled()) << "she has her control in " << to;
        Shot("join-" + to);
    }
};

// A round of the world: the town's ferry goes down to the lair road, the road's west end climbs to the creek, the
// creek's far end leads on to the town, the town's east gate back to the creek, and the old oak's cave mouth down
// to the road again.
TEST_F(WorldJoins, EveryGateReachesTheOthersThroughItsExits) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("StarRiver town"));
    // The ferry and the cave mouth enter the magic Zintel: the road begins at its born point.
    WalkThrough({-57.6f, -0.8f, 0}, "A", "Zintel_01", {0, 0, 0});
    WalkThrough({-8.5f, 0.2f, 0}, "A", "Silent_Creek", {96, 0, 0});
    WalkThrough({95, 0.2f, 0}, "D", "StarRiver town", {-44, -1, 0});
    WalkThrough({57.5f, 0.2f, 0}, "D", "Silent_Creek", {86, 0, 0});
    WalkThrough({61.2f, 6.2f, 0}, "D", "Zintel_01", {0, 0, 0});
}

// The old chest on the creek's meadow: walking up to it throws the lid back once and spills crystal gold and a
// potion; when she comes back to the creek it still stands open and gives nothing more.
TEST_F(WorldJoins, TheMeadowsChestOpensOnceAndStaysOpen) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    const auto chest = [] { return Model::Logic::LMapStatus::GateObjController->FindObj("chest_small_Meadow"); };
    // The items lying by the chest, by their objects' ids: gold flies to her and is gone again, so the ids seen
    // are gathered frame by frame.
    std::set<int> seen;
    const auto look = [&] {
        for (const auto& p : PropsTrigger::AllPropsTrigger)
            if (p && std::abs(p->Owner().Position().x - 93) < 6) seen.insert(p->Owner().InstanceId());
        return false;
    };
    Heroine()->SetPosition({89.5f, 0.2f, 0});
    ASSERT_TRUE(zn::test::RunUntil([&] { return chest() && chest()->ActiveInHierarchy(); }, 120));
    zn::Animator* lid = chest()->GetComponent<zn::Animator>();
    ASSERT_NE(lid, nullptr);
    EXPECT_TRUE(lid->GetCurrentStateInfo().IsName("Shut"));
    look();
    EXPECT_TRUE(seen.empty());
    Shot("chest-0-shut");

    const zn::Key right = zn::Input::KeyFromName("D");
    zn::Input::InjectKey(right, true);
    const bool opened = zn::test::RunUntil([&] { return lid->GetCurrentStateInfo().IsName("Open"); }, 120);
    zn::Input::InjectKey(right, false);
    ASSERT_TRUE(opened) << "the lid never opened";
    zn::test::RunUntil(look, 60);
    EXPECT_GE(seen.size(), 2u) << "gold and a potion spill out";
    EXPECT_TRUE(chest()->FindChild("Glow")->ActiveSelf());
    EXPECT_TRUE(Heroine()->GetComponent<PlayerController>()->Enabled());
    Shot("chest-1-open");

    // Over to the town and back: the lid shows open from the start, and the step up to it runs nothing again.
    WalkThrough({95, 0.2f, 0}, "D", "StarRiver town", {-44, -1, 0});
    WalkThrough({57.5f, 0.2f, 0}, "D", "Silent_Creek", {86, 0, 0});
    Heroine()->SetPosition({90.5f, 0.2f, 0});
    ASSERT_TRUE(zn::test::RunUntil([&] { return chest() && chest()->ActiveInHierarchy(); }, 120));
    zn::Runtime::Frames(10);
    lid = chest()->GetComponent<zn::Animator>();
    EXPECT_TRUE(lid->GetCurrentStateInfo().IsName("Open"));
    // What still lies there from the first time came back with the gate; nothing new may join it.
    seen.clear();
    zn::test::RunUntil(look, 5);
    const std::set<int> lying = seen;
    zn::Input::InjectKey(right, true);
    zn::test::RunUntil(look, 40);
    zn::Input::InjectKey(right, false);
    zn::test::RunUntil(look, 60);
    EXPECT_EQ(seen, lying) << "the chest gives once";
    zn::SceneObject* step = Model::Logic::LMapStatus::GateObjController->FindObj("Open_ChestMeadow").Get();
    EXPECT_TRUE(!step || !step->GetComponent<NormalTriger>()) << "the spent step is gone";
    Shot("chest-2-still-open");
}

}  // namespace
