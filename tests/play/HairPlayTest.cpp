// Kessra's ponytail in the shipped game: it swings behind her head, trails her when she jumps and keeps its length.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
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
    float most = restDrop, headRise = 0;
    const float headStart = Head().y;
    for (int frame = 0; frame < 40; ++frame) {
        zn::Runtime::Frame();
        const std::vector<zn::Vec3> now = Bones();
        for (size_t j = 1; j < now.size(); ++j)
            EXPECT_NEAR(glm::distance(now[j], now[j - 1]), lengths[j - 1], 0.01f) << "frame " << frame << " bone " << j;
        most = std::max(most, Head().y - now.back().y);
        headRise = std::max(headRise, Head().y - headStart);
        if (frame == 6) Shot("hair-mid-jump");
    }
    EXPECT_GT(headRise, 0.5f) << "she jumped";
    // On the way up the tip is left behind: it hangs further below her head than at rest.
    EXPECT_GT(most, restDrop + 0.03f);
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

}  // namespace
