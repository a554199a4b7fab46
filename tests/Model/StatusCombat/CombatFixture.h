#pragma once
// Two or three fighters for the combat rules: scene objects with a status holder and a role record of their own,
// and helpers that put status records with function rows straight into a holder. Tests write the tables they need.
#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "Model/Logic/status/Status.h"
#include "Model/TableFixture.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace zn::test {

class CombatFixture : public TableFixture {
protected:
    using Obj = Ref<SceneObject>;
    using Kind = Model::Entity::StatusFuncType;

    void SetUp() override {
        TableFixture::SetUp();
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        Random::Seed(7);
    }

    // A character on layer 8 with a holder and a fresh role record.
    Obj Fighter(const std::string& name, int roleID = 700) {
        auto& o = SceneObject::Create(name);
        o.SetLayer(8);
        auto& holder = o.AddComponent<CharInstanceModel>();
        holder.RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
        holder.RoleStatus->RoleID = roleID;
        return Obj(&o);
    }
    static CharInstanceModel& Holder(const Obj& o) { return *o->GetComponent<CharInstanceModel>(); }
    static Model::InstanceModel::IMRole& Role(const Obj& o) { return *Holder(o).RoleStatus; }
    static Model::InstanceModel::IMRoleAttribute& Attr(const Obj& o) { return *Role(o).FightAttribute; }

    // A status record without template on the character, always firing, with the given rows.
    struct RowSpec {
        Kind kind;
        std::vector<std::string> p;  // Paramet1, Paramet2 ...
    };
    Model::Logic::CharStatusResPtr AddRecord(const Obj& o, int id, const std::vector<RowSpec>& rows, int layers = 1) {
        auto res = std::make_shared<Model::Logic::CharStatusRes>();
        res->MoldeID = id;
        res->m_CurLastTime = 10;
        res->SuccessScale = 100;
        res->m_AddBufferCount = layers;
        res->MaxTriggerLayer = 5;
        for (const auto& wanted : rows) {
            auto row = std::make_shared<Model::Entity::EStatusFuncEvent>();
            row->OwnerID = id;
            row->EventName = wanted.kind;
            std::string* fields[] = {&row->Paramet1, &row->Paramet2, &row->Paramet3, &row->Paramet4, &row->Paramet5};
            for (size_t i = 0; i < wanted.p.size() && i < 5; ++i) *fields[i] = wanted.p[i];
            res->statusFuncEventList[wanted.kind].push_back(row);
        }
        Holder(o).m_CharStatusResList.push_back(res);
        return res;
    }

    // The status queries, the chance test and the facing test come with sibling parts of the status engine;
    // the rules that consult rows wait for them.
    static bool RowQueriesBuilt() {
        auto& o = SceneObject::Create("probe");
        auto& holder = o.AddComponent<CharInstanceModel>();
        auto res = std::make_shared<Model::Logic::CharStatusRes>();
        res->MoldeID = 1;
        res->m_CurLastTime = 1;
        res->SuccessScale = 100;
        res->m_AddBufferCount = 1;
        auto row = std::make_shared<Model::Entity::EStatusFuncEvent>();
        row->OwnerID = 1;
        row->EventName = Kind::DamageAdd;
        res->statusFuncEventList[Kind::DamageAdd].push_back(row);
        holder.m_CharStatusResList.push_back(res);
        const Obj obj(&o);
        const bool built = Model::Logic::Status::GetCurrentStatusFuncEventList(Kind::DamageAdd, obj).size() == 1 &&
                           Model::Logic::Status::IsExecuteEvent(row, obj) &&
                           Model::Logic::Status::JudgeFoward(obj, obj, Model::Entity::DirectionType::None);
        SceneObject::Destroy(o);
        return built;
    }
};

#define ZN_NEEDS_ROW_QUERIES()                                                   \
    do {                                                                         \
        ASSERT_TRUE(RowQueriesBuilt()) << "the status queries must answer here"; \
    } while (0)

}  // namespace zn::test
