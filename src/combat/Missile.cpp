// The simple pushed projectile.
#include "combat/Missile.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

// The character whose place and facing the projectile takes.
constexpr const char* kMasterName = "SamuraiWomanFinal";

}  // namespace

void Missile::OnCreate() {
    // This lookup replaces a master set earlier. Without such an object in the scene, OnFirstFrame
    // skips the move and pushes to the right.
    m_MissileMaster = zn::Scene::Find(kMasterName);
    m_InitialLocalPos = m_MissileMaster;
}

void Missile::OnFirstFrame() {
    // The master's position is added to the missile's own: (1, 0, 0) with a master at (5, 2, 0)
    // gives (6, 2, 0).
    if (m_MissileMaster) Owner().SetLocalPosition(Owner().LocalPosition() + m_MissileMaster->LocalPosition());
    switch (m_Type) {
        case MissileType::Track:
        case MissileType::Laser:
            return;
        case MissileType::LinearMotion: {
            auto* body = GetComponent<zn::Rigidbody>();
            if (!body) return;
            // A kinematic body ignores forces, so it is made dynamic before the push.
            body->Drag = 0;
            body->IsKinematic = false;
            body->UseGravity = false;
            // Facing is read from z but the push runs along x: force 10 with a forward z of -1
            // pushes by -10.
            const bool right = !m_MissileMaster || m_MissileMaster->Forward().z >= 0;
            body->AddForce(zn::Vec3(right ? m_InitialForce : -m_InitialForce, 0, 0));
            return;
        }
        default:
            zn::Log::Info("Invalid Type");
    }
}
