#include "presentation/SpringBoneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "presentation/SpringBone.h"

namespace {

constexpr int kChainSize = SpringBoneManager::SINGLE_HEAD_PARTICLE_SIZE;
zn::Vec3 ColumnLengths(const zn::Mat4& m) {
    return {glm::length(zn::Vec3(m[0])), glm::length(zn::Vec3(m[1])), glm::length(zn::Vec3(m[2]))};
}

zn::Vec3 DivideBy(zn::Vec3 v, zn::Vec3 scale) {
    for (int a = 0; a < 3; ++a) v[a] = scale[a] != 0 ? v[a] / scale[a] : 0;
    return v;
}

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
    shown_.assign(particles.size(), Shown{});
    captured_.assign(particles.size(), Captured{});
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

// Captures each bone's pose, as it stood once animation had posed it, into its particle; nothing else of the
// particle changes. A bone below its parent particle's bone takes its world pose from that one, captured just
// before on this thread; the others from their parent's world pose, taken on the main thread.
void SpringBoneManager::PrepareParticleJob(size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
        const Head& h = heads[i / kChainSize];
        if (static_cast<int>(i % kChainSize) >= h.particleLength) continue;
        const Captured& k = captured_[i];
        if (k.source == Captured::None) continue;
        Particle& p = particles[i];
        const Particle* p0 =
            k.source == Captured::ParentParticle
                ? &particles[static_cast<size_t>(h.particleIndex) + static_cast<size_t>(p.m_ParentIndex)]
                : nullptr;
        p.localToWorldMatrix =
            (p0 ? p0->localToWorldMatrix : k.parentWorld) * zn::Compose(k.localPosition, k.localRotation, k.localScale);
        p.position = zn::Vec3(p.localToWorldMatrix[3]);
        p.localPosition = k.localPosition;
        p.localRotation = k.localRotation;
        p.rotation = glm::normalize((p0 ? p0->rotation : k.parentRotation) * k.localRotation);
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
        springbone::Constrain(h, p,
                              particles[static_cast<size_t>(h.particleIndex) + static_cast<size_t>(p.m_ParentIndex)]);
    }
}

// Turns each parent towards its child.
void SpringBoneManager::UpdateParticle3Job(size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
        const Head& h = heads[i / kChainSize];
        const int j = static_cast<int>(i % kChainSize);
        if (j == 0 || j >= h.particleLength) continue;
        Particle& p = particles[i];
        springbone::TurnParent(p,
                               particles[static_cast<size_t>(h.particleIndex) + static_cast<size_t>(p.m_ParentIndex)]);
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
        const Particle& p = particles[i];
        shown_[i] = {p.position, p.rotation, bone->LocalPosition(), bone->LocalRotation()};
    }
}

// The bone's world pose from its particle. The root keeps its position and only turns; the last bone keeps its
// rotation, having no child to point at. Below the root the parent is the bone before, already written: its new
// pose is known here, so the bone's local pose follows without asking the scene for the parent's.
void SpringBoneManager::WriteBack(const Head& h, int j, zn::SceneObject& bone) {
    const Particle& p = particles[static_cast<size_t>(h.particleIndex) + static_cast<size_t>(j)];
    const bool turns = j < h.particleLength - 1;
    const zn::SceneObject* parentBone = p.m_ParentIndex >= 0
                                            ? m_particleTransformArr.Resolved(static_cast<size_t>(h.particleIndex) +
                                                                              static_cast<size_t>(p.m_ParentIndex))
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
    const Particle& p0 = particles[static_cast<size_t>(h.particleIndex) + static_cast<size_t>(p.m_ParentIndex)];
    const zn::Quat toParent = glm::conjugate(p0.rotation);
    const zn::Vec3 local = DivideBy(toParent * (p.position - p0.position), ColumnLengths(p0.localToWorldMatrix));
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
    const size_t first = static_cast<size_t>(slot) * kChainSize;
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
    for (int j = 0; j < n; ++j) {
        const Particle& p = list[static_cast<size_t>(j)];
        const size_t i = static_cast<size_t>(k) * kChainSize + static_cast<size_t>(j);
        particles[i] = p;
        // The bones stand in their initial pose, as the chain put them there.
        shown_[i] = {p.position, p.rotation, p.m_InitLocalPosition, p.m_InitLocalRotation};
        captured_[i].localPosition = p.m_InitLocalPosition;
        captured_[i].localRotation = p.m_InitLocalRotation;
    }
    for (int j = 0; j < n; ++j) {
        zn::SceneObject* bone = j < static_cast<int>(bones.size()) ? bones[static_cast<size_t>(j)] : nullptr;
        m_particleTransformArr.Add(bone);
        if (bone) bonesInUse_[bone] = static_cast<size_t>(k) * kChainSize + static_cast<size_t>(j);
    }
    for (int j = n; j < kChainSize; ++j) m_particleTransformArr.Add(nullptr);
    arraysChanged_ = true;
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
    for (int j = 0; j < moved; ++j) {
        const size_t to = static_cast<size_t>(s) * kChainSize + static_cast<size_t>(j);
        const size_t from = static_cast<size_t>(last) * kChainSize + static_cast<size_t>(j);
        particles[to] = particles[from];
        shown_[to] = shown_[from];
        captured_[to] = captured_[from];
    }
    // Swapping the last entry in from the top of the slot down brings the last chain's 20 entries over in order.
    for (int x = s * kChainSize + kChainSize - 1; x >= s * kChainSize; --x)
        m_particleTransformArr.RemoveAtSwapBack(static_cast<size_t>(x));
    arraysChanged_ = true;
    // The moved chain's bones are found at their new entries.
    if (s != last)
        for (auto& [bone, entry] : bonesInUse_)
            if (entry >= static_cast<size_t>(last) * kChainSize && entry < (static_cast<size_t>(last) + 1) * kChainSize)
                entry = entry - static_cast<size_t>(last) * kChainSize + static_cast<size_t>(s) * kChainSize;
}

void SpringBoneManager::PrepareBones() {
    // The handles are looked up again only when chains came or went, or objects were destroyed, since the last time.
    if (arraysChanged_ || zn::TransformJobs::DestroyedObjects() != resolvedAfterDestroyed_) {
        m_headTransformArr.Resolve();
        m_particleTransformArr.Resolve();
        resolvedAfterDestroyed_ = zn::TransformJobs::DestroyedObjects();
        arraysChanged_ = false;
    }
}

void SpringBoneManager::PoseChains(bool capture) {
    for (size_t c = 0; c < m_springBoneList.size(); ++c) {
        if (heads[c].particleLength <= 0) continue;
        if (capture) CaptureChain(c, IsRegular(c));
        ShowChain(c);
    }
}

// Every bone there and right below its parent particle's bone.
bool SpringBoneManager::IsRegular(size_t chain) const {
    const Head& h = heads[chain];
    const size_t first = chain * kChainSize;
    if (!m_particleTransformArr.Resolved(first)) return false;
    for (int j = 1; j < h.particleLength; ++j) {
        const zn::SceneObject* bone = m_particleTransformArr.Resolved(first + static_cast<size_t>(j));
        const int parent = particles[first + static_cast<size_t>(j)].m_ParentIndex;
        if (!bone || parent < 0 ||
            bone->Parent() != m_particleTransformArr.Resolved(first + static_cast<size_t>(parent)))
            return false;
    }
    return true;
}

void SpringBoneManager::RestPose(size_t i, int j, bool turns, const zn::SceneObject& bone, Captured& k) const {
    const zn::Vec3 position = bone.LocalPosition();
    const zn::Quat rotation = bone.LocalRotation();
    const Shown& s = shown_[i];
    // A bone moved to another parent keeps the pose it stands in: the earlier ones are relative to the parent it had.
    const int parent = particles[i].m_ParentIndex;
    const bool linked =
        j == 0 || (parent >= 0 && bone.Parent() == m_particleTransformArr.Resolved(i - static_cast<size_t>(j) +
                                                                                   static_cast<size_t>(parent)));
    // A channel that still holds what the step wrote was posed by nobody since: it keeps the pose the step before
    // started from, which is the initial one until something poses it. The root's position and the last bone's
    // rotation are never written.
    if (j == 0 || !linked || position != s.localPosition) k.localPosition = position;
    if (!turns || !linked || rotation != s.localRotation) k.localRotation = rotation;
}

void SpringBoneManager::CaptureChain(size_t chain, bool regular) {
    const Head& h = heads[chain];
    const size_t first = chain * kChainSize;
    if (regular) {
        // Only the root's parent is asked for its world pose; the capture job works out the bones' own.
        const zn::SceneObject* root = m_particleTransformArr.Resolved(first);
        const zn::SceneObject* above = root->Parent();
        Captured& k0 = captured_[first];
        k0.parentWorld = above ? above->LocalToWorld() : zn::Mat4(1);
        k0.parentRotation = above ? above->Rotation() : zn::Quat(1, 0, 0, 0);
        for (int j = 0; j < h.particleLength; ++j) {
            const size_t i = first + static_cast<size_t>(j);
            const zn::SceneObject& bone = *m_particleTransformArr.Resolved(i);
            Captured& k = captured_[i];
            RestPose(i, j, j < h.particleLength - 1, bone, k);
            k.localScale = bone.LocalScale();
            k.source = j == 0 ? Captured::ParentGiven : Captured::ParentParticle;
        }
        return;
    }
    // Some bone is missing or has another object between it and its parent bone: the bones are put in the pose
    // the step starts from, and each one's parent is asked for its world pose.
    for (int j = 0; j < h.particleLength; ++j) {
        const size_t i = first + static_cast<size_t>(j);
        Captured& k = captured_[i];
        zn::SceneObject* bone = m_particleTransformArr.Resolved(i);
        if (!bone) {
            k.source = Captured::None;
            continue;
        }
        RestPose(i, j, j < h.particleLength - 1, *bone, k);
        if (k.localPosition != bone->LocalPosition() || k.localRotation != bone->LocalRotation())
            bone->SetLocalPositionAndRotation(k.localPosition, k.localRotation);
        k.localPosition = bone->LocalPosition();
        k.localRotation = bone->LocalRotation();
        k.localScale = bone->LocalScale();
        k.source = Captured::ParentGiven;
    }
    for (int j = 0; j < h.particleLength; ++j) {
        const size_t i = first + static_cast<size_t>(j);
        Captured& k = captured_[i];
        if (k.source == Captured::None) continue;
        const zn::SceneObject* above = m_particleTransformArr.Resolved(i)->Parent();
        k.parentWorld = above ? above->LocalToWorld() : zn::Mat4(1);
        k.parentRotation = above ? above->Rotation() : zn::Quat(1, 0, 0, 0);
    }
}

// Puts the last results back on the chain's bones, as the write-back does: the root turns, every other bone takes
// its simulated place, and every bone but the last its rotation. Below the root the parent bone was set just
// before, so its world pose is known here and the bone's local pose follows without asking the scene.
void SpringBoneManager::ShowChain(size_t chain) {
    const Head& h = heads[chain];
    const size_t first = chain * kChainSize;
    zn::Vec3 worldPosition[kChainSize], worldScale[kChainSize];
    zn::Quat worldRotation[kChainSize];
    bool known[kChainSize] = {};
    for (int j = 0; j < h.particleLength; ++j) {
        const size_t i = first + static_cast<size_t>(j);
        zn::SceneObject* bone = m_particleTransformArr.Resolved(i);
        if (!bone) continue;
        Shown& s = shown_[i];
        const bool turns = j < h.particleLength - 1;
        const int parent = j > 0 ? particles[i].m_ParentIndex : -1;
        const zn::SceneObject* parentBone =
            parent >= 0 ? m_particleTransformArr.Resolved(first + static_cast<size_t>(parent)) : nullptr;
        const auto at = static_cast<size_t>(j);
        if (j == 0) {
            if (turns) {
                const zn::SceneObject* above = bone->Parent();
                const zn::Quat rotation =
                    glm::normalize(above ? glm::inverse(above->Rotation()) * s.rotation : s.rotation);
                if (rotation != bone->LocalRotation()) bone->SetLocalRotation(rotation);
            }
            const zn::Mat4& m = bone->LocalToWorld();
            worldPosition[at] = zn::Vec3(m[3]);
            worldRotation[at] = turns ? s.rotation : bone->Rotation();
            worldScale[at] = ColumnLengths(m);
        } else if (parentBone && parentBone == bone->Parent() && known[static_cast<size_t>(parent)]) {
            const auto up = static_cast<size_t>(parent);
            const zn::Quat toParent = glm::conjugate(worldRotation[up]);
            const zn::Vec3 local = DivideBy(toParent * (s.position - worldPosition[up]), worldScale[up]);
            // A bone that stands there already is left alone: its watchers need not hear of it.
            if (turns) {
                const zn::Quat rotation = glm::normalize(toParent * s.rotation);
                if (local != bone->LocalPosition() || rotation != bone->LocalRotation())
                    bone->SetLocalPositionAndRotation(local, rotation);
            } else if (local != bone->LocalPosition()) {
                bone->SetLocalPosition(local);
            }
            worldPosition[at] = s.position;
            worldRotation[at] = turns ? s.rotation : glm::normalize(worldRotation[up] * bone->LocalRotation());
            worldScale[at] = worldScale[up] * bone->LocalScale();
        } else {
            if (turns)
                bone->SetPositionAndRotation(s.position, s.rotation);
            else
                bone->SetPosition(s.position);
            worldPosition[at] = s.position;
            worldRotation[at] = bone->Rotation();
            worldScale[at] = ColumnLengths(bone->LocalToWorld());
        }
        known[at] = true;
        s.localPosition = bone->LocalPosition();
        s.localRotation = bone->LocalRotation();
    }
}

void SpringBoneManager::ResolveAgainIfObjectsWent() {
    // Objects destroyed since the bones were looked up go before the write-back, which destroying keeps from
    // beginning.
    if (zn::TransformJobs::DestroyedObjects() == resolvedAfterDestroyed_) return;
    m_headTransformArr.Resolve();
    m_particleTransformArr.Resolve();
    resolvedAfterDestroyed_ = zn::TransformJobs::DestroyedObjects();
}

void SpringBoneManager::ReadyToWrite() {
    ResolveAgainIfObjectsWent();
    // Writing a bone may ask for the world pose above its chain, which other chains' jobs may ask for too: it is
    // brought up to date here, so that asking writes nothing.
    for (size_t c = 0; c < m_springBoneList.size(); ++c)
        if (const zn::SceneObject* root = m_headTransformArr.Resolved(c))
            if (const zn::SceneObject* above = root->Parent()) above->LocalToWorld();
}

void SpringBoneManager::StartTransformJobs() {
    if (idle_ || !created_ || !IsActiveAndEnabled()) return;
    if (!m_lastJobHandle.IsDone()) {
        // No step this frame. Its write-back is held at the gate since the frame began, so the results of the step
        // before are what the bones show; animation may have posed some of them again.
        ResolveAgainIfObjectsWent();
        PoseChains(false);
        return;
    }
    CompleteTransformJobs();
    const size_t chains = m_springBoneList.size();
    if (chains == 0) return;
    PrepareBones();
    PoseChains(true);
    const size_t slots = chains * kChainSize;
    const size_t counts[] = {chains, slots, slots, slots, slots, slots};
    if (m_lastJobHandle.Start(counts, std::size(counts))) ++steps_;
}

void SpringBoneManager::LetTransformJobsWrite() {
    if (idle_ || !created_ || m_lastJobHandle.IsDone()) return;
    ReadyToWrite();
    m_lastJobHandle.OpenGate();
}

void SpringBoneManager::PauseTransformJobs() {
    if (idle_ || !created_) return;
    try {
        if (!m_lastJobHandle.HoldAtGate()) m_lastJobHandle.Wait();
    } catch (const std::exception& e) {
        zn::Log::Error("spring bones: {}", e.what());
    }
}

void SpringBoneManager::CompleteTransformJobs() {
    try {
        // A step kept at the gate may write once the bones are ready for it; one past it is only waited for.
        if (!m_lastJobHandle.IsDone() && m_lastJobHandle.HoldAtGate() && created_) ReadyToWrite();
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
            const Particle& p = particles[static_cast<size_t>(h.particleIndex) + static_cast<size_t>(j)];
            if (p.m_ParentIndex >= 0)
                lines.push_back({p.m_Position,
                                 particles[static_cast<size_t>(h.particleIndex) + static_cast<size_t>(p.m_ParentIndex)]
                                     .m_Position});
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
