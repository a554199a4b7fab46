// Loading the heroine into a gate: made from her template at the born point, followed by the gate camera, the hub
// objects made once; a later gate of the same run, and a gate entered with an archive.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Gate/GateFixture.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "app/App.h"
#include "characters/PlayerController.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/scene/Scene.h"
#include "presentation/EffectMgr.h"
#include "presentation/GlobalSoundSettings.h"
#include "ui/AppUI.h"
#include "world/SharedBattleCtr.h"
#include "world/TaskCtr.h"

using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;
using namespace Model::InstanceModel;

namespace {

class PlayerLoad : public zn::test::GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        WriteTable("RandomLock", "ID,Tag\n3,a\n8,b\n");
        WriteGateObjects("ID,GateID,Name,Type,Paramet1,Paramet6",
                         "1,1,PlayerBorn,PlayerBorn,Zirireve,\n2,1,RestDoor,Door,true,rest_2\n");
        host = &zn::SceneObject::Create("GameApp");
        host->AddComponent<GameApp>();
        // The heroine's template comes from the game's content; the tables stay the test's own.
        zn::Paths::SetContent(std::filesystem::path(ZN_SOURCE_DIR) / "content");
        zn::Assets::ClearCache();
        const auto heroine = zn::Assets::Load<zn::SceneObject>("Prefabs/Characters/Zirireve.object");
        ASSERT_TRUE(heroine);
        zn::SceneObject* pool = &zn::SceneObject::Create("CharResourcePool", root);
        zn::SceneObject::Clone(*heroine, pool).SetName("Zirireve");
        zn::Paths::SetContent(TableFixture::root);
        Obj("PlayerBorn", {3, 2, 0});
        Obj("RestDoor", {20, 5, 3});
    }
    // The stages before the player's load: the rows mounted, the pool filled.
    void MountAndPool() {
        LMapStatus::MountAllWithOutNPCScript(*gate, Mounted());
        CharPoolManager::LoadGateCharToPool(*gate);
    }
    static zn::SceneObject* Player() { return zn::Scene::Find("Zirireve_Player"); }
    zn::SceneObject* HostChild(const std::string& name) const {
        for (zn::SceneObject* c : host->Children())
            if (c->Name() == name) return c;
        return nullptr;
    }

    zn::SceneObject* host = nullptr;
};

// A new game's first gate: the heroine comes from her template at the born point, tagged and controlled as the
// player, the camera follows her from its own depth, the hub objects stand under the persistent host and every lock
// row gets its four digits.
TEST_F(PlayerLoad, ANewGameMakesTheHeroineAtTheBornPointWithHerCameraAndTheSharedObjects) {
    ASSERT_TRUE(LMapStatus::IsGameFirstOpened);
    zn::SceneObject& area = zn::SceneObject::Create("GateAreaTrigger", &gate->Owner());
    LMapStatus::InitGate(*gate, Mounted());
    EXPECT_EQ(area.GetComponents<GateAreaTrigger>().size(), 1u);

    zn::SceneObject* player = Player();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Position(), zn::Vec3(3, 2, 0));
    EXPECT_EQ(player->Tag(), "Player");
    EXPECT_EQ(player->Parent(), nullptr);
    EXPECT_TRUE(player->ActiveSelf());
    EXPECT_NE(player->GetComponent<PlayerController>(), nullptr);
    EXPECT_EQ(player->GetComponent<CharCtr>()->m_CharDeadPrefabName, "ZirireveDead");
    const auto record = LPlayerStatus::GetCurrentPlayerStatus();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->SideNum, Model::Entity::CampType::Player);
    EXPECT_EQ(record->MasteryNum, 0);
    EXPECT_FALSE(LMapStatus::IsGameFirstOpened);

    EXPECT_EQ(cameraCtr->m_TargetTransform.Get(), player);
    EXPECT_EQ(camera->Position(), zn::Vec3(3, 2, -10));

    ASSERT_TRUE(HostChild("SoundCtr") && HostChild("SharedBattleCtr") && HostChild("Gate_TaskCtr"));
    EXPECT_NE(HostChild("SoundCtr")->GetComponent<GlobalSoundSettings>(), nullptr);
    EXPECT_NE(HostChild("SharedBattleCtr")->GetComponent<SharedBattleCtr>(), nullptr);
    EXPECT_NE(HostChild("SharedBattleCtr")->GetComponent<EffectMgr>(), nullptr);
    EXPECT_NE(HostChild("Gate_TaskCtr")->GetComponent<TaskCtr>(), nullptr);

    const auto& locks = Game().RandomLockList;
    ASSERT_EQ(locks.size(), 2u);
    EXPECT_EQ(locks[0]->EntityID, 3);
    EXPECT_EQ(locks[1]->EntityID, 8);
    for (const auto& l : locks)
        for (int digit : {l->Num1, l->Num2, l->Num3, l->Num4}) {
            EXPECT_GE(digit, 0);
            EXPECT_LE(digit, 9);
        }

    // Another gate load in the same run makes no second set of hub objects.
    LMapStatus::CreateGateSharedObjects(*gate);
    int hubs = 0;
    for (zn::SceneObject* c : host->Children()) hubs += c->Name() == "SharedBattleCtr";
    EXPECT_EQ(hubs, 1);
}

// A later gate of the same new game: no new locks and the mastery points stay; a warp target other than zero wins
// over the born point.
TEST_F(PlayerLoad, ALaterGateOfTheRunKeepsTheLocksAndTheWarpTargetWins) {
    LMapStatus::IsGameFirstOpened = false;
    MountAndPool();
    const struct { zn::Vec3 target, expected; } cases[] = {{{0, 0, 0}, {3, 2, 0}}, {{9, 1, 0}, {9, 1, 0}}};
    for (const auto& c : cases) {
        LMapStatus::WarpGateTargetPosition = c.target;
        LMapStatus::LoadPlayer(*gate);
        ASSERT_TRUE(Player());
        EXPECT_EQ(Player()->Position(), c.expected);
    }
    EXPECT_TRUE(Game().RandomLockList.empty());
}

// An archive: the saved record binds to the new heroine with its dead mark cleared, worn hair and fashion leave the
// bag and of two hair or fashion items of one id the smaller stack goes; asked for the rest point, she stands at its
// door at z 0.
TEST_F(PlayerLoad, AnArchiveBindsTheSavedRecordCleansTheBagAndUsesTheRestDoor) {
    auto saved = std::make_shared<IMRole>();
    saved->Name = "Zirireve_Player";
    saved->RoleID = kPlayer;
    saved->IsDead = true;
    saved->CurHP = 50;
    saved->Level = 1;
    saved->PositionX = -4;
    auto worn = std::make_shared<IMRoleEquipment>();
    worn->PropsID = 88;
    worn->Slot = Model::Entity::EquipmentSlot::Hair;
    worn->Attribute = std::make_shared<IMRoleAttribute>();
    saved->EquipmentList->push_back(worn);
    auto item = [&](int id, int num, Model::Entity::EquipmentType part) {
        auto p = std::make_shared<IMRoleProps>();
        p->PropID = id;
        p->Num = num;
        p->EquippedPart = part;
        saved->PropsList.push_back(p);
        return p;
    };
    item(88, 1, Model::Entity::EquipmentType::Body);
    item(77, 3, Model::Entity::EquipmentType::Hair);
    item(77, 1, Model::Entity::EquipmentType::Hair);
    const auto keptPotion = item(104, 2, Model::Entity::EquipmentType::Body);
    // The same for a worn fashion and a pair of fashion items.
    auto dress = std::make_shared<IMRoleEquipment>();
    dress->PropsID = 99;
    dress->Slot = Model::Entity::EquipmentSlot::Fashion;
    dress->Attribute = std::make_shared<IMRoleAttribute>();
    saved->EquipmentList->push_back(dress);
    item(99, 1, Model::Entity::EquipmentType::Body);
    item(66, 2, Model::Entity::EquipmentType::Fashion);
    const auto keptFashion = item(66, 5, Model::Entity::EquipmentType::Fashion);
    Game().RoleStatusList.push_back(saved);

    LMapStatus::StatusID = "slot1";
    LMapStatus::NeedToBornPosition = true;
    MountAndPool();
    LMapStatus::LoadPlayer(*gate);

    zn::SceneObject* player = Player();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Position(), zn::Vec3(20, 5, 0));
    EXPECT_FALSE(saved->IsDead);
    EXPECT_EQ(player->GetComponent<CharInstanceModel>()->RoleStatus, saved);
    EXPECT_FALSE(LMapStatus::IsGameFirstOpened);
    ASSERT_EQ(saved->PropsList.size(), 3u);
    EXPECT_EQ(saved->PropsList[0]->PropID, 77);
    EXPECT_EQ(saved->PropsList[0]->Num, 3);
    EXPECT_EQ(saved->PropsList[1], keptPotion);
    EXPECT_EQ(saved->PropsList[2], keptFashion);
}

// Asked for the rest point in a gate whose rest door is missing, she stands at the born point: a door row for
// another rest point, or the door object gone.
TEST_F(PlayerLoad, WithoutItsRestDoorAnArchiveStartsAtTheBornPoint) {
    auto saved = std::make_shared<IMRole>();
    saved->Name = "Zirireve_Player";
    saved->RoleID = kPlayer;
    saved->Level = 1;
    saved->CurHP = 50;
    Game().RoleStatusList.push_back(saved);
    LMapStatus::StatusID = "slot1";
    LMapStatus::NeedToBornPosition = true;
    MountAndPool();

    const auto door = Row(2);
    door->Paramet6 = "rest_3";
    LMapStatus::LoadPlayer(*gate);
    ASSERT_TRUE(Player());
    EXPECT_EQ(Player()->Position(), zn::Vec3(3, 2, 0));

    door->Paramet6 = "rest_2";
    Player()->SetPosition({-7, 0, 0});
    LMapStatus::LoadPlayer(*gate);
    EXPECT_EQ(Player()->Position(), zn::Vec3(20, 5, 0));  // the door counts again

    Player()->SetPosition({-7, 0, 0});
    zn::SceneObject::DestroyNow(*gate->FindObj("RestDoor"));
    LMapStatus::LoadPlayer(*gate);
    EXPECT_EQ(Player()->Position(), zn::Vec3(3, 2, 0));
}

// The camera step switches the start effect off and the weather on, and only a camera that follows is pointed at
// her.
TEST_F(PlayerLoad, TheCameraStepShowsTheWeatherAndPointsOnlyAFollowingCameraAtHer) {
    zn::SceneObject& uiRoot = zn::SceneObject::Create("UI Root");
    AppUI& ui = uiRoot.AddComponent<AppUI>();
    zn::SceneObject& startEffect = zn::SceneObject::Create("StartEffect", &uiRoot);
    ui.UIStartEffectObj = &startEffect;
    zn::SceneObject& weather = zn::SceneObject::Create("Weather");
    weather.SetActive(false);
    Model::Logic::LWeather::GateWeatherObj = &weather;
    MountAndPool();
    LMapStatus::LoadPlayer(*gate);
    ASSERT_TRUE(Player());

    // A camera without the follow component: switched as before, left where it is.
    zn::SceneObject& still = zn::SceneObject::Create("Still Camera");
    still.SetPosition({1, 1, -5});
    Model::Logic::LWeather::GateCameraObj = &still;
    LMapStatus::CreateMainCamera(*gate);
    EXPECT_FALSE(startEffect.ActiveSelf());
    EXPECT_TRUE(weather.ActiveSelf());
    EXPECT_EQ(still.Position(), zn::Vec3(1, 1, -5));

    Model::Logic::LWeather::GateCameraObj = camera;
    LMapStatus::CreateMainCamera(*gate);
    EXPECT_EQ(cameraCtr->m_TargetTransform.Get(), Player());
    EXPECT_EQ(camera->Position(), zn::Vec3(3, 2, -10));
}

}  // namespace

namespace {

// An archive entered in a DLC level: the saved heroine keeps no tasks and gets one key of five of its potions; the
// archive id is remembered for the level; the archive marks the settings' gift as received.
TEST_F(PlayerLoad, ADlcLevelArchiveStartsWithOneKeyOfPotionsAndTheGiftIsMarkedReceived) {
    auto saved = std::make_shared<IMRole>();
    saved->Name = "Zirireve_Player";
    saved->RoleID = kPlayer;
    saved->Level = 1;
    saved->CurHP = 50;
    saved->TaskList.push_back(std::make_shared<IMRoleTask>());
    saved->ShortcutKeyList = {std::make_shared<IMRoleShortcutKey>(), std::make_shared<IMRoleShortcutKey>()};
    Game().RoleStatusList.push_back(saved);
    Model::DAL::GameSettingManager::Instance().GameSetting->ReceivedGift = true;
    LMapStatus::StatusID = "dlc7";
    LMapStatus::IsInDlcLevel = true;
    // A gate area that already has its trigger keeps that one alone.
    zn::SceneObject& area = zn::SceneObject::Create("GateAreaTrigger", &gate->Owner());
    area.AddComponent<GateAreaTrigger>();

    LMapStatus::InitGate(*gate, Mounted());
    EXPECT_EQ(area.GetComponents<GateAreaTrigger>().size(), 1u);

    EXPECT_TRUE(saved->TaskList.empty());
    ASSERT_EQ(saved->ShortcutKeyList.size(), 1u);
    const auto& key = *saved->ShortcutKeyList[0];
    EXPECT_EQ(key.Key, "Alpha1");
    EXPECT_TRUE(key.IsSelected);
    EXPECT_EQ(key.Position, 1);
    EXPECT_EQ(key.PropsID, 206);
    EXPECT_EQ(key.Num, 5);
    EXPECT_EQ(LMapStatus::DlcLevelStatusID, "dlc7");
    EXPECT_TRUE(Game().GitReceived);
    ASSERT_TRUE(Player());
    EXPECT_EQ(Player()->GetComponent<CharInstanceModel>()->RoleStatus, saved);
}

}  // namespace

namespace {

// An archive's gate: the items left lying in it come back where they lay, and the settings' gift drops one 462 and
// one 465 at her, both kept in the gate's state, once.
TEST_F(PlayerLoad, AnArchiveGateBringsBackItsDroppedItemsAndTheGiftDropsAtHerOnce) {
    WriteTable("Props",
               "ID,Name,Model,Type,EquippedPart,SignName,UniqueType,SkillIDs\n"
               "101,Sword,,Equipment,Weapon,Sword,None,\n462,Gift1,Gift,Props,Body,,None,\n"
               "465,Gift2,Gift,Props,Body,,None,\n");
    std::filesystem::create_directories(TableFixture::root / "Prefabs/Props");
    {
        std::ofstream prefab(TableFixture::root / "Prefabs/Props/Gift.object");
        prefab << "{\"name\": \"Gift\"}\n";
    }
    zn::Assets::ClearCache();
    auto saved = std::make_shared<IMRole>();
    saved->Name = "Zirireve_Player";
    saved->RoleID = kPlayer;
    saved->Level = 1;
    saved->CurHP = 50;
    Game().RoleStatusList.push_back(saved);
    auto stage = std::make_shared<IMStage>();
    auto lying = std::make_shared<IMStageProps>();
    lying->Name = "Lying1";
    lying->PropsID = 462;
    lying->Num = 1;
    lying->PositionX = 8;
    lying->PositionY = 1;
    stage->DropPropsList.push_back(lying);
    LMapStatus::CurrentGateState = stage;
    Model::DAL::GameSettingManager::Instance().GameSetting->ReceivedGift = true;
    LMapStatus::StatusID = "slot1";

    LMapStatus::InitGate(*gate, Mounted());

    zn::SceneObject* back = zn::Scene::Find("Lying1");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Position(), zn::Vec3(8, 1, 0));
    ASSERT_TRUE(Player());
    ASSERT_EQ(stage->DropPropsList.size(), 3u);
    EXPECT_EQ(stage->DropPropsList[0], lying);
    EXPECT_EQ(stage->DropPropsList[1]->PropsID, 462);
    EXPECT_EQ(stage->DropPropsList[2]->PropsID, 465);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_FLOAT_EQ(static_cast<float>(stage->DropPropsList[i]->PositionX), Player()->Position().x);
        EXPECT_TRUE(zn::Scene::Find(stage->DropPropsList[i]->Name));
    }
    EXPECT_TRUE(Game().GitReceived);

    // The gift is made once per archive.
    LMapStatus::InitGate(*gate, Mounted());
    EXPECT_EQ(stage->DropPropsList.size(), 3u);
}

}  // namespace
