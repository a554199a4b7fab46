// Kessra's state machine on its own: the parameters her controller writes lead through the states her moves need.
#include <gtest/gtest.h>

#include <string>

#include "CourseFixture.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "engine/animation/Animator.h"
#include "engine/core/Check.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float kFrame = 1.f / 60;

class HeroineAnimator : public coursetest::Stage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Stage::SetUp());
        // A bare figure with her machine and no controller, so that only the test writes the parameters.
        zn::SceneObject& figure = zn::SceneObject::Create("Figure");
        anim = &figure.AddComponent<zn::Animator>();
        anim->SetController(zn::Deref(kessra->GetComponent<zn::Animator>(), "animator").Controller);
        anim->Update(kFrame);
    }
    int State() const { return anim->GetCurrentStateInfo().nameHash; }
    // Evaluations until the state is left, at most `limit`; the normalized time last seen in it goes to `last`.
    int FramesIn(int state, int limit, float* last = nullptr) {
        int n = 0;
        while (State() == state && n < limit) {
            if (last) *last = anim->GetCurrentStateInfo().normalizedTime;
            anim->Update(kFrame);
            ++n;
        }
        return n;
    }

    zn::Animator* anim = nullptr;
};

}  // namespace

TEST_F(HeroineAnimator, TheClimbUpAnEdgePlaysWholeWhileTheGrabIsStillSet) {
    anim->SetBool("IsHoldingEdge", true);
    anim->SetInt("ClimbEnd", 1);
    anim->SetInt("Float", 1);
    anim->Update(kFrame);
    EXPECT_EQ(State(), ASNH::HoldEdge) << "an edge grab interrupts the float";
    // One pass of the hang, then the climb up, which keeps the grab set until its end.
    FramesIn(ASNH::HoldEdge, 200);
    ASSERT_EQ(State(), ASNH::ClimbEnd);
    const int climb = FramesIn(ASNH::ClimbEnd, 200);
    EXPECT_GE(climb, 30) << "half a second";
    EXPECT_LT(climb, 200);
    EXPECT_NE(State(), ASNH::HoldEdge);
}

TEST_F(HeroineAnimator, AirJumpsPlayTheirOwnStatesOnceEach) {
    anim->SetInt("Float", 1);
    anim->Update(kFrame);
    ASSERT_EQ(State(), ASNH::Float);
    for (const auto& [times, state] : {std::pair{2, ASNH::Jump3}, std::pair{3, ASNH::Jump4}}) {
        // The press zeroes her vertical speed; the jump then lifts her, and she falls again.
        anim->SetInt("JumpTimes", times);
        anim->SetFloat("DownSpeed", 0);
        anim->Update(kFrame);
        EXPECT_EQ(State(), state) << times;
        anim->SetFloat("DownSpeed", 6);
        EXPECT_GE(FramesIn(state, 60), 60) << "still rising, jump " << times;
        anim->SetFloat("DownSpeed", -3);
        FramesIn(state, 60);
        EXPECT_EQ(State(), ASNH::Float) << times;
        for (int i = 0; i < 30; ++i) anim->Update(kFrame);
        EXPECT_EQ(State(), ASNH::Float) << "not entered again, jump " << times;
    }
}

TEST_F(HeroineAnimator, AWallContactInTheAirSlidesUntilTheWallIsLeft) {
    anim->SetInt("Float", 1);
    anim->Update(kFrame);
    anim->SetInt("JumpCrushWall", 1);
    anim->Update(kFrame);
    EXPECT_EQ(State(), ASNH::JumpCrushWall);
    EXPECT_GE(FramesIn(ASNH::JumpCrushWall, 120), 120) << "held while on the wall";
    anim->SetInt("JumpCrushWall", 0);
    anim->Update(kFrame);
    EXPECT_EQ(State(), ASNH::Float);
}

TEST_F(HeroineAnimator, OneShotStatesShowTheirEndBeforeTheStandBy) {
    for (const char* name : {"RunTurn02", "Born", "Warp_in", "Revive", "Dead2", "Getup", "Interupt0"}) {
        anim->Play(name);
        anim->Update(kFrame);
        const int state = zn::Animator::StringToHash(name);
        ASSERT_EQ(State(), state) << name;
        float last = 0;
        FramesIn(state, 600, &last);
        EXPECT_GE(last, 1.f) << name << " is seen at its end";
        EXPECT_NE(State(), state) << name;
    }
}

TEST_F(HeroineAnimator, TheBoundHoldAndDisabledControlStandHerStill) {
    anim->SetInt("Moving", 1);
    anim->Update(kFrame);
    ASSERT_EQ(State(), ASNH::Run);
    anim->SetInt("Moving", 0);
    anim->SetInt("StandBy", 1);
    anim->Update(kFrame);
    EXPECT_EQ(State(), ASNH::StandBy) << "straight to the stand-by, without the run stop";

    anim->SetInt("StandBy", 0);
    anim->SetInt("Moving", 1);
    anim->Update(kFrame);
    ASSERT_EQ(State(), ASNH::Run);
    anim->SetBool("Disable", true);
    anim->Update(kFrame);
    EXPECT_EQ(State(), ASNH::StandBy);
    for (int i = 0; i < 10; ++i) anim->Update(kFrame);
    EXPECT_EQ(State(), ASNH::StandBy) << "no run while disabled";
    anim->SetBool("Disable", false);
    anim->Update(kFrame);
    EXPECT_EQ(State(), ASNH::Run);
}

TEST_F(HeroineAnimator, TheTemplateClimbsLaddersAtHerRowsSpeedsAndFitsItsHeadSensor) {
    const CharCtr& ctr = zn::Deref(kessra->GetComponent<CharCtr>(), "controller");
    EXPECT_FLOAT_EQ(ctr.m_StandardClimbVelocity, 4);
    EXPECT_FLOAT_EQ(ctr.m_MinClimbVelocity, 1);
    // The head sensor scales a unit box to just above the body box.
    const auto& head =
        zn::Deref(zn::Deref(kessra->FindChild("HeadTrigger"), "head").GetComponent<zn::BoxCollider>(), "head box");
    EXPECT_EQ(head.Size, zn::Vec3(1, 1, 1));
    zn::Runtime::Frame();
    const auto& body = zn::Deref(kessra->GetComponent<zn::BoxCollider>(), "body box");
    EXPECT_NEAR(head.WorldHalfSize().x * 2, body.WorldHalfSize().x * 2 - 0.02f, 1e-4f);
    EXPECT_NEAR(head.WorldHalfSize().y * 2, 0.2f, 1e-4f);
}
