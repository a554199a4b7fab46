// The gate controller's loading: the registry of objects, the weapon of an unarmed heroine, a row-less gate and a
// failing stage that still end the entry, the spawner pass's waits, the map area and the player's block, culling.
#include <gtest/gtest.h>

#include "GateStage.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/events/LGuide.h"
#include "Model/Logic/gate/LGateShare.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharacterComponents.h"
#include "world/GateController.h"
#include "world/MapBlockCtr.h"
#include "world/Spawners.h"

using Model::Logic::LMapStatus;

namespace {

class GateLoading : public gatetest::GateStage {
protected:
    // Loads the scene as an entry would and runs its stages to the end.
    GateController& Load(const std::string& name) {
        LMapStatus::InGateChange = true;
        EXPECT_TRUE(zn::Scene::LoadNow(name));
        zn::Runtime::Frames(30);
        zn::SceneObject* obj = zn::Scene::Find(name);
        return *obj->GetComponent<GateController>();
    }
    std::shared_ptr<Model::InstanceModel::IMRole> Heroine() {
        WriteTable("Props",
                   "ID,Name,Type,EquippedPart,PropsMaxNum,CanUse\n118,Blade,Equipment,Weapon,1,false\n"
                   "119,Axe,Equipment,Weapon,1,false\n");
        WriteTable("Role", "ID,RoleName,Type,LevelMode,ActivityRange\n540,Zirireve,Player,Player,Ground\n");
        WriteTable("RoleLevel", "ID,ModelName,Level,HPMax,BaseAttack,BaseDefend\n1,Player,1,100,10,5\n");
        WriteTable("FightRoleAttribute",
                   "ID,Type,OwnerID,LifeLimit,EnergyLimit,Attack,Defend\n1,Role,540,100,100,10,5\n");
        auto record = std::make_shared<Model::InstanceModel::IMRole>();
        record->Name = Model::Logic::LPlayerStatus::CurrentPlayer;
        record->RoleID = 540;
        record->Level = 1;
        Model::DAL::StatusManager::Instance().GStatus->RoleStatusList.push_back(record);
        return record;
    }
    static std::vector<int> Worn(const Model::InstanceModel::IMRole& record) {
        std::vector<int> ids;
        for (const auto& e : *record.EquipmentList) ids.push_back(e->PropsID);
        return ids;
    }
};

TEST_F(GateLoading, TheRegistryKeepsTheFirstOfEachNameInactiveOnesTooAndDropsEditorAids) {
    WriteTable("Gate", "ID,Name\n5,Brook\n");
    WriteGateScene("Brook", R"({"name": "Rock", "children": [{"name": "Moss"}]},
        {"name": "Shelf", "active": false, "children": [{"name": "Rock"}, {"name": "Lamp"}]},
        {"name": "assistModel_Editor"})");
    GateController& gate = Load("Brook");
    std::vector<std::string> names;
    for (const auto& [name, obj] : gate.allObjList) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"GateAreaTrigger", "Rock", "Moss", "Shelf", "Lamp"}));
    EXPECT_EQ(gate.FindObj("Rock")->Parent(), &gate.Owner());
    EXPECT_EQ(gate.Owner().FindChild("assistModel_Editor"), nullptr);
    ASSERT_TRUE(gate.MyGate);
    EXPECT_EQ(gate.MyGate->ID, 5);
    EXPECT_TRUE(gate.IsSelfLoadComplated && gate.IsAllLoadComplated);
    EXPECT_FALSE(LMapStatus::InGateChange);
    EXPECT_TRUE(Model::Logic::LGateShare::Instance().IsOpened);
    EXPECT_FALSE(LMapStatus::IsInDlcLevel);
}

TEST_F(GateLoading, AnUnarmedHeroineGetsItem118OutsideTheTutorialOnly) {
    WriteTable("Gate", "ID,Name,IsTeachGate\n5,Brook,false\n6,Camp,true\n");
    // The heroine's object, which the gate's own set-up makes in the game.
    const std::string heroine = R"({"name": "Zirireve_Player", "components": [{"component": "CharInstanceModel"}]})";
    WriteGateScene("Brook", heroine);
    WriteGateScene("Camp", heroine);
    RegisterCharacterComponents();
    // Her object here is only her record's holder: the player's set-up of stage 5 fails on it, which the weapon
    // step does not need.
    log.Expect(": stage 5: missing character controller");
    struct Case {
        const char* gate;
        int worn;  // an item she already wears, or 0
        std::vector<int> after;
    } cases[] = {
        {"Brook", 0, {118}},
        {"Brook", 119, {119}},
        {"Camp", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gate) + " " + std::to_string(c.worn));
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        const auto record = Heroine();
        if (c.worn) {
            auto worn = std::make_shared<Model::InstanceModel::IMRoleEquipment>();
            worn->PropsID = c.worn;
            worn->Type = Model::Entity::EquipmentType::Weapon;
            worn->Slot = Model::Entity::EquipmentSlot::Weapon;
            record->EquipmentList->push_back(worn);
        }
        LMapStatus::InGateChange = true;
        ASSERT_TRUE(zn::Scene::LoadNow(c.gate));
        zn::Scene::Find("Zirireve_Player")->GetComponent<CharInstanceModel>()->RoleStatus = record;
        zn::Runtime::Frames(30);
        EXPECT_FALSE(LMapStatus::InGateChange);
        EXPECT_EQ(Worn(*record), c.after);
        // A new item, not yet initialised, is met as a first piece of equipment; one she wears already is not.
        EXPECT_EQ(Model::Logic::LGuide::IsGuide("FirstGetEquipment"), &c == &cases[0]);
    }
}

// Without a row the row-bound stages are skipped with one note, and a failing stage is logged with the gate's
// name: either way the entry ends and the gate opens.
TEST_F(GateLoading, ARowlessGateSkipsItsRowBoundStagesAndStillEndsTheEntry) {
    WriteGateScene("Lost");
    log.Expect("gate Lost: the gate table has no such gate");
    Load("Lost");
    EXPECT_TRUE(log.Saw("gate Lost: the gate table has no such gate"));
    EXPECT_FALSE(LMapStatus::InGateChange);
    EXPECT_TRUE(LMapStatus::GetCurrentGateController()->IsAllLoadComplated);
}

// Without a game status the gate's set-up fails; the failure is logged with the gate's name and the rest of the
// loading still runs to the end of the entry.
TEST_F(GateLoading, AFailureIsLoggedWithTheGatesNameAndTheEntryStillEnds) {
    WriteTable("Gate", "ID,Name\n5,Brook\n");
    WriteGateScene("Brook");
    Model::DAL::StatusManager::Instance().GStatus = nullptr;
    log.Expect("gate Brook: ");
    log.Expect("missing game status");
    GateController& gate = Load("Brook");
    EXPECT_TRUE(log.Saw("gate Brook: set-up: "));
    EXPECT_FALSE(LMapStatus::InGateChange);
    EXPECT_TRUE(gate.IsAllLoadComplated);
    EXPECT_TRUE(Model::Logic::LGateShare::Instance().IsOpened);
}

// The controller reads its rows as it is made; a table that cannot be read is logged with the gate's name, and
// the loading still ends the entry.
TEST_F(GateLoading, RowsThatCannotBeReadAreLoggedWithTheGatesNameAndTheEntryStillEnds) {
    WriteTable("Gate", "ID,Name\n5,Brook\n");
    // Two object rows under one id: the table cannot be read.
    WriteTable("GateObject", "ID,GateID,Name,Type\n1,5,Thing,PlayerBorn\n1,5,Other,PlayerBorn\n");
    WriteGateScene("Brook");
    log.Expect("gate Brook: rows: ");
    // The stages that read the object rows again fail on them too, each logged with the gate's name.
    log.Expect("ID1是否重复");
    GateController& gate = Load("Brook");
    EXPECT_TRUE(log.Saw("gate Brook: rows: "));
    EXPECT_TRUE(gate.GateObjList.empty());
    EXPECT_FALSE(LMapStatus::InGateChange);
    EXPECT_TRUE(gate.IsAllLoadComplated);
    EXPECT_TRUE(Model::Logic::LGateShare::Instance().IsOpened);
}

// A stage that throws (here stage 5: the heroine's object of the scene has no character controller) is logged with
// the gate's name and its number; the later stages run and the entry ends.
TEST_F(GateLoading, AStageThatThrowsIsLoggedWithItsNumberAndTheEntryStillEnds) {
    WriteTable("Gate", "ID,Name\n5,Brook\n");
    WriteGateScene("Brook", R"({"name": "Zirireve_Player"}, {"name": "Rock"})");
    log.Expect("gate Brook: stage 5: ");
    GateController& gate = Load("Brook");
    EXPECT_TRUE(log.Saw("gate Brook: stage 5: missing character controller"));
    EXPECT_TRUE(gate.FindObj("Rock")) << "the earlier stages ran";
    EXPECT_FALSE(LMapStatus::InGateChange);
    EXPECT_TRUE(gate.IsAllLoadComplated);
    EXPECT_TRUE(Model::Logic::LGateShare::Instance().IsOpened);
}

// Each wait of the pass takes one frame: with fewer than 20 spawners it waits after each, with 45 after every
// second one, with none not at all.
TEST_F(GateLoading, TheSpawnerPassSpreadsItsChecksOverAboutTwentyWaits) {
    struct Case {
        int spawners, frames;
    } cases[] = {{0, 0}, {19, 19}, {45, 23}};
    log.Expect("NPCBorn::CheckRange");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spawners);
        auto& gate = zn::SceneObject::Create("Gate").AddComponent<GateController>();
        gate.SetEnabled(false);
        for (int i = 0; i < c.spawners; ++i)
            gate.NPCBornList.emplace_back(&zn::SceneObject::Create("Born").AddComponent<NPCBorn>());
        zn::RoutineHandle pass = gate.StartRoutine(gate.SpawnerPass());
        int frames = 0;
        while (pass.IsRunning() && frames < 100) {
            zn::Runtime::Frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(GateLoading, TheMapAreaIsComputedOnceAndThePlayerIsOnlyStrictlyInsideABlock) {
    auto& gate = zn::SceneObject::Create("Gate").AddComponent<GateController>();
    gate.SetEnabled(false);
    const zn::Rect none = gate.GetMapArea();
    EXPECT_FLOAT_EQ(none.x, 9970);
    EXPECT_FLOAT_EQ(none.y, 9970);
    EXPECT_FLOAT_EQ(none.x + none.width, 30);
    EXPECT_FLOAT_EQ(none.y + none.height, 30);

    auto& other = zn::SceneObject::Create("Other").AddComponent<GateController>();
    other.SetEnabled(false);
    zn::SceneObject& at = zn::SceneObject::Create("Block");
    at.SetPosition({100, 10, 0});
    auto& block = at.AddComponent<MapBlockCtr>();
    block.LeftBottom = {-10, -5};
    block.RightTop = {10, 5};
    const zn::Rect area = other.GetMapArea();
    EXPECT_FLOAT_EQ(area.x, 60);
    EXPECT_FLOAT_EQ(area.y, -25);
    EXPECT_FLOAT_EQ(area.width, 80);
    EXPECT_FLOAT_EQ(area.height, 70);
    block.RightTop = {50, 50};
    EXPECT_FLOAT_EQ(other.GetMapArea().width, 80) << "kept once computed";
    block.RightTop = {10, 5};

    zn::SceneObject& player = zn::SceneObject::Create(Model::Logic::LPlayerStatus::CurrentPlayer);
    struct Case {
        zn::Vec3 at;
        bool inArea, inX;
    } cases[] = {{{100, 10, 0}, true, true},
                 {{90, 10, 0}, false, false},
                 {{100, 15, 0}, false, true},
                 {{100, 40, 0}, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.y);
        player.SetPosition(c.at);
        EXPECT_EQ(other.GetPlayerInArea() == &block, c.inArea);
        EXPECT_EQ(other.GetPlayerInAreaX() == &block, c.inX);
    }
}

TEST_F(GateLoading, CullingSwitchesObjectsByTheirDistanceToTheCamera) {
    auto& gate = zn::SceneObject::Create("Gate").AddComponent<GateController>();
    gate.SetEnabled(false);
    zn::SceneObject& camera = zn::SceneObject::Create("Main Camera");
    camera.SetPosition({0, 0, -10});
    Model::Logic::LWeather::GateCameraObj = camera;
    auto object = [](const char* name, zn::Vec3 at, bool active) -> zn::SceneObject& {
        zn::SceneObject& o = zn::SceneObject::Create(name);
        o.SetPosition(at);
        o.SetActive(active);
        return o;
    };
    zn::SceneObject& nearPlant = object("NearPlant", {13, 0, 0}, false);
    zn::SceneObject& farPlant = object("FarPlant", {13.5f, 0, 0}, true);
    zn::SceneObject& art = object("Art", {100, 0, 0}, true);
    zn::SceneObject& pickUp = object("PickUp", {100, 0, 0}, false);
    gate.dynamicPlant = {nearPlant, farPlant};
    // The art and the pick-up are measured from where they stood at loading.
    gate.animatorPlant = {{art, {31, 0, 0}}};
    gate.allPropsTrigger = {{pickUp, {0, 16, 0}}};
    gate.CullByDistance();
    EXPECT_TRUE(nearPlant.ActiveSelf());
    EXPECT_FALSE(farPlant.ActiveSelf());
    EXPECT_FALSE(art.ActiveSelf());
    EXPECT_TRUE(pickUp.ActiveSelf());
}

TEST_F(GateLoading, ABossBattleCountsItsTimeOnlyOutsideDramasAndStories) {
    auto& game = *Model::DAL::StatusManager::Instance().GStatus;
    auto& gate = zn::SceneObject::Create("Gate").AddComponent<GateController>();
    log.Expect("the gate table has no such gate");
    Model::Logic::LWeather::GateCameraObj = zn::SceneObject::Create("Main Camera");
    game.BossBattleTime = 50;
    gate.BossBattleStart();
    EXPECT_TRUE(game.InBoosBattle);
    EXPECT_EQ(game.BossBattleTime, 0);
    zn::Runtime::Frames(60);
    EXPECT_NEAR(game.BossBattleTime, 1, 0.02);
    Model::Logic::LGame::InStory = true;
    zn::Runtime::Frames(60);
    EXPECT_NEAR(game.BossBattleTime, 1, 0.02);
    Model::Logic::LGame::InStory = false;
    gate.BossBattleTimeEnd();
    EXPECT_FALSE(game.InBoosBattle);
    zn::Runtime::Frames(10);
    EXPECT_NEAR(game.BossBattleTime, 1, 0.02);
}

}  // namespace
