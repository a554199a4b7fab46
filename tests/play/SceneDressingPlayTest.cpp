// The smaller pieces the gates' scenes carry, met in the shipped game: the camera rises up the creek's old oak and
// comes down at its foot; the lantern show on the town's east street plays its film only while the camera is
// near; the road's sections wake their glow caps only near the camera; and the road's warp point counts once the
// save point beside it has opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/PlayerController.h"
#include "combat/GameObjectBase.h"
#include "engine/input/Input.h"
#include "engine/io/Video.h"
#include "engine/render/Renderers.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "support/ShippedScenePlay.h"
#include "support/TestWindow.h"
#include "utility/Utility.h"
#include "world/BreakItemCtr.h"
#include "world/DoorObj.h"
#include "world/GateController.h"
#include "world/PropsTrigger.h"
#include "world/SmallLevelObjects.h"
#include "world/TransmissionPointObj.h"

namespace {

using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

class SceneDressing : public zn::test::ShippedScenePlay {
protected:
    static zn::SceneObject& Heroine() { return *LPlayerStatus::GetCurrentPlayer(); }
    static zn::SceneObject* Obj(const char* name) { return LMapStatus::GateObjController->FindObj(name).Get(); }
    static std::string CameraOffset() { return Model::Logic::LWeather::GetWeatherState()->CameraOffset; }
    static float CameraAbove() { return Model::Logic::LWeather::GateCameraObj->Position().y - Heroine().Position().y; }
};

TEST_F(SceneDressing, TheCameraRisesUpTheOldOakAndComesDownAtItsFoot) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    Heroine().SetPosition({58, 0.2f, 0});
    zn::Runtime::Frames(120);
    const float below = CameraAbove();
    EXPECT_EQ(CameraOffset(), "0*2.2*0");

    // She tops the ladder onto the shelf in the crown.
    Heroine().SetPosition({61.6f, 6.4f, 0});
    ASSERT_TRUE(zn::test::RunUntil([] { return CameraOffset() != "0*2.2*0"; }, 60)) << "the crown changed nothing";
    zn::Runtime::Frames(180);
    EXPECT_GT(CameraAbove(), below + 0.8f) << "the camera stands higher over her in the crown";
    Shot("oak-0-crown");

    Heroine().SetPosition({58, 0.2f, 0});
    zn::Runtime::Frames(20);
    Heroine().SetPosition({61, 0.2f, 0});
    ASSERT_TRUE(zn::test::RunUntil([] { return CameraOffset() == "0.25*2.2*0"; }, 60)) << CameraOffset();
    zn::Runtime::Frames(180);
    EXPECT_NEAR(CameraAbove(), below, 0.3f) << "at the foot it comes down again";
}

TEST_F(SceneDressing, TheLanternShowPlaysItsFilmOnlyWhileTheCameraIsNear) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("StarRiver town"));
    zn::SceneObject* show = Obj("Movie_LanternShow");
    ASSERT_NE(show, nullptr);
    EXPECT_FALSE(show->ActiveSelf()) << "asleep while she stands on the far quay";
    auto* movie = show->GetComponent<MovieObj>();
    ASSERT_NE(movie, nullptr);

    Heroine().SetPosition({9, 0.2f, 0});
    auto* film = show->FindChild("Screen")->GetComponent<zn::VideoPlayer>();
    ASSERT_NE(film, nullptr);
    ASSERT_TRUE(zn::test::RunUntil([&] { return show->ActiveSelf() && film->IsPlaying(); }, 300))
        << "the film never started";
    EXPECT_TRUE(movie->IsStarted);
    EXPECT_FALSE(movie->IsPlayeComplated());
    zn::Runtime::Frames(60);
    Shot("lantern-show");

    Heroine().SetPosition({-40, 0.2f, 0});
    EXPECT_TRUE(zn::test::RunUntil([&] { return !show->ActiveSelf(); }, 300)) << "the show went on far away";
}

// The festival's sky lantern is a missile placed in the town: asleep while the camera is far, it drifts up and
// away once the camera comes near, and is gone.
TEST_F(SceneDressing, TheFestivalsSkyLanternDriftsUpOnceTheCameraComesNear) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("StarRiver town"));
    const zn::Ref<zn::SceneObject> lantern = LMapStatus::GateObjController->FindObj("SkyLantern_Plaza");
    ASSERT_TRUE(lantern);
    ASSERT_NE(lantern->GetComponent<GameObjectBase>(), nullptr) << "its row makes it a missile";
    EXPECT_FALSE(lantern->ActiveSelf());
    const float startY = lantern->Position().y;
    Heroine().SetPosition({24, 0.2f, 0});
    ASSERT_TRUE(zn::test::RunUntil([&] { return lantern && lantern->ActiveSelf(); }, 300)) << "it never woke";
    float highest = startY;
    zn::test::RunUntil(
        [&] {
            if (!lantern) return true;
            if (highest < startY + 1.5f && lantern->Position().y >= startY + 1.5f) Shot("sky-lantern");
            highest = std::max(highest, lantern->Position().y);
            return false;
        },
        60 * 10);
    EXPECT_GT(highest, startY + 1) << "it drifted up";
    EXPECT_FALSE(lantern) << "and is gone";
}

// Barred in the practice ring, she can yield: its prompt shows while the ring is closed, and holding down and
// interact has the dummy taken away, so the ring opens.
TEST_F(SceneDressing, BarredInTheRingSheYieldsByHoldingDownAndInteract) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("StarRiver town"));
    Heroine().SetPosition({45, 0.2f, 0});
    zn::SceneObject* ring = nullptr;
    ASSERT_TRUE(zn::test::RunUntil([&] { return (ring = zn::Scene::Find("Arena_Gate")) != nullptr; }, 300));
    zn::SceneObject* prompt = ring->FindChild("OtherObjsRoot/Prompt_Yield");
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->ActiveInHierarchy()) << "no prompt while the ring is open";
    const zn::Ref<zn::SceneObject> ringRef(ring);
    const zn::Key right = zn::Input::KeyFromName("D");
    zn::Input::InjectKey(right, true);
    const bool closed = zn::test::RunUntil([&] { return prompt->ActiveInHierarchy(); }, 400);
    zn::Runtime::Frames(20);
    zn::Input::InjectKey(right, false);
    ASSERT_TRUE(closed) << "the ring never closed";
    EXPECT_EQ(prompt->GetComponent<zn::TextLabel>()->text,
              Model::Logic::LLanguageInfo::GetValue("ui_8151").value_or("?"));
    ASSERT_NE(ring->FindChild("Dummy_Gate"), nullptr);
    Shot("ring-yield-prompt");

    // Down alone does nothing; down and interact together yield.
    const zn::Key down = zn::Input::KeyFromName("S"), interact = zn::Input::KeyFromName("R");
    zn::Input::InjectKey(down, true);
    zn::Runtime::Frames(10);
    EXPECT_NE(ring->FindChild("Dummy_Gate"), nullptr);
    zn::Input::InjectKey(interact, true);
    zn::Runtime::Frames(5);
    zn::Input::InjectKey(interact, false);
    zn::Input::InjectKey(down, false);
    EXPECT_TRUE(!ringRef || ring->FindChild("Dummy_Gate") == nullptr) << "the dummy stays";
    ASSERT_TRUE(zn::test::RunUntil([&] { return !ringRef; }, 600)) << "the ring stayed closed";
    zn::Runtime::Frames(30);
    EXPECT_TRUE(Heroine().GetComponent<PlayerController>()->Enabled());
}

// A slip into the canal or the bridge gap of the town's street puts her back on the near bank at once, instead of
// a long fall to the bottom of the world.
TEST_F(SceneDressing, ASlipIntoTheCanalOrTheBridgeGapPutsHerBackOnTheBank) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("StarRiver town"));
    const struct {
        const char* what;
        float gap, bank;
    } slips[] = {{"the canal", 5.5f, 3}, {"the bridge gap", 41.5f, 39}};
    for (const auto& slip : slips) {
        SCOPED_TRACE(slip.what);
        Heroine().SetPosition({slip.gap - 3, 0.2f, 0});
        zn::Runtime::Frames(60);
        Heroine().SetPosition({slip.gap, 0.5f, 0});
        float lowest = 0;
        zn::test::RunUntil([&] { return (lowest = std::min(lowest, Heroine().Position().y)) < -9; }, 120);
        EXPECT_GT(lowest, -9) << "she fell on";
        zn::Runtime::Frames(30);
        EXPECT_NEAR(Heroine().Position().x, slip.bank, 0.5f);
        EXPECT_NEAR(Heroine().Position().y, 0, 0.3f) << "she stands on the bank";
    }
}

// The clay jar on the creek's high ledge breaks at her first blow, spills crystal gold and stays broken when she
// comes back to the creek.
TEST_F(SceneDressing, TheJarOnTheLedgeBreaksAtTheFirstBlowAndStaysBroken) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    const auto jar = [] { return zn::Ref<zn::SceneObject>(zn::Scene::Find("Jar_Ledge")); };
    Heroine().SetPosition({28, 3.2f, 0});
    Heroine().GetComponent<CharCtr>()->SetCharForword(true, true, true, false);
    ASSERT_TRUE(zn::test::RunUntil([&] { return jar() && jar()->ActiveInHierarchy(); }, 120)) << "no jar";
    zn::Runtime::Frames(40);
    Shot("jar-0-whole");
    // What spills lies about the ledge or comes to her: the pieces seen are gathered frame by frame.
    std::set<int> spilled;
    const auto look = [&] {
        for (const auto& p : PropsTrigger::AllPropsTrigger)
            if (p && std::abs(p->Owner().Position().x - 29) < 6) spilled.insert(p->Owner().InstanceId());
        return false;
    };
    look();
    EXPECT_TRUE(spilled.empty());
    zn::test::Tap(zn::Input::KeyFromName("J"), 30);
    ASSERT_TRUE(zn::test::RunUntil([&] { return !jar(); }, 60)) << "the jar stood her blow";
    zn::test::RunUntil(look, 60);
    EXPECT_FALSE(spilled.empty()) << "no gold spilled";
    zn::SceneObject* creek = zn::Scene::Find("Silent_Creek");
    ASSERT_NE(creek, nullptr);
    // Over to the town and back: the broken jar is not there again.
    Heroine().SetPosition({95, 0.2f, 0});
    zn::Input::InjectKey(zn::Input::KeyFromName("D"), true);
    const bool left = zn::test::RunUntil([] { return zn::Scene::CurrentName() == "StarRiver town"; }, 600);
    zn::Input::InjectKey(zn::Input::KeyFromName("D"), false);
    ASSERT_TRUE(left);
    ASSERT_TRUE(zn::test::RunUntil([] { return !LMapStatus::InGateChange && LMapStatus::GateObjController; }, 900));
    Heroine().SetPosition({57.5f, 0.2f, 0});
    zn::Input::InjectKey(zn::Input::KeyFromName("D"), true);
    const bool back = zn::test::RunUntil([] { return zn::Scene::CurrentName() == "Silent_Creek"; }, 600);
    zn::Input::InjectKey(zn::Input::KeyFromName("D"), false);
    ASSERT_TRUE(back);
    ASSERT_TRUE(zn::test::RunUntil([] { return !LMapStatus::InGateChange && LMapStatus::GateObjController; }, 900));
    Heroine().SetPosition({28, 3.2f, 0});
    zn::Runtime::Frames(120);
    EXPECT_FALSE(jar()) << "the jar stands whole again";
}

// Mist hangs over the creek's ford: the fog closes in as she wades in and lifts again on either bank.
TEST_F(SceneDressing, TheFordsMistClosesInAsSheWadesInAndLiftsOnTheBanks) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    const auto fogEnd = [] { return Model::Logic::LWeather::GetWeatherState()->FogEndDistance; };
    const double clear = fogEnd();
    EXPECT_EQ(clear, 110);
    const struct {
        const char* where;
        float x;
        double fog;
    } steps[] = {{"on the ford's first stone", 73, 78},
                 {"on the east bank", 80.5f, 110},
                 {"on the ford's second stone", 77, 78},
                 {"on the west bank", 69.5f, 110}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.where);
        Heroine().SetPosition({step.x, 1.2f, 0});
        EXPECT_TRUE(zn::test::RunUntil([&] { return fogEnd() == step.fog; }, 120)) << fogEnd();
        zn::Runtime::Frames(100);
        Shot(std::string("ford-") + std::to_string(static_cast<int>(step.x)) + "-" +
             std::to_string(static_cast<int>(step.fog)));
        Heroine().SetPosition({step.x, 8, 0});
        zn::Runtime::Frames(10);
    }
}

TEST_F(SceneDressing, TheRoadsGlowCapsWakeNearTheCameraAndItsWarpPointCountsOnceTheSavePointOpens) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Zintel_01"));
    GateController& gate = *LMapStatus::GateObjController;
    // Each section laid for the run brings one glow cap, gathered for culling.
    int caps = 0;
    for (const StaticObject& plant : gate.animatorPlant)
        if (plant.obj && plant.obj->Name() == "GlowCap") ++caps;
    EXPECT_EQ(caps, 3);
    zn::Runtime::Frames(60);
    const auto awake = [&](float x0, float x1) {
        int n = 0;
        for (const StaticObject& plant : gate.animatorPlant)
            if (plant.obj && plant.obj->Name() == "GlowCap" && plant.position.x >= x0 && plant.position.x < x1 &&
                plant.obj->ActiveSelf())
                ++n;
        return n;
    };
    EXPECT_GT(awake(-100, 100), 0) << "the caps by her glow";
    // Wherever the camera stands, a cap glows exactly when it is within reach of it.
    for (float x : {40.f, 0.f}) {
        Heroine().SetPosition({x, 0.2f, 0});
        zn::Runtime::Frames(90);
        const zn::Vec3 cam = Model::Logic::LWeather::GateCameraObj->Position();
        for (const StaticObject& plant : gate.animatorPlant)
            if (plant.obj && plant.obj->Name() == "GlowCap") {
                EXPECT_EQ(plant.obj->ActiveSelf(), glm::distance(plant.position, zn::Vec3(cam.x, cam.y, 0)) <= 30)
                    << "cap at " << plant.position.x << ", camera at " << cam.x;
            }
    }

    zn::SceneObject* point = Obj("TransmissionPoint_Road");
    ASSERT_NE(point, nullptr);
    ASSERT_NE(point->GetComponent<TransmissionPointObj>(), nullptr);
    auto* door = point->Parent()->GetComponent<DoorObj>();
    ASSERT_NE(door, nullptr);
    EXPECT_NE(door->CurrentStep, 1);
    EXPECT_EQ(Utility::GetAllTransmissionPointCount(), 0) << "the save point is still folded";

    // She walks up to the save point: it opens, and the road's warp point counts.
    Heroine().SetPosition({-7, 0.2f, 0});
    ASSERT_TRUE(zn::test::RunUntil([&] { return door->CurrentStep == 1; }, 300)) << "the save point never opened";
    zn::Runtime::Frames(30);
    EXPECT_EQ(Utility::GetAllTransmissionPointCount(), 1);
    Shot("road-warp-point");
}

}  // namespace
