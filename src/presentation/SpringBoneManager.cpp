#include "presentation/SpringBoneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "presentation/SpringBone.h"

namespace {

constexpr int kChainSize = SpringBoneManager::SINGLE_HEAD_PARTICLE_SIZE;
// The jobs that read the bones end before the first stage that works on the particles alone.
constexpr size_t kFirstParticleStage = 2;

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
    bonesInUse_.reserve(static_cast<size_t>(MAX_HEAD_LENGTH) * kChainSize);
    zn::TransformJobs::Add(*this);
    created_ = true;
}

// The chains' forces for this step, over chain slots.
void SpringBoneManager::RootPosApplyJob(size_t begin, size_t end) {
    for (size_t c = begin; c < end; ++c) springbone::ApplyRootForce(heads[c]);
}

// Captures each bone's transform into its particle; nothing else of the particle changes.
void SpringBoneManager::PrepareParticleJob(size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
        const Head& h = heads[i / kChainSize];
        if (static_cast<int>(i % kChainSize) >= h.particleLength) continue;
        const zn::SceneObject* bone = m_particleTransformArr.Resolved(i);
        if (!bone) continue;
        Particle& p = particles[i];
        p.localToWorldMatrix = bone->LocalToWorld();
        p.position = zn::Vec3(p.localToWorldMatrix[3]);
        p.localPosition = bone->LocalPosition();
        p.localRotation = bone->LocalRotation();
        // When the parent particle's bone is the bone's own parent, captured just now on this thread, the world
        // rotation follows from it without walking up the hierarchy.
        const zn::SceneObject* parentBone =
            i % kChainSize > 0 && p.m_ParentIndex >= 0
                ? m_particleTransformArr.Resolved(static_cast<size_t>(h.particleIndex + p.m_ParentIndex))
                : nullptr;
        p.rotation = parentBone && parentBone == bone->Parent()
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

bool SpringBoneManager::InUse(const zn::SceneObject* object) const {
    const auto it = bonesInUse_.find(object);
    // An entry whose object is gone may share its address with a new one.
    return it != bonesInUse_.end() && m_particleTransformArr.Get(it->second) == object;
}

const char* SpringBoneManager::Overlap(const SpringBone& chain) const {
    const auto& bones = chain.BoneList();
    const size_t n = std::min<size_t>(kChainSize, bones.size());
    for (size_t j = 0; j < n; ++j)
        if (InUse(bones[j])) return "shares bones with";
    const zn::SceneObject* root = chain.RootBone();
    if (!root) return nullptr;
    for (const zn::SceneObject* o = root->Parent(); o; o = o->Parent())
        if (InUse(o)) return "sits below a bone of";
    // Depth first through everything below the root.
    std::vector<const zn::SceneObject*> open(root->Children().begin(), root->Children().end());
    while (!open.empty()) {
        const zn::SceneObject* o = open.back();
        open.pop_back();
        if (InUse(o)) return "holds below its bones";
        open.insert(open.end(), o->Children().begin(), o->Children().end());
    }
    return nullptr;
}

void SpringBoneManager::ForgetBones(int slot) {
    const size_t first = static_cast<size_t>(slot * kChainSize);
    std::erase_if(bonesInUse_, [first](const auto& e) { return e.second >= first && e.second < first + kChainSize; });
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
    // Two chains on the same transforms would have two job threads moving them at once.
    if (const char* overlap = Overlap(chain)) {
        zn::Log::Warn("spring bones: the chain on {} {} a chain already swinging; it stays still", chain.Owner().Path(),
                      overlap);
        return;
    }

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
    for (int j = 0; j < n; ++j) {
        zn::SceneObject* bone = j < static_cast<int>(bones.size()) ? bones[static_cast<size_t>(j)] : nullptr;
        m_particleTransformArr.Add(bone);
        if (bone) bonesInUse_[bone] = static_cast<size_t>(k * kChainSize + j);
    }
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
    ForgetBones(s);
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
    // The moved chain's bones are found at their new entries.
    if (s != last)
        for (auto& [bone, entry] : bonesInUse_)
            if (entry >= static_cast<size_t>(last * kChainSize) && entry < static_cast<size_t>((last + 1) * kChainSize))
                entry = entry - static_cast<size_t>(last * kChainSize) + static_cast<size_t>(s * kChainSize);
}

void SpringBoneManager::PrepareBones() {
    m_headTransformArr.Resolve();
    m_particleTransformArr.Resolve();
    resolvedAfterDestroyed_ = zn::TransformJobs::DestroyedObjects();
    // The jobs read the bones while the frame draws them, so reading must change nothing: the bones' world
    // matrices, and everything above them, are brought up to date here first.
    const size_t entries = m_springBoneList.size() * kChainSize;
    for (size_t i = 0; i < entries; ++i)
        if (const zn::SceneObject* bone = m_particleTransformArr.Resolved(i)) bone->LocalToWorld();
}

void SpringBoneManager::ResolveAgainIfObjectsWent() {
    // Objects destroyed since the bones were looked up go before the write-back; the reading was over when they
    // went (destroying waits for it).
    if (zn::TransformJobs::DestroyedObjects() == resolvedAfterDestroyed_) return;
    m_headTransformArr.Resolve();
    m_particleTransformArr.Resolve();
    resolvedAfterDestroyed_ = zn::TransformJobs::DestroyedObjects();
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
    if (m_lastJobHandle.Start(counts, std::size(counts))) ++steps_;
}

void SpringBoneManager::LetTransformJobsWrite() {
    if (idle_ || !created_ || m_lastJobHandle.IsDone()) return;
    ResolveAgainIfObjectsWent();
    m_lastJobHandle.OpenGate();
}

void SpringBoneManager::PauseTransformJobs() {
    if (idle_ || !created_) return;
    try {
        m_lastJobHandle.WaitBefore(kFirstParticleStage);
        if (!m_lastJobHandle.HoldAtGate()) m_lastJobHandle.Wait();
    } catch (const std::exception& e) {
        zn::Log::Error("spring bones: {}", e.what());
    }
}

void SpringBoneManager::CompleteTransformJobs() {
    try {
        if (!m_lastJobHandle.IsDone()) {
            m_lastJobHandle.WaitBefore(kFirstParticleStage);
            if (created_) ResolveAgainIfObjectsWent();
        }
        m_lastJobHandle.Wait();
    } catch (const std::exception& e) {
        zn::Log::Error("spring bones: {}", e.what());
    }
}

void SpringBoneManager::DrawSelected(std::vector<GizmoLine>& lines, std::vector<GizmoSphere>& spheres) {
    if (idle_ || !created_ || !IsActiveAndEnabled()) return;
    // The particles are the jobs' until the step is over.
    CompleteTransformJobs();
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
    // The chains still here join the next updater.
    for (const auto& ref : m_springBoneList)
        if (SpringBone* chain = ref.Get()) chain->UpdaterWentAway();
    m_springBoneList.clear();
    bonesInUse_.clear();
    created_ = false;
    if (Instance.Get() == this) Instance = nullptr;
}
