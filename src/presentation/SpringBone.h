#pragma once
// The bones that swing hair and cloth, and the colliders they swing against.
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "presentation/SpringBoneParticles.h"

namespace zn {
class SceneObject;
}

class SpringBoneCollider;

// A chain of bones of hair, cloth or a plant that swings behind the animated pose. Its bones are the root bone and
// the root's descendants whose names begin with the root's name (or with `m_BonePrefix`), down to the root of
// another chain; other objects below them, such as the shapes that draw the hair, ride along. In job mode the
// chain registers with the spring-bone updater while it is enabled and is stepped with all others off the main
// thread: the bones are swung from the pose animation gives them, or from their initial pose where nothing poses
// them. A chain that steps itself puts its bones back into their rest pose every frame before animation, steps
// late in the frame and also keeps out of its colliders. The gate switches the ones on layer 10 off far from the
// camera; `m_DistantDisable` does the same for one chain against a chosen object.
class SpringBone : public zn::Component {
public:
    zn::Ref<zn::SceneObject> m_Root;  // this object when unset
    std::string m_BonePrefix;         // the root's name when empty
    float m_Damping = 0.1f;
    float m_Elasticity = 0.1f;
    float m_Stiffness = 0.1f;
    float m_Inert = 0;
    float m_Radius = 0;
    zn::Vec3 m_Gravity{0};
    zn::Vec3 m_Force{0};
    float m_Weight = 1;
    bool m_UseJobs = true;
    std::vector<zn::Ref<SpringBoneCollider>> m_Colliders;  // only for a chain that steps itself
    bool m_DistantDisable = false;
    zn::Ref<zn::SceneObject> m_ReferenceObject;
    float m_DistanceToObject = 20;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_Root", &SpringBone::m_Root)("m_BonePrefix", &SpringBone::m_BonePrefix);
        f("m_Damping", &SpringBone::m_Damping)("m_Elasticity", &SpringBone::m_Elasticity);
        f("m_Stiffness", &SpringBone::m_Stiffness)("m_Inert", &SpringBone::m_Inert)("m_Radius", &SpringBone::m_Radius);
        f("m_Gravity", &SpringBone::m_Gravity)("m_Force", &SpringBone::m_Force)("m_Weight", &SpringBone::m_Weight);
        f("m_UseJobs", &SpringBone::m_UseJobs)("m_Colliders", &SpringBone::m_Colliders);
        f("m_DistantDisable", &SpringBone::m_DistantDisable)("m_ReferenceObject", &SpringBone::m_ReferenceObject);
        f("m_DistanceToObject", &SpringBone::m_DistanceToObject);
    }

    // What the updater takes at registration.
    zn::SceneObject* RootBone() const;
    const std::vector<springbone::Particle>& ParticleList() const { return particles_; }
    const std::vector<zn::SceneObject*>& BoneList() const { return bones_; }
    zn::Vec3 LocalGravity() const;
    float ObjectScale() const;
    zn::Vec3 ObjectMove() const { return objectMove_; }
    // The chain record the updater and the chain's own step use.
    springbone::Head MakeHead() const;
    bool IsRegistered() const { return registered_; }
    // The updater is gone: the chain joins the next one on its next frame.
    void UpdaterWentAway();

    // Reads the bones and makes the particle list: root first, parents before children.
    void BuildParticles();

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void CaptureRestPose();
    void ResetToRestPose();
    void Register();
    void Unregister();
    void StepSelf();

    std::vector<springbone::Particle> particles_;
    std::vector<zn::SceneObject*> bones_;
    std::vector<zn::Ref<zn::SceneObject>> boneRefs_;
    zn::Vec3 objectMove_{0};
    zn::Vec3 lastObjectPosition_{0};
    bool restCaptured_ = false;
    bool registered_ = false;
    bool rejoin_ = false;
    bool farAway_ = false;
};

#define ZN_SPRING_COLLIDER_DIRECTION(E) E(X, 0) E(Y, 1) E(Z, 2)
ZN_ENUM(SpringColliderDirection, int, ZN_SPRING_COLLIDER_DIRECTION)
#define ZN_SPRING_COLLIDER_BOUND(E) E(Outside, 0) E(Inside, 1)
ZN_ENUM(SpringColliderBound, int, ZN_SPRING_COLLIDER_BOUND)

// A sphere, or a capsule along one local axis when `m_Height` is more than twice the radius, that keeps the
// particles of self-stepping chains outside it (or inside, with `Inside`).
class SpringBoneCollider : public zn::Component {
public:
    zn::Vec3 m_Center{0};
    float m_Radius = 0.5f;
    float m_Height = 0;
    SpringColliderDirection m_Direction = SpringColliderDirection::Y;
    SpringColliderBound m_Bound = SpringColliderBound::Outside;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_Center", &SpringBoneCollider::m_Center)("m_Radius", &SpringBoneCollider::m_Radius);
        f("m_Height", &SpringBoneCollider::m_Height)("m_Direction", &SpringBoneCollider::m_Direction);
        f("m_Bound", &SpringBoneCollider::m_Bound);
    }

    // Moves a particle of the given radius out of (or into) the shape.
    void Collide(zn::Vec3& position, float particleRadius) const;
};
