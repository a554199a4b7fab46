/*
 * Gives player tests a common starting point: SetUp lays down the tables, loads the config and
 * then puts an empty game status into the shared StatusManager, so a test begins with no role
 * records. The static helpers build objects, records and worn pieces but add no record to the game
 * status; a test that wants one to be found pushes it into Game().RoleStatusList or goes through a
 * load. The tests work out their expected figures from these rows, so a changed number here moves
 * them.
 */
#pragma once
// A small world for the player rules: the heroine (role 540) with her levels, casts and skills, three other roles,
// a few items, passive skills, statuses, two gates and two licences, written as table rows; and a fresh game status
// to hold the role records. Tests add or overwrite tables before their first use of a table.
#include <memory>
#include <string>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/TableFixture.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/scene/SceneObject.h"

namespace zn::test {

class PlayerFixture : public TableFixture {
protected:
    // These ids repeat the ID column of the rows written below, where they stand as plain numbers;
    // the two must be changed together.
    static constexpr int kPlayer = 540;
    static constexpr int kSlime = 700;
    static constexpr int kGolem = 701;
    static constexpr int kWarden = 602;
    static constexpr int kSword = 101;
    static constexpr int kPlate = 102;
    static constexpr int kCore = 103;
    static constexpr int kPotion = 104;

    // The tables are written before LoadAll, so that the critical odds limit in the Config row is
    // there to be loaded.
    void SetUp() override {
        TableFixture::SetUp();
        WritePlayerTables();
        Model::Logic::LConfig::LoadAll();
        // StatusManager is a singleton that outlives a test; a new IMGame keeps one test's records
        // and difficulty out of the next.
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
    }

    void WritePlayerTables() {
        WriteTable("Config", "ID,Key,Value\n1,Damage_MaxCriticalScale,0.5\n");
        // LevelMode names the growth rows in RoleLevel: Golem and Warden share the Slime's, so at
        // level 1 the three start alike from life 100, attack 8 and defence 4.
        WriteTable("Role",
                   "ID,RoleName,Type,SideNum,DramaCamp,LevelMode,InitEquipment,InitBuffs,InitGold\n"
                   "540,Zirireve,Player,Player,Player,Player,101|102,,1000\n"
                   "700,Slime,NPC,Monster,Monster,Slime,,201|202,5\n"
                   "701,Golem,Boss,Monster,Monster,Slime,,,0\n"
                   "602,Warden,NPC,Monster,Monster,Slime,,,0\n");
        // Row 50 belongs to no role: a record takes it in by listing its ID in FightAttributeList,
        // for 20 more life and 7 more attack.
        WriteTable("FightRoleAttribute",
                   "ID,Type,OwnerID,LifeLimit,EnergyLimit,Attack,Defend,Critical,CriticalStrikeOdds,Penetrate,"
                   "PenetrateScale,MoveSpeed,Jump1Height,LifeRevertSpeed,EnergyRevertSpeed,ArmorType\n"
                   "1,Role,540,100,120,10,5,1.5,0.05,4,0.1,5,3,2,3,Body\n"
                   "2,Role,700,50,0,5,2,0,0,0,0,3,0,0,0,Armor\n"
                   "3,Role,701,80,0,9,3,0,0,0,0,3,0,0,0,Armor\n"
                   "4,Role,602,60,0,6,2,0,0,0,0,3,0,0,0,Armor\n"
                   "50,SkillMastery,1,20,0,7,0,0,0,0,0,0,0,0,0,Body\n");
        // The heroine's second level asks for 100 experience; with no third row she cannot rise
        // past level 2.
        WriteTable("RoleLevel",
                   "ID,ModelName,Level,Exp,HPMax,BaseAttack,BaseDefend,HPRevertSpeed,MPRevertSpeed,Tolerance,Sunder\n"
                   "1,Player,1,0,500,20,10,1,2,3,4\n"
                   "2,Player,2,100,600,25,12,1,2,3,4\n"
                   "3,Slime,1,0,100,8,4,0,0,1,1\n"
                   "4,Slime,2,50,200,16,8,0,0,1,1\n");
        // Two of the three casts share the combo Ground:11, so grouping them by combo gives two
        // groups.
        WriteTable("RoleSkillCastInit",
                   "ID,RoleName,CastRange,ComboType,IndexID,CommandID,SkillID,CastType,IsEnable,IsLianZhao,JumpType,"
                   "WeaponName,IsInherentSkills\n"
                   "1,Zirireve,Ground,Ground:11,2,1,1,Near,true,false,None,,false\n"
                   "2,Zirireve,Air,Air:12,1,1,2,Far,true,true,Jump1,Sword,false\n"
                   "3,Zirireve,Ground,Ground:11,1,2,3,Near,true,false,None,,true\n");
        WriteTable("Skills",
                   "ID,ClipName,CharName,CastingRange,InherentSkillOrder,InherentSkillInitLevel\n"
                   "11,Zirireve_CS_Attack_1,Zirireve,Ground,1,7\n"
                   "12,Zirireve_CS_Air_2,Zirireve,Air,2,0\n"
                   "13,Zirireve_CS_Spin_3,Zirireve,Ground,0,0\n"
                   "14,Zirireve_CS_Dash_4,Zirireve,Ground,3,0\n");
        WriteTable("Props",
                   "ID,Name,Type,EquippedPart,SignName,UniqueType,SkillIDs\n"
                   "101,Sword,Equipment,Weapon,Sword,None,\n"
                   "102,Plate,Equipment,Body,Plate,Armor,31\n"
                   "103,Core,MagicCore,Body,Core,None,\n"
                   "104,Potion,Props,Body,,None,\n");
        WriteTable("PropsFightAttribute",
                   "ID,Type,OwnerID,Attack,Defend,LifeLimit\n"
                   "1,Props,101,30,0,0\n"
                   "2,Props,102,0,8,40\n"
                   "3,Props,103,1,1,10\n");
        // Skill 31 leads to status 201, which has an armour row below; skill 32 leads to 202,
        // which has none. The pair tells a skill that changes the armour kind from one that does
        // not.
        WriteTable("PassiveSkills", "ID,Name,CharStatusIDs\n31,Guard,201|\n32,Rage,202\n");
        // Both land whenever they are given (an empty add chance would be "never").
        WriteTable("CharStatusModel",
                   "ID,Name,LastTime,SuccessScale,AddSuccessScale\n201,Guard,600,100,100\n202,Rage,600,100,100\n");
        WriteTable("StatusFightAttribute", "ID,Type,OwnerID,ArmorType,Defend\n1,Status,201,Shield,5\n");
        // Gate 1 scales by 1 throughout, so other factors can be read off directly there; gate 2
        // has a different factor for each figure, so a mix-up between them would show.
        WriteTable("Gate",
                   "ID,Name,Order,LifeDifficulty,AttackDifficulty,DefendDifficulty,NeedMagicCore\n"
                   "1,Silent_Creek,1,1,1,1,3\n"
                   "2,Deep_Wood,2,1.5,2,0.5,2\n");
        WriteTable("License",
                   "ID,Name,Type,GoldSlayTime,SilverSlayTime\n"
                   "1,lic_jx,TraineeVarnikLicense,2,3\n"
                   "2,lic_cj,JuniorVarnik,2,3\n");
    }

    static Model::InstanceModel::IMGame& Game() { return *Model::DAL::StatusManager::Instance().GStatus; }

    // A character object of a role, as the gate loader makes it before its record is loaded: on the characters'
    // layer, where statuses reach it.
    static SceneObject& MakeCharacter(const std::string& name, const std::string& roleName) {
        auto& object = SceneObject::Create(name);
        object.SetLayer(8);
        // InitRoleData finds the role's rows through this name, so it has to be set before a
        // record is made.
        object.AddComponent<CharCtr>().m_RoleName = roleName;
        return object;
    }
    static SceneObject& MakePlayer() { return MakeCharacter("Zirireve_Player", "Zirireve"); }

    // A record with a life limit, as fights see it.
    static std::shared_ptr<Model::InstanceModel::IMRole> RecordWithLife(int curHP, int lifeLimit) {
        auto record = std::make_shared<Model::InstanceModel::IMRole>();
        record->CurHP = curHP;
        record->FightAttribute->LifeLimit = lifeLimit;
        return record;
    }

    // A worn piece of an item with its own attribute set.
    static std::shared_ptr<Model::InstanceModel::IMRoleEquipment> Worn(int propsID, Model::Entity::EquipmentSlot slot,
                                                                       int attack = 0, int defend = 0) {
        auto piece = std::make_shared<Model::InstanceModel::IMRoleEquipment>();
        piece->PropsID = propsID;
        piece->Slot = slot;
        // The figures come from the arguments, not from PropsFightAttribute; others, such as
        // LifeLimit, are for the caller to add.
        piece->Attribute = std::make_shared<Model::InstanceModel::IMRoleAttribute>();
        piece->Attribute->Attack = attack;
        piece->Attribute->Defend = defend;
        return piece;
    }
};

}  // namespace zn::test
