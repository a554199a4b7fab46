// The road to the Spore Queen in the shipped game: a run lays it from random sections; the two spore bells open
// the seal before her hollow, whose opening lights one seed of the lamp above it; the save point opens when
// Kessra first walks up to it and the moss around it rests her. After a save, a new process finds the bells, the
// seal, the lamp, the road and the walked map cells as they were left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/PlayerController.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"
#include "support/SecondProcess.h"
#include "support/ShippedGame.h"
#include "support/TestWindow.h"
#include "world/DoorObj.h"
#include "world/GateController.h"
#include "world/GateMapBlockCtr.h"
#include "world/SavePointCtr.h"
#include "world/SwitchObjCtr.h"

using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

constexpr const char* kLair = "Zintel_01";
constexpr const char* kArchive = "SaveGameStatus_LairRoad";

class LairRoad : public ::testing::Test {
protected:
    void SetUp() override {
        // A picture to look at: set ZN_SHOT_DIR to keep them.
        shots = zn::test::ShotDir();
        if (shots) {
            ASSERT_TRUE(zn::test::OpenTestWindow(1280, 720));
        }
        ASSERT_TRUE(zn::test::LoadShippedMainScene());
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        if (shots) zn::Window::Close();
        if (user.IsSecond() && !HasFailure()) user.MarkPassed();
        zn::Runtime::Quit();
    }

    bool EnterSavedLair() { return zn::test::EnterSavedGate(kLair, kArchive); }
    bool RunSecondProcess(const std::string& test) const { return user.RunSecond(test); }

    static zn::SceneObject& Heroine() { return *LPlayerStatus::GetCurrentPlayer(); }
    static void Put(float x) { Heroine().SetPosition({x, 0.2f, 0}); }
    // A gate object by its name, asleep or awake: far ones are switched off.
    template <class T>
    static T& Of(const char* name) {
        zn::SceneObject* o = LMapStatus::GateObjController->FindObj(name).Get();
        if (!o || !o->GetComponent<T>()) throw std::runtime_error(std::string("no ") + name);
        return *o->GetComponent<T>();
    }
    // The road as saved: each section's name, place and open way, one line each; then the walked cells.
    static std::string Layout() {
        std::ostringstream out;
        const auto& stage = *LMapStatus::CurrentGateState;
        for (const auto& b : stage.BlockList)
            out << b->Name << ' ' << b->PositionX << ' ' << b->PositionY << ' ' << b->OutName << '\n';
        for (const auto& g : stage.MapGridList)
            if (g->HaveBeenTo) out << g->Name << '\n';
        return out.str();
    }
    // The road standing in the scene: its sections where the layout says, with only their way on open.
    static void ExpectRoadAsSaved() {
        const auto& stage = *LMapStatus::CurrentGateState;
        zn::SceneObject* root = zn::Scene::Find("BlockPoint");
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(stage.BlockList.size(), 3u);
        EXPECT_EQ(root->ChildCount(), 3) << "the sections not drawn are gone";
        for (const auto& b : stage.BlockList) {
            zn::SceneObject* section = root->FindChild(b->Name);
            ASSERT_NE(section, nullptr) << b->Name;
            EXPECT_TRUE(section->ActiveSelf());
            EXPECT_EQ(section->Position(), zn::Vec3(b->PositionX, b->PositionY, b->PositionZ));
            for (zn::SceneObject* exit : section->Children()) {
                zn::SceneObject* door = exit->FindChild("Door");
                if (!door) continue;
                EXPECT_EQ(door->ActiveSelf(), exit->Name() != b->OutName) << b->Name << ' ' << exit->Name();
            }
        }
        EXPECT_NE(stage.BlockList[0]->OutName, "");
        EXPECT_NE(stage.BlockList[1]->OutName, "");
        EXPECT_EQ(stage.BlockList[2]->OutName, "");
    }

    void Shot(const std::string& name) { EXPECT_TRUE(zn::test::KeepShot(name + ".png")); }

    // The second half is handed the first half's user folder.
    zn::test::SharedUserFolder user{"ZN_LAIR_USER_DIR", "lair"};
    const char* shots = nullptr;
    zn::test::LogWatch log;
};

TEST_F(LairRoad, TheBellsOpenTheSealOnceAndEverythingStaysSoAfterASaveAndANewProcess) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame(kLair)) << "the lair did not open with the heroine in it";
    ExpectRoadAsSaved();

    // The save point by the cave mouth opens at her first visit; the moss around it rests her while she is in it.
    auto& balcony = Of<SavePointCtr>("SavePoint_Zintel01");
    EXPECT_FALSE(balcony.isActivePoint);
    Put(-7);
    ASSERT_TRUE(zn::test::RunUntil([&] { return balcony.isActivePoint; }, 120));
    EXPECT_EQ(Of<DoorObj>("SavePoint_Zintel01").CurrentStep, 1);
    EXPECT_TRUE(Heroine().GetComponent<PlayerController>()->InRestPoint);
    EXPECT_FALSE(balcony.effectObj) << "nothing calls her there yet";
    zn::test::RunUntil([] { return false; }, 60);
    Shot("lair_save_point");
    Put(2);
    zn::test::RunUntil([] { return false; }, 10);
    EXPECT_FALSE(Heroine().GetComponent<PlayerController>()->InRestPoint);

    // She walks over the two moss plates of the antechamber; the seal waits for the second bell.
    auto& bellA = Of<SwitchObjCtr>("Switch_BellA");
    auto& bellB = Of<SwitchObjCtr>("Switch_BellB");
    auto& seal = Of<DoorObj>("Door_SporeSeal");
    auto& lamp = Of<SwitchObjCtr>("Switch_SeedLamp");
    const zn::Key right = zn::Input::KeyFromName("D");
    Put(14.5f);
    zn::Input::InjectKey(right, true);
    ASSERT_TRUE(zn::test::RunUntil([&] { return bellA.CurrentStep == 1; }, 120));
    EXPECT_EQ(seal.CurrentStep, 0);
    ASSERT_TRUE(zn::test::RunUntil([&] { return bellB.CurrentStep == 1; }, 240)) << Heroine().Position().x;
    zn::Input::InjectKey(right, false);
    EXPECT_EQ(seal.CurrentStep, 0) << "the second bell has not rung out yet";
    ASSERT_TRUE(zn::test::RunUntil([&] { return seal.IsOpened; }, 300));
    EXPECT_EQ(seal.CurrentStep, 1);
    Shot("lair_seal_open");
    zn::test::RunUntil([] { return false; }, 240);
    EXPECT_EQ(lamp.CurrentStep, 1) << "the seal's opened events ran once";

    // With the seal open, the save point calls her back to rest before the queen.
    ASSERT_TRUE(zn::test::RunUntil([&] { return balcony.effectObj && balcony.effectObj->ActiveInHierarchy(); }, 60));
    EXPECT_EQ(balcony.effectObj->Parent(), &balcony.Owner());
    Put(-4);
    zn::test::RunUntil([] { return false; }, 90);
    Shot("lair_save_point_calls");

    const auto& stage = *LMapStatus::CurrentGateState;
    ASSERT_FALSE(stage.MapGridList.empty());
    const std::string walked = Layout();
    EXPECT_NE(walked.find("*"), std::string::npos) << "she has walked some cells";

    LMapStatus::SaveGame(kArchive, kLair);
    ASSERT_TRUE(LMapStatus::WaitForArchiveSave(kArchive));
    std::ofstream(user.Path() / "layout.txt") << walked;
    EXPECT_TRUE(RunSecondProcess("LairRoad.DISABLED_ANewProcessFindsTheLairAsItWasLeft"));
}

TEST_F(LairRoad, DISABLED_ANewProcessFindsTheLairAsItWasLeft) {
    ASSERT_TRUE(EnterSavedLair());
    std::ifstream in(user.Path() / "layout.txt");
    const std::string saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(Layout(), saved);
    ExpectRoadAsSaved();

    EXPECT_EQ(Of<SwitchObjCtr>("Switch_BellA").CurrentStep, 1);
    EXPECT_EQ(Of<SwitchObjCtr>("Switch_BellB").CurrentStep, 1);
    EXPECT_EQ(Of<DoorObj>("Door_SporeSeal").CurrentStep, 1);
    EXPECT_TRUE(Of<SavePointCtr>("SavePoint_Zintel01").isActivePoint);
    zn::test::RunUntil([] { return false; }, 240);
    EXPECT_EQ(Of<SwitchObjCtr>("Switch_SeedLamp").CurrentStep, 1) << "a seal restored open runs no events";

    GateMapBlockCtr* mask = GateMapBlockCtr::GetInstance();
    ASSERT_NE(mask, nullptr);
    for (const auto& g : LMapStatus::CurrentGateState->MapGridList)
        if (g->HaveBeenTo) {
            zn::SceneObject* cell = mask->Owner().FindChild(g->Name);
            ASSERT_NE(cell, nullptr) << g->Name;
            EXPECT_FALSE(cell->ActiveSelf()) << g->Name << " is hidden again";
        }
}

}  // namespace
