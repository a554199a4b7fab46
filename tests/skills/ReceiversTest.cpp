// The animation-event receivers of a character and the lasting pushes they keep.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/Missile.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Scene.h"
#include "presentation/CameraHelpers.h"
#include "skills/CharSkillCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillsFixture.h"
#include "world/SharedBattleCtr.h"

namespace {

using Model::Logic::LGame;

// These tests drive a character's animation-event receivers with the same text that clip events
// carry, then run frames and read back velocity, the list of lasting pushes, spawned objects or
// log lines. Text handling and refusals show at once, while forces appear in the velocity only
// after a frame. Some tests put pushes into the list directly to control their time and source.
// The stop flag and the fixed-step wait are static, so the fixture puts them back after each test.
class Receivers : public zn::test::SkillsFixture {
protected:
    void TearDown() override {
        LGame::IsStop = false;
        SharedBattleCtr::FixWaitTime = 0;
        SkillsFixture::TearDown();
    }
    // Missing folders are created first, because an output stream does not make them. The
    // temporary stream closes at the end of its statement, so the file is complete on disk before
    // a receiver tries to load it.
    void WriteFile(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    // Bypasses the text parsing and puts a push straight into the list, always with power 60. The
    // returned shared pointer keeps the record alive, so a test can still read its remaining time
    // after the list has dropped it.
    static std::shared_ptr<UnceasingForceInfo> Push(CharActionCallBacks& a, float time, zn::Vec3 dir = {0, 1, 0},
                                                    const zn::Ref<zn::SceneObject>& source = {}) {
        auto push = std::make_shared<UnceasingForceInfo>();
        push->lasttime = time;
        push->ForcePow = 60;
        push->Dir = dir;
        push->Powerobj = source;
        a.m_UnceasingForceAdding.push_back(push);
        return push;
    }
    static void Frame() { zn::Runtime::Frame(); }
};

// A push has two ways to end: its own time, or its source's InSkill flag turning false. The source
// here is a second character, so the flag is read from the pusher and not from the one being
// pushed.
TEST_F(Receivers, APushLastsItsTimeAndEndsEarlyWhenItsSourceLeavesItsSkill) {
    auto& hero = Actor();
    auto& source = Actor("Caster");
    auto& skills = source.AddComponent<CharSkillCtr>();
    skills.SetEnabled(false);
    skills.InSkill = true;
    auto& pushes = Action(hero).m_UnceasingForceAdding;
    // At 1/60 s a frame, 0.04 falls to about 0.023, then 0.007, then -0.01. The push is therefore
    // still listed after two frames and gone after the third.
    Push(Action(hero), 0.04f, {0, 1, 0}, &source);

    // Each physics step pushes with dv = 60 / 100 / 60 per step; the velocity is set to zero first.
    Frame();
    EXPECT_NEAR(Velocity(hero).y, 0.01f, 1e-5f);
    Frame();
    ASSERT_EQ(pushes.size(), 1u);
    Frame();
    EXPECT_TRUE(pushes.empty());

    // Ten seconds cannot run out within two frames, so only the source leaving its skill can
    // explain the second removal.
    Push(Action(hero), 10, {0, 1, 0}, &source);
    Frame();
    EXPECT_EQ(pushes.size(), 1u);
    skills.InSkill = false;
    Frame();
    EXPECT_TRUE(pushes.empty());
}

// One removal per frame is the rule kept here: when the first push is taken out, the second stays
// listed although its time has also passed zero.
TEST_F(Receivers, OfTwoPushesRunningOutTogetherTheSecondGoesAFrameLater) {
    auto& hero = Actor();
    auto& pushes = Action(hero).m_UnceasingForceAdding;
    Push(Action(hero), 0.01f);
    const auto second = Push(Action(hero), 0.01f);
    Frame();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0], second);
    // The second push was still counted down in the frame that removed the first: 0.01 - 0.0167 =
    // -0.0067.
    EXPECT_FLOAT_EQ(second->lasttime, 0.01f - 1.f / 60.f);
    // The first frame left an upward velocity. Clearing it means any push from the expired entry
    // would show up as 0.01 in the next check.
    hero.GetComponent<zn::Rigidbody>()->SetVelocity({0, 0, 0});
    Frame();
    EXPECT_TRUE(pushes.empty());
    EXPECT_NEAR(Velocity(hero).y, 0, 1e-6f);  // an expired push pushes no more
    // Time left never goes below -1.
    const auto old = Push(Action(hero), -0.995f);
    // Subtracting one frame from -0.995 would give about -1.012, so the value read below shows the
    // clamp at -1.
    Push(Action(hero), -0.995f);
    Frame();
    EXPECT_FLOAT_EQ(old->lasttime, -1);
}

// There are two kinds of waiting. A stopped game freezes both the force and the countdown, while
// the fixed-step wait withholds only the force, and only from the heroine.
TEST_F(Receivers, PushesWaitWhileTheGameStopsAndTheHeroinesWaitForTheFixedStep) {
    auto& hero = Actor("Zirireve_Player", "Player");
    auto& monster = Actor("Monster");
    monster.SetPosition({5, 0, 0});
    const auto heroPush = Push(Action(hero), 1);
    const auto monsterPush = Push(Action(monster), 1);

    LGame::IsStop = true;
    Frame();
    EXPECT_FLOAT_EQ(heroPush->lasttime, 1);
    EXPECT_NEAR(Velocity(hero).y, 0, 1e-6f);
    LGame::IsStop = false;

    // Both pushes lose time in this frame, but only the monster gains speed. Time spent waiting is
    // thus taken off the heroine's push and not added back later.
    SharedBattleCtr::FixWaitTime = 1;
    Frame();
    EXPECT_NEAR(Velocity(hero).y, 0, 1e-6f);
    EXPECT_NEAR(Velocity(monster).y, 0.01f, 1e-5f);
    EXPECT_LT(heroPush->lasttime, 1);
    EXPECT_LT(monsterPush->lasttime, 1);
}

// The text holds x, y, z and power, then optionally a direction word and a lasting time. The force
// is the vector times the power, with x mirrored according to the word and the facing.
TEST_F(Receivers, AddForceReadsItsTextAndMirrorsForTheFacing) {
    // In the first row 3 * 100 = 300 turns to -300, because backward for a character facing right
    // is left. The World row keeps +300 although the character faces left. Its sixth field, 0.5,
    // adds one lasting push, and the part after the colon changes nothing checked here.
    const struct {
        const char* text;
        bool facesRight;
        zn::Vec3 force;
        size_t pushes;
    } cases[] = {{"3,5,0,100,Backword", true, {-300, 500, 0}, 0},
                 {"3,5,0,100", true, {300, 500, 0}, 0},
                 {"3,5,0,100,Forword", false, {-300, 500, 0}, 0},
                 {"3,5,0,100,World,0.5:12", false, {300, 500, 0}, 1}};
    for (const auto& [text, facesRight, force, pushes] : cases) {
        auto& hero = Actor("Hero", "NPC", facesRight);
        Action(hero).AddForce(text);
        // The list is checked before any frame runs, so the lasting push must be there as soon as
        // the text has been read.
        ASSERT_EQ(Action(hero).m_UnceasingForceAdding.size(), pushes) << text;
        if (pushes) {
            // The lasting push applies in the same step as the first one.
            Action(hero).m_UnceasingForceAdding.clear();
        }
        Frame();
        // One step of 1/60 s on a mass of 100 divides the force by 6000, so (-300, 500, 0) gives a
        // velocity of about (-0.05, 0.083, 0).
        EXPECT_TRUE(zn::NearlyEqual(Velocity(hero), force / 6000.f)) << text;
        // Each row builds its own Hero with its own facing, so the old one is removed before the
        // next is made.
        zn::SceneObject::DestroyNow(hero);
        Frame();
    }
    auto& hero = Actor();
    // These fail in different ways: too few fields, too many colon parts, and a power that is not
    // a number. Each must log one line and must not throw.
    for (const char* bad : {"3,5,0", "a:b:c", "3,5,0,lots"}) Action(hero).AddForce(bad);
    EXPECT_EQ(InfoLinesWith("Invalid params in animator event!"), 3);
}

// A relative push first sets the velocity to zero and then pushes along the facing. An unknown
// word still does the first part, which is why "Up" stops the character.
TEST_F(Receivers, ARelativePushGoesAlongOrAgainstTheFacingAndOtherWordsOnlyStop) {
    auto& hero = Actor("Hero", "NPC", false);
    hero.GetComponent<zn::Rigidbody>()->SetVelocity({1, 1, 0});
    Action(hero).AddRelativeForce("Up,100");
    Frame();
    EXPECT_TRUE(zn::NearlyEqual(Velocity(hero), {0, 0, 0}));
    Action(hero).AddRelativeForce("Forword,600:3");
    Frame();
    // 600 / 100 / 60 = 0.1, negative because forward is left for this character.
    EXPECT_TRUE(zn::NearlyEqual(Velocity(hero), {-0.1f, 0, 0}));
    Action(hero).AddRelativeForce("Backword,600");
    Frame();
    // The velocity was -0.1 before this push. Merely adding 0.1 would have left 0, so the full 0.1
    // shows that it was cleared first.
    EXPECT_TRUE(zn::NearlyEqual(Velocity(hero), {0.1f, 0, 0}));
    Action(hero).AddRelativeForce("Forword");
    EXPECT_EQ(InfoLinesWith("Invalid params in animator event!"), 1);
}

// Unlike the other pushes, the jump keeps the current velocity: x stays 1 while y gains 600 / 100
// / 60 = 0.1. The strength comes from m_JumpPower, not from the text "7".
TEST_F(Receivers, AJumpPushAddsToTheVelocity) {
    auto& hero = Actor();
    hero.GetComponent<CharCtr>()->m_JumpPower = 600;
    hero.GetComponent<zn::Rigidbody>()->SetVelocity({1, 0, 0});
    Action(hero).AddJumpForce("7");
    Frame();
    EXPECT_TRUE(zn::NearlyEqual(Velocity(hero), {1, 0.1f, 0}));

    // An object without a body or character controller must get a log line naming it instead of a
    // failed call.
    auto& bare = zn::SceneObject::Create("Bare");
    bare.AddComponent<CharActionCallBacks>().AddJumpForce("");
    EXPECT_EQ(InfoLinesWith("There's no Rididbody or CharCtr component on Player: Bare !!"), 1);
}

// The text before the @ describes the area, with fields split by !, and the text after it
// describes the event. Optional fields may be empty or left off the end.
TEST_F(Receivers, AnAreaFromAClipEventHangsUnderItsNodeOutsideThePool) {
    WriteFile("Prefabs/SkillArea/Sweep.object",
              R"({"name": "Sweep", "layer": 9, "position": [1, 0.5, 0],
                  "components": [{"component": "BoxCollider", "IsTrigger": true}]})");
    auto& hero = Actor();
    hero.AddComponent<CharSkillCtr>().SetEnabled(false);
    // The node sits two levels below the character and is written in another case in the event
    // text, so the search must go deep and ignore case.
    auto& hand = zn::SceneObject::Create("RightHand", &zn::SceneObject::Create("Arm", &hero));

    Action(hero).SkillEventBaseOnArea("Sweep!0.4!2!0.1!1!!3!True!True!False!righthand!False!True!True@HPChange!5:9");
    ASSERT_EQ(hand.ChildCount(), 1);
    const auto* area = hand.Child(0).GetComponent<AreaDetectionCtr>();
    ASSERT_TRUE(area);
    // The prefab's position is kept as an offset from the node.
    EXPECT_TRUE(zn::NearlyEqual(hand.Child(0).LocalPosition(), {1, 0.5f, 0}));
    EXPECT_FLOAT_EQ(area->m_LifeTime, 0.4f);
    EXPECT_EQ(area->m_EffCountLimit, 2);
    EXPECT_FLOAT_EQ(area->m_EffInterval, 0.1f);
    EXPECT_EQ(area->m_SceneBreakID, 1);
    EXPECT_EQ(area->m_TriggerCountLimit, 3);
    EXPECT_TRUE(area->m_IsFriendlyEvent && area->m_IsOneObjTriggerOnce && area->m_UnscaledTime);
    EXPECT_FALSE(area->m_IsContainsSelfByFriendly);
    // Knock-down, ray judging and the mirror setting stay as binding left them; no pool takes it back.
    EXPECT_FALSE(area->m_IsKnockDownEvent || area->m_IsIgnoreMirror || area->CreateFromPool);
    EXPECT_TRUE(area->m_NeedRayJudge);
    ASSERT_EQ(area->m_FullEventInfoList.size(), 1u);
    // The event's name and the part after the colon are not among its parameters, so only "5"
    // remains of "HPChange!5:9".
    EXPECT_EQ(area->m_FullEventInfoList[0]->EventParams, std::vector<std::string>{"5"});

    // The short form with five area fields is valid too. It names no node, and its area is still
    // found somewhere below the character.
    Action(hero).SkillEventBaseOnArea("Sweep!0.4!2!0.1!1@HPChange!5");
    EXPECT_EQ(hero.GetComponentsInChildren<AreaDetectionCtr>().size(), 2u);
    // Without an @ there is no area part, so the text is refused and logged.
    Action(hero).SkillEventBaseOnArea("HPChange!5");
    EXPECT_EQ(InfoLinesWith("There's no AreaParams in EventParams: HPChange!5"), 1);
    Action(hero).SkillEventBaseOnArea("a:b:c");
    EXPECT_EQ(InfoLinesWith("Faild to analysis params with str: a:b:c"), 1);
    log.Expect("Prefabs/SkillArea/Gone");
    Action(hero).SkillEventBaseOnArea("Gone!1!1!1!0@HPChange!5");
    EXPECT_EQ(InfoLinesWith("Can not Load Area Obj: Gone"), 1);
    // The same text worked a few lines above, so the changed layer alone is what keeps a third
    // area from appearing.
    hero.SetLayer(10);
    Action(hero).SkillEventBaseOnArea("Sweep!0.4!2!0.1!1@HPChange!5");
    EXPECT_EQ(hero.GetComponentsInChildren<AreaDetectionCtr>().size(), 2u);
}

// A node that is named but not found cancels the area; it does not fall back to the character
// itself.
TEST_F(Receivers, AnAreaWhoseNodeIsMissingIsNotMade) {
    WriteFile("Prefabs/SkillArea/Sweep.object",
              R"({"name": "Sweep", "layer": 9, "position": [1, 0.5, 0],
                  "components": [{"component": "BoxCollider", "IsTrigger": true}]})");
    auto& hero = Actor();
    hero.AddComponent<CharSkillCtr>().SetEnabled(false);
    // Areas are counted over the whole scene, because a stray one would not hang under the
    // character.
    const size_t before = zn::Scene::FindComponents<AreaDetectionCtr>().size();
    Action(hero).SkillEventBaseOnArea("Sweep!0.4!2!0.1!1!!3!True!True!False!LeftHand!False!True!True@HPChange!5");
    EXPECT_EQ(zn::Scene::FindComponents<AreaDetectionCtr>().size(), before);
    EXPECT_FALSE(zn::Scene::Find("Sweep(Clone)"));
    EXPECT_EQ(InfoLinesWith("Can not find the area's node: LeftHand"), 1);
}

// Both receivers load a prefab by the address before the colon. A missile is told who launched it,
// while a hit range becomes a child of the character.
TEST_F(Receivers, AMissileLearnsItsLauncherAndAHitRangeHangsUnderTheCharacter) {
    // The missile component is known by name here only: the game's scenes do not make it yet.
    zn::ComponentType::Register<Missile>("Missile");
    WriteFile("Prefabs/Missiles/Spark.object",
              R"({"name": "Spark", "position": [4, 2, 0], "components": [{"component": "Missile", "m_Type": "Track",
                  "m_InitialForce": 30}]})");
    WriteFile("Prefabs/Missiles/Plain.object", R"({"name": "Plain"})");
    WriteFile("Prefabs/Ranges/Reach.object", R"({"name": "Reach", "position": [1.5, 0.25, 0]})");
    auto& hero = Actor();
    hero.SetPosition({10, 0, 0});

    Action(hero).LaunchMissile("Prefabs/Missiles/Spark:7");
    zn::SceneObject* spark = zn::Scene::Find("Spark(Clone)");
    ASSERT_TRUE(spark);
    const auto* flight = spark->GetComponent<Missile>();
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->m_MissileMaster.Get(), &hero);
    EXPECT_EQ(flight->m_Type, MissileType::Track);
    EXPECT_FLOAT_EQ(flight->m_InitialForce, 30);
    EXPECT_EQ(InfoLinesWith("MissileObj loading failed!"), 0);
    // A copy that cannot fly, or nothing at the address, is a failed launch.
    Action(hero).LaunchMissile("Prefabs/Missiles/Plain");
    log.Expect("Prefabs/Missiles/Gone");
    Action(hero).LaunchMissile("Prefabs/Missiles/Gone");
    // The count covers the whole test: one line for the copy without a Missile component and one
    // for the missing file.
    EXPECT_EQ(InfoLinesWith("MissileObj loading failed!"), 2);

    Action(hero).SkillHitRange("Prefabs/Ranges/Reach:3");
    ASSERT_EQ(hero.ChildCount(), 1);
    EXPECT_EQ(hero.Child(0).Name(), "Reach(Clone)");
    EXPECT_TRUE(zn::NearlyEqual(hero.Child(0).LocalPosition(), {1.5f, 0.25f, 0}));
    // The child's offset is added to the character's position: 10 + 1.5 = 11.5.
    EXPECT_TRUE(zn::NearlyEqual(hero.Child(0).Position(), {11.5f, 0.25f, 0}));
    log.Expect("Prefabs/Ranges/Gone");
    Action(hero).SkillHitRange("Prefabs/Ranges/Gone");
    EXPECT_EQ(InfoLinesWith("RangeObj loading failed!"), 1);
    EXPECT_EQ(hero.ChildCount(), 1);
}

TEST_F(Receivers, TheEndOfASkillActionAsksForStandingAndTheEmptyReceiversDoNothing) {
    auto& hero = Actor();
    auto& animator = hero.AddComponent<zn::Animator>();
    // StandBy is the name of both a state and an integer parameter here; the check below reads the
    // parameter.
    animator.SetController(zn::AnimatorController::FromText(
        R"({"defaultState": "StandBy", "parameters": [{"name": "StandBy", "type": "Int"}],
            "states": [{"name": "StandBy", "clip": null}]})",
        "Receivers"));
    Action(hero).SkillActionEnd();
    EXPECT_EQ(animator.GetInt("StandBy"), 1);
    // Member pointers let one loop call all four, which requires them to share the same signature.
    for (auto op : {&CharActionCallBacks::SkillEvent, &CharActionCallBacks::BossEventBaseOnPart,
                    &CharActionCallBacks::BossEvent, &CharActionCallBacks::BossPartEvent})
        (Action(hero).*op)("HPChange!1");
    EXPECT_TRUE(Action(hero).m_UnceasingForceAdding.empty());
}

// Clip events know a receiver only by its name, so CallOperation must find it both with and
// without a text argument. The listed push proves that AddForce really ran and got its text; for
// the other two only the return value is checked.
TEST_F(Receivers, ClipEventsReachTheReceiversByName) {
    auto& hero = Actor("Hero", "NPC", true);
    EXPECT_TRUE(Action(hero).CallOperation("AddForce", std::string("0,1,0,60,World,1")));
    EXPECT_EQ(Action(hero).m_UnceasingForceAdding.size(), 1u);
    EXPECT_TRUE(Action(hero).CallOperation("SkillActionEnd"));
    EXPECT_TRUE(Action(hero).CallOperation("BossPartEvent", std::string("x")));
}

TEST_F(Receivers, MissionSuccessSwitchesTheCameraEffectOnAndShowsTheBanner) {
    WriteFile("Prefabs/UI/MissionSuccess.object", R"({"name": "MissionSuccess"})");
    // The camera starts without a CameraEffect, so finding one afterwards shows that the receiver
    // added it.
    auto& camera = zn::SceneObject::Create("GateCamera");
    Model::Logic::LWeather::GateCameraObj = &camera;
    auto& hero = Actor();
    Action(hero).MissionSuccess();
    ASSERT_TRUE(camera.GetComponent<CameraEffect>());
    EXPECT_TRUE(camera.GetComponent<CameraEffect>()->Enabled());
    EXPECT_TRUE(zn::Scene::Find("MissionSuccess(Clone)"));
}

}  // namespace
