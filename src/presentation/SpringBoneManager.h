#pragma once
// The one updater of every spring-bone chain in job mode. It keeps the data of up to 700 chains of 20 bones in
// arrays allocated once, and between two frames runs one simulation step of them all as a chain of six parallel
// jobs: the chain forces, the capture of the bones, integration, constraints, turning the parents, and writing
// the bones back. A step starts only when the one before has finished; otherwise that frame gets none and the
// bones keep their last results. The frame waits for the jobs before it moves, destroys or draws anything.
#include <vector>

#include "engine/core/Worker.h"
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
    // The six jobs; its current run is the most recently scheduled step.
    zn::JobChain m_lastJobHandle;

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

    // The late step: schedules one step of every chain unless the last one is still running.
    void StartTransformJobs() override;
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
    void DrawSelected(std::vector<GizmoLine>& lines, std::vector<GizmoSphere>& spheres) const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    // The six jobs of a step, each over a range of chain slots (the first) or of particle slots (the others).
    void RootPosApplyJob(size_t begin, size_t end);
    void PrepareParticleJob(size_t begin, size_t end);
    void UpdateParticle1Job(size_t begin, size_t end);
    void UpdateParticle2Job(size_t begin, size_t end);
    void UpdateParticle3Job(size_t begin, size_t end);
    void ApplyParticleToTransformJob(size_t begin, size_t end);
    void PrepareBones();
    void WriteBack(const Head& h, int j, zn::SceneObject& bone);
    bool idle_ = false;
    bool created_ = false;
};
