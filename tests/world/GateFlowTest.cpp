// Entering, warping and changing gates: what a missing row or scene refuses, what an entry hands to the loaded
// scene, a warp inside the gate, the WarpGate event's parameters and the neighbours a change keeps.
#include <gtest/gtest.h>

#include "GateStage.h"
#include "Model/Logic/events/EventProcessor.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGateShare.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "world/GateController.h"

using Model::Logic::LGame;
using Model::Logic::LMapStatus;

namespace {

class GateFlow : public gatetest::GateStage {
protected:
    void SetUp() override {
        GateStage::SetUp();
        WriteTable("Gate",
                   "ID,Name,UIShowName,BackgroundMusic,CanGoGates\n5,Brook,ui_5,,\n6,Dry,ui_6,,\n7,Hill,ui_7,,5\n");
        WriteGateScene("Brook");
    }
    static std::shared_ptr<Model::Logic::OneEvent> Event(std::vector<std::string> params) {
        auto e = std::make_shared<Model::Logic::OneEvent>();
        e->Name = Model::Entity::GameEventType::WarpGate;
        e->Params = std::move(params);
        return e;
    }
};

TEST_F(GateFlow, AnEntryOrWarpWithoutARowOrSceneChangesNothing) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* line;
    } cases[] = {
        {"entry without a row", [] { LMapStatus::EnterGate("Nowhere", zn::Vec3(1), "id", false, true, true); },
         "cannot enter gate \"Nowhere\": the gate table has no such gate"},
        {"entry without a scene", [] { LMapStatus::EnterGate("Dry", zn::Vec3(1), "id", false, true, true); },
         "cannot enter gate \"Dry\": there is no scene"},
        {"warp without a row", [] { LMapStatus::WarpGateStart(99, zn::Vec3(1), true, true, "id", "x"); },
         "cannot warp to gate 99: the gate table has no such gate"},
        {"warp without a scene", [] { LMapStatus::WarpGateStart(6, zn::Vec3(1), false, false, "id", "x"); },
         "cannot warp to gate 6: there is no scene \"Dry\""},
    };
    log.Expect("cannot");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.call();
        EXPECT_TRUE(log.Saw(c.line));
        EXPECT_FALSE(LMapStatus::InGateChange);
        EXPECT_FALSE(LMapStatus::IsTiaoZhanGate);
        EXPECT_EQ(LMapStatus::WarpGateID, 0);
        EXPECT_EQ(LMapStatus::WarpGateTargetPosition, zn::Vec3(0));
        EXPECT_TRUE(LMapStatus::WarpGateTargetObjP.empty());
        EXPECT_FALSE(LMapStatus::StatusID);
        EXPECT_FALSE(LGame::IsPaused);
        EXPECT_TRUE(LMapStatus::CurrentGateName.empty());
    }
    zn::Runtime::Frames(2);
    EXPECT_TRUE(zn::Scene::CurrentName().empty());
}

// Without the cover window the entry goes on at once; the loaded gate's controller ends it.
TEST_F(GateFlow, AnEntryLoadsTheSceneAndTheLoadedGateEndsIt) {
    zn::SceneObject::Create("Old");
    LMapStatus::LoadingAndLoadedGateList = {"Elsewhere"};
    LMapStatus::EnterGate("Brook", {1, 2, 0}, std::nullopt, false, true, false);
    EXPECT_TRUE(LMapStatus::InGateChange);
    EXPECT_EQ(LMapStatus::WarpGateTargetPosition, zn::Vec3(1, 2, 0));
    EXPECT_TRUE(LMapStatus::NeedToBornPosition);
    EXPECT_EQ(LMapStatus::CurrentGateName, "Brook");
    ASSERT_TRUE(LMapStatus::CurrentGate);
    EXPECT_EQ(LMapStatus::CurrentGate->ID, 5);
    EXPECT_EQ(LMapStatus::LoadingAndLoadedGateList, std::vector<std::string>{"Brook"});

    zn::Runtime::Frame();
    EXPECT_EQ(zn::Scene::CurrentName(), "Brook");
    EXPECT_EQ(zn::Scene::Find("Old"), nullptr);
    EXPECT_TRUE(LMapStatus::InGateChange) << "the gate is still loading";
    zn::Runtime::Frames(30);
    EXPECT_FALSE(LMapStatus::InGateChange);
    GateController* gate = LMapStatus::GetCurrentGateController();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->Owner().Name(), "Brook");
    EXPECT_TRUE(gate->IsAllLoadComplated);
    EXPECT_TRUE(Model::Logic::LGateShare::Instance().IsOpened);
    ASSERT_TRUE(LMapStatus::CurrentGateState);
    EXPECT_EQ(LMapStatus::CurrentGateState->Name, "brook");
}

TEST_F(GateFlow, TheGateStateIsFoundInAnyCaseAndMadeLowerCased) {
    auto& game = *Model::DAL::StatusManager::Instance().GStatus;
    auto saved = std::make_shared<Model::InstanceModel::IMStage>();
    saved->Name = "BROOK";
    game.MapStatusList.push_back(saved);
    LMapStatus::SetCurrentStage("Brook");
    LMapStatus::SetCurrentGateState();
    EXPECT_EQ(LMapStatus::CurrentGateState, saved);
    LMapStatus::SetCurrentStage("Hill");
    LMapStatus::SetCurrentGateState();
    ASSERT_EQ(game.MapStatusList.size(), 2u);
    EXPECT_EQ(game.MapStatusList[1]->Name, "hill");
    EXPECT_EQ(LMapStatus::CurrentGateState, game.MapStatusList[1]);
}

// A warp inside the current gate moves the heroine and the camera and ends at once without a cover.
TEST_F(GateFlow, AWarpInsideTheGateMovesThePlayerToItsTargetOrTheNamedObject) {
    zn::SceneObject& player = zn::SceneObject::Create(Model::Logic::LPlayerStatus::CurrentPlayer);
    zn::SceneObject& camera = zn::SceneObject::Create("Main Camera");
    camera.SetPosition({0, 0, -10});
    Model::Logic::LWeather::GateCameraObj = camera;
    zn::SceneObject::Create("Mark").SetPosition({7, 1, 3});
    LMapStatus::SetCurrentStage("Brook");

    LMapStatus::WarpGateStart(5, {4, 5, 0}, false, false, std::nullopt, "Missing");
    EXPECT_EQ(player.Position(), zn::Vec3(4, 5, 0)) << "a target object that is not found leaves her there";
    EXPECT_EQ(camera.Position(), zn::Vec3(4, 5, -10));
    EXPECT_EQ(LMapStatus::WarpGateID, 0);
    EXPECT_TRUE(LMapStatus::WarpGateTargetObjP.empty());
    EXPECT_FALSE(LGame::IsPaused);

    LMapStatus::WarpGateStart(5, {4, 5, 0}, false, false, std::nullopt, "Mark");
    EXPECT_EQ(player.Position(), zn::Vec3(7, 1.5f, 0));
    EXPECT_EQ(camera.Position(), zn::Vec3(4, 5, 0));
    EXPECT_EQ(LMapStatus::WarpGateID, 0);
    EXPECT_FALSE(LGame::IsPaused);
    EXPECT_EQ(zn::Scene::CurrentName(), "") << "no scene load";
}

// The event's target is a typed vector, P4 counts only with four parameters, P6 names the motion.
TEST_F(GateFlow, TheWarpEventReadsItsParametersByPosition) {
    struct Case {
        std::vector<std::string> params;
        zn::Vec3 at;
        bool force;
        const char* action;
    } cases[] = {
        {{"5", "1*2*3", "True", "True", "x", "Transmit"}, {1, 2, 3}, true, "Transmit"},
        {{"5", "1*2", "False"}, {0, 0, 0}, false, "Warp"},
        {{"5", "0*0*0", "True", "", "", ""}, {0, 0, 0}, false, "Warp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params[1]);
        LMapStatus::SetCurrentStage("");  // outside the gate, so that the warp enters it
        LMapStatus::WarpActionName("Old");
        Model::Logic::EventProcessor::WarpGate(Event(c.params));
        // Another gate is entered: the warp stays set until the loaded gate finishes it.
        EXPECT_EQ(LMapStatus::WarpGateID, 5);
        EXPECT_EQ(LMapStatus::WarpGateTargetPosition, c.at);
        // Without a heroine to play the warp motion the warp goes on without it.
        EXPECT_FALSE(LMapStatus::WarpGateIsPlayEffect);
        EXPECT_EQ(LMapStatus::WarpGateForceReplace, c.force);
        EXPECT_EQ(LMapStatus::WarpActionName(), c.action);
        EXPECT_TRUE(LMapStatus::InGateChange);
        LGame::Resume({}, false, true);
    }
}

// The player controller's rescue from a fall names only the gate: she goes back to the origin of the gate.
TEST_F(GateFlow, AWarpEventToTheCurrentGateWithOnlyItsIdPutsHerAtTheOrigin) {
    zn::SceneObject& player = zn::SceneObject::Create(Model::Logic::LPlayerStatus::CurrentPlayer);
    player.SetPosition({30, -260, 0});
    LMapStatus::SetCurrentStage("Brook");
    Model::Logic::EventProcessor::WarpGate(Event({"5"}));
    EXPECT_EQ(player.Position(), zn::Vec3(0));
    EXPECT_EQ(LMapStatus::WarpGateID, 0);
    EXPECT_FALSE(LMapStatus::InGateChange);
}

TEST_F(GateFlow, AChangeKeepsOnlyTheGatesTheNewGateCanReach) {
    auto makeGate = [](const std::string& name) -> zn::SceneObject& {
        zn::SceneObject& root = zn::SceneObject::Create(name + "_root");
        zn::SceneObject::Create(name, &root).AddComponent<GateController>();
        return root;
    };
    log.Expect("the gate table has no such gate");  // the gate objects of this test have no rows of their own
    log.Expect("stage");
    const zn::Ref<zn::SceneObject> brook(&makeGate("Brook"));
    const zn::Ref<zn::SceneObject> dry(&makeGate("Dry"));
    zn::Runtime::Frame();
    LMapStatus::SetCurrentStage("Dry");
    LMapStatus::LoadingAndLoadedGateList = {"Dry", "Brook"};

    LMapStatus::InGateChange = true;
    LMapStatus::ChangeGate("Hill");
    EXPECT_EQ(LMapStatus::CurrentGateName, "Dry") << "during an entry";
    LMapStatus::InGateChange = false;
    LMapStatus::ChangeGate("Dry");
    EXPECT_EQ(LMapStatus::LoadingAndLoadedGateList.size(), 2u);

    // Hill reaches gate 5 (Brook): the gate left is dropped, Brook stays; Hill is not added.
    LMapStatus::ChangeGate("Hill");
    EXPECT_EQ(LMapStatus::CurrentGateName, "Hill");
    EXPECT_EQ(LMapStatus::CurrentGate->ID, 7);
    EXPECT_EQ(LMapStatus::LoadingAndLoadedGateList, std::vector<std::string>{"Brook"});
    zn::Runtime::Frame();
    EXPECT_TRUE(brook);
    EXPECT_FALSE(dry);

    // From a gate that is not in the list nothing changes.
    LMapStatus::ChangeGate("Brook");
    EXPECT_EQ(LMapStatus::CurrentGateName, "Hill");
}

}  // namespace
