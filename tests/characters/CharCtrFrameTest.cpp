// The controller's creation, first start and frame update.
#include <gtest/gtest.h>

#include "CharCtrStage.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "characters/LandingTriggerCtr.h"
#include "combat/LifeTimeCtr.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"

using namespace chartest;

namespace {

// Runs frames until the next one has an even number, so that a test knows the parity of the frame it starts.
void UntilNextFrameIsEven() {
    while ((zn::Time::FrameCount() + 1) % 2 != 0) zn::Runtime::Frame();
}

}  // namespace

// The tests share one fixture type, but GoogleTest builds a new object for each, so SetUp writes
// the role rows again and nextX restarts at 0. Frame counts in the tests rest on a step of 1/60 s
// and, for clips, on a length of 1 s.
class CharFrame : public Stage {};

TEST_F(CharFrame, EveryControllerIsListedWithItsOwnNumberUntilItIsDestroyed) {
    CharCtr& a = MakeChar("A", "Slime");
    CharCtr& b = MakeChar("B", "Slime");
    CharCtr& c = MakeChar("C", "Slime");
    ASSERT_EQ(CharCtr::GameAllChar.size(), 3u);
    // Numbers are compared with a's and not with fixed values, because the counter is static and
    // belongs to the class rather than to this test.
    EXPECT_EQ(b.m_CharGUID, a.m_CharGUID + 1);
    EXPECT_EQ(c.m_CharGUID, a.m_CharGUID + 2);
    EXPECT_EQ(CharCtr::GlobalCharID, c.m_CharGUID + 1);

    // Destroy takes effect with the next frame, DestroyNow at once, which is why the list is read
    // after a frame here and directly after the call further down. The order of the remaining
    // controllers must survive a removal from the middle.
    zn::SceneObject::Destroy(b.Owner());
    zn::Runtime::Frame();
    ASSERT_EQ(CharCtr::GameAllChar.size(), 2u);
    EXPECT_EQ(CharCtr::GameAllChar[0], zn::Ref<CharCtr>(a));
    EXPECT_EQ(CharCtr::GameAllChar[1], zn::Ref<CharCtr>(c));
    zn::SceneObject::DestroyNow(a.Owner());
    ASSERT_EQ(CharCtr::GameAllChar.size(), 1u);
    EXPECT_TRUE(CharCtr::GameAllChar[0]);
}

TEST_F(CharFrame, TheFirstStartTakesTheBoxTheRoleAndTheLandingSensor) {
    CharCtr& c = MakeChar("Slime_1", "Slime");
    auto* box = c.Owner().GetComponent<zn::BoxCollider>();
    box->Center = {0, 0.8f, 0};
    box->Size = {0.6f, 1.6f, 1};
    // The sensor is a bare child without a component: its name is enough for the first start to
    // find it. It has to exist before the first frame, in which that start runs.
    zn::SceneObject::Create("LandingTrigger1", &c.Owner());
    MakePlayer();
    zn::Runtime::Frame();
    ASSERT_TRUE(c.roleEntity);
    EXPECT_EQ(c.roleEntity->RoleName, "Slime");
    EXPECT_EQ(c.m_CharNormalColliderSize, zn::Vec3(0.6f, 1.6f, 1));
    EXPECT_EQ(c.m_CharNormalColliderCenter, zn::Vec3(0, 0.8f, 0));
    EXPECT_TRUE(c.m_LandingTrigger);
    EXPECT_EQ(c.ani->GetInt(APNH::StandBy), 1);
    EXPECT_TRUE(c.charMaterialCtr);
    EXPECT_EQ(c.MotionIgnoreCharColliderList.size(), 5u);
}

TEST_F(CharFrame, NothingRunsWithoutAPlayer) {
    CharCtr& c = MakeChar("Slime_1", "Slime");
    c.m_ChangeForwordInSkillLastTime = 1;
    // A frame counter next to the timer in seconds: both must stand still while there is no
    // player. Once she exists, three frames take it from 5 to 2, so the first frame with her
    // already counts.
    S(c).m_LockPosLastFream = 5;
    Frames(3);
    EXPECT_FLOAT_EQ(c.m_ChangeForwordInSkillLastTime, 1);
    EXPECT_EQ(S(c).m_LockPosLastFream, 5);
    MakePlayer();
    Frames(3);
    EXPECT_EQ(S(c).m_LockPosLastFream, 2);
}

TEST_F(CharFrame, TimersRunOutAndGiveBackWhatTheyHeld) {
    MakePlayer();
    CharCtr& c = MakeChar("Slime_1", "Slime");
    zn::Runtime::Frame();
    c.body->Constraints = 0;
    S(c).m_LockPosLastFream = 3;
    c.OldMass = 100;
    c.body->Mass = 5000;
    // At 1/60 s a frame, 0.04 s has about 0.007 s left after two frames and is used up in the
    // third. The position lock of 3 frames ends in that same third frame, so one more frame shows
    // both the held and the released values.
    c.ChangeMassLastTime = 0.04f;
    c.m_MirrorJumpLastTime = 0.04f;
    S(c).m_JumpFromWall = 2;
    S(c).m_LastIgloreLandingTime = 0.02f;
    Frames(2);
    EXPECT_EQ(c.body->Constraints, 0);  // the skill's position lock still holds
    EXPECT_FLOAT_EQ(c.body->Mass, 5000);
    EXPECT_EQ(S(c).m_JumpFromWall, 2);
    zn::Runtime::Frame();
    EXPECT_EQ(c.body->Constraints, 120);
    EXPECT_FLOAT_EQ(c.body->Mass, 100);
    EXPECT_EQ(S(c).m_JumpFromWall, 0);
    EXPECT_FLOAT_EQ(c.m_MirrorJumpLastTime, 0);  // not below 0
    // 123 frames, about 2 s, have now passed, far more than either counter needs to reach its
    // floor: the landing time stops at -1 and the frame lock at -2 instead of running on.
    Frames(120);
    EXPECT_FLOAT_EQ(S(c).m_LastIgloreLandingTime, -1);  // not below -1
    EXPECT_EQ(S(c).m_LockPosLastFream, -2);
}

TEST_F(CharFrame, TheBirthProtectionLivesExactlyWhileTheStateBornPlays) {
    MakePlayer();
    CharCtr& c = MakeChar("Slime_1", "Slime");
    auto& holder = *c.model;
    zn::Runtime::Frame();
    Show(c, ASNH::Born);
    zn::Runtime::Frame();
    ASSERT_TRUE(c.IsPlayBorn);
    ASSERT_EQ(holder.m_CharStatusResList.size(), 1u);
    const auto res = holder.m_CharStatusResList[0];
    // The controller keeps the number of the status it added, which ties the entry in the holder's
    // list to this birth.
    EXPECT_EQ(c.BornStatusID, res->MoldeID);
    EXPECT_FLOAT_EQ(res->m_CurLastTime, 100000);
    EXPECT_EQ(res->m_AddBufferCount, 1);
    EXPECT_EQ(res->SuccessScale, 100);
    EXPECT_EQ(res->FightAttribute->Tolerance, 6000);
    using Model::Entity::StatusFuncType;
    ASSERT_EQ(res->statusFuncEventList.size(), 1u);
    // The kind is stored twice, as the key of the map and as the EventName of the row, and the two
    // must agree. Both parameters are text, not numbers.
    const auto& rows = res->statusFuncEventList.at(StatusFuncType::DamageAdd);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->EventName, StatusFuncType::DamageAdd);
    EXPECT_EQ(rows[0]->Paramet1, "0");
    EXPECT_EQ(rows[0]->Paramet2, "-0.99");
    // Still born: nothing is added twice.
    zn::Runtime::Frame();
    EXPECT_EQ(holder.m_CharStatusResList.size(), 1u);

    // Five seconds could not run out in a single frame, so a value of 0 or less afterwards shows
    // that leaving the state cleared it.
    c.IgnoreCharColliderLastTime = 5;
    Show(c, ASNH::StandBy);
    zn::Runtime::Frame();
    EXPECT_FALSE(c.IsPlayBorn);
    EXPECT_LE(c.IgnoreCharColliderLastTime, 0);  // passing through others ends with the birth
}

TEST_F(CharFrame, AfterImagesNeedAFrameInterval) {
    MakePlayer();
    CharCtr& c = MakeChar("Slime_1", "Slime");
    S(c).m_LaunchIllusionLastTime = 1;
    // An interval of 0 has to mean no after-image at all. The duration of 1 s is still running
    // through these frames, so the interval alone holds the images back, and no error may be
    // caught on the way.
    S(c).m_LaunchIllusionFreamInterval = 0;  // as the skill event leaves it when it gives none
    log.Expect("DynamicArtRes/testmm");
    Frames(5);
    EXPECT_FALSE(log.Saw("DynamicArtRes/testmm"));
    EXPECT_EQ(zn::Runtime::CaughtErrors(), 0);
    S(c).m_LaunchIllusionFreamInterval = 2;
    // Two frames span a whole interval of 2, so an after-image falls due whatever the number of
    // the current frame.
    Frames(2);
    // An after-image was made: it looked for its fading material (here missing, so it fades at once).
    EXPECT_TRUE(log.Saw("DynamicArtRes/testmm"));
}

TEST_F(CharFrame, OverlayCopiesExpireWithTheirTimersAndTheListsStayPaired) {
    MakePlayer();
    CharCtr& c = MakeChar("Slime_1", "Slime");
    zn::SceneObject& a = zn::SceneObject::Create("CopyA");
    zn::SceneObject& b = zn::SceneObject::Create("CopyB");
    zn::SceneObject& keep = zn::SceneObject::Create("CopyKeep");
    zn::SceneObject& gone = zn::SceneObject::Create("CopyGone");
    const zn::Ref<zn::SceneObject> refA = a, refB = b;
    // Times and copies belong together by index. 0.06 s lasts through three frames (0.05 s) and
    // ends in the fourth (0.067 s), while 0.01 s ends in the first. CopyA and CopyB expire in the
    // same frame with CopyKeep between them, so removing one entry must neither skip nor shift
    // another.
    c.BodyTimeList = {0.06f, 1.0f, 0.06f, 0.01f};
    c.BodyObjList = {a, keep, b, gone};
    // The list still holds an entry for this object, now an empty reference. When its time ends,
    // the entry has to leave both lists without the object being there.
    zn::SceneObject::DestroyNow(gone);  // destroyed elsewhere
    Frames(3);
    EXPECT_EQ(c.BodyObjList.size(), 3u);
    Frames(1);
    ASSERT_EQ(c.BodyTimeList.size(), 1u);
    ASSERT_EQ(c.BodyObjList.size(), 1u);
    EXPECT_EQ(c.BodyObjList[0], zn::Ref<zn::SceneObject>(keep));
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB);
}

TEST_F(CharFrame, FliersNeverStayInTheAirState) {
    MakePlayer();
    CharCtr& bat = MakeChar("Bat_1", "Bat");
    CharCtr& slime = MakeChar("Slime_1", "Slime");
    zn::Runtime::Frame();
    // Both are put into the same state; what differs is the ActivityRange of their role rows, Air
    // for the bat and Ground for the slime. The bat is sent back to StandBy in one frame, the
    // slime stays in Float.
    Show(bat, ASNH::Float);
    Show(slime, ASNH::Float);
    zn::Runtime::Frame();
    EXPECT_EQ(S(bat).m_FloatPara, 0);
    EXPECT_EQ(StateOf(bat), ASNH::StandBy);
    EXPECT_EQ(S(slime).m_FloatPara, 1);
    EXPECT_EQ(StateOf(slime), ASNH::Float);
    // Ground contact reported by the landing sensor is what takes the slime's air parameter back
    // to 0, and it also marks the first touch.
    S(slime).m_LandingTriggerState = true;
    zn::Runtime::Frame();
    EXPECT_EQ(S(slime).m_FloatPara, 0);
    EXPECT_TRUE(slime.isFristTouchGround);
}

TEST_F(CharFrame, ASkillsClosingClipInTheAirIsCutOffAtItsEndParameter) {
    // The row is found by clip and character name together, and EndParam is a fraction of the
    // clip. With a clip of 1 s, 0.46 is passed during the 28th frame.
    WriteTable("SkillEndParam", "ID,ClipName,CharName,EndParam\n1,CS_Test_1_End,Slime,0.46\n");
    MakePlayer();
    CharCtr& c = MakeChar("Slime_1", "Slime");
    zn::Runtime::Frame();
    CharSkillCtr& skill = *c.Owner().GetComponent<CharSkillCtr>();
    skill.InSkill = true;
    Show(c, zn::Animator::StringToHash("CS_Test_1_End"));
    Frames(25);  // 0.42 of the clip
    EXPECT_EQ(StateOf(c), zn::Animator::StringToHash("CS_Test_1_End"));
    EXPECT_TRUE(skill.InSkill);
    // 31 frames in total put the clip at about 0.52. The frame update sees the animator one frame
    // late, so the margin beyond 0.46 is deliberate slack and not an exact limit.
    Frames(6);
    EXPECT_EQ(StateOf(c), ASNH::Float);
    EXPECT_FALSE(skill.InSkill) << "the skill has ended";
}

TEST_F(CharFrame, KnockDownProtectionEndsAsOthersGetUpButLastsTheHeroinesWholeGetUp) {
    CharCtr& hero = MakePlayer();
    CharCtr& slime = MakeChar("Slime_1", "Slime");
    zn::Runtime::Frame();
    for (CharCtr* c : {&hero, &slime}) {
        c->m_bKnockInvible = true;
        c->KnockDownInvincibleStatusID = 9;
        Show(*c, ASNH::Getup);
    }
    Frames(2);  // the frame update has seen 1/60 of the get-up: below 3 %
    EXPECT_TRUE(slime.m_bKnockInvible);
    // The update now sees 2/60 of the clip, about 3.3 %, which is past the 3 % limit for
    // characters other than the heroine. Her protection ignores that limit and goes when she
    // leaves the get-up.
    zn::Runtime::Frame();
    EXPECT_FALSE(slime.m_bKnockInvible);
    EXPECT_EQ(slime.KnockDownInvincibleStatusID, 0);
    EXPECT_TRUE(hero.m_bKnockInvible);
    Show(hero, ASNH::StandBy);
    zn::Runtime::Frame();
    EXPECT_FALSE(hero.m_bKnockInvible);

    // A running story ends the protection too, even in Knockdown, where she has not begun to get
    // up.
    hero.m_bKnockInvible = true;
    Show(hero, ASNH::Knockdown);
    Model::Logic::LGame::InStory = true;
    zn::Runtime::Frame();
    EXPECT_FALSE(hero.m_bKnockInvible);
}

// The hit releases the hold and gives back the landing sensor that the grab switched off.
TEST_F(CharFrame, ALedgeHoldEndsAtOnceWhenHitInTheAir) {
    MakePlayer();
    CharCtr& c = MakeChar("Slime_1", "Slime");
    zn::SceneObject& sensorObject = zn::SceneObject::Create("LandingTrigger1", &c.Owner());
    sensorObject.SetLayer(8);
    sensorObject.AddComponent<zn::BoxCollider>().IsTrigger = true;
    auto& sensor = sensorObject.AddComponent<LandingTriggerCtr>();
    zn::Runtime::Frame();
    // The hold is set up by hand, including the switched-off sensor. The plain frame that follows
    // shows that holding alone does not switch it on again.
    S(c).m_IsHoldingEdge = true;
    sensor.SetEnabled(false);
    zn::Runtime::Frame();
    EXPECT_FALSE(sensor.Enabled()) << "held";
    Show(c, ASNH::FloatInterupt);
    zn::Runtime::Frame();
    EXPECT_FALSE(S(c).m_IsHoldingEdge);
    // The full 0.3 s is still there after the frame that set it, so the countdown must not take
    // its step after the release within one frame.
    EXPECT_FLOAT_EQ(S(c).m_IgnoreHoldingEdgeTime, 0.3f);
    EXPECT_TRUE(sensor.Enabled());
}

TEST_F(CharFrame, TheWallHitRegistersOnceAContactStartsOutsideASkill) {
    MakePlayer();
    CharCtr& c = MakeChar("Slime_1", "Slime");
    zn::Runtime::Frame();
    CharStatesParams& s = S(c);
    // The sensor reports a wall. The first frame turns this into a wall hit, which uses up the
    // touch and the wall-jump marks and sets a latch for this contact.
    s.m_WallJumpTriggerState = true;
    s.m_IsTouchWall = true;
    s.m_JumpFromWall = 1;
    zn::Runtime::Frame();
    EXPECT_EQ(s.m_JumpCrushWall, 1);
    EXPECT_FALSE(s.m_IsTouchWall);
    EXPECT_EQ(s.m_JumpFromWall, 0);
    // Setting the mark again works as a probe: a second registration would clear it, so its
    // survival shows that the latch holds while the contact lasts.
    s.m_IsTouchWall = true;
    zn::Runtime::Frame();  // the same contact: registered already
    EXPECT_TRUE(s.m_IsTouchWall);
    // The end of the contact releases the latch, so a later touch can register again. Climbing,
    // set up next, gives back the used jumps.
    s.m_WallJumpTriggerState = false;
    // On a ladder: the physics step keeps the climb only while both climb sensors touch it.
    s.m_ClimbTriggerState = {true, true};
    s.m_ClimbingPara = 1;
    s.m_JumpTimes = 2;
    zn::Runtime::Frame();
    EXPECT_EQ(s.m_JumpCrushWall, 0);
    EXPECT_FALSE(s.m_IsJumpCrushWallTriggered);
    EXPECT_EQ(s.m_JumpTimes, 0);
}

TEST_F(CharFrame, TheRunPlaysAtTheSpeedOfTheBodyAndOtherStatesAtOne) {
    MakePlayer();
    CharCtr& c = MakeChar("Slime_1", "Slime");
    c.m_StandardRunVelocity = 4;
    // The minimum bounds the ratio and not the velocity: 1 / 4 gives 0.25, which is raised to 0.5.
    // The climb uses its own pair of values and the size of the vertical speed: |-1| / 2 = 0.5,
    // above its minimum of 0.25.
    c.m_MinStepVelocity = 0.5f;
    c.m_StandardClimbVelocity = 2;
    c.m_MinClimbVelocity = 0.25f;
    zn::Runtime::Frame();
    const struct {
        int state;
        bool moving;
        zn::Vec3 velocity;
        float speed;
    } cases[] = {
        {ASNH::Run, true, {6, 0, 0}, 1.5f},  // 6 / 4
        {ASNH::Run, true, {1, 0, 0}, 0.5f},  // at least the minimum step
        {ASNH::Run, false, {6, 0, 0}, 1},    // running in place
        {ASNH::Climb, false, {0, -1, 0}, 0.5f}, {ASNH::Jump1, true, {6, 0, 0}, 1},
    };
    // The frame update's speed is what the next evaluation uses; the late step sets 1 again after it.
    for (const auto& k : cases) {
        Show(c, k.state);
        S(c).m_IsMoving = k.moving;
        c.body->SetVelocity(k.velocity);
        c.OnFrame();
        EXPECT_NEAR(c.ani->Speed, k.speed, 1e-5) << k.state;
        // The reported speed is the horizontal part without its sign in each case, whether or not
        // the state scales its playback; for the climb it is 0.
        EXPECT_NEAR(S(c).m_MoveSpeedAbs, std::abs(k.velocity.x), 1e-5);
    }
}

TEST_F(CharFrame, AHitShakeWaitsForAnOddFrameAndEndsWhereItBegan) {
    MakePlayer();
    CharCtr& c = MakeChar("Slime_1", "Slime");
    // A kinematic body is not moved by forces or contacts, so the positions recorded below come
    // from the shake alone.
    c.body->IsKinematic = true;
    zn::Runtime::Frame();
    c.Owner().SetPosition({2, 1, 0});
    UntilNextFrameIsEven();
    // Set after the parity is known, since the count goes down on odd frames only. The four steps
    // are right, down, up and left, taken at i = 1, 3, 5 and 7; their sum is zero, which brings
    // the character back to its start.
    c.SufferLastFrameCount = 4;
    std::vector<zn::Vec3> seen;
    for (int i = 0; i < 8; ++i) {
        zn::Runtime::Frame();
        seen.push_back(c.Owner().Position());
    }
    const float d = c.SufferOffset;
    const std::vector<zn::Vec3> expected = {{2, 1, 0},         {2 + d, 1, 0}, {2 + d, 1, 0}, {2 + d, 1 - d, 0},
                                            {2 + d, 1 - d, 0}, {2 + d, 1, 0}, {2 + d, 1, 0}, {2, 1, 0}};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(glm::distance(seen[i], expected[i]), 0, 1e-5) << "frame " << i;
    EXPECT_EQ(c.SufferLastFrameCount, 0);
}

TEST_F(CharFrame, APlatformPassedThroughIsSwitchedBackOnAndACharacterCaughtInItStandsOnTop) {
    MakePlayer();
    CharCtr& c = MakeChar("Slime_1", "Slime");
    c.body->IsKinematic = true;
    zn::SceneObject& platform = zn::SceneObject::Create("Platform");
    platform.SetPosition({0, 2, 0});
    auto& solid = platform.AddComponent<zn::BoxCollider>();
    zn::Runtime::Frame();
    c.Owner().SetPosition({0, 1.95f, 0});
    auto entry = std::make_shared<CrossPlatformCollider>();
    entry->Collider = solid;
    // The entry is stamped with the current frame and not refreshed afterwards. It survives three
    // further frames and is dropped in the fourth, so a gap of up to three frames counts as still
    // passing through.
    entry->CurrentColliderFrame = static_cast<float>(zn::Time::FrameCount());
    c.IgnorePlatformColliderDic.emplace_back(solid, entry);
    auto& body = *c.Owner().GetComponent<zn::BoxCollider>();
    // The entry in the list does not switch the collision off by itself, so the test sets up both
    // halves; the controller undoes both together.
    zn::Physics::IgnoreCollision(body, solid);
    Frames(3);
    EXPECT_EQ(c.IgnorePlatformColliderDic.size(), 1u);
    EXPECT_TRUE(zn::Physics::IsIgnoringCollision(body, solid));
    zn::Runtime::Frame();
    EXPECT_TRUE(c.IgnorePlatformColliderDic.empty());
    EXPECT_FALSE(zn::Physics::IsIgnoringCollision(body, solid));
    // The character was at 1.95, just under the platform's own height of 2, when the collision
    // came back. It is lifted to 2.1 so that it does not stay stuck inside.
    EXPECT_NEAR(c.Owner().Position().y, 2.1f, 1e-5);
}

TEST_F(CharFrame, ADeadCasterIsRemovedOnceNoneOfItsMissilesFlies) {
    MakePlayer();
    CharCtr& c = MakeChar("Slime_1_Caster", "Slime");
    auto& life = c.Owner().AddComponent<LifeTimeCtr>();
    life.m_LifeTime = 5;
    const zn::Ref<LifeTimeCtr> timer(&life);
    c.model->RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
    // Zero health makes the caster dead, yet the active missile in its list keeps the shell alive.
    c.model->RoleStatus->CurHP = 0;
    zn::SceneObject& missile = zn::SceneObject::Create("Missile");
    c.m_CastedMissileList = {missile};
    zn::Runtime::Frame();
    c.isCaster = true;
    zn::Runtime::Frame();
    // The timer counts down on its own; the frames' few hundredths are its.
    EXPECT_NEAR(life.m_LifeTime, 5, 0.05f);
    // The missile is neither destroyed nor taken out of the list: being inactive is enough for it
    // to count as no longer flying.
    missile.SetActive(false);
    zn::Runtime::Frame();
    EXPECT_FALSE(timer) << "its life is cut to its end at once: the shell ends and its timer goes with it";
}

TEST_F(CharFrame, TheRolesNamedObjectsNeverCollideWithTheCharacter) {
    // The names are separated by '#'. Gate has a collider, Missing names no object in the scene
    // and Bare has no collider; the last two must not stop the first from being handled. No player
    // is made, so this does not depend on her.
    WriteTable("Role",
               "ID,RoleName,Type,IgnoreObjectsCollider\n540,Zirireve,Player,\n700,Slime,NPC,Gate#Missing#Bare\n");
    zn::SceneObject& gate = zn::SceneObject::Create("Gate");
    auto& gateBox = gate.AddComponent<zn::BoxCollider>();
    zn::SceneObject::Create("Bare");  // no collider: passed over
    CharCtr& c = MakeChar("Slime_1", "Slime");
    zn::Runtime::Frame();
    EXPECT_TRUE(zn::Physics::IsIgnoringCollision(*c.Owner().GetComponent<zn::BoxCollider>(), gateBox));
}

TEST_F(CharFrame, TheHitFlashEndsWhenItsRealTimeRunsOut) {
    MakePlayer();
    CharCtr& c = MakeChar("Slime_1", "Slime");
    auto& body = zn::SceneObject::Create("Body", &c.Owner()).AddComponent<zn::MeshRenderer>();
    body.materials = {zn::Material::Create(zn::ShaderKind::Lit, "Skin"),
                      zn::Material::Create(zn::ShaderKind::Lit, "Hit_white")};
    zn::Runtime::Frame();
    // In real time 0.04 s ends in the third frame. Counted at half speed it would last into the
    // fifth, so the check after three frames tells the two clocks apart.
    c.LastBeHitTime = 0.04f;
    zn::Time::SetScale(0.5f);  // the flash does not slow down with the world
    Frames(2);
    EXPECT_EQ(body.materials.size(), 2u);
    zn::Runtime::Frame();
    // The flash material alone is taken out of the list; the renderer's own material stays in
    // place.
    ASSERT_EQ(body.materials.size(), 1u);
    EXPECT_EQ(body.materials[0]->Name(), "Skin");
}
