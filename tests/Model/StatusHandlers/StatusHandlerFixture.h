#pragma once
// Characters with a status holder, a role record and the controllers the handlers consult, and status records
// built in the test: each record holds the function rows the test gives it, never runs out during the test and
// always passes its chance roll. Table rows (skills, items, roles, templates) are written by each test as needed.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "Model/TableFixture.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "engine/scene/SceneObject.h"
#include "skills/CharSkillCtr.h"

namespace zn::test {

class StatusHandlerFixture : public TableFixture {
protected:
    using Status = Model::Logic::Status;
    using Kind = Model::Entity::StatusFuncType;
    using Res = Model::Logic::CharStatusRes;
    using Row = Model::Entity::EStatusFuncEvent;

    static constexpr int kCharacterLayer = 8;
    static constexpr int kMonsterRole = 700, kBossRole = 701;

    void SetUp() override {
        TableFixture::SetUp();
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        // Adding a status recalculates the role's attributes from its role row.
        WriteTable("Role",
                   "ID,RoleName,Type,SideNum,LevelMode,SpeciesCategory\n"
                   "540,Zirireve,Player,Player,Player,Unknow\n"
                   "700,Slime,NPC,Monster,Slime,Insects\n"
                   "701,Golem,Boss,Monster,Slime,MetalSystem\n");
        WriteTable("FightRoleAttribute", "ID,Type,OwnerID,LifeLimit\n1,Role,540,100\n2,Role,700,100\n3,Role,701,100\n");
        // Life comes from the level rows: 100 at every level.
        std::string levels = "ID,ModelName,Level,HPMax,DropModel\n1,Player,1,100,\n";
        for (int level = 1; level <= 7; ++level)
            levels += std::to_string(level + 1) + ",Slime," + std::to_string(level) + ",100" +
                      (level == 2 ? ",Ore\n" : ",Goo\n");
        WriteTable("RoleLevel", levels);
    }

    // A character at x with a holder whose record has the life given; facing right unless told.
    SceneObject& MakeCharacter(const std::string& name, float x = 0, int curHP = 100, int lifeLimit = 100) {
        auto& object = SceneObject::Create(name);
        object.SetLayer(kCharacterLayer);
        object.SetPosition({x, 0, 0});
        object.AddComponent<CharCtr>().m_RoleName = name;
        auto& holder = object.AddComponent<CharInstanceModel>();
        holder.RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
        holder.RoleStatus->Name = name;
        holder.RoleStatus->RoleID = kMonsterRole;
        holder.RoleStatus->Level = 1;
        holder.RoleStatus->CurHP = curHP;
        holder.RoleStatus->FightAttribute->LifeLimit = lifeLimit;
        object.AddComponent<CharSkillCtr>().SkillCastList = holder.RoleStatus->SkillCastList;
        return object;
    }
    SceneObject& MakePlayer(float x = 0) {
        auto& player = MakeCharacter(Model::Logic::LPlayerStatus::CurrentPlayer, x);
        Role(player).RoleID = 540;
        Model::DAL::StatusManager::Instance().GStatus->RoleStatusList.push_back(Holder(player).RoleStatus);
        return player;
    }

    // The holders' queries, adding and the chance roll belong to the holder itself; without them there is
    // nothing to consult yet.
    bool HolderIsBuilt(SceneObject& character) { return Status::GetOwnHolder(&character) != nullptr; }

    static CharInstanceModel& Holder(SceneObject& c) { return *c.GetComponent<CharInstanceModel>(); }
    static Model::InstanceModel::IMRole& Role(SceneObject& c) { return *Holder(c).RoleStatus; }
    static CharStatesParams& State(SceneObject& c) { return *c.GetComponent<CharCtr>()->m_CharStatesParams; }

    // A record of status `id` holding one row of `kind` for each parameter list given (Paramet1, Paramet2, ...).
    std::shared_ptr<Res> Give(SceneObject& c, int id, Kind kind, std::initializer_list<std::vector<std::string>> rows,
                              int layers = 1, float time = 100) {
        auto res = std::make_shared<Res>();
        res->MoldeID = id;
        res->SuccessScale = 100;
        res->m_CurLastTime = time;
        res->m_AddBufferCount = layers;
        res->MaxTriggerLayer = 99;
        res->resModel = std::make_shared<Model::Entity::ECharStatusModel>();
        res->resModel->ID = id;
        res->resModel->LastTime = time;
        res->resModel->SuccessScale = 100;
        for (const auto& params : rows) res->statusFuncEventList[kind].push_back(MakeRow(id, kind, params));
        Holder(c).m_CharStatusResList.push_back(res);
        return res;
    }

    static std::shared_ptr<Row> MakeRow(int owner, Kind kind, const std::vector<std::string>& params) {
        auto row = std::make_shared<Row>();
        row->OwnerID = owner;
        row->EventName = kind;
        std::string* fields[] = {&row->Paramet1,  &row->Paramet2,  &row->Paramet3,  &row->Paramet4,  &row->Paramet5,
                                 &row->Paramet6,  &row->Paramet7,  &row->Paramet8,  &row->Paramet9,  &row->Paramet10,
                                 &row->Paramet11, &row->Paramet12, &row->Paramet13, &row->Paramet14, &row->Paramet15,
                                 &row->Paramet16, &row->Paramet17};
        for (size_t i = 0; i < params.size(); ++i) *fields[i] = params[i];
        return row;
    }

    std::shared_ptr<Model::InstanceModel::IMRoleSkillCast> Cast(SceneObject& c, int skillID, int code = 0,
                                                                int command = 0) {
        auto cast = std::make_shared<Model::InstanceModel::IMRoleSkillCast>();
        cast->SkillID = skillID;
        cast->SkillCode = code;
        cast->CommandID = command;
        Role(c).SkillCastList->push_back(cast);
        return cast;
    }
};

// Fails a test whose character has no answering holder.
#define ZN_NEEDS_HOLDER(character) \
    ASSERT_TRUE(HolderIsBuilt(character)) << "the status holder's queries must answer here"

}  // namespace zn::test
