// Kessra's ponytail in the shipped game: it swings behind her head, trails her when she jumps and keeps its length.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "presentation/SpringBone.h"
#include "presentation/SpringBoneManager.h"
#include "support/ShippedScenePlay.h"

namespace {

using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

class HairPlay : public zn::test::ShippedScenePlay {
protected:
    static zn::SceneObject& Heroine() { return *LPlayerStatus::GetCurrentPlayer(); }
    static SpringBone& Ponytail() {
        for (SpringBone* chain : Heroine().GetComponentsInChildren<SpringBone>())
            if (chain->Owner().Name() == "Ponytail") return *chain;
        throw std::runtime_error("no ponytail");
    }
    // The bones as the step left them.
    static std::vector<zn::Vec3> Bones() {
        SpringBoneManager::Instance->CompleteTransformJobs();
        std::vector<zn::Vec3> out;
        for (zn::SceneObject* bone : Ponytail().BoneList()) out.push_back(bone->Position());
        return out;
    }
    static zn::Vec3 Head() { return Ponytail().Owner().Parent()->Position(); }
};

TEST_F(HairPlay, HerPonytailTrailsAJumpAndKeepsItsLength) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    zn::Runtime::Frames(90);
    SpringBone& tail = Ponytail();
    ASSERT_TRUE(tail.IsRegistered()) << "her ponytail is stepped by the updater's jobs";
    ASSERT_EQ(tail.BoneList().size(), 6u);

    std::vector<float> lengths;
    const std::vector<zn::Vec3> rest = Bones();
    for (size_t j = 1; j < rest.size(); ++j) lengths.push_back(glm::distance(rest[j], rest[j - 1]));
    const float restDrop = Head().y - rest.back().y;
    EXPECT_GT(restDrop, 0.2f);

    zn::Input::InjectKey(zn::Key::Space, true);
    zn::Runtime::Frame();
    zn::Input::InjectKey(zn::Key::Space, false);
    float least = restDrop, headRise = 0;
    const float headStart = Head().y;
    for (int frame = 0; frame < 40; ++frame) {
        zn::Runtime::Frame();
        const std::vector<zn::Vec3> now = Bones();
        for (size_t j = 1; j < now.size(); ++j)
            EXPECT_NEAR(glm::distance(now[j], now[j - 1]), lengths[j - 1], 0.01f) << "frame " << frame << " bone " << j;
        least = std::min(least, Head().y - now.back().y);
        headRise = std::max(headRise, Head().y - headStart);
        if (frame == 6) Shot("hair-mid-jump");
    }
    EXPECT_GT(headRise, 0.5f) << "she jumped";
    // The tip is left behind: as she comes down it is still rising, and floats up closer to her head than it
    // hangs at rest.
    EXPECT_LT(least, restDrop - 0.03f) << "rest " << restDrop;
}

// Standing still, her ponytail keeps the shape it is styled in, swept back from her head, rather than hanging
// straight down; the frame draws it as the step left it.
TEST_F(HairPlay, HerPonytailHoldsItsStyledAngleAtRest) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    zn::Runtime::Frames(180);
    SpringBone& tail = Ponytail();
    const zn::SceneObject& head = *tail.Owner().Parent();
    // Where the styling puts the tip, in her head's space: the bones' initial poses one below the other.
    zn::Mat4 styled(1);
    for (size_t j = 0; j < tail.BoneList().size(); ++j) {
        const springbone::Particle& p = tail.ParticleList()[j];
        styled = styled * zn::Compose(p.m_InitLocalPosition, p.m_InitLocalRotation, tail.BoneList()[j]->LocalScale());
    }
    const zn::Vec3 root = tail.ParticleList()[0].m_InitLocalPosition;
    const zn::Vec3 styledTip = zn::Vec3(styled[3]) - root;
    const zn::Vec3 tip = head.InverseTransformPoint(Bones().back()) - root;
    Shot("hair-at-rest");
    const float angle =
        glm::degrees(std::acos(std::clamp(glm::dot(zn::Normalized(tip), zn::Normalized(styledTip)), -1.f, 1.f)));
    EXPECT_LT(angle, 15.f) << "styled " << styledTip.x << " " << styledTip.y << ", now " << tip.x << " " << tip.y;
}

// The archive is written on the background worker while the hair's jobs run on the job threads, frame after frame.
TEST_F(HairPlay, HerHairSwingsWhileTheGameSavesInTheBackground) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    zn::Runtime::Frames(30);
    const std::vector<zn::Vec3> before = Bones();
    for (int save = 0; save < 3; ++save) {
        LMapStatus::SaveGame("SaveGameStatus_HairSwing", "Silent_Creek");
        zn::Input::InjectKey(zn::Key::Space, true);
        zn::Runtime::Frame();
        zn::Input::InjectKey(zn::Key::Space, false);
        zn::Runtime::Frames(20);
    }
    EXPECT_TRUE(LMapStatus::WaitForArchiveSave("SaveGameStatus_HairSwing"));
    EXPECT_TRUE(Ponytail().IsRegistered());
    EXPECT_GT(glm::distance(Bones().back(), before.back()), 0.01f) << "the hair moved meanwhile";
}

// A step that cannot finish before the next frame (every job thread is busy elsewhere) does not hold the game up:
// the frames go on drawing, and each one finding the step still running gets none.
TEST_F(HairPlay, TheGameDrawsOnWhileHerHairsStepIsStillRunning) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    zn::Runtime::Frames(30);
    SpringBoneManager& updater = *SpringBoneManager::Instance;
    updater.CompleteTransformJobs();
    const uint64_t steps = updater.StepCount();
    std::atomic<bool> release{false};
    std::atomic<int> holding{0};
    std::vector<zn::JobHandle> blockers;
    for (int i = 0; i < zn::Jobs::WorkerCount(); ++i)
        blockers.push_back(zn::Jobs::Run([&] {
            ++holding;
            while (!release) std::this_thread::yield();
        }));
    while (holding < zn::Jobs::WorkerCount()) std::this_thread::yield();
    const double before = zn::Time::UnscaledNow();
    for (int frame = 0; frame < 4; ++frame) zn::Runtime::Frame(1.0 / 60.0, true);
    EXPECT_GT(zn::Time::UnscaledNow(), before) << "the game went on";
    EXPECT_FALSE(updater.m_lastJobHandle.IsDone());
    EXPECT_EQ(updater.StepCount(), steps + 1) << "the frames after the first found its step running and got none";
    release = true;
    for (auto& b : blockers) b.Wait();
    // A loaded machine may need a few frames to finish the held step; each frame that finds it running skips.
    for (int frame = 0; frame < 600 && updater.StepCount() <= steps + 2; ++frame) zn::Runtime::Frame(1.0 / 60.0, true);
    EXPECT_GT(updater.StepCount(), steps + 2) << "steps go on once the jobs can run";
    EXPECT_TRUE(Ponytail().IsRegistered());
}

}  // namespace
