#pragma once
// A small world for the status rules: the heroine and two monster roles (one a boss) with their levels and
// attribute rows, a gate camera so that holders tick, and helpers that make characters, give them statuses and
// step frames. Each test writes the status rows it needs before its first use of the status tables.
#include <algorithm>
#include <memory>
#include <string>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/status/Status.h"
#include "Model/TableFixture.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharacterComponents.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace zn::test {

class StatusFixture : public TableFixture {
protected:
    using Obj = Ref<SceneObject>;
    using Status = Model::Logic::Status;
    using Kind = Model::Entity::StatusFuncType;
    static constexpr int kPlayerRole = 540;
    static constexpr int kSlimeRole = 700;
    static constexpr int kBossRole = 701;
    static constexpr int kLife = 1000;

    void SetUp() override {
        TableFixture::SetUp();
        // The death sequence runs timed operations of the character controller.
        zn::RegisterEngineComponents();
        RegisterCharacterComponents();
        WriteTable("Role",
                   "ID,RoleName,Type,SideNum,LevelMode\n"
                   "540,Zirireve,Player,Player,Hero\n"
                   "700,Slime,NPC,Monster,Mob\n"
                   "701,Golem,Boss,Monster,Mob\n");
        WriteTable("FightRoleAttribute",
                   "ID,Type,OwnerID,ArmorType\n1,Role,540,Body\n2,Role,700,Armor\n3,Role,701,Armor\n");
        WriteTable("RoleLevel",
                   "ID,ModelName,Level,HPMax,BaseAttack,BaseDefend\n"
                   "1,Hero,1,1000,100,10\n2,Hero,2,1000,100,10\n3,Hero,3,1000,100,10\n4,Hero,4,1000,100,10\n"
                   "5,Hero,5,1000,100,10\n6,Hero,6,1000,100,10\n7,Mob,1,1000,50,5\n");
        Model::Logic::LConfig::LoadAll();
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        Model::Logic::LWeather::GateCameraObj = &SceneObject::Create("GateCamera");
        Random::Seed(7);
    }

    // Status rows: templates, their functions and their scripted events.
    // Template columns: ID,Name,LastTime,IsOverlying,Effects,deltTime,LastCount,CountCoolingTime,isBuff,
    // SuccessScale,isJudgeFoward,MaxTriggerLayer,RelatedStatusID,IsDerateStatus,EffectPlayPosition,EffectPriority,
    // IsCountDown,RelatedTimeStatusID,isRelatedHideStaus,AddStatusCoolingTime,BoneName,AddSuccessScale.
    // Function columns: ID,Index,OwnerID,EventName,Paramet1 to Paramet4. Event columns: ID,IndexID,Type,OwnerID,
    // EventName,Paramet1. Short rows are filled up with empty cells.
    void Statuses(const std::string& models, const std::string& funcs = "", const std::string& events = "") {
        WriteTable("CharStatusModel",
                   Padded("ID,Name,LastTime,IsOverlying,Effects,deltTime,LastCount,CountCoolingTime,isBuff,"
                          "SuccessScale,isJudgeFoward,MaxTriggerLayer,RelatedStatusID,IsDerateStatus,"
                          "EffectPlayPosition,EffectPriority,IsCountDown,RelatedTimeStatusID,isRelatedHideStaus,"
                          "AddStatusCoolingTime,BoneName,AddSuccessScale",
                          models));
        WriteTable("StatusFuncEvent", Padded("ID,Index,OwnerID,EventName,Paramet1,Paramet2,Paramet3,Paramet4", funcs));
        WriteTable("StatusEvent", Padded("ID,IndexID,Type,OwnerID,EventName,Paramet1", events));
    }
    static std::string Padded(const std::string& header, const std::string& rows) {
        const auto columns = std::count(header.begin(), header.end(), ',');
        std::string out = header + "\n";
        size_t start = 0;
        while (start < rows.size()) {
            size_t end = rows.find('\n', start);
            if (end == std::string::npos) end = rows.size();
            std::string line = rows.substr(start, end - start);
            if (!line.empty()) {
                for (auto n = std::count(line.begin(), line.end(), ','); n < columns; ++n) line += ',';
                out += line + "\n";
            }
            start = end + 1;
        }
        return out;
    }

    // A character on the character layer with its controller, holder and a role record at full life.
    SceneObject& Character(const std::string& name, int roleID, int level = 1) {
        auto& object = SceneObject::Create(name);
        object.SetLayer(8);
        auto& ctr = object.AddComponent<CharCtr>();
        ctr.roleEntity = Model::Logic::LBase::Get<Model::Entity::ERole>(roleID);
        // The controller's first frame looks its role row up again by this name.
        if (ctr.roleEntity) ctr.m_RoleName = ctr.roleEntity->RoleName;
        auto& holder = object.AddComponent<CharInstanceModel>();
        auto role = std::make_shared<Model::InstanceModel::IMRole>();
        role->Name = name;
        role->RoleID = roleID;
        role->Level = level;
        role->CurHP = kLife;
        role->FightAttribute->LifeLimit = kLife;
        holder.RoleStatus = role;
        return object;
    }
    SceneObject& Player() {
        auto& p = Character("Zirireve_Player", kPlayerRole);
        p.SetTag("Player");
        return p;
    }
    SceneObject& Monster(const std::string& name = "Slime_1") {
        auto& m = Character(name, kSlimeRole);
        m.SetTag("NPC");
        return m;
    }

    static CharInstanceModel& Holder(const Obj& o) { return *o->GetComponent<CharInstanceModel>(); }
    static Model::InstanceModel::IMRole& Role(const Obj& o) { return *Holder(o).RoleStatus; }
    static Status::ResList& Records(const Obj& o) { return Holder(o).m_CharStatusResList; }

    // A record of a template, as the adding path builds it but without its side effects.
    static Status::ResPtr Give(const Obj& o, int id, int layers = 1) {
        const auto row = Model::Logic::LBase::Get<Model::Entity::ECharStatusModel>(id);
        auto model = std::make_shared<Model::Entity::ECharStatusModel>();
        row->Copy(model);
        model->ID = id;
        auto res = std::make_shared<Model::Logic::CharStatusRes>();
        res->MoldeID = id;
        res->m_CurLastTime = model->LastTime;
        res->m_CurLastCount = model->LastCount;
        res->m_AddBufferCount = layers;
        res->SuccessScale = model->SuccessScale;
        res->MaxTriggerLayer = model->LayerLimit();
        res->m_IsDerateStatus = model->IsDerateStatus;
        res->effPositionType = model->EffectPlayPosition;
        res->resModel = model;
        for (const auto& f : Model::Logic::LObjectIndex::ListStatusFuncByModelID(id))
            res->statusFuncEventList[f->EventName].push_back(f);
        Records(o).push_back(res);
        return res;
    }
    // A record built in code, without a template: one row of the kind.
    static Status::ResPtr GiveBuilt(const Obj& o, Kind kind, float time) {
        auto res = std::make_shared<Model::Logic::CharStatusRes>();
        res->MoldeID = Status::GetNewStatusID(o);
        res->m_AddBufferCount = 1;
        res->m_CurLastTime = time;
        res->SuccessScale = 100;
        res->MaxTriggerLayer = 1;
        auto row = std::make_shared<Model::Entity::EStatusFuncEvent>();
        row->OwnerID = res->MoldeID;
        row->EventName = kind;
        res->statusFuncEventList[kind].push_back(row);
        Records(o).push_back(res);
        return res;
    }

    // The adding path passes through the facing test, which another part of the status engine supplies.
    static bool FacingTestBuilt() {
        auto& probe = SceneObject::Create("FacingProbe");
        const bool built = Status::JudgeFoward(&probe, &probe, Model::Entity::DirectionType::None);
        SceneObject::DestroyNow(probe);
        return built;
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Runtime::Frame();
    }
};

#define ZN_NEEDS_FACING_TEST() ASSERT_TRUE(FacingTestBuilt()) << "the facing test of the adding path must work here"

}  // namespace zn::test
