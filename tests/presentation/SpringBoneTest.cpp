// Spring-bone chains: registration in slots, the simulation step, and chains coming and going while their jobs
// run on the job threads.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Worker.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TransformJobs.h"
#include "presentation/SpringBone.h"
#include "presentation/SpringBoneManager.h"
#include "support/LogWatch.h"

using namespace zn;

namespace {

constexpr int kSlot = SpringBoneManager::SINGLE_HEAD_PARTICLE_SIZE;

struct ChainShape {
    int bones = 4;
    Vec3 step{0.2f, 0, 0};  // each bone's place under the one before
    float damping = 0.1f, elasticity = 0, stiffness = 0, weight = 1;
    Vec3 gravity{0};
    bool enabled = true;
};

// A strand "S<k>" of bones "S<k>", "S<k>1", ... each under the one before, with a shape "Geo" under each bone that the
// chain must leave alone.
SpringBone& MakeChain(const std::string& name, const ChainShape& shape, Vec3 at = {0, 0, 0}) {
    SceneObject& holder = SceneObject::Create(name + "Holder");
    holder.SetPosition(at);
    SceneObject* bone = &SceneObject::Create(name, &holder);
    for (int i = 1; i < shape.bones; ++i) {
        SceneObject::Create("Geo", bone).SetLocalPosition(shape.step * 0.5f);
        bone = &SceneObject::Create(name + std::to_string(i), bone);
        bone->SetLocalPosition(shape.step);
    }
    SceneObject* root = holder.FindChild(name);
    root->SetActive(false);
    auto& chain = root->AddComponent<SpringBone>();
    chain.m_Damping = shape.damping;
    chain.m_Elasticity = shape.elasticity;
    chain.m_Stiffness = shape.stiffness;
    chain.m_Weight = shape.weight;
    chain.m_Gravity = shape.gravity;
    if (shape.enabled) root->SetActive(true);
    return chain;
}

SpringBoneManager& Manager() { return *SpringBoneManager::Instance.Get(); }

// Frames, each with its step finished before the next begins (a frame finding the step still running gets none).
void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
        Runtime::Frame();
        Manager().CompleteTransformJobs();
    }
}

const SpringBoneManager::Particle& ParticleOf(const SpringBone& chain, int j) {
    return Manager().particles[static_cast<size_t>(Manager().SlotOf(chain) * kSlot + j)];
}

}  // namespace

TEST(SpringBoneManager, AcceptsSevenHundredChainsAndRefusesTheNext) {
    test::LogWatch log;
    ChainShape one;
    one.bones = 2;
    std::vector<SpringBone*> chains;
    for (int i = 0; i < SpringBoneManager::MAX_HEAD_LENGTH; ++i)
        chains.push_back(&MakeChain("S" + std::to_string(i), one));
    EXPECT_EQ(Manager().Count(), 700);
    EXPECT_TRUE(chains.back()->IsRegistered());
    EXPECT_EQ(Manager().m_particleTransformArr.Length(), 14000u);

    log.Expect("bone list out of range");
    SpringBone& extra = MakeChain("Extra", one);
    EXPECT_TRUE(log.Saw("bone list out of range"));
    EXPECT_FALSE(extra.IsRegistered());
    EXPECT_EQ(Manager().Count(), 700);
    EXPECT_TRUE(log.Unexpected().empty());
}

TEST(SpringBoneManager, RefusesATwiceRegisteredChainAndAnUnknownOne) {
    test::LogWatch log;
    SpringBone& chain = MakeChain("S", {});
    log.Expect("target already existed");
    Manager().OnEnter(chain);
    EXPECT_TRUE(log.Saw("target already existed"));
    EXPECT_EQ(Manager().Count(), 1);

    SpringBone& other = MakeChain("T", {.enabled = false});
    log.Expect("target dose not existed");
    Manager().OnExit(other);
    EXPECT_TRUE(log.Saw("target dose not existed"));
    EXPECT_EQ(Manager().Count(), 1);
    EXPECT_TRUE(log.Unexpected().empty());
}

TEST(SpringBoneManager, RemovingAChainMovesTheLastIntoItsSlotWithItsBonesInOrder) {
    test::LogWatch log;
    std::vector<SpringBone*> chains;
    for (int i = 0; i < 10; ++i)
        chains.push_back(
            &MakeChain("S" + std::to_string(i), {.bones = 3 + i % 4, .gravity = {0, -0.01f, 0}}, {0, 3.f * i, 0}));
    Step(5);
    SpringBone& last = *chains[9];
    const int n = static_cast<int>(last.BoneList().size());
    ASSERT_EQ(n, 4);
    std::vector<Vec3> before;
    for (int j = 0; j < n; ++j) before.push_back(ParticleOf(last, j).m_Position);

    chains[3]->Owner().SetActive(false);
    ASSERT_EQ(Manager().Count(), 9);
    EXPECT_EQ(Manager().SlotOf(last), 3);
    EXPECT_EQ(Manager().heads[3].particleIndex, 60);
    EXPECT_EQ(Manager().heads[3].particleLength, n);
    EXPECT_EQ(Manager().m_headTransformArr.Get(3), &last.Owner());
    for (int j = 0; j < kSlot; ++j) {
        SceneObject* expected = j < n ? last.BoneList()[static_cast<size_t>(j)] : nullptr;
        EXPECT_EQ(Manager().m_particleTransformArr.Get(static_cast<size_t>(3 * kSlot + j)), expected) << j;
        if (j < n) {
            EXPECT_TRUE(NearlyEqual(ParticleOf(last, j).m_Position, before[static_cast<size_t>(j)])) << j;
        }
    }
    EXPECT_EQ(Manager().m_particleTransformArr.Length(), static_cast<size_t>(9 * kSlot));

    // Both go on without a jump: one more step moves the moved chain's tip by about one step's worth.
    const Vec3 tip = last.BoneList()[3]->Position();
    Step();
    EXPECT_LT(glm::distance(last.BoneList()[3]->Position(), tip), 0.1f);
    EXPECT_TRUE(log.Unexpected().empty());
}

TEST(SpringBoneManager, GravityAddsTheSameEveryStepWhateverTheFrameTime) {
    springbone::Head h;
    h.m_Gravity = {0, -0.01f, 0};
    const struct {
        float scale, damping;
        Vec3 carried;
        Vec3 expected;
    } cases[] = {
        {1, 0, {0, 0, 0}, {0, -0.01f, 0}},           {2, 0, {0, 0, 0}, {0, -0.02f, 0}},
        {1, 0, {0.1f, 0, 0}, {0.1f, -0.01f, 0}},  // on top of the carried velocity
        {1, 1, {0.1f, 0, 0}, {0, -0.01f, 0}},     // damping 1 keeps none of it
        {1, 0.5f, {0.1f, 0, 0}, {0.05f, -0.01f, 0}},
    };
    for (const auto& c : cases) {
        h.m_ObjectScale = c.scale;
        springbone::ApplyRootForce(h);
        springbone::Particle p;
        p.m_ParentIndex = 0;
        p.m_Damping = c.damping;
        p.m_Position = {1, 1, 0};
        p.m_PrevPosition = p.m_Position - c.carried;
        springbone::Integrate(h, p);
        EXPECT_TRUE(NearlyEqual(p.m_Position - Vec3(1, 1, 0), c.expected)) << c.scale << " " << c.damping;
        EXPECT_TRUE(NearlyEqual(p.m_PrevPosition, {1, 1, 0}));
    }
    // A longer frame is still one step.
    SpringBone& chain = MakeChain("S", {.bones = 2, .step = {0, -0.5f, 0}, .damping = 1, .gravity = {0, -0.01f, 0}});
    Step();
    Runtime::Frame(0.2);
    Manager().CompleteTransformJobs();
    EXPECT_TRUE(NearlyEqual(Manager().heads[0].m_RootForce, {0, -0.01f, 0}));
    EXPECT_TRUE(NearlyEqual(chain.BoneList()[1]->LocalPosition(), {0, -0.5f, 0}, 1e-4f));
}

TEST(SpringBoneManager, WithWeightZeroEveryBoneStandsAtItsRestPose) {
    // Weight 0 makes the stiffness 1: no distance from the rest position is allowed, whatever pulls.
    SpringBone& chain =
        MakeChain("S", {.bones = 5, .step = {0.3f, 0, 0}, .stiffness = 0.1f, .weight = 0, .gravity = {0, -0.05f, 0}});
    chain.Owner().Parent()->SetPosition({0, 0, 0});
    for (int frame = 0; frame < 10; ++frame) {
        chain.Owner().Parent()->Translate({0, 0.2f, 0});
        Step();
        for (int j = 1; j < 5; ++j) {
            const Vec3 rest = chain.Owner().Position() + Vec3(0.3f * j, 0, 0);
            EXPECT_TRUE(NearlyEqual(chain.BoneList()[static_cast<size_t>(j)]->Position(), rest, 1e-4f)) << frame << j;
        }
    }
}

TEST(SpringBoneManager, KeepsEachBonesLengthToItsParentAndTurnsTheParentTowardsIt) {
    SpringBone& chain =
        MakeChain("S", {.bones = 6, .step = {0.25f, 0, 0}, .damping = 0.05f, .gravity = {0, -0.02f, 0}});
    SceneObject& holder = *chain.Owner().Parent();
    for (int frame = 0; frame < 40; ++frame) {
        holder.Translate({0, frame < 20 ? 0.15f : -0.1f, 0});
        Step();
        for (int j = 1; j < 6; ++j) {
            const SceneObject& bone = *chain.BoneList()[static_cast<size_t>(j)];
            const SceneObject& parent = *chain.BoneList()[static_cast<size_t>(j - 1)];
            EXPECT_NEAR(glm::distance(bone.Position(), parent.Position()), 0.25f, 1e-4f) << frame << j;
            // The parent's bone points along its rest offset (+x) at the child.
            const Vec3 pointing = parent.Rotation() * Vec3(1, 0, 0);
            EXPECT_TRUE(NearlyEqual(pointing, Normalized(bone.Position() - parent.Position()), 1e-3f)) << frame << j;
        }
    }
    // Hanging under gravity, the tip has swung below the root.
    EXPECT_LT(chain.BoneList()[5]->Position().y, chain.Owner().Position().y - 0.5f);
}

TEST(SpringBoneManager, AParentWithTwoChildrenIsNotTurned) {
    SceneObject& holder = SceneObject::Create("Fork");
    SceneObject& root = SceneObject::Create("F", &holder);
    root.SetActive(false);
    SceneObject::Create("F1", &root).SetLocalPosition({0.3f, 0, 0});
    SceneObject::Create("F2", &root).SetLocalPosition({0, 0.3f, 0});
    auto& chain = root.AddComponent<SpringBone>();
    chain.m_Gravity = {0, -0.05f, 0};
    chain.m_Elasticity = 0;
    chain.m_Stiffness = 0;
    root.SetActive(true);
    ASSERT_EQ(chain.ParticleList().size(), 3u);
    EXPECT_EQ(chain.ParticleList()[0].childCount, 2);
    const Quat before = root.Rotation();
    Step(5);
    EXPECT_LT(Angle(root.Rotation(), before), 1e-3f);
    EXPECT_LT(chain.BoneList()[1]->Position().y, -0.01f);  // the children did swing
}

TEST(SpringBoneManager, BonesPastTheTwentiethKeepTheirAnimatedPose) {
    SpringBone& chain = MakeChain("S", {.bones = 25, .step = {0.1f, 0, 0}, .gravity = {0, -0.02f, 0}});
    ASSERT_EQ(chain.ParticleList().size(), 25u);
    EXPECT_EQ(Manager().heads[0].particleLength, 20);
    Step(10);
    for (int j = 20; j < 25; ++j) {
        const SceneObject& bone = *chain.BoneList()[static_cast<size_t>(j)];
        EXPECT_TRUE(NearlyEqual(bone.LocalPosition(), {0.1f, 0, 0})) << j;
        EXPECT_LT(Angle(bone.LocalRotation(), Quat(1, 0, 0, 0)), 1e-3f) << j;
    }
    EXPECT_LT(chain.BoneList()[19]->Position().y, -0.05f);  // the twentieth swung
}

// Every job thread busy with something else until released, so that a step started meanwhile cannot finish.
class HeldJobThreads {
public:
    HeldJobThreads() {
        for (int i = 0; i < Jobs::WorkerCount(); ++i)
            blockers_.push_back(Jobs::Run([this] {
                ++holding_;
                while (!release_) std::this_thread::yield();
            }));
        while (holding_ < Jobs::WorkerCount()) std::this_thread::yield();
    }
    ~HeldJobThreads() { Release(); }
    void Release() {
        release_ = true;
        for (auto& b : blockers_) b.Wait();
        blockers_.clear();
    }

private:
    std::atomic<bool> release_{false};
    std::atomic<int> holding_{0};
    std::vector<JobHandle> blockers_;
};

// A component that hears of every change of its object's transform, and on which thread.
class TransformListener : public Component {
public:
    std::vector<std::thread::id> heard;
    void OnCreate() override { WatchTransform(true); }
    void OnTransformChanged() override { heard.push_back(std::this_thread::get_id()); }
};

TEST(SpringBoneManager, TheFrameDrawsWithoutWaitingForTheStepAndASlowStepMakesTheNextFrameSkipIt) {
    SpringBone& chain = MakeChain("S", {.bones = 3, .step = {0.3f, 0, 0}, .damping = 0, .gravity = {0, -0.01f, 0}});
    Step();
    const Vec3 before = ParticleOf(chain, 2).m_Position;
    const Vec3 tip = chain.BoneList()[2]->Position();
    HeldJobThreads held;
    Runtime::Frame(1.0 / 60.0, true);  // its late step starts a step that cannot finish
    ASSERT_FALSE(Manager().m_lastJobHandle.IsDone()) << "the frame drew and ended without waiting for the step";
    Runtime::Frame(1.0 / 60.0, true);  // the next late step finds it running: skipped, not waited for
    EXPECT_FALSE(Manager().m_lastJobHandle.IsDone());
    EXPECT_TRUE(NearlyEqual(chain.BoneList()[2]->Position(), tip)) << "the bones keep their last results";

    // The editing tool's drawing reads the particles only once the step is over.
    std::vector<SpringBoneManager::GizmoLine> lines;
    std::vector<SpringBoneManager::GizmoSphere> spheres;
    Manager().DrawSelected(lines, spheres);
    EXPECT_TRUE(Manager().m_lastJobHandle.IsDone());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(NearlyEqual(lines[1].from, ParticleOf(chain, 2).m_Position));
    // Exactly one step happened: a fresh chain at rest falls by one gravity step in its first step, two in the next.
    const Vec3 moved = ParticleOf(chain, 2).m_Position - before;
    EXPECT_GT(moved.y, -0.035f);
    EXPECT_LT(moved.y, 0.f);
}

TEST(SpringBoneManager, ABoneReadBetweenFramesKeepsTheStepFromWritingUntilTheNextFrameIsOver) {
    SpringBone& chain = MakeChain("S", {.bones = 3, .step = {0.3f, 0, 0}, .damping = 0, .gravity = {0, -0.02f, 0}});
    Step();
    std::optional<HeldJobThreads> held(std::in_place);
    Runtime::Frame();
    // Between frames the step may write the bones; reading one first stops that until the next frame is over.
    const Vec3 tip = chain.BoneList()[2]->Position();
    held.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the step's own work may finish meanwhile
    EXPECT_FALSE(Manager().m_lastJobHandle.IsDone()) << "the write-back waits";
    EXPECT_TRUE(NearlyEqual(chain.BoneList()[2]->Position(), tip));
    Runtime::Frame();
    Manager().CompleteTransformJobs();
    EXPECT_LT(chain.BoneList()[2]->Position().y, tip.y - 0.01f) << "written once that frame was over";
}

TEST(SpringBoneManager, ABoneReadOrAWatcherDestroyedBetweenFramesKeepsTheStepFromWriting) {
    const struct {
        const char* what;
        void (*act)(SceneObject& bone);
    } cases[] = {
        {"its local position", [](SceneObject& b) { (void)b.LocalPosition(); }},
        {"its local rotation", [](SceneObject& b) { (void)b.LocalRotation(); }},
        {"its local scale", [](SceneObject& b) { (void)b.LocalScale(); }},
        {"its local angles", [](SceneObject& b) { (void)b.LocalEuler(); }},
        // The write-back asks each watcher of a bone it moves whether it is destroyed.
        {"destroying a watcher", [](SceneObject& b) { SceneObject::Destroy(*b.GetComponent<TransformListener>()); }},
    };
    constexpr size_t kWriteBack = 5;
    int row = 0;
    for (const auto& c : cases) {
        // A chain of its own for every row, so that no row starts from what the one before left.
        SpringBone& chain =
            MakeChain("S" + std::to_string(row),
                      {.bones = 3, .step = {0.3f, 0, 0}, .damping = 0, .gravity = {0, -0.02f, 0}}, {0, 2.f * row, 0});
        ++row;
        SceneObject& bone = *chain.BoneList()[2];
        bone.AddComponent<TransformListener>();
        Step();
        {
            HeldJobThreads held;
            Runtime::Frame();  // the step may write once the job threads are free
            c.act(bone);
        }
        Manager().m_lastJobHandle.WaitBefore(kWriteBack);
        EXPECT_TRUE(Manager().m_lastJobHandle.HoldAtGate()) << c.what << ": the write-back was kept from beginning";
        Step();
        SceneObject::Destroy(*chain.Owner().Parent());
        Step();
    }
}

// The frame's transforms just before drawing, as a client of the transform jobs started after the updater sees them.
class BeforeDrawing : public TransformJobClient {
public:
    explicit BeforeDrawing(const SceneObject& bone) : bone_(bone) { TransformJobs::Add(*this); }
    ~BeforeDrawing() override { TransformJobs::Remove(*this); }
    void StartTransformJobs() override { seen.push_back(bone_.Position()); }
    void LetTransformJobsWrite() override {}
    void PauseTransformJobs() override {}
    void CompleteTransformJobs() override {}
    std::vector<Vec3> seen;

private:
    const SceneObject& bone_;
};

TEST(SpringBoneManager, TheFrameDrawsTheSwingOfBonesThatAnimationPoses) {
    // A clip holds the strand straight out along x; gravity swings it down.
    SpringBone& chain = MakeChain("S", {.bones = 4, .step = {0.2f, 0, 0}, .damping = 0.1f, .gravity = {0, -0.02f, 0}});
    auto clip = std::make_shared<AnimationClip>("Straight", 1.f, true);
    std::string path = "S";
    for (int j = 1; j < 4; ++j) {
        path += "/S" + std::to_string(j);
        const float values[] = {0.2f, 0, 0, 0, 0, 0};
        for (int channel = 0; channel < 6; ++channel) {
            ClipCurve curve;
            curve.path = path;
            curve.channel = static_cast<ClipChannel>(channel);
            curve.keys = {{0, values[channel]}, {1, values[channel]}};
            clip->AddCurve(curve);
        }
    }
    auto& player = chain.Owner().Parent()->AddComponent<ClipPlayer>();
    player.SetClip(clip);
    player.Play();
    const SceneObject& tip = *chain.BoneList()[3];
    BeforeDrawing drawn(tip);
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const Vec3 written = tip.Position();
        Step();
        ASSERT_EQ(drawn.seen.size(), static_cast<size_t>(2 * frame + 2));
        // Animation put the strand back straight before the late step; what is drawn is the swing written last.
        EXPECT_TRUE(NearlyEqual(drawn.seen.back(), written, 1e-4f)) << frame;
    }
    EXPECT_LT(drawn.seen.back().y, chain.Owner().Position().y - 0.1f) << "it swung down";
}

TEST(SpringBoneManager, AChainNoAnimationPosesHoldsItsStyledShape) {
    // Styled to stand out sideways and curve down a little; gravity alone would hang it straight down.
    SpringBone& chain = MakeChain("S", {.bones = 5,
                                        .step = {-0.08f, -0.02f, 0},
                                        .damping = 0.2f,
                                        .elasticity = 0.1f,
                                        .stiffness = 0.5f,
                                        .gravity = {0, -0.001f, 0}});
    const SceneObject& root = chain.Owner();
    const SceneObject& tip = *chain.BoneList()[4];
    const Vec3 styled = tip.Position() - root.Position();
    Step(300);
    const Vec3 now = tip.Position() - root.Position();
    EXPECT_LT(glm::degrees(std::acos(glm::dot(Normalized(now), Normalized(styled)))), 15.f)
        << "styled " << styled.x << " " << styled.y << ", now " << now.x << " " << now.y;
    // Swung by a move of its holder, it comes back to that shape.
    chain.Owner().Parent()->Translate({0, 0.5f, 0});
    Step(300);
    const Vec3 back = tip.Position() - root.Position();
    EXPECT_TRUE(NearlyEqual(back, now, 1e-3f)) << back.x << " " << back.y;
}

TEST(SpringBoneManager, TheStepStartsFromThePoseTheBonesStandIn) {
    // Weight 0: every bone stands at its rest place, which is where the pose it stands in puts it.
    SpringBone& chain =
        MakeChain("S", {.bones = 3, .step = {0.3f, 0, 0}, .stiffness = 0.1f, .weight = 0, .gravity = {0, -0.05f, 0}});
    SceneObject& middle = *chain.BoneList()[1];
    for (int frame = 0; frame < 5; ++frame) {
        middle.SetLocalPosition({0, 0.3f, 0});  // as an animation would pose it
        Step();
        EXPECT_TRUE(NearlyEqual(middle.Position(), chain.Owner().Position() + Vec3(0, 0.3f, 0), 1e-4f)) << frame;
    }
}

TEST(SpringBoneManager, ABoneWithAnObjectBetweenItAndItsParentBoneKeepsItsWorldRotation) {
    SpringBone& chain = MakeChain("S", {.bones = 4, .step = {0.2f, 0, 0}, .weight = 0});
    Step();
    SceneObject& joint = SceneObject::Create("Joint", chain.BoneList()[1]);
    joint.SetLocalRotation(glm::angleAxis(glm::radians(90.f), Vec3(1, 0, 0)));  // turned about the chain
    SceneObject& bone = *chain.BoneList()[2];
    bone.SetParent(&joint);
    const Quat before = bone.Rotation();
    Step(3);
    EXPECT_LT(Angle(bone.Rotation(), before), 1e-3f);
    EXPECT_TRUE(NearlyEqual(bone.Position(), chain.Owner().Position() + Vec3(0.4f, 0, 0), 1e-4f));
}

TEST(SpringBoneManager, ChainsThatShareOrHoldEachOthersBonesAreRefused) {
    const struct {
        const char* what;
        bool sameRoot, innerFirst;
    } cases[] = {{"two chains on one root", true, false},
                 {"a chain below another's bone", false, false},
                 {"a chain above another's bones", false, true}};
    for (const auto& c : cases) {
        test::LogWatch log;
        log.Expect("a chain already swinging");
        SceneObject& holder = SceneObject::Create("Holder");
        SceneObject& hair = SceneObject::Create("Hair", &holder);
        SceneObject& hair1 = SceneObject::Create("Hair1", &hair);
        hair1.SetLocalPosition({0.2f, 0, 0});
        SceneObject& tuft = SceneObject::Create(c.sameRoot ? "Hair2" : "HairTuft", &hair1);
        tuft.SetLocalPosition({0.2f, 0, 0});
        SceneObject::Create(c.sameRoot ? "Hair3" : "HairTuft1", &tuft).SetLocalPosition({0.2f, 0, 0});
        holder.SetActive(false);
        auto& outer = hair.AddComponent<SpringBone>();
        auto& other = c.sameRoot ? hair.AddComponent<SpringBone>() : tuft.AddComponent<SpringBone>();
        (c.innerFirst ? outer : other).SetEnabled(false);
        holder.SetActive(true);
        (c.innerFirst ? outer : other).SetEnabled(true);
        if (!c.sameRoot) {
            EXPECT_EQ(outer.BoneList().size(), 2u) << c.what << ": the inner chain's bones are its own";
        }
        EXPECT_EQ(Manager().Count(), 1) << c.what;
        EXPECT_NE(outer.IsRegistered(), other.IsRegistered()) << c.what;
        EXPECT_TRUE(log.Saw("a chain already swinging")) << c.what;
        Step(3);
        EXPECT_TRUE(log.Unexpected().empty()) << c.what;
        SceneObject::Destroy(holder);
        Runtime::Frame();
    }
}

TEST(SpringBoneManager, WatchersOnASwingingBoneHearOfItOnTheMainThread) {
    SpringBone& chain = MakeChain("S", {.bones = 4, .step = {0.2f, 0, 0}, .gravity = {0, -0.02f, 0}});
    auto& listener = chain.BoneList()[2]->AddComponent<TransformListener>();
    Step();
    listener.heard.clear();
    Step(5);
    ASSERT_FALSE(listener.heard.empty());
    for (const auto id : listener.heard) EXPECT_EQ(id, std::this_thread::get_id());
}

// A chain destroyed with its step in flight: the write-back its switching-off waits for moves watched bones, and
// those bones are freed at the frame's end, before the next frame tells their watchers.
TEST(SpringBoneManager, WatchedBonesDestroyedWithTheirChainAreNotToldAfterwards) {
    SpringBone& chain = MakeChain("S", {.bones = 4, .step = {0.2f, 0, 0}, .gravity = {0, -0.02f, 0}});
    chain.BoneList()[2]->AddComponent<TransformListener>();
    chain.BoneList()[3]->AddComponent<TransformListener>();
    Step(3);
    Runtime::Frame();  // the next step is in flight now
    SceneObject::Destroy(*chain.Owner().Parent());
    Runtime::Frame();
    Runtime::Frame();
    // Under the address sanitizer a freed bone told of its move stops the test here.
    EXPECT_EQ(Manager().Count(), 0);
}

TEST(SpringBoneManager, ChainsOfAnUpdaterThatWentAwayJoinTheNextOne) {
    SpringBone& chain = MakeChain("S", {.bones = 3, .step = {0.3f, 0, 0}, .gravity = {0, -0.02f, 0}});
    Step();
    ASSERT_TRUE(chain.IsRegistered());
    SceneObject::Destroy(Manager().Owner());
    Runtime::Frame();
    EXPECT_FALSE(SpringBoneManager::Instance);
    EXPECT_FALSE(chain.IsRegistered());
    Runtime::Frame();
    ASSERT_TRUE(SpringBoneManager::Instance);
    EXPECT_TRUE(chain.IsRegistered());
    EXPECT_EQ(Manager().SlotOf(chain), 0);
    const float y = chain.BoneList()[2]->Position().y;
    Step(5);
    EXPECT_LT(chain.BoneList()[2]->Position().y, y - 0.01f) << "and swing again";
}

TEST(SpringBoneManager, ChainsComeAndGoWhileTheirJobsRun) {
    test::LogWatch log;
    std::vector<SpringBone*> chains;
    for (int i = 0; i < 60; ++i)
        chains.push_back(
            &MakeChain("S" + std::to_string(i), {.bones = 2 + i % 19, .gravity = {0, -0.01f, 0}}, {0, 4.f * i, 0}));
    Runtime::Frame();
    for (int frame = 0; frame < 120; ++frame) {
        // Right after a frame the step is in flight; switching chains off and on must wait for it.
        SpringBone& a = *chains[static_cast<size_t>((frame * 7) % 60)];
        SpringBone& b = *chains[static_cast<size_t>((frame * 13 + 5) % 60)];
        a.Owner().SetActive(!a.Owner().ActiveSelf());
        b.Owner().SetActive(!b.Owner().ActiveSelf());
        if (frame % 10 == 0) {
            SceneObject::Destroy(*chains[static_cast<size_t>(frame / 10)]->Owner().Parent());
            chains[static_cast<size_t>(frame / 10)] =
                &MakeChain("N" + std::to_string(frame), {.bones = 20, .gravity = {0, -0.01f, 0}}, {3, 4.f * frame, 0});
        }
        Runtime::Frame();
    }
    Manager().CompleteTransformJobs();
    int active = 0;
    for (SpringBone* c : chains)
        if (c->IsActiveAndEnabled()) {
            ++active;
            const int slot = Manager().SlotOf(*c);
            ASSERT_GE(slot, 0);
            EXPECT_EQ(Manager().heads[static_cast<size_t>(slot)].particleIndex, slot * kSlot);
            EXPECT_EQ(Manager().m_headTransformArr.Get(static_cast<size_t>(slot)), &c->Owner());
            for (int j = 1; j < Manager().heads[static_cast<size_t>(slot)].particleLength; ++j)
                EXPECT_NEAR(glm::distance(c->BoneList()[static_cast<size_t>(j)]->Position(),
                                          c->BoneList()[static_cast<size_t>(j - 1)]->Position()),
                            0.2f, 1e-3f);
        }
    EXPECT_EQ(Manager().Count(), active);
    EXPECT_TRUE(log.Unexpected().empty());
}

TEST(SpringBoneManager, ASecondManagerStaysIdleAndTheEditingToolDrawsTheChains) {
    SpringBone& chain = MakeChain("S", {.bones = 3});
    chain.Owner().SetActive(false);
    chain.m_Radius = 0.05f;
    chain.Owner().SetActive(true);
    auto& second = SceneObject::Create("Second").AddComponent<SpringBoneManager>();
    EXPECT_TRUE(second.IsIdle());
    EXPECT_TRUE(second.heads.empty());
    EXPECT_EQ(SpringBoneManager::Instance.Get(), &Manager());
    std::vector<SpringBoneManager::GizmoLine> lines;
    std::vector<SpringBoneManager::GizmoSphere> spheres;
    Manager().DrawSelected(lines, spheres);
    EXPECT_EQ(lines.size(), 2u);
    ASSERT_EQ(spheres.size(), 3u);
    EXPECT_FLOAT_EQ(spheres[0].radius, 0.05f);

    // Gone with its object: the arrays are freed and chains no longer find it.
    SceneObject::Destroy(Manager().Owner());
    Runtime::Frame();
    EXPECT_FALSE(SpringBoneManager::Instance);
}

TEST(SpringBone, AChainThatStepsItselfKeepsOutOfItsColliders) {
    SpringBone& chain = MakeChain("S", {.bones = 4, .step = {0.3f, 0, 0}, .gravity = {0, -0.03f, 0}, .enabled = false});
    chain.m_UseJobs = false;
    SceneObject& ball = SceneObject::Create("Ball");
    ball.SetPosition({0.6f, -0.35f, 0});
    auto& collider = ball.AddComponent<SpringBoneCollider>();
    collider.m_Radius = 0.2f;
    chain.m_Colliders.push_back(&collider);
    chain.Owner().SetActive(true);
    EXPECT_FALSE(chain.IsRegistered());
    for (int i = 0; i < 60; ++i) {
        Runtime::Frame();
        for (int j = 1; j < 4; ++j)
            EXPECT_GE(glm::distance(chain.BoneList()[static_cast<size_t>(j)]->Position(), ball.Position()),
                      0.2f - 1e-3f);
    }
    EXPECT_LT(chain.BoneList()[3]->Position().y, -0.3f);
}
