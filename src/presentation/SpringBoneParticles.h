#pragma once
// The plain records of the spring-bone simulation: one per chain and one per bone. The updater keeps them in
// fixed arrays, and the job threads read and write them; they hold no handles.
#include "engine/core/Math.h"

namespace springbone {

// One chain.
struct Head {
    int particleIndex = 0;   // first particle slot of the chain
    int particleLength = 0;  // particles in use, 1 to 20
    zn::Vec3 m_Gravity{0};
    zn::Vec3 m_LocalGravity{0};  // the gravity in the root bone's space; kept for the chain's own use
    float m_ObjectScale = 0;
    zn::Vec3 m_Force{0};
    zn::Vec3 m_ObjectMove{0};  // movement of the chain's object that the particles share by their inertia
    float m_Weight = 0;        // blend of the simulation against the rest pose, 0 to 1
    zn::Vec3 m_RootForce{0};   // (gravity + force) x scale, worked out at the start of every step
};

// One bone.
struct Particle {
    int m_ParentIndex = -1;  // within the chain; below 0 for the root
    float m_Damping = 0;
    float m_Elasticity = 0;
    float m_Stiffness = 0;
    float m_Inert = 0;
    float m_Radius = 0;
    float m_BoneLength = 0;
    zn::Vec3 m_Position{0};
    zn::Vec3 m_PrevPosition{0};
    zn::Vec3 m_EndOffset{0};
    zn::Vec3 m_InitLocalPosition{0};
    zn::Quat m_InitLocalRotation{1, 0, 0, 0};
    // The bone as it stood at the start of the step; position and rotation are then turned into the results.
    zn::Vec3 position{0};
    zn::Quat rotation{1, 0, 0, 0};
    zn::Mat4 localToWorldMatrix{1};
    zn::Vec3 localPosition{0};
    zn::Quat localRotation{1, 0, 0, 0};
    int childCount = 0;
};

// The steps of one simulation step, shared by the job threads and by a chain that simulates itself.
void ApplyRootForce(Head& h);
void Integrate(const Head& h, Particle& p);
// Elasticity, stiffness and length, for a particle with a parent.
void Constrain(const Head& h, Particle& p, const Particle& p0);
// Turns the parent towards this particle (when it has no other child) and takes the result as the position.
void TurnParent(Particle& p, Particle& p0);
// The shortest rotation that turns direction `from` into `to`; none when either is zero.
zn::Quat FromToRotation(zn::Vec3 from, zn::Vec3 to);

}  // namespace springbone
