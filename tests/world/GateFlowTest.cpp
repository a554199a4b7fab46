// Entering, warping and changing gates: what a missing row or scene refuses, what an entry hands to the loaded
// scene, an entry whose scene cannot be built or holds no controller, a warp inside the gate with and without the
// heroine's warp motions, the WarpGate event's parameters, the neighbours a change keeps, and closing a run.
#include <gtest/gtest.h>

#include "GateStage.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Logic/events/EventProcessor.h"
#include "Model/Logic/events/LTeachGate.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGateShare.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtrStage.h"
#include "support/ShippedGame.h"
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

// The tutorial gate is readied by its entry: its end leads back to the gate she came from, or, entered from no gate,
// to the first gate it reaches; entering it again from inside keeps the way back.
TEST_F(GateFlow, EnteringTheTutorialGateReadiesTheWayBack) {
    WriteTable("Gate",
               "ID,Name,UIShowName,BackgroundMusic,CanGoGates,IsTeachGate\n5,Brook,ui_5,,,false\n7,Hill,ui_7,,5,false\n"
               "2,Teach01,ui_2,,x|7|5,true\n");
    WriteGateScene("Teach01");
    auto& teach = Model::Logic::LTeachGate::Instance();
    struct Step {
        const char* from;
        int back;
    } steps[] = {{"", 7}, {"Brook", 5}, {"Teach01", 5}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.from);
        if (*step.from) {
            LMapStatus::EnterGate(step.from, zn::Vec3(0), std::nullopt, false, false, false);
            ASSERT_TRUE(zn::test::RunUntil([] { return !LMapStatus::InGateChange; }, 60));
        }
        LMapStatus::EnterGate("Teach01", zn::Vec3(0), std::nullopt, false, false, false);
        EXPECT_TRUE(teach.InTeach());
        EXPECT_EQ(teach.AfterTeachToGate, step.back);
        EXPECT_EQ(LMapStatus::CurrentGateName, "Teach01");
        ASSERT_TRUE(zn::test::RunUntil([] { return !LMapStatus::InGateChange; }, 60));
    }
    // Entering an ordinary gate readies nothing.
    teach.AfterTeachToGate = 0;
    LMapStatus::EnterGate("Brook", zn::Vec3(0), std::nullopt, false, false, false);
    EXPECT_EQ(teach.AfterTeachToGate, 0);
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

// The loaded scene ends the entry; when no gate scene comes up, or it has no controller, the entry ends here, so
// that the cover lifts and input comes back. Where the scene did not load she stays where she was.
TEST_F(GateFlow, AnEntryWhoseSceneDoesNotBuildOrHasNoControllerStillEnds) {
    WriteTable("Gate", "ID,Name\n5,Brook\n8,Broken\n9,Bare\n");
    WriteScene("Broken", "{\"objects\": [{\"name\": \"Root\", \"children\": [");
    WriteScene("Bare", R"({"objects": [{"name": "Root", "children": [{"name": "Bare"}, {"name": "Art"}]}]})");
    log.Expect("cannot load scene");
    log.Expect("gate Broken: the scene did not load");
    log.Expect("gate Bare: the scene has no gate controller");
    const zn::Ref<zn::SceneObject> heroine(&zn::SceneObject::Create(Model::Logic::LPlayerStatus::CurrentPlayer));
    heroine->SetPosition({3, 4, 0});

    LMapStatus::EnterGate("Broken", {9, 9, 0}, std::nullopt, false, false, false);
    EXPECT_TRUE(LMapStatus::InGateChange);
    zn::Runtime::Frames(3);
    EXPECT_TRUE(log.Saw("gate Broken: the scene did not load"));
    EXPECT_FALSE(LMapStatus::InGateChange);
    ASSERT_TRUE(heroine) << "the old scene stays";
    EXPECT_EQ(heroine->Position(), zn::Vec3(3, 4, 0));

    LMapStatus::EnterGate("Bare", {9, 9, 0}, std::nullopt, false, false, false);
    zn::Runtime::Frames(3);
    EXPECT_EQ(zn::Scene::CurrentName(), "Bare");
    EXPECT_TRUE(log.Saw("gate Bare: the scene has no gate controller"));
    EXPECT_FALSE(LMapStatus::InGateChange);
}

class GateWarpMotion : public GateFlow {
protected:
    void SetUp() override {
        GateFlow::SetUp();
        WriteTable("Role",
                   "ID,RoleName,Type,StandByType,ActivityRange,Species,NeedTurn\n"
                   "540,Zirireve,Player,SingleHandKnife,Ground,Animal,true\n");
        RegisterCharacterComponents();
        LMapStatus::SetCurrentStage("Brook");
    }
    // The heroine with a state machine that holds the warp motions, half a second each.
    CharCtr& Heroine() {
        zn::SceneObject& o = zn::SceneObject::Create(Model::Logic::LPlayerStatus::CurrentPlayer);
        o.SetTag("Player");
        o.SetLayer(8);
        o.AddComponent<zn::Animator>().SetController(
            zn::AnimatorController::FromText(chartest::ControllerText(0.5f), "test/Heroine"));
        o.AddComponent<zn::Rigidbody>().UseGravity = false;
        o.AddComponent<zn::BoxCollider>();
        o.AddComponent<CharInstanceModel>();
        o.AddComponent<CharSkillCtr>();
        auto& c = o.AddComponent<CharCtr>();
        c.m_RoleName = "Zirireve";
        zn::Runtime::Frame();
        return c;
    }
    // The heroine's warp-in clip as the skill tables give it, with the frame event that goes on with the warp.
    void GiveWarpEvent() {
        WriteTable("Skills", "ID,Name,ClipName,CharName,EventID\n1,warp,Warp_in,Zirireve,1\n");
        WriteTable("ModelEvents",
                   "ID,IndexID,FunctionName,Paramet1,EventTimingLine\n1,1,SkillEvent,WarpGatePlayerGo,20\n");
    }
    static int State(const CharCtr& c) { return c.ani->GetCurrentStateInfo().nameHash; }
    static void Warp(const char* p3) { Model::Logic::EventProcessor::WarpGate(Event({"5", "4*5*0", p3})); }
};

// P3 of the event row asks for the motions: with "False" she is moved at once and simply resumed.
TEST_F(GateWarpMotion, WithoutMotionsTheWarpGoesOnAtOnce) {
    GiveWarpEvent();
    CharCtr& heroine = Heroine();
    Warp("False");
    EXPECT_EQ(heroine.Owner().Position(), zn::Vec3(4, 5, 0));
    EXPECT_EQ(LMapStatus::WarpGateID, 0);
    EXPECT_FALSE(heroine.IsPause);
    heroine.ani->Evaluate();
    EXPECT_NE(State(heroine), zn::Animator::StringToHash("Warp_in"));
    EXPECT_NE(State(heroine), zn::Animator::StringToHash("Warp_out"));
}

// With "True" she plays the warp-in motion; a motion without the warp's event cannot hold the warp, so it goes on
// at once and ends with the out motion.
TEST_F(GateWarpMotion, AMotionWithoutTheWarpsEventDoesNotHoldTheWarp) {
    WriteTable("Skills", "ID,Name,ClipName,CharName,EventID\n");
    WriteTable("ModelEvents", "ID,IndexID,FunctionName,Paramet1,EventTimingLine\n");
    CharCtr& heroine = Heroine();
    Warp("True");
    EXPECT_EQ(heroine.Owner().Position(), zn::Vec3(4, 5, 0));
    EXPECT_EQ(LMapStatus::WarpGateID, 0);
    EXPECT_FALSE(LGame::IsPaused);
    heroine.ani->Evaluate();
    EXPECT_EQ(State(heroine), zn::Animator::StringToHash("Warp_out"));
}

// With the event in the motion the warp waits for it; the event goes on with the warp once, and the end of the
// motion adds nothing.
TEST_F(GateWarpMotion, TheMotionsEventGoesOnWithTheWarp) {
    GiveWarpEvent();
    CharCtr& heroine = Heroine();
    heroine.Owner().SetPosition({1, 1, 0});
    Warp("True");
    zn::Runtime::Frames(10);
    EXPECT_EQ(State(heroine), zn::Animator::StringToHash("Warp_in"));
    EXPECT_EQ(heroine.Owner().Position(), zn::Vec3(1, 1, 0)) << "she waits for the motion's event";
    EXPECT_EQ(LMapStatus::WarpGateID, 5);
    EXPECT_TRUE(LGame::IsPaused);
    EXPECT_TRUE(LMapStatus::WarpGateIsPlayEffect);

    LMapStatus::WarpGatePlayerGo();  // as the motion's frame event does
    EXPECT_EQ(heroine.Owner().Position(), zn::Vec3(4, 5, 0));
    EXPECT_EQ(LMapStatus::WarpGateID, 0);
    EXPECT_FALSE(LGame::IsPaused);
    zn::Runtime::Frames(40);
    EXPECT_EQ(heroine.Owner().Position(), zn::Vec3(4, 5, 0));
    EXPECT_EQ(LMapStatus::WarpGateID, 0);
}

// Should the event not come (the motion's events are not delivered), the warp goes on when the motion has ended.
TEST_F(GateWarpMotion, AMotionThatEndsWithoutItsEventStillEndsTheWarp) {
    GiveWarpEvent();
    CharCtr& heroine = Heroine();
    heroine.Owner().SetPosition({1, 1, 0});
    Warp("True");
    zn::Runtime::Frames(20);
    EXPECT_EQ(heroine.Owner().Position(), zn::Vec3(1, 1, 0));
    EXPECT_EQ(LMapStatus::WarpGateID, 5);
    zn::Runtime::Frames(30);
    EXPECT_EQ(heroine.Owner().Position(), zn::Vec3(4, 5, 0));
    EXPECT_EQ(LMapStatus::WarpGateID, 0);
    EXPECT_FALSE(LGame::IsPaused);
    heroine.ani->Evaluate();
    EXPECT_EQ(State(heroine), zn::Animator::StringToHash("Warp_out"));
}

// Closing a run stops play and forgets the heroine; CloseGate starts a fresh game status, CloseGateNoNew keeps
// it and only drops the cached heroine and her controller, so that the lookup answers none until the next entry forgets
// her.
TEST_F(GateFlow, ClosingARunStopsPlayAndStartsAFreshStatusOrKeepsIt) {
    struct Case {
        const char* what;
        void (Model::Logic::LGateShare::*close)();
        bool fresh;
    } cases[] = {{"CloseGate", &Model::Logic::LGateShare::CloseGate, true},
                 {"CloseGateNoNew", &Model::Logic::LGateShare::CloseGateNoNew, false}};
    using Model::Logic::LPlayerStatus;
    const zn::Ref<zn::SceneObject> heroine(&zn::SceneObject::Create(LPlayerStatus::CurrentPlayer));
    heroine->AddComponent<CharCtr>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& share = Model::Logic::LGateShare::Instance();
        share.OpenGate();
        LMapStatus::IsGameFirstOpened = false;
        LGame::Pause({}, true, true);
        LPlayerStatus::ClearCurrentPlayer();
        ASSERT_EQ(LPlayerStatus::GetCurrentPlayer(), heroine);
        ASSERT_TRUE(LPlayerStatus::GetCurrentPlayerCharCtr());
        const auto before = Model::DAL::StatusManager::Instance().GStatus;
        (share.*c.close)();
        EXPECT_FALSE(share.IsOpened);
        EXPECT_TRUE(LMapStatus::IsGameFirstOpened);
        EXPECT_FALSE(LGame::IsPaused);
        const auto after = Model::DAL::StatusManager::Instance().GStatus;
        ASSERT_TRUE(after);
        EXPECT_EQ(after != before, c.fresh);
        ASSERT_TRUE(heroine);
        // CloseGate forgets her wholly, so the lookup finds her object again; CloseGateNoNew keeps the found flag.
        EXPECT_EQ(LPlayerStatus::GetCurrentPlayer() == heroine, c.fresh);
        // Nor does the cached controller outlive the cached object.
        EXPECT_EQ(static_cast<bool>(LPlayerStatus::GetCurrentPlayerCharCtr()), c.fresh);
    }
}

}  // namespace
