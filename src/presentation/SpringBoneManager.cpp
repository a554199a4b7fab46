#include "presentation/SpringBoneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "presentation/SpringBone.h"

namespace {

constexpr int kChainSize = SpringBoneManager::SINGLE_HEAD_PARTICLE_SIZE;

}  // namespace

SpringBoneManager& SpringBoneManager::Get() {
    if (SpringBoneManager* m = Instance.Get()) return *m;
    zn::SceneObject& holder = zn::SceneObject::Create("SpringBoneManager");
    holder.KeepOnLoad();
    return holder.AddComponent<SpringBoneManager>();
}

void SpringBoneManager::OnCreate() {
    if (Instance) {
        idle_ = true;
        return;
    }
    Instance = this;
    Init();
}

void SpringBoneManager::Init() {
    m_springBoneList.clear();
    m_springBoneList.reserve(MAX_HEAD_LENGTH);
    heads.assign(MAX_HEAD_LENGTH, Head{});
    particles.assign(static_cast<size_t>(MAX_HEAD_LENGTH) * kChainSize, Particle{});
    m_headTransformArr = zn::TransformAccessArray(MAX_HEAD_LENGTH, 64);
    m_particleTransformArr = zn::TransformAccessArray(static_cast<size_t>(MAX_HEAD_LENGTH) * kChainSize, 64);

    // Each job runs whole chains: the bones of one chain are parents and children of each other, so one thread
    // takes all of them, in order. The chains' forces are cheap and go in larger pieces.
    m_lastJobHandle.AddStage([this](size_t begin, size_t end) { RootPosApplyJob(begin, end); }, 64);
    m_lastJobHandle.AddStage([this](size_t begin, size_t end) { PrepareParticleJob(begin, end); }, kChainSize);
    m_lastJobHandle.AddStage([this](size_t begin, size_t end) { UpdateParticle1Job(begin, end); }, kChainSize);
    m_lastJobHandle.AddStage([this](size_t begin, size_t end) { UpdateParticle2Job(begin, end); }, kChainSize);
    m_lastJobHandle.AddStage([this](size_t begin, size_t end) { UpdateParticle3Job(begin, end); }, kChainSize);
    m_lastJobHandle.AddStage([this](size_t begin, size_t end) { ApplyParticleToTransformJob(begin, end); }, kChainSize);
    zn::TransformJobs::Add(*this);
    created_ = true;
}

// The chains' forces for this step, over chain slots.
void SpringBoneManager::RootPosApplyJob(size_t begin, size_t end) {
    for (size_t c = begin; c < end; ++c) springbone::ApplyRootForce(heads[c]);
}

// Captures each bone's transform into its particle.
void SpringBoneManager::PrepareParticleJob(size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
        const Head& h = heads[i / kChainSize];
        if (static_cast<int>(i % kChainSize) >= h.particleLength) continue;
        zn::SceneObject* bone = m_particleTransformArr.Resolved(i);
        if (!bone) continue;
        Particle& p = particles[i];
        // Below the root, the bone goes back to its rest pose first: the chain's own frame leaves that here.
        if (i % kChainSize > 0) bone->SetLocalPositionAndRotation(p.m_InitLocalPosition, p.m_InitLocalRotation);
        p.localToWorldMatrix = bone->LocalToWorld();
        p.position = zn::Vec3(p.localToWorldMatrix[3]);
        p.localPosition = bone->LocalPosition();
        p.localRotation = bone->LocalRotation();
        // A bone's parent object is the bone before it in the chain, captured just now on this thread.
        const bool parentCaptured =
            i % kChainSize > 0 && p.m_ParentIndex >= 0 &&
            m_particleTransformArr.Resolved(static_cast<size_t>(h.particleIndex + p.m_ParentIndex));
        p.rotation = parentCaptured
                         ? glm::normalize(particles[static_cast<size_t>(h.particleIndex + p.m_ParentIndex)].rotation *
                                          p.localRotation)
                         : bone->Rotation();
    }
}

// Integration.
void SpringBoneManager::UpdateParticle1Job(size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
        const Head& h = heads[i / kChainSize];
        if (static_cast<int>(i % kChainSize) >= h.particleLength) continue;
        springbone::Integrate(h, particles[i]);
    }
}

// Elasticity, stiffness and length constraints.
void SpringBoneManager::UpdateParticle2Job(size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
        const Head& h = heads[i / kChainSize];
        const int j = static_cast<int>(i % kChainSize);
        if (j == 0 || j >= h.particleLength) continue;
        Particle& p = particles[i];
        springbone::Constrain(h, p, particles[static_cast<size_t>(h.particleIndex + p.m_ParentIndex)]);
    }
}

// Turns each parent towards its child.
void SpringBoneManager::UpdateParticle3Job(size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
        const Head& h = heads[i / kChainSize];
        const int j = static_cast<int>(i % kChainSize);
        if (j == 0 || j >= h.particleLength) continue;
        Particle& p = particles[i];
        springbone::TurnParent(p, particles[static_cast<size_t>(h.particleIndex + p.m_ParentIndex)]);
    }
}

// Writes the results back to the bones.
void SpringBoneManager::ApplyParticleToTransformJob(size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
        const Head& h = heads[i / kChainSize];
        const int j = static_cast<int>(i % kChainSize);
        if (j >= h.particleLength) continue;
        zn::SceneObject* bone = m_particleTransformArr.Resolved(i);
        if (!bone) continue;
        WriteBack(h, j, *bone);
    }
}

// The bone's world pose from its particle. The root keeps its position and only turns; the last bone keeps its
// rotation, having no child to point at. Below the root the parent is the bone before, already written: its new
// pose is known here, so the bone's local pose follows without asking the scene for the parent's.
void SpringBoneManager::WriteBack(const Head& h, int j, zn::SceneObject& bone) {
    const Particle& p = particles[static_cast<size_t>(h.particleIndex + j)];
    const bool turns = j < h.particleLength - 1;
    const zn::SceneObject* parentBone =
        p.m_ParentIndex >= 0 ? m_particleTransformArr.Resolved(static_cast<size_t>(h.particleIndex + p.m_ParentIndex))
                             : nullptr;
    if (!parentBone || parentBone != bone.Parent()) {
        if (j == 0) {
            if (turns) bone.SetRotation(p.rotation);
        } else if (turns) {
            bone.SetPositionAndRotation(p.position, p.rotation);
        } else {
            bone.SetPosition(p.position);
        }
        return;
    }
    const Particle& p0 = particles[static_cast<size_t>(h.particleIndex + p.m_ParentIndex)];
    const zn::Mat4& m = p0.localToWorldMatrix;
    const zn::Vec3 scale{glm::length(zn::Vec3(m[0])), glm::length(zn::Vec3(m[1])), glm::length(zn::Vec3(m[2]))};
    const zn::Quat toParent = glm::conjugate(p0.rotation);
    zn::Vec3 local = toParent * (p.position - p0.position);
    for (int a = 0; a < 3; ++a) local[a] = scale[a] > 0 ? local[a] / scale[a] : 0;
    if (turns)
        bone.SetLocalPositionAndRotation(local, toParent * p.rotation);
    else
        bone.SetLocalPosition(local);
}

int SpringBoneManager::SlotOf(const SpringBone& chain) const {
    for (size_t i = 0; i < m_springBoneList.size(); ++i)
        if (m_springBoneList[i].Get() == &chain) return static_cast<int>(i);
    return -1;
}

void SpringBoneManager::OnEnter(SpringBone& chain) {
    if (idle_ || !created_) return;
    if (Count() > MAX_HEAD_LENGTH - 1) {
        zn::Log::Warn("bone list out of range");
        return;
    }
    if (SlotOf(chain) >= 0) {
        zn::Log::Error("target already existed");
        return;
    }
    CompleteTransformJobs();

    const int k = Count();
    m_springBoneList.emplace_back(&chain);
    const auto& list = chain.ParticleList();
    const auto& bones = chain.BoneList();
    const int n = std::min<int>(kChainSize, static_cast<int>(list.size()));
    Head h = chain.MakeHead();
    h.particleIndex = k * kChainSize;
    h.particleLength = n;
    h.m_RootForce = zn::Vec3(0);
    heads[static_cast<size_t>(k)] = h;
    m_headTransformArr.Add(chain.RootBone());
    for (int j = 0; j < n; ++j) particles[static_cast<size_t>(k * kChainSize + j)] = list[static_cast<size_t>(j)];
    for (int j = 0; j < n; ++j) m_particleTransformArr.Add(j < static_cast<int>(bones.size()) ? bones[j] : nullptr);
    for (int j = n; j < kChainSize; ++j) m_particleTransformArr.Add(nullptr);
}

void SpringBoneManager::OnExit(SpringBone& chain) {
    if (idle_ || !created_) return;
    const int s = SlotOf(chain);
    if (s < 0) {
        zn::Log::Warn("target dose not existed");
        return;
    }
    CompleteTransformJobs();

    const int last = Count() - 1;
    m_springBoneList[static_cast<size_t>(s)] = m_springBoneList[static_cast<size_t>(last)];
    m_springBoneList.pop_back();
    heads[static_cast<size_t>(s)] = heads[static_cast<size_t>(last)];
    heads[static_cast<size_t>(s)].particleIndex = s * kChainSize;
    m_headTransformArr.RemoveAtSwapBack(static_cast<size_t>(s));
    const int moved = heads[static_cast<size_t>(last)].particleLength;
    for (int j = 0; j < moved; ++j)
        particles[static_cast<size_t>(s * kChainSize + j)] = particles[static_cast<size_t>(last * kChainSize + j)];
    // Swapping the last entry in from the top of the slot down brings the last chain's 20 entries over in order.
    for (int x = s * kChainSize + kChainSize - 1; x >= s * kChainSize; --x)
        m_particleTransformArr.RemoveAtSwapBack(static_cast<size_t>(x));
}

void SpringBoneManager::PrepareBones() {
    m_headTransformArr.Resolve();
    m_particleTransformArr.Resolve();
    // The jobs recompute the bones' world matrices, each chain on its own thread; everything above the chains
    // must be up to date before, so that no two threads bring the same ancestor up to date.
    for (size_t i = 0; i < m_headTransformArr.Length(); ++i)
        if (const zn::SceneObject* root = m_headTransformArr.Resolved(i))
            if (const zn::SceneObject* above = root->Parent()) above->LocalToWorld();
}

void SpringBoneManager::StartTransformJobs() {
    if (idle_ || !created_ || !IsActiveAndEnabled()) return;
    // A step still running keeps this frame's bones at its results.
    if (!m_lastJobHandle.IsDone()) return;
    CompleteTransformJobs();
    const size_t chains = m_springBoneList.size();
    if (chains == 0) return;
    PrepareBones();
    const size_t slots = chains * kChainSize;
    const size_t counts[] = {chains, slots, slots, slots, slots, slots};
    m_lastJobHandle.Start(counts, std::size(counts));
}

void SpringBoneManager::CompleteTransformJobs() {
    try {
        m_lastJobHandle.Wait();
    } catch (const std::exception& e) {
        zn::Log::Error("spring bones: {}", e.what());
    }
}

void SpringBoneManager::DrawSelected(std::vector<GizmoLine>& lines, std::vector<GizmoSphere>& spheres) const {
    if (idle_ || !created_ || !IsActiveAndEnabled()) return;
    for (int c = 0; c < Count(); ++c) {
        const Head& h = heads[static_cast<size_t>(c)];
        for (int j = 0; j < h.particleLength; ++j) {
            const Particle& p = particles[static_cast<size_t>(h.particleIndex + j)];
            if (p.m_ParentIndex >= 0)
                lines.push_back(
                    {p.m_Position, particles[static_cast<size_t>(h.particleIndex + p.m_ParentIndex)].m_Position});
            if (p.m_Radius > 0) spheres.push_back({p.m_Position, p.m_Radius * h.m_ObjectScale});
        }
    }
}

void SpringBoneManager::OnDestroy() {
    if (idle_ || !created_) return;
    CompleteTransformJobs();
    zn::TransformJobs::Remove(*this);
    if (m_particleTransformArr.IsCreated()) m_particleTransformArr.Dispose();
    if (m_headTransformArr.IsCreated()) m_headTransformArr.Dispose();
    heads = {};
    particles = {};
    m_springBoneList.clear();
    created_ = false;
    if (Instance.Get() == this) Instance = nullptr;
}
