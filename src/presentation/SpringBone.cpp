/*
 * Turns a bone hierarchy into a flat particle list, steps it and writes the result back as bone
 * poses. The lists particles_, boneRefs_ and bones_ share one index, with parents before children,
 * and the loops rely on that order. The rest pose is captured once and is the base for later
 * rebuilds. In job mode the chain only registers with SpringBoneManager and leaves the stepping to
 * it; otherwise OnFrame restores the rest pose and OnLateFrame runs StepSelf. SpringBoneCollider
 * moves single particles during that own step.
 */
#include "presentation/SpringBone.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "presentation/SpringBoneManager.h"

namespace {

// The root of a chain of its own.
bool StartsAChain(const zn::SceneObject& o) {
    // Having a SpringBone is not enough: one whose m_Root points to another object does not end
    // the outer chain here.
    for (const SpringBone* chain : o.GetComponents<SpringBone>())
        if (chain->RootBone() == &o) return true;
    return false;
}

bool IsBone(const zn::SceneObject& o, std::string_view prefix) {
    return o.Name().starts_with(prefix) && !StartsAChain(o);
}

// Root first, then depth first, parents before children; a child that is not a bone ends that branch.
void Collect(zn::SceneObject& bone, int parent, std::string_view prefix, std::vector<zn::SceneObject*>& out,
             std::vector<int>& parents) {
    // Taken before the push, so it is this bone's own place in the list and the parent index for
    // its children. A root with children A and B, where A has a child C, gives the order root, A,
    // C, B with parents -1, 0, 1, 0.
    const int index = static_cast<int>(out.size());
    out.push_back(&bone);
    parents.push_back(parent);
    for (zn::SceneObject* child : bone.Children())
        if (child && !child->IsDestroyed() && IsBone(*child, prefix)) Collect(*child, index, prefix, out, parents);
}

}  // namespace

zn::SceneObject* SpringBone::RootBone() const {
    if (zn::SceneObject* root = m_Root.Get()) return root;
    return &Owner();
}

float SpringBone::ObjectScale() const { return std::abs(Owner().LossyScale().x); }

zn::Vec3 SpringBone::LocalGravity() const {
    const zn::SceneObject* root = RootBone();
    // Turns the world gravity into the root's own axes.
    return root ? glm::inverse(root->Rotation()) * m_Gravity : m_Gravity;
}

springbone::Head SpringBone::MakeHead() const {
    springbone::Head h;
    h.particleLength = static_cast<int>(particles_.size());
    h.m_Gravity = m_Gravity;
    h.m_LocalGravity = LocalGravity();
    h.m_ObjectScale = ObjectScale();
    h.m_Force = m_Force;
    h.m_ObjectMove = objectMove_;
    h.m_Weight = m_Weight;
    return h;
}

void SpringBone::CaptureRestPose() {
    zn::SceneObject* root = RootBone();
    bones_.clear();
    boneRefs_.clear();
    std::vector<int> parents;
    if (!root) return;
    const std::string prefix = m_BonePrefix.empty() ? root->Name() : m_BonePrefix;
    Collect(*root, -1, prefix, bones_, parents);
    boneRefs_.assign(bones_.begin(), bones_.end());
    particles_.assign(bones_.size(), springbone::Particle{});
    float length = 0;
    for (size_t i = 0; i < bones_.size(); ++i) {
        springbone::Particle& p = particles_[i];
        const zn::SceneObject& bone = *bones_[i];
        p.m_ParentIndex = parents[i];
        p.m_InitLocalPosition = bone.LocalPosition();
        p.m_InitLocalRotation = bone.LocalRotation();
        if (p.m_ParentIndex >= 0) {
            ++particles_[static_cast<size_t>(p.m_ParentIndex)].childCount;
            length += glm::length(bone.Position() - bones_[static_cast<size_t>(p.m_ParentIndex)]->Position());
        }
        // A running sum over the whole list, not the length of one bone: steps of 0.2 and 0.3 give
        // 0, 0.2 and 0.5, and a side branch listed later goes on from 0.5.
        p.m_BoneLength = length;
    }
    restCaptured_ = true;
}

void SpringBone::ResetToRestPose() {
    // Every bone, the root too: the step turns the root towards its child, and that turn must not add up over the
    // frames. Animation, which runs after this, may pose them again.
    for (size_t i = 0; i < boneRefs_.size(); ++i)
        if (zn::SceneObject* bone = boneRefs_[i].Get())
            bone->SetLocalPositionAndRotation(particles_[i].m_InitLocalPosition, particles_[i].m_InitLocalRotation);
}

void SpringBone::BuildParticles() {
    // Captured only once, because by a later rebuild the bones may be swung and would give a false
    // rest pose.
    if (!restCaptured_) CaptureRestPose();
    ResetToRestPose();
    for (size_t i = 0; i < particles_.size(); ++i) {
        springbone::Particle& p = particles_[i];
        zn::SceneObject* bone = boneRefs_[i].Get();
        if (!bone) continue;
        p.m_Damping = m_Damping;
        p.m_Elasticity = m_Elasticity;
        p.m_Stiffness = m_Stiffness;
        p.m_Inert = m_Inert;
        p.m_Radius = m_Radius;
        // Equal current and previous positions mean that the particle starts without any motion.
        p.m_Position = p.m_PrevPosition = bone->Position();
        p.position = p.m_Position;
        p.rotation = bone->Rotation();
        p.localPosition = bone->LocalPosition();
        p.localRotation = bone->LocalRotation();
        p.localToWorldMatrix = bone->LocalToWorld();
    }
    // Raw pointers are renewed from the references. A lost bone stays as a null entry, so the
    // indices still match the particles.
    bones_.clear();
    for (const auto& ref : boneRefs_) bones_.push_back(ref.Get());
}

void SpringBone::Register() {
    if (registered_) return;
    // Must come before OnEnter, since the updater takes the particle and bone lists at
    // registration.
    BuildParticles();
    if (particles_.empty()) return;
    SpringBoneManager& manager = SpringBoneManager::Get();
    manager.OnEnter(*this);
    // The chain counts as registered only if the manager gave it a slot; otherwise a later
    // Register can try again.
    registered_ = manager.SlotOf(*this) >= 0;
}

void SpringBone::UpdaterWentAway() {
    if (!registered_) return;
    registered_ = false;
    rejoin_ = true;
}

void SpringBone::Unregister() {
    if (!registered_) return;
    registered_ = false;
    if (SpringBoneManager* manager = SpringBoneManager::Instance.Get()) manager->OnExit(*this);
}

void SpringBone::OnEnable() {
    // Starting from the present place keeps a move made while disabled from counting as one huge
    // step.
    lastObjectPosition_ = Owner().Position();
    objectMove_ = zn::Vec3(0);
    farAway_ = false;
    if (m_UseJobs)
        Register();
    else
        BuildParticles();
}

void SpringBone::OnDisable() {
    rejoin_ = false;
    Unregister();
    if (restCaptured_) ResetToRestPose();
}

void SpringBone::OnFrame() {
    if (m_DistantDisable) {
        if (const zn::SceneObject* reference = m_ReferenceObject.Get()) {
            const bool far = glm::distance(reference->Position(), Owner().Position()) > m_DistanceToObject;
            // Acts only when the state changes. On the way back the particles are rebuilt from the
            // rest pose, so old positions do not jerk the chain; a distance equal to the limit
            // still counts as near.
            if (far != farAway_) {
                farAway_ = far;
                if (m_UseJobs && far) Unregister();
                if (m_UseJobs && !far) Register();
                if (!m_UseJobs && !far) BuildParticles();
            }
            if (farAway_) return;
        }
    }
    if (m_UseJobs) {
        // The bones are not put back here: the updater starts each step from the pose animation gave them, or from
        // their initial pose where nothing posed them.
        if (rejoin_ && !farAway_) {
            rejoin_ = false;
            Register();
        }
        return;
    }
    if (restCaptured_) ResetToRestPose();
}

void SpringBone::OnLateFrame() {
    const zn::Vec3 now = Owner().Position();
    // Measured even in job mode or far away, so that the value is one frame's move whenever a step
    // needs it.
    objectMove_ = now - lastObjectPosition_;
    lastObjectPosition_ = now;
    if (m_UseJobs || farAway_) return;
    StepSelf();
}

// The same step as the updater's jobs, on the main thread, with the colliders after the constraints.
void SpringBone::StepSelf() {
    // Bones beyond the limit take no part in the step.
    const size_t n = std::min<size_t>(particles_.size(), SpringBoneManager::SINGLE_HEAD_PARTICLE_SIZE);
    if (n == 0) return;
    springbone::Head h = MakeHead();
    springbone::ApplyRootForce(h);
    for (size_t j = 0; j < n; ++j) {
        zn::SceneObject* bone = boneRefs_[j].Get();
        // One lost bone gives up the whole step before any particle is moved. The write-back loop
        // below relies on this and uses its bones untested.
        if (!bone) return;
        springbone::Particle& p = particles_[j];
        p.localToWorldMatrix = bone->LocalToWorld();
        // The fourth column of the matrix holds the world position.
        p.position = zn::Vec3(p.localToWorldMatrix[3]);
        p.rotation = bone->Rotation();
        p.localPosition = bone->LocalPosition();
        p.localRotation = bone->LocalRotation();
    }
    for (size_t j = 0; j < n; ++j) springbone::Integrate(h, particles_[j]);
    const float scale = h.m_ObjectScale;
    // Starts at 1 because the root has no parent. A parent's index is always below its child's, so
    // the parent has already been constrained and pushed clear of colliders when the child is
    // measured against it.
    for (size_t j = 1; j < n; ++j) {
        springbone::Particle& p = particles_[j];
        const springbone::Particle& p0 = particles_[static_cast<size_t>(p.m_ParentIndex)];
        springbone::Constrain(h, p, p0);
        // Last, so that hair never passes through a head; near a collider the length gives a little instead.
        for (const auto& ref : m_Colliders)
            if (const SpringBoneCollider* collider = ref.Get(); collider && collider->IsActiveAndEnabled())
                collider->Collide(p.m_Position, p.m_Radius * scale);
    }
    // A pass of its own, so that parents are turned towards positions that no longer change in
    // this step.
    for (size_t j = 1; j < n; ++j)
        springbone::TurnParent(particles_[j], particles_[static_cast<size_t>(particles_[j].m_ParentIndex)]);
    // Parents are written first: moving a parent afterwards would carry its children away from the
    // world poses already set. The last particle has no child in this step to turn it, so it gets
    // only a position.
    for (size_t j = 0; j < n; ++j) {
        zn::SceneObject* bone = boneRefs_[j].Get();
        const springbone::Particle& p = particles_[j];
        if (j + 1 < n)
            bone->SetPositionAndRotation(p.position, p.rotation);
        else
            bone->SetPosition(p.position);
    }
}

void SpringBoneCollider::Collide(zn::Vec3& position, float particleRadius) const {
    const zn::SceneObject& o = Owner();
    const float scale = std::abs(o.LossyScale().x);
    const float radius = m_Radius * scale;
    // Half the length of the core segment, before scaling. Height 2 and radius 0.5 give 0.5, so
    // the round ends reach 1 from the centre; a height of at most twice the radius leaves a
    // sphere.
    const float h = m_Height * 0.5f - m_Radius;
    const zn::Vec3 c = o.TransformPoint(m_Center);
    // The segment at the capsule's core; a point for a sphere.
    zn::Vec3 a = c, b = c;
    if (h > 0) {
        zn::Vec3 axis{0};
        axis[static_cast<int>(m_Direction)] = h;
        a = o.TransformPoint(m_Center - axis);
        b = o.TransformPoint(m_Center + axis);
    }
    const zn::Vec3 ab = b - a;
    const float abLen2 = glm::dot(ab, ab);
    // How far along the segment the nearest point lies, clamped to its ends; the zero-length test
    // avoids a division by zero for a sphere.
    const float t = abLen2 > 0 ? std::clamp(glm::dot(position - a, ab) / abLen2, 0.f, 1.f) : 0.f;
    const zn::Vec3 nearest = a + ab * t;
    const zn::Vec3 d = position - nearest;
    const float len = glm::length(d);
    if (m_Bound == SpringColliderBound::Outside) {
        const float r = radius + particleRadius;
        // With radius 0.5 and particle 0.1, a particle 0.3 away is scaled by 2 out to 0.6. One
        // exactly on the core has no direction to go and stays.
        if (len < r && len > 0) position = nearest + d * (r / len);
    } else {
        // A particle larger than the shape gives 0 here and is drawn onto the core itself.
        const float r = std::max(0.f, radius - particleRadius);
        if (len > r && len > 0) position = nearest + d * (r / len);
    }
}
