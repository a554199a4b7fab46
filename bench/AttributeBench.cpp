// The full attribute recalculation of a realistic player: five worn pieces (the body armour with two passive
// skills), a bag of twenty entries with magic cores, upgrade entries and permanent bonuses. It runs on every status
// added or ended and every equipment change.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Model/DAL/DBase.h"
#include "Model/DAL/DStorage.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/EConfig.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharInstanceModel.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace Model::Entity;
using namespace Model::InstanceModel;
using Model::Logic::LPlayerStatus;

// The csv files written here form one small, closed set of content. Their IDs refer to each other
// and to the numbers in RealisticPlayer, so an ID changed in one place has to be changed in the
// others too.
void WriteTables(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "csv");
    // Binary mode keeps each line end as the single \n that the text holds.
    auto table = [&](const char* name, const std::string& text) {
        std::ofstream(root / "csv" / (std::string(name) + ".csv"), std::ios::binary) << text;
    };
    table("Config", "ID,Key,Value\n1,Damage_MaxCriticalScale,0.6\n");
    table("Role", "ID,RoleName,Type,LevelMode\n540,Zirireve,Player,Player\n");
    std::string levels =
        "ID,ModelName,Level,HPMax,BaseAttack,BaseDefend,HPRevertSpeed,MPRevertSpeed,Tolerance,Sunder\n";
    // Each level gets a row in which the level serves as both ID and Level. Level 30, the one
    // RealisticPlayer uses, has HPMax 400 + 20 * 30 = 1000, BaseAttack 40 and BaseDefend 35.
    for (int level = 1; level <= 60; ++level)
        levels += fmt::format("{0},Player,{0},{1},{2},{3},1,2,3,4\n", level, 400 + 20 * level, 10 + level, 5 + level);
    table("RoleLevel", levels);
    // Row 1 belongs to role 540. The player's FightAttributeList holds 2, 3 and 4, which are the
    // IDs of the SkillMastery rows, not their OwnerIDs 1 to 3.
    table("FightRoleAttribute",
          "ID,Type,OwnerID,LifeLimit,EnergyLimit,Attack,Defend,Critical,CriticalStrikeOdds,Penetrate,PenetrateScale,"
          "MoveSpeed,Jump1Height,LifeRevertSpeed,EnergyRevertSpeed,LifeLimitScale,ArmorType\n"
          "1,Role,540,100,120,10,5,1.5,0.05,4,0.1,5,3,2,3,0.1,Body\n"
          "2,SkillMastery,1,20,0,7,1,0,0.01,0,0,0,0,0,0,0,Body\n"
          "3,SkillMastery,2,0,10,3,2,0.1,0,1,0,0,0,0,0,0,Body\n"
          "4,SkillMastery,3,30,0,0,4,0,0,0,0.02,0,0,0,0,0,Body\n");
    std::string props = "ID,Name,Type,EquippedPart,SignName,UniqueType,SkillIDs\n";
    std::string propsAttributes = "ID,Type,OwnerID,Attack,Defend,LifeLimit,CriticalStrikeOdds\n";
    // Item 101 is the only body armour and the only row with passive skills; items from 125 up are
    // of type MagicCore.
    for (int id = 100; id < 130; ++id) {
        const bool core = id >= 125;
        props += fmt::format("{},Item{},{},{},Sign{},{},{}\n", id, id, core ? "MagicCore" : "Equipment",
                             id == 101 ? "Body" : "Weapon", id, id == 101 ? "Armor" : "None", id == 101 ? "31|32" : "");
        // The remainders give neighbouring items different values without a table by hand: item
        // 127 gets Attack 127 % 7 = 1, Defend 127 % 5 = 2 and LifeLimit 127 % 11 = 6.
        propsAttributes += fmt::format("{},Props,{},{},{},{},0.01\n", id, id, id % 7, id % 5, id % 11);
    }
    table("Props", props);
    table("PropsFightAttribute", propsAttributes);
    // This is the chain behind the armour's skills: 31 leads to statuses 201 and 203, and 32 leads
    // to 202. Status 203 has no row in StatusFightAttribute, so the data also holds a status
    // without attributes.
    table("PassiveSkills", "ID,Name,CharStatusIDs\n31,Guard,201|203\n32,Rage,202\n");
    table("CharStatusModel", "ID,Name,SuccessScale\n201,A,100\n202,B,100\n203,C,100\n");
    table("StatusFightAttribute", "ID,Type,OwnerID,Defend\n1,Status,201,5\n2,Status,202,3\n");
}

// The piece carries attributes of its own, apart from the row its PropsID has in
// PropsFightAttribute. Attack and Defend follow from the ID: piece 101 gets 20 + 101 % 13 = 30 and
// 3 + 101 % 4 = 4.
std::shared_ptr<IMRoleEquipment> Piece(int propsID, EquipmentSlot slot, EquipmentType type) {
    auto piece = std::make_shared<IMRoleEquipment>();
    piece->PropsID = propsID;
    piece->Slot = slot;
    piece->Type = type;
    piece->Attribute = std::make_shared<IMRoleAttribute>();
    piece->Attribute->Attack = 20 + propsID % 13;
    piece->Attribute->Defend = 3 + propsID % 4;
    piece->Attribute->LifeLimit = 15;
    piece->Attribute->CriticalStrikeOdds = 0.02;
    return piece;
}

// The record is filled by hand instead of being loaded, so each run starts from the same player.
// RoleID 540 and level 30 must have rows in the tables of WriteTables.
std::shared_ptr<IMRole> RealisticPlayer() {
    auto player = std::make_shared<IMRole>();
    player->Name = "Zirireve_Player";
    player->RoleID = 540;
    player->Level = 30;
    player->CurHP = 900;
    player->CurMP = 100;
    player->EquipmentList->push_back(Piece(100, EquipmentSlot::Weapon, EquipmentType::Weapon));
    auto body = Piece(101, EquipmentSlot::Body, EquipmentType::Body);
    // The same two skills, in the same "|" form, stand in the SkillIDs column of item 101.
    body->PropsPassiveSkillIDs = "31|32";
    player->EquipmentList->push_back(body);
    player->EquipmentList->push_back(Piece(102, EquipmentSlot::Boots, EquipmentType::Boots));
    player->EquipmentList->push_back(Piece(103, EquipmentSlot::MChip, EquipmentType::MChip));
    player->EquipmentList->push_back(Piece(104, EquipmentSlot::MChip, EquipmentType::MChip));
    for (int id = 105; id < 130; id += id >= 125 ? 2 : 1) {
        auto entry = std::make_shared<IMRoleProps>();
        entry->PropID = id;
        entry->Num = id >= 125 ? 3 : 1;
        player->PropsList.push_back(entry);
        if (player->PropsList.size() == 20) break;
    }
    // Upgrades name their item by SignName, not by ID, so "Sign100" has to match the text
    // WriteTables puts in that column. Items 100, 103 and 104 are worn, while 110 lies in the bag.
    for (int id : {100, 103, 104, 110}) {
        auto upgrade = std::make_shared<IMRoleEquipmentUpgrade>();
        upgrade->PropsSignal = fmt::format("Sign{}", id);
        upgrade->AttackAddition = 0.25f;
        player->EquipmentUpgradeList.push_back(upgrade);
    }
    player->FightAttributeList = {2, 3, 4};
    player->PassiveSkillsList = {31, 32};
    player->EquipmentPassiveSkillsList = {31, 32};
    player->OtherAddHPLimit = 25;
    player->EntityLimitAdd = 10;
    return player;
}

// The fixture swaps the global game state for its own: SetUp installs tables, game record and
// scene object, and TearDown takes them out again. Whatever a new table or global adds to the
// first needs its counterpart in the second.
class Recalculation : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        // The process ID in the folder name keeps two bench programs running at once from writing
        // to, or removing, each other's tables.
        root = std::filesystem::temp_directory_path() / ("zn_attribute_bench_" + std::to_string(::getpid()));
        WriteTables(root);
        // The files exist and the root points at them before the first load, since a table read
        // earlier would come from another root.
        Model::DAL::DStorage::SetContentRoot(root);
        Model::Logic::LConfig::LoadAll();
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<IMGame>();
        player = RealisticPlayer();
        // The game record and the component below hold the same IMRole, so both ways of reaching
        // the player see one set of values.
        Model::DAL::StatusManager::Instance().GStatus->RoleStatusList = {player};
        object = &zn::SceneObject::Create("Zirireve_Player");
        holder = &object->AddComponent<CharInstanceModel>();
        holder->RoleStatus = player;
    }
    // The tables and indexes of this bench go, so that the other benches read their own.
    void TearDown(benchmark::State&) override {
        // This also ends the component that holder points to. Neither pointer is cleared; the next
        // SetUp assigns both before they are used.
        zn::SceneObject::DestroyNow(*object);
        using Model::DAL::DBase;
        // There is one UnLoad for each of the nine files of WriteTables. A table left out could
        // stay in memory and be served to a later bench in place of its own.
        DBase::UnLoad<EConfig>();
        DBase::UnLoad<ERole>();
        DBase::UnLoad<ERoleLevel>();
        DBase::UnLoad<EFightRoleAttribute>();
        DBase::UnLoad<EProps>();
        DBase::UnLoad<EPropsFightAttribute>();
        DBase::UnLoad<EPassiveSkills>();
        DBase::UnLoad<ECharStatusModel>();
        DBase::UnLoad<EStatusFightAttribute>();
        Model::Logic::LObjectIndex::ClearAll();
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<IMGame>();
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root;
    std::shared_ptr<IMRole> player;
    // Both are plain pointers that own nothing: the object is made through SceneObject::Create,
    // and holder is a component on it.
    zn::SceneObject* object = nullptr;
    CharInstanceModel* holder = nullptr;
};

// Each pass stores its result in the player, so the next one starts from a record that already has
// its attributes, and the previous set is released inside the timed loop if nothing else holds it.
BENCHMARK_F(Recalculation, FullPlayerRecalculation)(benchmark::State& state) {
    player->FightAttribute = LPlayerStatus::RecalculateRoleAttribute(player, holder, 0);  // tables and indexes read
    for (auto _ : state) {
        player->FightAttribute = LPlayerStatus::RecalculateRoleAttribute(player, holder, 0);
        benchmark::DoNotOptimize(player->FightAttribute->Attack);
    }
}

}  // namespace
