// The heroine on the test course, driven by input codes alone through her player controller: running, jumping,
// dropping through a platform, combos, and a long run of random input that must never leave her stuck.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "CourseFixture.h"
#include "Model/DAL/DStorage.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/EquipmentSlot.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/InputPad.h"
#include "characters/PlayerController.h"
#include "engine/core/Check.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "skills/CharActionCallBacks.h"
#include "skills/CharSkillCtr.h"

using inputtest::InputCode;

namespace {

using Held = std::set<InputCode>;
// The speed the heroine's gravity of 37 adds in one physics step.
constexpr float kGravityStep = 37.f / 60;

class Course : public coursetest::Stage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Stage::SetUp());
        ctr = kessra->GetComponent<CharCtr>();
        body = kessra->GetComponent<zn::Rigidbody>();

        auto game = std::make_shared<Model::InstanceModel::IMGame>();
        heroine = std::make_shared<Model::InstanceModel::IMRole>();
        heroine->RoleID = 540;
        heroine->Level = 1;
        heroine->CurHP = 100;
        heroine->FightAttribute->LifeLimit = 100;
        auto sword = std::make_shared<Model::InstanceModel::IMRoleEquipment>();
        sword->Slot = Model::Entity::EquipmentSlot::Weapon;
        sword->Attribute = std::make_shared<Model::InstanceModel::IMRoleAttribute>();
        heroine->EquipmentList->push_back(sword);
        game->RoleStatusList.push_back(heroine);
        Model::DAL::StatusManager::Instance().GStatus = game;
        kessra->GetComponent<CharInstanceModel>()->RoleStatus = heroine;

        // What the gate loader adds to the player's object.
        skills = &kessra->AddComponent<CharSkillCtr>();
        kessra->AddComponent<CharActionCallBacks>();
        pc = &kessra->AddComponent<PlayerController>();
        zn::SceneObject::Create("InputAger").AddComponent<inputtest::InputAger>();
        // A new heroine neither turns nor runs by the direction inputs for 1.5 s.
        Frames(100, {});
    }
    void Frames(int n, const Held& held) {
        for (int i = 0; i < n; ++i) {
            pad.Hold(held);
            zn::Runtime::Frame();
        }
    }
    // Puts her standing at a point and lets her settle.
    void StandAt(zn::Vec3 feet) {
        kessra->SetPosition(feet);
        body->SetVelocity({0, 0, 0});
        Frames(60, {});
    }
    CharStatesParams& S() { return *ctr->m_CharStatesParams; }
    int State() const { return ctr->ani->GetCurrentStateInfo().nameHash; }
    // Frames with nothing held until the state machine shows `state`, at most `limit` of them.
    bool FramesUntil(int state, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (State() == state) return true;
            Frames(1, {});
        }
        return State() == state;
    }
    float X() const { return kessra->Position().x; }
    float Y() const { return kessra->Position().y; }
    float Vx() const { return body->Velocity().x; }
    float Vy() const { return body->Velocity().y; }
    // The commands the recogniser holds after the last frame: those of that frame.
    std::vector<int> Commands() {
        std::vector<int> got;
        for (const auto& c : pc->skillKeyInputSystem->GetCurrentCommandItems()) got.push_back(c->Command);
        return got;
    }

    CharCtr* ctr = nullptr;
    zn::Rigidbody* body = nullptr;
    CharSkillCtr* skills = nullptr;
    PlayerController* pc = nullptr;
    std::shared_ptr<Model::InstanceModel::IMRole> heroine;
    inputtest::InputPad pad;
};

}  // namespace

TEST_F(Course, SheRunsAtPowerOver461BothWaysAndStopsDeadOnRelease) {
    StandAt({2, 0, 0});
    ASSERT_EQ(S().m_FloatPara, 0);
    const float speed = ctr->GetMoveSpeed() / 461;
    EXPECT_FLOAT_EQ(speed, ctr->m_MovePower / 461.f) << "no speed bonus";
    for (const InputCode side : {InputCode::Right, InputCode::Left}) {
        const float sign = side == InputCode::Right ? 1.f : -1.f;
        const float startX = X();
        Frames(40, {side});
        EXPECT_EQ(S().IsCharForword, side == InputCode::Right);
        EXPECT_NEAR(Vx(), sign * speed, 1e-3f);
        EXPECT_GT(sign * (X() - startX), 0.5f * speed);
        // The release shows in the state machine at its next evaluation; from then on she stands without sliding.
        Frames(1, {});
        EXPECT_NEAR(std::abs(Vx()), speed, 1e-3f);
        Frames(1, {});
        EXPECT_NEAR(Vx(), 0, 1e-3f) << "stops dead";
        Frames(10, {});
        EXPECT_NEAR(Vx(), 0, 1e-3f);
    }
}

TEST_F(Course, ATapJumpsAt11AndHoldingRenewsItFor21Calls) {
    StandAt({2, 0, 0});
    // A tap: pressed for one frame. The impulse is given in the next physics step, which adds a step of gravity.
    Frames(1, {InputCode::Jump});
    EXPECT_EQ(S().m_JumpTimes, 1);
    Frames(1, {});
    EXPECT_NEAR(Vy() + kGravityStep, 11.19f, 0.02f);
    float top = Y();
    for (int i = 0; i < 150; ++i) {
        Frames(1, {});
        top = std::max(top, Y());
    }
    const float tapHeight = top;
    EXPECT_EQ(S().m_FloatPara, 0) << "landed";
    EXPECT_NEAR(Y(), 0, 0.05f);
    EXPECT_NEAR(tapHeight, 11.19f * 11.19f / 74, 0.1f) << "v squared over twice the gravity of 37";

    // Held: the impulse is renewed, so she goes higher than the tap.
    Frames(20, {});
    Frames(30, {InputCode::Jump});
    top = Y();
    for (int i = 0; i < 150; ++i) {
        Frames(1, {});
        top = std::max(top, Y());
    }
    EXPECT_GT(top, tapHeight + 0.5f);
}

TEST_F(Course, AirJumpsFollowTheUpgradesAndNeverPassThree) {
    const struct {
        bool twice, triple;
        int presses, jumps;
    } cases[] = {{false, false, 3, 1}, {true, false, 3, 2}, {false, true, 5, 3}};
    for (const auto& k : cases) {
        heroine->CanTwiceJump = k.twice;
        heroine->CanTripleJump = k.triple;
        StandAt({2, 0, 0});
        Frames(30, {});
        int started = 0;
        for (int p = 0; p < k.presses; ++p) {
            const float before = Vy();
            Frames(1, {InputCode::Jump});
            Frames(1, {});
            // Without a jump two steps of gravity would have slowed her.
            if (Vy() > before + 1) ++started;
            Frames(8, {});
        }
        EXPECT_EQ(started, k.jumps) << k.twice << k.triple;
        EXPECT_LE(S().m_JumpTimes, 3);
        Frames(200, {});
    }
}

TEST_F(Course, SheFallsNoFasterThan14) {
    StandAt({2, 0, 0});
    kessra->SetPosition({2, 60, 0});
    float fastest = 0;
    for (int i = 0; i < 240 && Y() > 0.5f; ++i) {
        Frames(1, {});
        fastest = std::min(fastest, Vy());
    }
    // The cap is put on the velocity before the step's gravity is integrated, so between steps she reads one
    // step of gravity beyond it.
    EXPECT_LT(fastest, -14.f);
    EXPECT_NEAR(fastest, -14 - kGravityStep, 1e-3f);
}

TEST_F(Course, DownAndJumpDropHerThroughThePlatformButNotThroughTheFloor) {
    StandAt({34, 2.3f, 0});
    ASSERT_NEAR(Y(), 2.15f, 0.05f) << "on the drop platform";
    Frames(1, {InputCode::Jump});
    Frames(120, {});
    EXPECT_NEAR(Y(), 2.15f, 0.05f) << "Jump alone does not drop her";
    Frames(3, {InputCode::Down});
    Frames(20, {InputCode::Down, InputCode::Jump});
    Frames(60, {});
    EXPECT_NEAR(Y(), 0, 0.05f) << "dropped onto the floor below";
    Frames(20, {InputCode::Down, InputCode::Jump});
    Frames(30, {});
    EXPECT_NEAR(Y(), 0, 0.05f) << "the floor carries no pass-through sensor";
}

TEST_F(Course, AQuarterCircleThenAttack1GivesCommand201OnlyWithAWeapon) {
    StandAt({2, 0, 0});
    const std::vector<Held> quarter = {{InputCode::Down},
                                       {InputCode::Down, InputCode::Right},
                                       {InputCode::Right},
                                       {InputCode::Right, InputCode::Attack1}};
    for (const auto& f : quarter) Frames(1, f);
    EXPECT_EQ(Commands(), std::vector<int>{201});
    Frames(40, {});
    EXPECT_EQ(Commands(), std::vector<int>{});

    heroine->EquipmentList->clear();
    for (const auto& f : quarter) Frames(1, f);
    EXPECT_EQ(Commands(), std::vector<int>{});
    Frames(1, {InputCode::Attack1});
    EXPECT_EQ(Commands(), std::vector<int>{});
}

TEST_F(Course, SeededRandomInputNeverLeavesHerStuckInsideAWallOrAtANonFinitePlace) {
    std::mt19937 rng(20261229);
    const InputCode codes[] = {InputCode::Left,   InputCode::Right,       InputCode::Up,      InputCode::Down,
                               InputCode::Jump,   InputCode::Dodge,       InputCode::Attack1, InputCode::Attack2,
                               InputCode::Skill1, InputCode::ShortcutUsed};
    const int solid = (1 << 0) | (1 << 15);
    Held held;
    int insideFrames = 0;
    for (int frame = 1; frame <= 100000; ++frame) {
        // Every few frames one input flips, so presses, holds and releases of all kinds occur.
        if (rng() % 4 == 0) {
            const InputCode c = codes[rng() % std::size(codes)];
            if (held.contains(c))
                held.erase(c);
            else
                held.insert(c);
        }
        Frames(1, held);
        const zn::Vec3 p = kessra->Position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << "frame " << frame;
        ASSERT_GT(p.x, -10.f) << "frame " << frame;
        ASSERT_LT(p.x, 50.f) << "frame " << frame;
        // Her middle never sits inside the level's solid boxes for long.
        const bool inside =
            !zn::Physics::OverlapBox({p.x, p.y + 0.8f, 0}, {0.05f, 0.05f, 0.05f}, zn::Quat(1, 0, 0, 0), solid).empty();
        insideFrames = inside ? insideFrames + 1 : 0;
        ASSERT_LT(insideFrames, 10) << "inside a wall at frame " << frame << " x " << p.x << " y " << p.y;
        if (frame % 10000 == 0) {
            // Let go, then she must be able to walk away from where she is.
            held.clear();
            Frames(120, held);
            const float x0 = X();
            Frames(40, {InputCode::Left});
            Frames(2, {});
            const float x1 = X();
            Frames(40, {InputCode::Right});
            Frames(2, {});
            EXPECT_GT(std::abs(X() - x1) + std::abs(x1 - x0), 1.f)
                << "stuck at frame " << frame << " x " << x0 << " y " << Y();
        }
    }
}

TEST_F(Course, AfterWalkingOffALedgeTheUpgradesDecideTheJumpsLeft) {
    const struct {
        bool twice, triple;
        bool jumps;
        int count;
    } cases[] = {{false, false, true, 1}, {true, false, false, 3}, {false, true, true, 1}};
    for (const auto& k : cases) {
        heroine->CanTwiceJump = k.twice;
        heroine->CanTripleJump = k.triple;
        StandAt({2, 0, 0});
        kessra->SetPosition({2, 8, 0});
        Frames(10, {});
        ASSERT_EQ(S().m_FloatPara, 1);
        ASSERT_EQ(S().m_JumpTimes, 0);
        const float before = Vy();
        Frames(1, {InputCode::Jump});
        Frames(1, {});
        EXPECT_EQ(Vy() > before + 1, k.jumps) << k.twice << k.triple;
        EXPECT_EQ(S().m_JumpTimes, k.count) << k.twice << k.triple;
        Frames(200, {});
    }
}

TEST_F(Course, AContinuedJumpCountsOnButNeverPastThree) {
    StandAt({2, 0, 0});
    kessra->SetPosition({2, 8, 0});
    Frames(10, {});
    for (const auto& [from, to] : {std::pair{1, 2}, std::pair{3, 3}}) {
        S().m_IsContinueJump = true;
        S().m_JumpTimes = from;
        Frames(1, {InputCode::Jump});
        EXPECT_EQ(S().m_JumpTimes, to);
        EXPECT_FALSE(S().m_IsContinueJump);
        Frames(1, {});
    }
}

TEST_F(Course, TheFallOutGuardWarpsBelow250Only) {
    body->IsKinematic = true;
    kessra->SetPosition({3, -250, 0});
    pc->OnFrame();
    EXPECT_FLOAT_EQ(X(), 3) << "exactly -250 stays";
    kessra->SetPosition({3, -250.01f, 0});
    log.Expect("无限下落");
    pc->OnFrame();
    EXPECT_EQ(kessra->Position(), zn::Vec3(0, 0, 0));
}

TEST_F(Course, TheDodgeWaitsForItsIntervalAndNeedsASprintLeftInTheAir) {
    StandAt({2, 0, 0});
    const struct {
        float interval;
        bool inAir;
        int airSprints;
        bool dodges;
    } cases[] = {{0.4f, false, 1, true}, {0.39f, false, 1, false}, {0.4f, true, 0, false}, {0.4f, true, 1, true}};
    for (const auto& k : cases) {
        ctr->ani->SetBool("Sprint", false);
        ctr->QEPreIntervalTime = k.interval;
        S().m_FloatPara = k.inAir ? 1 : 0;
        skills->AirCanSprintTimes = k.airSprints;
        pad.Hold({InputCode::Dodge});
        pc->ExcuteQE();
        EXPECT_EQ(ctr->ani->GetBool("Sprint"), k.dodges) << k.interval << k.inAir << k.airSprints;
        EXPECT_EQ(skills->AirCanSprintTimes, k.dodges ? k.airSprints - 1 : k.airSprints);
        if (k.dodges) {
            EXPECT_FLOAT_EQ(S().m_ForbidChangeForwardTime, 0.1f);
        }
        pad.Hold({});
        Model::Logic::TouchManager::UpdateTouchState();
    }
}

TEST_F(Course, PushingAndPullingAGrabbedBoxFollowsFacingAndTheCliffBehind) {
    StandAt({2, 0, 0});
    const struct {
        InputCode input;
        bool facingRight, cliff;
        bool push, pull, moving;
    } cases[] = {
        {InputCode::Right, true, false, true, false, true},  {InputCode::Right, false, false, false, true, true},
        {InputCode::Right, false, true, false, false, true}, {InputCode::Left, false, false, true, false, true},
        {InputCode::Left, true, false, false, true, true},   {InputCode::Left, true, true, false, false, true},
    };
    body->IsKinematic = true;
    for (const auto& k : cases) {
        S().MoveBoxPrepare = 1;
        S().IsCharForword = k.facingRight;
        ctr->BackHaveCliff = k.cliff;
        pad.Hold({k.input});
        pc->OnFrame();
        EXPECT_EQ(S().PushBox, k.push) << int(k.input) << k.facingRight << k.cliff;
        EXPECT_EQ(S().PullBox, k.pull) << int(k.input) << k.facingRight << k.cliff;
        EXPECT_EQ(S().m_IsMoving, k.moving);
        EXPECT_EQ(S().IsCharForword, k.facingRight) << "no turning at a box";
        pad.Hold({});
        Model::Logic::TouchManager::UpdateTouchState();
    }
}

TEST_F(Course, HoldingUpAtTheLadderClimbsItAndDownComesBack) {
    StandAt({24.4f, 0, 0});
    Frames(20, {InputCode::Right});
    Frames(5, {});
    Frames(60, {InputCode::Up});
    ASSERT_GE(S().m_ClimbingPara, 1) << "on the ladder";
    const float up = Y();
    EXPECT_GT(up, 1.f);
    Frames(30, {InputCode::Down});
    EXPECT_LT(Y(), up - 0.3f);
}

TEST_F(Course, AirJumpsFromTheFloatPlayTheirJumpStatesAndGetTheirImpulse) {
    heroine->CanTripleJump = true;
    StandAt({2, 0, 0});
    Frames(1, {InputCode::Jump});
    ASSERT_TRUE(FramesUntil(ASNH::Float, 40)) << "the first jump's clip has run out";
    for (const auto& [times, state] : {std::pair{2, ASNH::Jump3}, std::pair{3, ASNH::Jump4}}) {
        ASSERT_EQ(State(), ASNH::Float);
        Frames(1, {InputCode::Jump});
        EXPECT_EQ(S().m_JumpTimes, times);
        Frames(1, {});
        EXPECT_EQ(State(), state) << times;
        float fastest = Vy();
        for (int i = 0; i < 3; ++i) {
            Frames(1, {});
            fastest = std::max(fastest, Vy());
        }
        EXPECT_NEAR(fastest + kGravityStep, 0.8f * 11.2f, 0.05f) << "0.8 of the first jump, jump " << times;
        // The air jump's state hands back to the float once she falls, and is not entered again.
        ASSERT_TRUE(FramesUntil(ASNH::Float, 90)) << times;
        Frames(10, {});
        EXPECT_EQ(State(), ASNH::Float) << times;
        EXPECT_LT(Vy(), 0) << times;
    }
    Frames(1, {InputCode::Jump});
    Frames(3, {});
    EXPECT_EQ(State(), ASNH::Float) << "no fourth jump";
    EXPECT_LT(Vy(), 0);
}

TEST_F(Course, WithTheUpgradeSheClingsToAWallAndJumpsOffIt) {
    auto cling = std::make_shared<Model::InstanceModel::IMRoleFunctional>();
    cling->EntityID = 9;
    cling->Level = 1;
    heroine->FunctionaList.push_back(cling);
    // The left wall's face is at x -10.
    StandAt({-8, 0, 0});
    Frames(10, {InputCode::Left});
    Frames(1, {InputCode::Left, InputCode::Jump});
    Frames(40, {InputCode::Left});
    ASSERT_EQ(S().m_FloatPara, 1) << "y " << Y();
    EXPECT_TRUE(ctr->InAdsorptionWall) << "x " << X();
    EXPECT_EQ(State(), ASNH::JumpCrushWall);
    EXPECT_FALSE(S().IsCharForword);
    const float clingY = Y();
    Frames(30, {InputCode::Left});
    EXPECT_NEAR(Y(), clingY, 0.05f) << "held on the wall";

    Frames(1, {InputCode::Left, InputCode::Jump});
    EXPECT_TRUE(S().IsCharForword) << "turned away from the wall";
    EXPECT_EQ(S().m_JumpTimes, 1);
    Frames(1, {InputCode::Right});
    EXPECT_EQ(State(), ASNH::JumpFromWall);
    Frames(60, {InputCode::Right});
    EXPECT_FALSE(ctr->InAdsorptionWall);
    EXPECT_GT(X(), -9.f) << "off the wall";
    Frames(120, {});
    EXPECT_EQ(S().m_FloatPara, 0) << "landed";
    EXPECT_NEAR(Y(), 0, 0.05f);

    // Without the upgrade she slides down the wall, at 0.4 of her gravity.
    cling->Level = 0;
    StandAt({-8, 0, 0});
    Frames(10, {InputCode::Left});
    Frames(1, {InputCode::Left, InputCode::Jump});
    Frames(40, {InputCode::Left});
    EXPECT_FALSE(ctr->InAdsorptionWall);
    EXPECT_EQ(State(), ASNH::JumpCrushWall) << "y " << Y();
}

TEST_F(Course, JumpingAtALowBlockSheGrabsItsTopAndClimbsOnto) {
    // The ledge block spans x 9 to 11 with its top at 2.
    StandAt({8.5f, 0, 0});
    Frames(3, {InputCode::Right});
    bool grabbed = false;
    for (int i = 0; i < 20; ++i) {
        Frames(1, {InputCode::Jump, InputCode::Right});
        grabbed = grabbed || S().m_InClimbing;
    }
    EXPECT_TRUE(grabbed);
    Frames(60, {});
    EXPECT_FALSE(S().m_InClimbing);
    EXPECT_EQ(S().m_FloatPara, 0);
    EXPECT_NEAR(Y(), 2, 0.05f) << "on top of the block";
    EXPECT_GT(X(), 9.f);
    Frames(20, {InputCode::Right});
    EXPECT_GT(X(), 9.5f) << "runs on along the top";
}

// At the high block's edge marker the hang and the ledge grab could both start; the hang wins and climbs up whole.
TEST_F(Course, SheHangsFromAnEdgeAndClimbsUpOntoTheBlock) {
    // The high block spans x 16 to 20 with its top at 3.5; its edge marker sits at the left corner.
    StandAt({15.6f, 0, 0});
    Frames(3, {InputCode::Right});
    int held = 0;
    for (int i = 0; i < 60 && !S().m_IsHoldingEdge; ++i) Frames(1, {InputCode::Jump});
    ASSERT_TRUE(S().m_IsHoldingEdge) << "x " << X() << " y " << Y();
    Frames(2, {});
    EXPECT_EQ(State(), ASNH::HoldEdge);
    const zn::Vec3 hang = kessra->Position();
    while (State() == ASNH::HoldEdge && held < 200) {
        Frames(1, {});
        ++held;
        if (State() == ASNH::HoldEdge) {
            EXPECT_NEAR(Y(), hang.y, 0.01f) << "hangs still";
        }
    }
    EXPECT_GT(held, 30) << "hangs a while";
    ASSERT_EQ(State(), ASNH::ClimbEnd);
    int climbing = 0;
    while (State() == ASNH::ClimbEnd && climbing < 200) {
        Frames(1, {});
        ++climbing;
    }
    EXPECT_GE(climbing, 25) << "the climb up plays whole";
    Frames(30, {});
    EXPECT_FALSE(S().m_IsHoldingEdge);
    EXPECT_EQ(S().m_FloatPara, 0);
    EXPECT_NEAR(Y(), 3.5f, 0.05f) << "on top of the block";
    EXPECT_GT(X(), 16.f);
    Frames(30, {InputCode::Right});
    EXPECT_GT(X(), 17.f) << "walks on along the top";
}

TEST_F(Course, RunningIntoAMonsterSlowsHerToFourTenths) {
    zn::SceneObject& monster = zn::SceneObject::Create("Monster_Scarecrow01_1");
    monster.SetTag("NPC");
    monster.SetLayer(8);
    monster.SetPosition({6, 0, 0});
    auto& mbody = monster.AddComponent<zn::Rigidbody>();
    mbody.IsKinematic = true;
    auto& box = monster.AddComponent<zn::BoxCollider>();
    box.Center = {0, 0.8f, 0};
    box.Size = {0.6f, 1.6f, 1};
    auto& model = monster.AddComponent<CharInstanceModel>();
    model.RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
    model.RoleStatus->RoleID = 541;
    monster.AddComponent<CharCtr>().SetEnabled(false);

    StandAt({2, 0, 0});
    const float speed = ctr->m_MovePower / 461.f;
    Frames(20, {InputCode::Right});
    EXPECT_NEAR(Vx(), speed, 1e-3f) << "free run";
    int bumped = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1, {InputCode::Right});
        if (!ctr->IsCrashToNpc) continue;
        ++bumped;
        EXPECT_NEAR(ctr->GetMoveSpeed() / 461, 0.4f * speed, 1e-3f) << "frame " << i;
        // The bump is seen after the step that brought her to it; from the next step on she is held back.
        if (bumped > 1) {
            EXPECT_LE(Vx(), 0.4f * speed + 1e-3f) << "frame " << i;
        }
    }
    EXPECT_GT(bumped, 40) << "she keeps pressing against it, x " << X();
    EXPECT_LT(X(), 6.f) << "stays on her side";
    // Away from it she runs at full speed again.
    Frames(30, {InputCode::Left});
    EXPECT_FALSE(ctr->IsCrashToNpc);
    EXPECT_NEAR(Vx(), -speed, 1e-3f);
}

// At the course's box she grips it with the interaction input: Right then pushes it along, Left pulls it back
// without her turning, and letting go leaves it resting where it is.
TEST_F(Course, SheGripsTheCourseBoxByInputPushesItAndPullsItBack) {
    const zn::SceneObject& box = zn::Deref(zn::Scene::Find("PushBox"));
    StandAt({42, 0, 0});
    Frames(40, {InputCode::Right});
    Frames(5, {});
    ASSERT_EQ(ctr->NearMoveBox.Get(), &box) << "x " << X();
    const float boxStart = box.Position().x;
    Frames(5, {InputCode::GameInteraction});
    EXPECT_EQ(S().MoveBoxPrepare, 1);
    EXPECT_EQ(State(), ASNH::PushPara);

    const float herStart = X();
    Frames(60, {InputCode::GameInteraction, InputCode::Right});
    EXPECT_EQ(State(), ASNH::PushBox);
    const float pushed = box.Position().x - boxStart;
    EXPECT_GT(pushed, 0.5f) << "the box goes ahead of her";
    EXPECT_NEAR(X() - herStart, pushed, 0.15f) << "and she follows it";
    EXPECT_TRUE(S().IsCharForword);

    const float boxPushed = box.Position().x;
    Frames(60, {InputCode::GameInteraction, InputCode::Left});
    EXPECT_EQ(State(), ASNH::PullBox);
    EXPECT_TRUE(S().IsCharForword) << "she pulls facing the box";
    EXPECT_LT(box.Position().x, boxPushed - 0.5f) << "the box comes back with her";
    EXPECT_LT(X(), box.Position().x - 0.5f);

    Frames(2, {});
    EXPECT_EQ(S().MoveBoxPrepare, 0);
    const float left = box.Position().x;
    Frames(60, {});
    EXPECT_NEAR(box.Position().x, left, 0.01f) << "after a pull it stops at once";
}

// Jumping onto the ridden platform's deck she rides it where it glides without any input, and running off it
// leaves the carrier behind.
TEST_F(Course, SheRidesTheMovingPlatformAndStepsOffIt) {
    const zn::SceneObject& deck = zn::Deref(zn::Scene::Find("Deck"));
    const zn::SceneObject* home = kessra->Parent();
    StandAt({35.7f, 2.3f, 0});
    // Waits for the deck to rest at its left end, then jumps across to it.
    for (int i = 0; i < 600 && !(deck.Position().x < 38.55f); ++i) Frames(1, {});
    ASSERT_LT(deck.Position().x, 38.55f);
    Frames(1, {InputCode::Right, InputCode::Jump});
    for (int i = 0; i < 60 && X() < 38.5f; ++i) Frames(1, {InputCode::Right, InputCode::Jump});
    Frames(60, {});
    ASSERT_EQ(S().m_FloatPara, 0) << "x " << X() << " y " << Y();
    ASSERT_NEAR(Y(), 1.65f, 0.05f) << "on the deck";
    EXPECT_EQ(kessra->Parent(), deck.Parent()) << "carried by the deck's carrier";

    // Rides: with nothing held she keeps her place on the deck while it glides.
    const float offset = X() - deck.Position().x;
    float travelled = 0;
    for (int i = 0; i < 240; ++i) {
        const float before = deck.Position().x;
        Frames(1, {});
        travelled += std::abs(deck.Position().x - before);
        ASSERT_NEAR(X() - deck.Position().x, offset, 0.05f) << "frame " << i;
        ASSERT_NEAR(Y(), 1.65f, 0.05f) << "frame " << i;
    }
    EXPECT_GT(travelled, 2.f) << "the deck really moved";

    // Off the deck onto the floor she is her own again.
    Frames(60, {InputCode::Right});
    Frames(30, {});
    EXPECT_NEAR(Y(), 0, 0.05f);
    EXPECT_EQ(kessra->Parent(), home) << "back with her own parent";
}
