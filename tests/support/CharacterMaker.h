#pragma once
// Characters on real physics, built the way every character test needs them: a body box of mass 100, a state
// machine, a status holder with a role record of level 1 and 100 life, and a character controller wired to all of
// them and to its role row; and the floor they stand on. The tests add what their kind of character carries
// besides (sensors, controllers).
#include <memory>
#include <string>

#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/LandingTriggerCtr.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace zn::test {

struct CharacterBody {
    int roleID = 0;
    // Where its feet stand.
    Vec3 feet{0};
    std::string name = "Monster";
    std::string tag = "NPC";
    float movePower = 3000;
    // The body's own gravity; off where a controller pulls the body itself or the test holds it in the air.
    bool gravity = false;
    // The body slides without friction, keeps its depth and does not rotate.
    bool frictionless = true;
    bool keepDepth = true;
};

inline CharCtr& MakeCharacter(const CharacterBody& b, const std::shared_ptr<AnimatorController>& states) {
    SceneObject& o = SceneObject::Create(b.name);
    o.SetTag(b.tag);
    o.SetLayer(8);
    o.SetPosition(b.feet);
    auto& rb = o.AddComponent<Rigidbody>();
    rb.Mass = 100;
    rb.UseGravity = b.gravity;
    if (b.keepDepth) rb.Constraints = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation;
    auto& box = o.AddComponent<BoxCollider>();
    box.Center = {0, 0.8f, 0};
    box.Size = {0.5f, 1.6f, 0.5f};
    if (b.frictionless) {
        box.Material.StaticFriction = box.Material.DynamicFriction = 0;
        box.Material.FrictionCombine = PhysicsCombine::Minimum;
    }
    auto& anim = o.AddComponent<Animator>();
    anim.SetController(states);
    auto& holder = o.AddComponent<CharInstanceModel>();
    holder.RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
    holder.RoleStatus->RoleID = b.roleID;
    holder.RoleStatus->Level = 1;
    holder.RoleStatus->CurHP = 100;
    holder.RoleStatus->FightAttribute->LifeLimit = 100;
    auto& c = o.AddComponent<CharCtr>();
    c.m_MovePower = b.movePower;
    c.body = &rb;
    c.ani = &anim;
    c.model = &holder;
    c.charCollider = &box;
    c.m_CharNormalColliderCenter = box.Center;
    c.m_CharNormalColliderSize = box.Size;
    c.roleEntity = Model::Logic::LBase::Get<Model::Entity::ERole>(b.roleID);
    c.m_RoleName = c.roleEntity->RoleName;
    return c;
}

// A floor box from x0 to x1 with its top at `top`, one unit deep below it.
inline SceneObject& MakeFloor(float x0, float x1, float top = 0, int layer = 0) {
    SceneObject& o = SceneObject::Create("Floor");
    o.SetLayer(layer);
    o.SetPosition({(x0 + x1) * 0.5f, top - 0.5f, 0});
    o.SetLocalScale({x1 - x0, 1, 4});
    o.AddComponent<BoxCollider>();
    return o;
}

// The landing sensor child, as a character's template has one.
inline LandingTriggerCtr& AddLandingSensor(CharCtr& c) {
    SceneObject& s = SceneObject::Create("LandingTrigger1", &c.Owner());
    auto& box = s.AddComponent<BoxCollider>();
    box.IsTrigger = true;
    box.Size = {0.4f, 0.12f, 0.3f};
    return s.AddComponent<LandingTriggerCtr>();
}

}  // namespace zn::test
