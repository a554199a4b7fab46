// The scripted events that act on the gate's objects: doors and switches, loaded or not (a door of another gate
// keeps its step in that gate's own saved state), keys, placing, turning and removing objects, and every one of
// them with missing or absurd parameters, which at worst fails the event in the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/GameSettingManager.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/PropsType.h"
#include "Model/Gate/GateFixture.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "engine/animation/Animator.h"
#include "engine/io/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "ui/AppUI.h"
#include "ui/Windows/HintBoxWindow.h"
#include "world/BreakItemCtr.h"
#include "world/DoorObj.h"
#include "world/LevelTriggers.h"
#include "world/MoveBoxObj.h"
#include "world/SceneTriggers.h"
#include "world/Spawners.h"

using Model::Entity::EGateGameEvent;
using Model::Entity::GameEventType;
using Model::InstanceModel::IMObjectBase;
using Model::Logic::EventManager;
using Model::Logic::LMapStatus;
using Model::Logic::OneEvent;

namespace {

constexpr const char* kFailed = "执行游戏事件出错:";

class GateObjectEvents : public zn::test::GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        const auto dir = TableFixture::root / "Animation";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "Steps.controller") << R"({"parameters": [{"name": "StepNum", "type": "Int"}],
                   "states": [{"name": "Step_0", "loop": false}, {"name": "Step_1", "loop": false}],
                   "transitions": [
                     {"from": "*", "to": "Step_0", "conditions": [{"parameter": "StepNum", "mode": "Equals", "threshold": 0}]},
                     {"from": "*", "to": "Step_1", "conditions": [{"parameter": "StepNum", "mode": "Equals", "threshold": 1}]}],
                   "clips": {"Step_0": {"length": 0.5}, "Step_1": {"length": 0.5}}})";
        // Gate 1 is the current gate, gate 2 ("Deep_Wood") is not loaded.
        WriteGateObjects("ID,GateID,Name,Type,Paramet1,Paramet2,Paramet3,Paramet4,Paramet5,Paramet6,Paramet7,Paramet8",
                         "1,1,Gate_Door,Door,true,,,,,,,\n2,1,Kept_Door,Door,true,,,,,,,\n"
                         "3,1,Loose_Door,Door,false,,,,,,,\n4,1,Lever,Swtich,true,,,,,,,2\n"
                         "5,2,Wood_Door,Door,true,,,,,,,\n6,2,Wood_Lever,Swtich,true,,,,,,,\n"
                         "7,1,Den_Spawner,NPCBorn,,,,,,,,\n8,1,Den_Trigger,NPCBornTrigger,,,,,,,,\n"
                         "9,2,Wood_Spawner,NPCBorn,,,,,,,,\n");
        stage = std::make_shared<Model::InstanceModel::IMStage>();
        stage->Name = "silent_creek";
        LMapStatus::CurrentGateState = stage;
        Game().MapStatusList = {stage};
    }

    static void Row(GameEventType type, std::vector<std::string> cells, zn::SceneObject* sender = nullptr) {
        auto row = std::make_shared<EGateGameEvent>();
        row->EventName = type;
        std::string* paramets[] = {&row->Paramet1, &row->Paramet2, &row->Paramet3,
                                   &row->Paramet4, &row->Paramet5, &row->Paramet6};
        for (size_t i = 0; i < cells.size() && i < 6; ++i) *paramets[i] = cells[i];
        EventManager::ExcuteAllEvent(std::vector{row}, zn::Ref<zn::SceneObject>(sender));
    }
    static void Direct(GameEventType type, std::vector<std::string> params) {
        auto e = std::make_shared<OneEvent>();
        e->Name = type;
        e->Params = std::move(params);
        EventManager::ExcuteEvent(e);
    }

    DoorObj& Door(const std::string& name) {
        zn::SceneObject& o = Obj(name);
        o.AddComponent<zn::Animator>().SetController(zn::Assets::Load<zn::AnimatorController>("Animation/Steps"));
        return o.AddComponent<DoorObj>();
    }
    static std::shared_ptr<IMObjectBase> SavedIn(const Model::InstanceModel::IMStage& s, const std::string& name) {
        for (const auto& r : s.ObjectStatusList)
            if (r->Name == name) return r;
        return nullptr;
    }
    std::shared_ptr<Model::InstanceModel::IMStage> Stage(const std::string& name) {
        for (const auto& s : Game().MapStatusList)
            if (s->Name == name) return s;
        return nullptr;
    }
    int Failures() const {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.find(kFailed) != std::string::npos;
        return n;
    }

    std::shared_ptr<Model::InstanceModel::IMStage> stage;
};

TEST_F(GateObjectEvents, DoorsAndSwitchesThatAreNotLoadedTakeTheStepInTheirOwnGatesSavedState) {
    Row(GameEventType::OpenTheDoor, {"Kept_Door", "2"});
    Row(GameEventType::OpenTheDoor, {"Gate_Door", ""});  // an empty cell of a row is step 0
    Direct(GameEventType::OpenTheDoor, {"Loose_Door"});  // keeps no state
    Row(GameEventType::OpenTheSwitch, {"Lever"});        // its default step 2, plus one
    ASSERT_TRUE(SavedIn(*stage, "Kept_Door"));
    EXPECT_EQ(SavedIn(*stage, "Kept_Door")->Type, "Door");
    EXPECT_EQ(SavedIn(*stage, "Kept_Door")->Tag, 2);
    EXPECT_EQ(SavedIn(*stage, "Gate_Door")->Tag, 0);
    EXPECT_EQ(SavedIn(*stage, "Loose_Door"), nullptr);
    EXPECT_EQ(SavedIn(*stage, "Lever")->Tag, 3);
    Row(GameEventType::OpenTheSwitchTo, {"Lever", "5"});
    EXPECT_EQ(SavedIn(*stage, "Lever")->Tag, 5);
    Direct(GameEventType::OpenTheDoor, {"Gate_Door"});  // an event of the name alone is step 1
    EXPECT_EQ(SavedIn(*stage, "Gate_Door")->Tag, 1);

    // The other gate's objects go to that gate's state, made for it, where it reads them when it loads.
    Direct(GameEventType::OpenTheDoor, {"Wood_Door"});
    Direct(GameEventType::OpenTheSwitchTo, {"Wood_Lever"});
    const auto wood = Stage("deep_wood");
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(SavedIn(*wood, "Wood_Door")->Tag, 1);
    EXPECT_EQ(SavedIn(*wood, "Wood_Lever")->Tag, 1);
    EXPECT_EQ(SavedIn(*stage, "Wood_Door"), nullptr);
    Direct(GameEventType::OpenTheSwitch, {"Wood_Lever"});
    EXPECT_EQ(SavedIn(*wood, "Wood_Lever")->Tag, 1);  // default 0 plus one, whatever was saved
    EXPECT_EQ(Game().MapStatusList.size(), 2u);
}

TEST_F(GateObjectEvents, ALoadedDoorStepsAndAnEmptyNameTakesTheSendersDoor) {
    DoorObj& door = Door("Gate_Door");
    Frames(1);
    Row(GameEventType::OpenTheDoor, {"Gate_Door", "1"});
    EXPECT_EQ(door.CurrentStep, 1);
    zn::SceneObject& lever = zn::SceneObject::Create("Lever_Base");
    Row(GameEventType::OpenTheDoor, {"", "0"}, &door.Owner());
    EXPECT_EQ(door.CurrentStep, 0);
    // A sender without a door below it names no door: nothing changes.
    Row(GameEventType::OpenTheDoor, {"", "1"}, &lever);
    EXPECT_EQ(door.CurrentStep, 0);
    EXPECT_EQ(SavedIn(*stage, ""), nullptr);
}

TEST_F(GateObjectEvents, AKeyOpensALoadedDoorOnceAndIsRefusedWithTheHintWithoutStock) {
    WriteTable("Props", "ID,Name,Type,SignName\n301,Key A,Key,CellarKey\n302,Key B,Key,CellarKey\n");
    WriteTable("LanguageInfo", "ID,Tag,en\n1,ui_1448,You need a key\n");
    Model::DAL::GameSettingManager::Instance().GameSetting->Language = "en";
    zn::SceneObject& ui = zn::SceneObject::Create("UI");
    ui.AddComponent<AppUI>();
    zn::SceneObject& box = zn::SceneObject::Create("HintBox", &ui);
    box.AddComponent<zn::UiRect>();
    box.SetActive(false);
    auto& hint = box.AddComponent<HintBoxWindow>();
    zn::SceneObject& label = zn::SceneObject::Create("Label", &box);
    label.AddComponent<zn::UiRect>();
    hint.LbMsg = zn::Ref<zn::Text>(&label.AddComponent<zn::Text>());
    hint._CanvasGroup = zn::Ref<zn::CanvasGroup>(&box.AddComponent<zn::CanvasGroup>());
    auto player = std::make_shared<Model::InstanceModel::IMRole>();
    player->RoleID = kPlayer;
    Game().RoleStatusList.push_back(player);
    const auto key = [&](int id, int num) {
        auto p = std::make_shared<Model::InstanceModel::IMRoleProps>();
        p->PropID = id;
        p->Num = num;
        p->Type = Model::Entity::PropsType::Key;
        player->PropsList.push_back(p);
        return p;
    };
    key(301, 0);
    const auto stocked = key(302, 2);
    DoorObj& door = Door("Gate_Door");
    Frames(1);

    // The first key of the sign has none left: refused, though a later one has stock.
    Row(GameEventType::UseKey, {"CellarKey", "Gate_Door", "1"});
    EXPECT_TRUE(box.ActiveSelf());
    EXPECT_EQ(hint.LbMsg->text, "You need a key");
    EXPECT_EQ(door.CurrentStep, 0);
    player->PropsList.erase(player->PropsList.begin());
    Row(GameEventType::UseKey, {"CellarKey", "Gate_Door", "1"});
    EXPECT_EQ(door.CurrentStep, 1);
    EXPECT_EQ(stocked->Num, 1);
    // A door that is not loaded takes its saved step and the key stays.
    Row(GameEventType::UseKey, {"CellarKey", "Kept_Door", "1"});
    EXPECT_EQ(SavedIn(*stage, "Kept_Door")->Tag, 1);
    EXPECT_EQ(stocked->Num, 1);
}

TEST_F(GateObjectEvents, ObjectPositionPlacesByVectorOrTargetAndAMissingTargetMovesNothing) {
    zn::SceneObject& crate = Obj("Crate", {1, 2, 3});
    Obj("Marker", {7, 8, 9});
    zn::SceneObject& npc = Obj("Villager", {0, 0, 0});
    npc.SetLayer(8);
    auto villager = std::make_shared<Model::InstanceModel::IMRole>();
    villager->Name = "Villager";
    Game().RoleStatusList.push_back(villager);

    Row(GameEventType::ObjectPosition, {"Crate", "4*5*6", ""});
    EXPECT_EQ(crate.Position(), zn::Vec3(4, 5, 6));
    Row(GameEventType::ObjectPosition, {"Crate", "", "Marker"});
    EXPECT_EQ(crate.Position(), zn::Vec3(7, 8, 9));
    Row(GameEventType::ObjectPosition, {"Crate", "1*1*1", "Nowhere"});
    EXPECT_EQ(crate.Position(), zn::Vec3(7, 8, 9));
    Row(GameEventType::ObjectPosition, {"Villager", "2*0*-1", ""});
    EXPECT_EQ(npc.Position(), zn::Vec3(2, 0, -1));
    EXPECT_DOUBLE_EQ(villager->PositionX, 2);
    EXPECT_DOUBLE_EQ(villager->PositionZ, -1);

    Row(GameEventType::ObjectRotating, {"Crate", "0*90*0"});
    EXPECT_NEAR(crate.LocalEuler().y, 90, 1e-3);
    Row(GameEventType::DestroyObject, {"Marker"});
    EXPECT_EQ(zn::Scene::Find("Marker"), nullptr);
}

TEST_F(GateObjectEvents, PlayAnimatorWakesTheObjectsAnimatorAndQESwitchOpensHerExchange) {
    zn::SceneObject& lever = Obj("Old_Lever");
    auto& animator = lever.AddComponent<zn::Animator>();
    animator.SetController(zn::Assets::Load<zn::AnimatorController>("Animation/Steps"));
    animator.SetEnabled(false);
    Frames(1);
    Row(GameEventType::PlayAnimator, {"Old_Lever", "Step_1"});
    EXPECT_TRUE(animator.Enabled());
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Step_1"));

    zn::SceneObject& heroine = zn::SceneObject::Create(Model::Logic::LPlayerStatus::CurrentPlayer);
    auto record = std::make_shared<Model::InstanceModel::IMRole>();
    record->CanExcutorQE = false;
    heroine.AddComponent<CharInstanceModel>().RoleStatus = record;
    Row(GameEventType::QESwitch, {});
    EXPECT_TRUE(record->CanExcutorQE);
}

// A move tweens the local position to its target; an object with a fracture breaks where it arrives and goes,
// one without stays there. The easing is named exactly.
TEST_F(GateObjectEvents, AMovedObjectArrivesAndBreaksThereOnlyWithItsFracture) {
    log.Expect(kFailed);
    zn::SceneObject& crate = Obj("Crate");
    Obj("Boulder").AddComponent<FractureMesh>();
    Row(GameEventType::ObjectMove, {"Crate", "Linear", "2*0*0", "0.5", "100", "3"});
    Row(GameEventType::ObjectMove, {"Boulder", "Linear", "0*2*0", "0.5", "100", "3"});
    Frames(10);
    EXPECT_GT(crate.LocalPosition().x, 0.1f);
    EXPECT_LT(crate.LocalPosition().x, 1.9f);
    ASSERT_NE(zn::Scene::Find("Boulder"), nullptr);
    Frames(40);
    EXPECT_EQ(crate.LocalPosition(), zn::Vec3(2, 0, 0));
    EXPECT_EQ(zn::Scene::Find("Boulder"), nullptr);
    EXPECT_EQ(Failures(), 0);

    Row(GameEventType::ObjectMove, {"Crate", "linear", "5*0*0", "0.5", "", ""});
    Frames(40);
    EXPECT_EQ(crate.LocalPosition(), zn::Vec3(2, 0, 0));
    EXPECT_EQ(Failures(), 1);
    // Blowing up wants the fracture: the crate has none, the rock has one and stays in place.
    zn::SceneObject& rock = Obj("Rock", {1, 1, 0});
    rock.AddComponent<FractureMesh>();
    Row(GameEventType::ObjectExplode, {"Crate", "100", "3"});
    EXPECT_EQ(Failures(), 2);
    Row(GameEventType::ObjectExplode, {"Rock", "100", "3"});
    EXPECT_EQ(Failures(), 2);
    EXPECT_EQ(zn::Scene::Find("Rock"), &rock);
}

TEST_F(GateObjectEvents, ABoxTakesItsNewParentAndAnObstacleRisesByName) {
    zn::SceneObject& box = Obj("Box_1");
    box.AddComponent<MoveBoxObj>();
    zn::SceneObject& raft = Obj("Raft");
    Row(GameEventType::ChangeMoveBoxParent, {"Box_1", "Raft"});
    EXPECT_EQ(box.Parent(), &raft);
    // A plain object is not a box: nothing moves.
    zn::SceneObject& crate = Obj("Crate");
    Row(GameEventType::ChangeMoveBoxParent, {"Crate", "Raft"});
    EXPECT_NE(crate.Parent(), &raft);

    auto& wall = Obj("Arena_Walls").AddComponent<::ObstacleTrigger>();
    Row(GameEventType::ObstacleTrigger, {"Nobody"});
    EXPECT_FALSE(wall.IsTriggered);
    Row(GameEventType::ObstacleTrigger, {"Arena_Walls"});
    EXPECT_TRUE(wall.IsTriggered);
}

// The spawners of the current gate's rows are armed again, unless the game is in the roguelike mode.
TEST_F(GateObjectEvents, ResettingTheSpawnersRearmsThoseOfTheCurrentGateOutsideTheRoguelikeMode) {
    auto& spawner = Obj("Den_Spawner").AddComponent<NPCBorn>();
    auto& trigger = Obj("Den_Trigger").AddComponent<NPCBornTrigger>();
    auto& stranger = Obj("Wood_Spawner").AddComponent<NPCBorn>();
    trigger.CoolingTime = 4;
    const auto spend = [&] {
        for (NPCBorn* s : {&spawner, &stranger}) {
            s->canCreate = false;
            s->CreatedNPC = true;
            s->EnterRangeCanCreate = false;
        }
        trigger.IsEnable = false;
        trigger.CurrentTriggerCount = 3;
        trigger.CurrentCoolingTime = 0;
    };
    for (const auto mode : {Model::Entity::GameModelType::Roguelike, Model::Entity::GameModelType::Story}) {
        Game().GameModel = mode;
        spend();
        Row(GameEventType::ResetAllNPCBorn, {});
        const bool rearmed = mode == Model::Entity::GameModelType::Story;
        EXPECT_EQ(spawner.canCreate, rearmed);
        EXPECT_EQ(spawner.CreatedNPC, !rearmed);
        EXPECT_EQ(spawner.EnterRangeCanCreate, rearmed);
        EXPECT_EQ(trigger.IsEnable, rearmed);
        EXPECT_EQ(trigger.CurrentTriggerCount, rearmed ? 0 : 3);
        EXPECT_FLOAT_EQ(trigger.CurrentCoolingTime, rearmed ? 4 : 0);
        // Another gate's row is none of this gate's business.
        EXPECT_FALSE(stranger.canCreate);
    }
}

// The weather row applies the weather of a trigger that is one of the loaded gate's objects, and nothing else.
TEST_F(GateObjectEvents, TheWeatherRowAppliesTheNamedGateObjectsWeather) {
    Game().WeatherStatus = std::make_shared<Model::InstanceModel::IMStageWeather>();
    const std::string before = Game().WeatherStatus->SunPosition;
    auto& rain = Obj("Rain_Zone").AddComponent<::WeatherTrigger>();
    rain.SunPosition = {1, 2, 3};
    // Not in the gate's registry: the scene object of that name is left alone.
    zn::SceneObject::Create("Loose_Rain").AddComponent<::WeatherTrigger>().SunPosition = {7, 7, 7};
    Row(GameEventType::WeatherTrigger, {"Loose_Rain"});
    Row(GameEventType::WeatherTrigger, {"Nowhere"});
    EXPECT_EQ(Game().WeatherStatus->SunPosition, before);
    EXPECT_EQ(Failures(), 0);
    Row(GameEventType::WeatherTrigger, {"Rain_Zone"});
    EXPECT_EQ(Game().WeatherStatus->SunPosition, "1*2*3");
}

// Every handler of world objects with no parameters, then with absurd ones: no crash, no hang, at most the
// logged failure of that event.
TEST_F(GateObjectEvents, MissingOrAbsurdParametersAtWorstFailTheEvent) {
    log.Expect(kFailed);
    Obj("Crate");
    const GameEventType types[] = {
        GameEventType::OpenTheSwitch,   GameEventType::PlayAnimator,    GameEventType::OpenTheDoor,
        GameEventType::ObjectExplode,   GameEventType::ObjectMove,      GameEventType::ObjectPosition,
        GameEventType::OpenLock,        GameEventType::ObstacleTrigger, GameEventType::QESwitch,
        GameEventType::OpenTheSwitchTo, GameEventType::DestroyObject,   GameEventType::ChangeMoveBoxParent,
        GameEventType::OpenCodeLock,    GameEventType::ObjectRotating,  GameEventType::UseKey,
        GameEventType::ResetAllNPCBorn,
    };
    const std::vector<std::vector<std::string>> params = {
        {},
        // Moves of no time and of negative time.
        {"Crate", "Linear", "1*1*1", "0", "1e40", "-1"},
        {"Crate", "Linear", "1*1*1", "-5", "", ""},
        {"Crate", "Bouncy", "1*2", "-5", "x", "y"},
        {"Nowhere", "-1", "???", "1e40", "", ""},
    };
    for (const auto& p : params) {
        if (!zn::Scene::Find("Crate")) Obj("Crate");  // each set meets a crate; DestroyObject takes it
        for (const GameEventType type : types) Direct(type, p);
        Frames(2);
    }
    // An explosion without a fracture, a move with an unknown ease, and vectors of two parts are failures.
    EXPECT_GT(Failures(), 0);
    // With no gate loaded the handlers that need it fail or fall back; none crashes.
    LMapStatus::GateObjController = {};
    for (const GameEventType type : types) Direct(type, {"Crate", "1", "1*1*1"});
}

}  // namespace
