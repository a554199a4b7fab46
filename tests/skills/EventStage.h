#pragma once
// A small stage for the skill events that move and react: characters with a controller, a status holder with a
// role record, a skill controller and a state machine of the reaction states, on the role rows the test writes.
// Events run through the interpreter, as the executor and the attack areas run them.
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/StageBase.h"
#include "characters/StatusRecord.h"
#include "engine/physics/Collider.h"
#include "skills/CharSkillCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"

namespace eventstage {

inline const std::vector<std::string> kStates = {
    "StandBy",     "Interupt0",     "Interupt1",     "CrouchInterupt", "FloatInterupt",  "Knockback0",
    "Knockback1",  "KnockbackEnd0", "KnockbackEnd1", "Knockdown",      "FloatKnockdown", "FloatKnockdownEnd",
    "Getup",       "BoundFloat",    "RunTurn02",     "Grasped",        "Thrown",         "CS_Grab_1501",
    "CS_Hit_1502", "CS_Hit_500",    "CS_Hit_501",    "CS_Hit_502"};

class Stage : public stagetest::Base {
protected:
    static constexpr int kHeroine = 540;
    static constexpr int kSlime = 700;
    static constexpr int kBat = 701;
    static constexpr int kWeed = 702;

    void SetUp() override {
        Prepare(
            "ID,RoleName,Type,ActivityRange,Species,NeedTurn,MainBodyCanBeHit,LevelMode\n"
            "540,Zirireve,Player,Ground,Animal,true,true,Hero\n"
            "700,Slime,NPC,Ground,Animal,true,true,\n"
            "701,Bat,NPC,Air,Animal,true,true,\n"
            "702,Weed,NPC,Ground,Plant,true,true,\n");
        // The heroine's attributes can be worked out again (a grab toughens her).
        WriteTable("FightRoleAttribute", "ID,Type,OwnerID,ArmorType\n1,Role,540,Body\n");
        WriteTable("RoleLevel", "ID,ModelName,Level,HPMax,BaseAttack,BaseDefend\n1,Hero,1,100,100,10\n");
        controller = zn::AnimatorController::FromText(
            "{\"defaultState\":\"StandBy\",\"parameters\":[{\"name\":\"BoundFloat\",\"type\":\"Bool\"}]," +
                stagetest::StatesAndClips(kStates, "{\"length\":1,\"loop\":true}") + "}",
            "test/Reactions");
    }

    // A character standing at x, facing right, with a role record of that Tolerance and Sunder.
    CharCtr& Make(const std::string& name, int role, float x, int tolerance = 0, int sunder = 0) {
        const auto row = Model::Logic::LBase::Get<Model::Entity::ERole>(role);
        zn::SceneObject& o = Figure(name, role == kHeroine ? "Player" : "NPC", controller, {x, 0, 0});
        auto& box = o.AddComponent<zn::BoxCollider>();
        box.Center = {0, 0.8f, 0};
        box.Size = {0.5f, 1.6f, 0.5f};
        auto& holder = o.AddComponent<CharInstanceModel>();
        holder.RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
        holder.RoleStatus->RoleID = role;
        holder.RoleStatus->Level = 1;
        holder.RoleStatus->CurHP = 100;
        holder.RoleStatus->FightAttribute->LifeLimit = 100;
        holder.RoleStatus->FightAttribute->Tolerance = tolerance;
        holder.RoleStatus->FightAttribute->Sunder = sunder;
        auto& skills = o.AddComponent<CharSkillCtr>();
        auto& c = o.AddComponent<CharCtr>();
        c.body = o.GetComponent<zn::Rigidbody>();
        c.ani = o.GetComponent<zn::Animator>();
        c.model = &holder;
        c.skillCtr = &skills;
        c.charCollider = &box;
        c.roleEntity = row;
        c.m_RoleName = row->RoleName;
        c.ani->Evaluate();
        return c;
    }

    static void Give(CharCtr& c, Model::Entity::StatusFuncType kind, int id = 900) {
        c.model->m_CharStatusResList.push_back(chartest::OneRowStatus(kind, id, 10));
    }
    static bool Has(CharCtr& c, Model::Entity::StatusFuncType kind) { return c.model->IsHaveCurrentStatus(kind); }
    // The state now shown, after the plays of the call have taken effect.
    static int Shown(CharCtr& c) {
        c.ani->Evaluate();
        return StateOf(c);
    }

    // An event as the tables or the text form make it.
    static SkillEventsAct::EventPtr Event(const std::string& kind, std::vector<std::string> params,
                                          bool onArea = true) {
        auto e = std::make_shared<SkillEventAnalysisInfo>();
        e->EventName = kind;
        e->EventParams = std::move(params);
        e->BaseOnArea = onArea;
        return e;
    }
    // Runs the event through the interpreter on the targets (none: an event on the actor alone), with the
    // component that runs its delayed work.
    static void Run(const SkillEventsAct::EventPtr& e, const CharCtr& actor, std::vector<CharCtr*> targets,
                    bool withTargets = true, zn::Component* behaviour = nullptr) {
        std::optional<SkillEventsAct::ObjList> receive;
        if (withTargets) {
            receive.emplace();
            for (CharCtr* t : targets) receive->push_back(t->OwnerRef());
        }
        SkillEventsAct::ExecuteEvent(e, receive, actor.OwnerRef(), zn::Ref<zn::Component>(behaviour), {}, {});
    }

    std::shared_ptr<zn::AnimatorController> controller;
};

}  // namespace eventstage
