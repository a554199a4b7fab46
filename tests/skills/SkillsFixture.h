#pragma once
// A small world for the skill event core: the tables a test writes, the engine's and the characters' components,
// and acting characters made of a body, a controller, a status holder and the animation-event receivers.
#include <memory>
#include <string>

#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "Model/Logic/status/Status.h"
#include "Model/TableFixture.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "characters/CharacterComponents.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "skills/CharActionCallBacks.h"

namespace zn::test {

class SkillsFixture : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        RegisterEngineComponents();
        RegisterCharacterComponents();
    }
    void TearDown() override {
        Time::SetScale(1);
        TableFixture::TearDown();
    }

    // An acting character. Its controller is switched off, so that no physics step of its own overwrites the
    // velocity that pushes give the body.
    SceneObject& Actor(const std::string& name = "Hero", const std::string& tag = "NPC", bool facesRight = true) {
        SceneObject& o = SceneObject::Create(name);
        o.SetTag(tag);
        o.SetLayer(8);
        auto& body = o.AddComponent<Rigidbody>();
        body.Mass = 100;
        body.UseGravity = false;
        auto& holder = o.AddComponent<CharInstanceModel>();
        holder.RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
        holder.RoleStatus->Name = name;
        holder.RoleStatus->CurHP = 100;
        holder.RoleStatus->FightAttribute->LifeLimit = 100;
        auto& ctr = o.AddComponent<CharCtr>();
        ctr.body = &body;
        ctr.model = &holder;
        ctr.m_RoleName = name;
        ctr.m_CharStatesParams->IsCharForword = facesRight;
        ctr.SetEnabled(false);
        o.AddComponent<CharActionCallBacks>();
        return o;
    }
    static CharActionCallBacks& Action(SceneObject& o) { return *o.GetComponent<CharActionCallBacks>(); }
    static CharStatesParams& States(SceneObject& o) { return *o.GetComponent<CharCtr>()->m_CharStatesParams; }
    static Vec3 Velocity(SceneObject& o) { return o.GetComponent<Rigidbody>()->Velocity(); }

    // A status of one function kind, made in code, lasting `time` seconds.
    static void GiveStatus(SceneObject& o, Model::Entity::StatusFuncType kind, float time = 10) {
        auto res = std::make_shared<Model::Logic::CharStatusRes>();
        res->MoldeID = 9000 + static_cast<int>(kind);
        res->m_AddBufferCount = 1;
        res->m_CurLastTime = time;
        res->SuccessScale = 100;
        res->MaxTriggerLayer = 1;
        auto row = std::make_shared<Model::Entity::EStatusFuncEvent>();
        row->OwnerID = res->MoldeID;
        row->EventName = kind;
        res->statusFuncEventList[kind].push_back(row);
        o.GetComponent<CharInstanceModel>()->m_CharStatusResList.push_back(res);
    }
};

}  // namespace zn::test
