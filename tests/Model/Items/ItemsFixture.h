/*
 * Writes the role, item and config tables, loads the config, then builds one player whose record,
 * entry in the game status and scene object belong together. SetUp keeps that order, because each
 * stage uses what the one before it put in place. Tests stock the inventory with Own, run a rule,
 * and read the outcome through Owned, WornIn or the record itself. The helpers and the player's
 * component work on the same shared record, so a change made through one shows in the others.
 */
#pragma once
// A small world for the item rules: the heroine (role 540) with one level, a player object with its controller and
// status holder, and an item table that tests extend. The player's record is in a fresh game status.
#include <memory>
#include <string>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/EquipmentSlot.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/TableFixture.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace zn::test {

// The item IDs below must stay equal to the first cell of their rows in kProps, since tests name
// items only by these constants.
class ItemsFixture : public TableFixture {
protected:
    // Items of the standard table below.
    static constexpr int kSword = 101;   // weapon, model GP02, passive skill 31
    static constexpr int kAxe = 102;     // weapon, model GP03
    static constexpr int kPlate = 103;   // body armour
    static constexpr int kMail = 104;    // body armour
    static constexpr int kChip = 105;    // magic chip
    static constexpr int kPotion = 106;  // stacks by 3
    static constexpr int kBook = 107;
    static constexpr int kGold = 108;    // 5 gold
    static constexpr int kDress = 109;   // fashion
    static constexpr int kOre = 110;     // strengthening material
    static constexpr int kDagger = 111;  // side weapon
    static constexpr int kBoots = 112;
    static constexpr int kElixir = 113;  // usable only under its condition

    void SetUp() override {
        TableFixture::SetUp();
        // A fixed seed makes random draws repeat from run to run.
        Random::Seed(7);
        WriteTable("Config",
                   "ID,Key,Value\n1,Damage_MaxCriticalScale,1\n2,IntensifyGoldBase,1\n3,IntensifyGoldLevel,2\n"
                   "4,IntensifyGoldQuality,1\n");
        // The rows join by value: LevelMode "Player" is the ModelName in RoleLevel, and 540 is the
        // OwnerID in FightRoleAttribute.
        WriteTable("Role",
                   "ID,RoleName,Type,SideNum,DramaCamp,LevelMode,InitEquipment,InitBuffs,InitGold\n"
                   "540,Zirireve,Player,Player,Player,Player,,,0\n");
        WriteTable("FightRoleAttribute",
                   "ID,Type,OwnerID,LifeLimit,EnergyLimit,Attack,Defend,ArmorType\n1,Role,540,100,100,10,5,Body\n");
        WriteTable("RoleLevel",
                   "ID,ModelName,Level,Exp,HPMax,BaseAttack,BaseDefend,HPRevertSpeed,MPRevertSpeed,Tolerance,Sunder\n"
                   "1,Player,1,0,100,10,5,0,0,0,0\n");
        WriteTable("Props", std::string(kPropsHeader) + kProps);
        // OwnerID is the item's ID. Plate and Mail differ both ways: going from 103 to 104 adds 10
        // defence but loses 50 life.
        WriteTable("PropsFightAttribute",
                   "ID,Type,OwnerID,Attack,Defend,LifeLimit\n1,Props,101,30,0,0\n2,Props,103,0,10,100\n"
                   "3,Props,104,0,20,50\n4,Props,112,0,6,0\n");
        WriteTable("PassiveSkills", "ID,Name,CharStatusIDs\n31,Edge,\n");
        WriteTable("RandomAttribute",
                   "ID,AttributeName,Part,OrdinaryValue,RareValue,LegendValue\n"
                   "1,Critical,Weapon,0.1,0.2,0.3\n2,Tolerance,Body,1,2,3\n3,Sunder,Weapon,4,5,6\n");
        Model::Logic::LConfig::LoadAll();
        // Must come before the first call of Game(), which dereferences this pointer.
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        record = std::make_shared<Model::InstanceModel::IMRole>();
        // The scene object created below bears the same name.
        record->Name = "Zirireve_Player";
        record->RoleID = 540;
        record->Level = 1;
        record->CurHP = 100;
        record->Gold = 0;
        // Equal to CurHP, so she starts at full health.
        record->FightAttribute->LifeLimit = 100;
        Game().RoleStatusList.push_back(record);
        player = &SceneObject::Create("Zirireve_Player");
        player->AddComponent<CharCtr>().m_RoleName = "Zirireve";
        player->AddComponent<CharInstanceModel>().RoleStatus = record;
    }

    // Cells are matched by position, so a row needs all twenty, with empty ones kept as bare
    // commas.
    static constexpr const char* kPropsHeader =
        "ID,Name,Type,EquippedPart,Quality,SignName,Level,PropsMaxNum,SkillIDs,EquipmentName,CanUse,AllowDiscard,"
        "UseType,BornMinGold,BornMaxGold,SkillCode,SellPrice,WeaponIntensify,ClothesIntensify,IsIngoreQuailty\n";
    // Potion and Coin also carry Body as their part, so that cell alone does not mark something
    // wearable. Coin has 5 as both its lowest and highest gold, which leaves a draw no room to
    // vary.
    static constexpr const char* kProps =
        "101,Sword,Equipment,Weapon,Ordinary,Sword,1,1,31,GP02,false,true,Others,0,0,0,10,0,0,false\n"
        "102,Axe,Equipment,Weapon,Ordinary,Axe,1,1,,GP03,false,true,Others,0,0,0,10,0,0,false\n"
        "103,Plate,Equipment,Body,Ordinary,Plate,1,1,,,false,true,Others,0,0,0,10,0,0,false\n"
        "104,Mail,Equipment,Body,Ordinary,Mail,1,1,,,false,true,Others,0,0,0,10,0,0,false\n"
        "105,Chip,Equipment,MChip,Ordinary,Chip,1,1,,,false,true,Others,0,0,0,10,0,0,false\n"
        "106,Potion,Props,Body,Ordinary,Potion,1,3,,,true,true,Medicine,0,0,0,1,0,0,false\n"
        "107,Book,Book,Body,Ordinary,Book,1,9,,,true,false,Others,0,0,0,1,0,0,false\n"
        "108,Coin,Gold,Body,Ordinary,Coin,1,1,,,false,false,Others,5,5,0,0,0,0,false\n"
        "109,Dress,Equipment,Fashion,Ordinary,Dress,1,1,,9,false,true,Others,0,0,0,10,0,0,false\n"
        "110,Ore,Props,Body,Ordinary,Ore,1,50,,,false,true,Materials,0,0,0,1,1,2,false\n"
        "111,Dagger,OtherWeapon,Body,Ordinary,Dagger,1,1,,,true,true,Others,0,0,77,1,0,0,false\n"
        "112,Boots,Equipment,Boots,Ordinary,Boots,1,1,,,false,true,Others,0,0,0,10,0,0,false\n"
        "113,Elixir,Props,Body,Ordinary,Elixir,1,9,,,true,true,Medicine,0,0,0,1,0,0,false\n";

    static Model::InstanceModel::IMGame& Game() { return *Model::DAL::StatusManager::Instance().GStatus; }

    // An owned record of one unit, put at the front of the inventory.
    std::shared_ptr<Model::InstanceModel::IMRoleProps> Own(int propID, int num = 1) {
        // Neither merges with a record of the same item nor checks the stack limit, so two calls
        // leave two records, the later one first.
        auto props = std::make_shared<Model::InstanceModel::IMRoleProps>();
        props->PropID = propID;
        props->Num = num;
        props->Attribute = std::make_shared<Model::InstanceModel::IMRoleAttribute>();
        record->PropsList.insert(record->PropsList.begin(), props);
        return props;
    }

    // Gives the first match in list order, or null when the slot is empty.
    std::shared_ptr<Model::InstanceModel::IMRoleEquipment> WornIn(Model::Entity::EquipmentSlot slot) const {
        for (const auto& piece : *record->EquipmentList)
            if (piece->Slot == slot) return piece;
        return nullptr;
    }

    // Adds up the units over all records of the item: Potion records of 3 and 2 give 5, and none
    // gives 0.
    int Owned(int propID) const {
        int n = 0;
        for (const auto& p : record->PropsList) n += p->PropID == propID ? p->Num : 0;
        return n;
    }

    // The fixture's own share keeps the record alive even after a test clears RoleStatusList.
    std::shared_ptr<Model::InstanceModel::IMRole> record;
    // Not owned here; usable only while the scene object exists.
    SceneObject* player = nullptr;
};

}  // namespace zn::test
