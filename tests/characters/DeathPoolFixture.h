/*
 * Writes the rows and content files that a death reads, then builds characters on top of them in
 * two ways: LoadGate fills the pool from a template in the scene, and Loose makes a figure outside
 * the pool. SetUp has to run first, because it makes the state machine that Template and Loose
 * share. An object from the pool comes without controller or record, so a test hands it to Equip,
 * while Loose does that itself. Give and Take then edit the status list on the holder Equip
 * provided. The game status and the gate state are globals, and SetUp puts new ones in place for
 * each test.
 */
#pragma once
// Dying characters and the character pool: a monster template with its body, box, state machine, a "body" child
// with a mesh, every sensor, a spring bone and a body part, loaded into the pool from a gate's
// "CharResourcePool"; the role, level, drop and item rows its death reads; and statuses given as records.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/CampType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "Model/Logic/status/Status.h"
#include "StageBase.h"
#include "StatusRecord.h"
#include "characters/CharColliderTriggerCtr.h"
#include "characters/CharCtr.h"
#include "characters/CharHeadTriggerCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharPoolManager.h"
#include "characters/CharacterComponents.h"
#include "characters/ClimbTriggerCtr.h"
#include "characters/LandingTriggerCtr.h"
#include "characters/TouchWallTriggerCtr.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "npc/CharPartCtr.h"
#include "presentation/SpringBone.h"
#include "skills/CharActionCallBacks.h"
#include "skills/CharSkillCtr.h"
#include "world/GateController.h"

namespace deathtest {

using Kind = Model::Entity::StatusFuncType;

// The state machine as JSON text: the parameters come first, StatesAndClips adds the states and
// their clips, and the last brace closes the object. The states share one looping clip of a
// second. A state that a test expects a character to enter has to be named in this list.
inline std::string Controller() {
    return R"({"defaultState":"StandBy","parameters":[{"name":"BuffState","type":"Int"},{"name":"StandBy","type":"Int"},
        {"name":"InSkill","type":"Bool"}],)" +
           stagetest::StatesAndClips({"StandBy", "Run", "Dead", "Dead2", "Coma", "Knockback0", "Getup", "RunTurn02",
                                      "ClimbEnd", "FloatKnockdown", "Interupt0", "Getup2", "CrouchInterupt",
                                      "CS_BossOracleS_5", "CS_BossOracleS_5_End", "NPCStandBy", "Knockdown"},
                                     R"({"length":1,"loop":true})") +
           "}";
}

class DeathStage : public stagetest::Base {
protected:
    // These IDs repeat the rows written in SetUp, so both have to change together.
    static constexpr int kSlime = 700;
    static constexpr int kOracle = 701;
    // Its row differs from the slime's only in ID and name, so what sets this role apart in a
    // death is the ID itself.
    static constexpr int kStoryKiller = 602;

    void SetUp() override {
        Prepare(
            "ID,RoleName,Type,LevelMode,ActivityRange,Species,NeedTurn,MainBodyCanBeHit,DeadKeeTime,"
            "NormalDeadEffect,FrozenDeadEffect,DeadExperience\n"
            "700,Slime,NPC,Slime,Ground,Animal,true,true,0.1,BloodFX,IceFX,5\n"
            "701,Oracle,Boss,Slime,Ground,Animal,true,true,0.1,BloodFX,IceFX,5\n"
            "602,Warden,NPC,Slime,Ground,Animal,true,true,0.1,BloodFX,IceFX,5\n"
            "540,Zirireve,Player,Slime,Ground,Animal,true,true,0.1,,,0\n");
        // The stage's bare gate has no row and its pools no materials.
        log.Expect("the gate table has no such gate");
        log.Expect("Materials/");
        // The frost layer a frozen monster puts on.
        std::filesystem::create_directories(root / "DynamicArtRes");
        std::ofstream(root / "DynamicArtRes" / "IceSimple.material", std::ios::binary) << "{}";
        WriteTable("Config", "ID,Key,Value\n1,DropConfiguration,\"0,100\"\n");
        // Loaded after the Config row is written, since the row would otherwise not be there to
        // read.
        Model::Logic::LConfig::LoadAll();
        // The drop is found through a chain of names: the role's LevelMode Slime leads to this
        // row, its DropModel SlimeDrop to the next table, PropsID 1 to the item, and the item's
        // model Gem to the prefab written below. With both numbers at 1, a death leaves one item.
        // The four roles share LevelMode Slime, so this row serves them all.
        WriteTable("RoleLevel", "ID,ModelName,Level,DropModel,Tolerance\n1,Slime,1,SlimeDrop,7\n");
        WriteTable("DropModel",
                   "ID,ModelName,PropsID,Weight,MaxNum,MinNum,MaxQuality,IsMustDrop\n1,SlimeDrop,1,1,1,1,0,false\n");
        WriteTable("Props",
                   "ID,Name,Model,Icon,Type,EquippedPart,SignName,Level,IsAutoPickup\n"
                   "1,Gem,Gem,gem,Props,Body,,0,false\n");
        WriteContent("Prefabs/Props/Gem.object", R"({"name": "Gem", "components": [
            {"component": "Rigidbody", "Mass": 2, "UseGravity": false}], "children": [{"name": "PropIcon"}]})");
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        // A new gate state starts with an empty drop list, and the tests count on that when they
        // compare its size.
        Model::Logic::LMapStatus::CurrentGateState = std::make_shared<Model::InstanceModel::IMStage>();
        states = zn::AnimatorController::FromText(Controller(), "test/Dying");
    }

    void WriteContent(const std::string& relative, const std::string& text) {
        const auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Each sensor brings one trigger collider. Five of them and the body box make the six that the
    // pool test counts.
    static zn::SceneObject& Sensor(zn::SceneObject& parent, const char* name) {
        zn::SceneObject& s = zn::SceneObject::Create(name, &parent);
        auto& box = s.AddComponent<zn::BoxCollider>();
        box.IsTrigger = true;
        box.Size = {0.4f, 0.2f, 0.3f};
        return s;
    }

    // The monster template of a gate, with everything a pooled character keeps.
    zn::SceneObject& Template(zn::SceneObject& pool, const std::string& name) {
        zn::SceneObject& o = zn::SceneObject::Create(name, &pool);
        o.SetTag("NPC");
        o.SetLayer(8);
        auto& rb = o.AddComponent<zn::Rigidbody>();
        rb.Mass = 100;
        rb.UseGravity = false;
        auto& box = o.AddComponent<zn::BoxCollider>();
        box.Center = {0, 0.8f, 0};
        box.Size = {0.5f, 1.6f, 0.5f};
        o.AddComponent<zn::Animator>().SetController(states);
        // The name matters: the death look and the tests find the mesh through a child called
        // "body".
        zn::SceneObject& body = zn::SceneObject::Create("body", &o);
        auto& mesh = body.AddComponent<zn::MeshRenderer>();
        auto material = zn::Material::Create(zn::ShaderKind::Lit, "skin");
        // White is also the colour a restored body shows, so a test can compare against it after
        // each return.
        material->SetColor("_MainColor", zn::Color::White());
        mesh.materials = {material};
        body.AddComponent<SpringBone>();
        Sensor(o, "TouchWallTrigger").AddComponent<TouchWallTriggerCtr>();
        Sensor(o, "LandingTrigger1").AddComponent<LandingTriggerCtr>();
        Sensor(o, "HeadTrigger").AddComponent<CharHeadTriggerCtr>();
        Sensor(o, "ClimbTrigger").AddComponent<ClimbTriggerCtr>();
        Sensor(o, "BodyTrigger").AddComponent<CharColliderTriggerCtr>();
        zn::SceneObject::Create("Tail", &o).AddComponent<CharPartCtr>();
        return o;
    }

    // A gate whose "CharResourcePool" holds the slime template; its pools are loaded.
    GateController& LoadGate() {
        // This root is a scene object and hides the content folder of the same name that
        // WriteContent uses.
        zn::SceneObject& root = zn::SceneObject::Create("GateRoot");
        zn::SceneObject& pool = zn::SceneObject::Create("CharResourcePool", &root);
        Template(pool, "Slime");
        auto& gate = zn::SceneObject::Create("Gate", &root).AddComponent<GateController>();
        CharPoolManager::LoadGateCharToPool(gate);
        Model::Logic::LMapStatus::GateObjController = &gate;
        return gate;
    }

    // What the gate layer adds to a character it takes from the pool.
    CharCtr& Equip(zn::SceneObject& o, int roleID) {
        // Components already present are reused, so this works on a stripped pool object as well
        // as on one that kept some of its parts. The record is always new, with full life, so
        // nothing of an earlier death stays in it.
        auto& holder = *(o.GetComponent<CharInstanceModel>() ? o.GetComponent<CharInstanceModel>()
                                                             : &o.AddComponent<CharInstanceModel>());
        auto role = std::make_shared<Model::InstanceModel::IMRole>();
        role->Name = o.Name();
        role->RoleID = roleID;
        role->Level = 1;
        role->CurHP = 100;
        role->FightAttribute->LifeLimit = 100;
        role->SideNum = Model::Entity::CampType::Monster;
        holder.RoleStatus = role;
        if (!o.GetComponent<AIContorller>()) o.AddComponent<AIContorller>();
        if (!o.GetComponent<CharSkillCtr>()) o.AddComponent<CharSkillCtr>();
        if (!o.GetComponent<CharActionCallBacks>()) o.AddComponent<CharActionCallBacks>();
        // The controller is fetched or added last, when the holder with its record and the other
        // components are in place.
        auto& c = o.GetComponent<CharCtr>() ? *o.GetComponent<CharCtr>() : o.AddComponent<CharCtr>();
        // The role needs a row in the table from SetUp, because its name is read from the result
        // on the next line.
        c.roleEntity = Model::Logic::LBase::Get<Model::Entity::ERole>(roleID);
        c.m_RoleName = c.roleEntity->RoleName;
        return c;
    }

    // A character standing alone in the scene, not from the pool; with `skin`, it has a "body" mesh wearing it.
    CharCtr& Loose(const std::string& name, int roleID, const std::string& tag = "NPC",
                   const std::shared_ptr<zn::Material>& skin = nullptr) {
        zn::SceneObject& o = Figure(name, tag, states);
        o.AddComponent<zn::BoxCollider>();
        if (skin) zn::SceneObject::Create("body", &o).AddComponent<zn::MeshRenderer>().materials = {skin};
        return Equip(o, roleID);
    }

    // A status record holding one function row of the kind, as the adding path leaves it.
    static Model::Logic::Status::ResPtr Give(CharCtr& c, Kind kind, const std::string& paramet1 = "") {
        // The record skips the adding path and goes straight into the list, so no status row is
        // needed. Its ID is asked from the character's own statuses.
        auto res = chartest::OneRowStatus(kind, Model::Logic::Status::GetNewStatusID(c.OwnerRef()), 30);
        res->MaxTriggerLayer = 1;
        res->statusFuncEventList[kind].front()->Paramet1 = paramet1;
        c.GetComponent<CharInstanceModel>()->m_CharStatusResList.push_back(res);
        return res;
    }
    static void Take(CharCtr& c, const Model::Logic::Status::ResPtr& res) {
        auto& list = c.GetComponent<CharInstanceModel>()->m_CharStatusResList;
        // Compares pointers, so another status of the same kind stays in the list.
        std::erase(list, res);
    }

    using Base::Show;
    // Declaring this overload alone would hide the base class's Show, which is why that one is
    // brought in above.
    static void Show(CharCtr& c, const char* state, float at = 0) {
        c.ani->Play(state, at);
        // Makes the state current at once, so a test can look at it without running a frame that
        // would also move the death along.
        c.ani->Evaluate();
    }

    std::shared_ptr<zn::AnimatorController> states;
};

}  // namespace deathtest
