#pragma once
// The one updater of every spring-bone chain in job mode. It keeps the data of up to 700 chains of 20 bones in
// arrays allocated once, and between two frames runs one simulation step of them all as a chain of six parallel
// jobs: the chain forces, the capture of the bones, integration, constraints, turning the parents, and writing
// the bones back. A step starts only when the one before has finished; otherwise that frame gets none and the
// bones keep their last results. The frame never waits for a step: once animation has posed the characters, the
// late step takes the pose each step starts from, and puts the last results back on the bones so that the frame
// draws the swing; the jobs then work on their own arrays while the frame draws, and write the new results back
// once it is over (see TransformJobs). A bone that nothing poses starts every step from the chain's initial pose,
// so that stiffness pulls towards the styled shape rather than towards the last swing. Chains may not share bones or
// sit below one another's bones: two jobs would move the same transforms.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/GatedJobChain.h"
#include "engine/scene/Component.h"
#include "engine/scene/TransformJobs.h"
#include "presentation/SpringBoneParticles.h"

class SpringBone;

namespace zn {
class SceneObject;
}

class SpringBoneManager : public zn::Component, public zn::TransformJobClient {
public:
    using Head = springbone::Head;
    using Particle = springbone::Particle;

    static constexpr int MAX_HEAD_LENGTH = 700;
    static constexpr int SINGLE_HEAD_PARTICLE_SIZE = 20;
    // The active manager; a second one stays idle.
    static inline zn::Ref<SpringBoneManager> Instance;

    // The registered chains; the position in the list is the chain's slot.
    std::vector<zn::Ref<SpringBone>> m_springBoneList;
    std::vector<Head> heads;                          // 700, one per chain slot
    std::vector<Particle> particles;                  // 14 000, 20 per chain slot
    zn::TransformAccessArray m_headTransformArr;      // each chain's root bone, in slot order
    zn::TransformAccessArray m_particleTransformArr;  // 20 entries per chain: its bones, then empty entries
    // The six jobs; its current run is the most recently scheduled step. The last, which writes the bones, waits
    // behind the gate until the frame is over.
    zn::GatedJobChain m_lastJobHandle{5};

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // The active manager, made on a kept object when there is none yet.
    static SpringBoneManager& Get();

    void Init();
    void OnEnter(SpringBone& chain);
    void OnExit(SpringBone& chain);
    int Count() const { return static_cast<int>(m_springBoneList.size()); }
    // The chain's slot, or -1.
    int SlotOf(const SpringBone& chain) const;
    bool IsIdle() const { return idle_; }
    // Steps scheduled so far.
    uint64_t StepCount() const { return steps_; }

    // The late step: schedules one step of every chain unless the last one is still running.
    void StartTransformJobs() override;
    // The frame is over: the step may write the bones back.
    void LetTransformJobsWrite() override;
    // Keeps the step from writing the bones until it is let write again, or waits for the writing when it has begun.
    // The step reads no bones while it runs: their pose was taken before it started.
    void PauseTransformJobs() override;
    // Waits for the running step; what it threw is logged.
    void CompleteTransformJobs() override;

    // For the editing tool: a line from every particle to its parent and a sphere of its radius.
    struct GizmoLine {
        zn::Vec3 from, to;
    };
    struct GizmoSphere {
        zn::Vec3 center;
        float radius;
    };
    // Waits for the running step first.
    void DrawSelected(std::vector<GizmoLine>& lines, std::vector<GizmoSphere>& spheres);

    void OnCreate() override;
    void OnDestroy() override;

private:
    // What the bone of a particle was last given: the results written back (world position and rotation) and the
    // local pose that left on it.
    struct Shown {
        zn::Vec3 position{0};
        zn::Quat rotation{1, 0, 0, 0};
        zn::Vec3 localPosition{0};
        zn::Quat localRotation{1, 0, 0, 0};
    };
    // The pose a step starts from, taken on the main thread: the bone's local pose, and the world pose of its parent
    // unless its parent is the parent particle's bone, whose captured pose the capture job composes it with. Kept
    // until the next step: a bone that nothing posed since starts that one from the same local pose.
    struct Captured {
        enum Source : int8_t { None, ParentGiven, ParentParticle };
        zn::Mat4 parentWorld{1};
        zn::Quat parentRotation{1, 0, 0, 0};
        zn::Vec3 localPosition{0};
        zn::Quat localRotation{1, 0, 0, 0};
        zn::Vec3 localScale{1};
        Source source = None;
    };

    // The six jobs of a step, each over a range of chain slots (the first) or of particle slots (the others).
    void RootPosApplyJob(size_t begin, size_t end);
    void PrepareParticleJob(size_t begin, size_t end);
    void UpdateParticle1Job(size_t begin, size_t end);
    void UpdateParticle2Job(size_t begin, size_t end);
    void UpdateParticle3Job(size_t begin, size_t end);
    void ApplyParticleToTransformJob(size_t begin, size_t end);
    void PrepareBones();
    // After animation: takes the pose each chain's next step starts from (when one starts this frame), then puts
    // the last results back on the bones.
    void PoseChains(bool capture);
    bool IsRegular(size_t chain) const;
    void CaptureChain(size_t chain, bool regular);
    void ShowChain(size_t chain);
    // The local pose of a bone that the step starts from, in place of the one the step before started from.
    void RestPose(size_t i, int j, bool turns, const zn::SceneObject& bone, Captured& k) const;
    void ResolveAgainIfObjectsWent();
    // Before the write-back begins.
    void ReadyToWrite();
    void WriteBack(const Head& h, int j, zn::SceneObject& bone);
    // Why a chain may not join: its bones are another chain's, or one of them sits above or below another's.
    const char* Overlap(const SpringBone& chain) const;
    bool InUse(const zn::SceneObject* object) const;
    void ForgetBones(int slot);
    // Every registered bone and its entry in the particle transform array.
    std::unordered_map<const zn::SceneObject*, size_t> bonesInUse_;
    std::vector<Shown> shown_;        // one per particle slot
    std::vector<Captured> captured_;  // one per particle slot
    uint64_t resolvedAfterDestroyed_ = 0;
    uint64_t steps_ = 0;
    bool arraysChanged_ = true;
    bool idle_ = false;
    bool created_ = false;
};
