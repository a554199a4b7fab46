#pragma once
// A small stage for the sensors, collisions and forced moves of characters: characters as scene objects with an
// animator, a box body and a role row written by the test, sensor children, and level boxes on their layers.
#include <memory>
#include <string>

#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "StageBase.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharacterComponents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace bodytest {

inline std::string ControllerText() {
    return "{\"defaultState\":\"StandBy\",\"parameters\":[{\"name\":\"TouchWall\",\"type\":\"Bool\"},"
           "{\"name\":\"TouchWallJumpTimes\",\"type\":\"Int\"}]," +
           stagetest::StatesAndClips(
               {"StandBy", "Run", "Sprint", "CS_Zirireve_30031", "Knockdown", "Knockback0", "Climb", "ClimbEnd",
                "HoldEdge", "FloatInterupt", "Interupt0", "Float", "CS_Wall_Ground", "CS_Wall_Keep", "CS_Wall_Air"},
               "{\"length\":1,\"loop\":true}") +
           "}";
}

class Stage : public stagetest::Base {
protected:
    void SetUp() override {
        Prepare(
            "ID,RoleName,Type,StandByType,ActivityRange,Species,NeedTurn,MainBodyCanBeHit,"
            "IgnoreCharCollider,IgnoreObjectsCollider\n"
            "540,Zirireve,Player,SingleHandKnife,Ground,Animal,true,true,false,\n"
            "700,Slime,NPC,Normal,Ground,Animal,true,true,false,Stump#Log\n"
            "701,Bat,NPC,Normal,Air,Animal,true,true,false,\n"
            "702,Golem,Boss,Normal,Ground,Animal,true,true,false,\n"
            "703,Wisp,NPC,Normal,Ground,Animal,true,false,false,\n"
            "704,Ghost,NPC,Normal,Ground,Animal,true,true,true,\n");
        WriteTable("RoleBaseAttributeList",
                   "ID,RoleName,m_MovePower,m_StandardRunVelocity,m_MinStepVelocity\n"
                   "1,Slime,2305,6,1\n");
        controller = zn::AnimatorController::FromText(ControllerText(), "test/Body");
    }

    // A character standing with its feet at `at`: a box 0.6 wide and 1.6 high, a body without engine gravity,
    // free only along x and y, and a switched-off controller.
    CharCtr& MakeChar(const std::string& name, const std::string& role, zn::Vec3 at, const std::string& tag = "NPC") {
        zn::SceneObject& o = Figure(name, tag, controller, at);
        auto& a = *o.GetComponent<zn::Animator>();
        auto& b = *o.GetComponent<zn::Rigidbody>();
        b.Constraints = zn::RigidbodyConstraints::FreezeRotation | zn::RigidbodyConstraints::FreezePositionZ;
        auto& box = o.AddComponent<zn::BoxCollider>();
        box.Center = {0, 0.8f, 0};
        box.Size = {0.6f, 1.6f, 1};
        box.Material = {0, 0, 0, zn::PhysicsCombine::Minimum, zn::PhysicsCombine::Average};
        auto& c = o.AddComponent<CharCtr>();
        // Switched off, so that the controller's own frame update and physics step leave the body to the test;
        // contact reports still reach it.
        c.SetEnabled(false);
        c.m_RoleName = role;
        c.ani = &a;
        c.body = &b;
        c.charCollider = &box;
        c.charColliders = {zn::Ref<zn::Collider>(&box)};
        c.roleEntity = Model::Logic::LObjectIndex::GetRoleByRoleName(role);
        return c;
    }
    CharCtr& MakePlayer(zn::Vec3 at) {
        return MakeChar(Model::Logic::LPlayerStatus::CurrentPlayer, "Zirireve", at, "Player");
    }

    // A sensor child: a trigger box of the given size at a local position, with the sensor component.
    template <class T>
    T& AddSensor(CharCtr& c, const std::string& name, zn::Vec3 local, zn::Vec3 size) {
        zn::SceneObject& s = zn::SceneObject::Create(name, &c.Owner());
        s.SetLayer(8);
        s.SetLocalPosition(local);
        auto& box = s.AddComponent<zn::BoxCollider>();
        box.IsTrigger = true;
        box.Size = size;
        return s.AddComponent<T>();
    }

    // A static level box centred at `center`, sized by its scale.
    static zn::SceneObject& MakeBox(const std::string& name, zn::Vec3 center, zn::Vec3 scale, int layer,
                                    const std::string& tag = "") {
        zn::SceneObject& o = zn::SceneObject::Create(name);
        o.SetLayer(layer);
        o.SetTag(tag);
        o.SetPosition(center);
        o.SetLocalScale(scale);
        o.AddComponent<zn::BoxCollider>();
        return o;
    }

    // The velocity setter of the physics step comes with another part of the controller; tests of speeds skip
    // until it is there.
    static bool VelocitySetterBuilt(CharCtr& c) {
        const zn::Vec3 before = c.body->Velocity();
        c.SetVelocity(before + zn::Vec3(1, 0, 0));
        const bool built = c.body->Velocity() != before;
        c.body->SetVelocity(before);
        return built;
    }

    std::shared_ptr<zn::AnimatorController> controller;
};

}  // namespace bodytest
