// The contact sensors of a character on real physics: landing, walls, overlaps, ladders, ledges and the head.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BodyStage.h"
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/input/TouchManager.h"
#include "characters/CharColliderTriggerCtr.h"
#include "characters/CharHeadTriggerCtr.h"
#include "characters/CharStateHooks.h"
#include "characters/ClimbTriggerCtr.h"
#include "characters/IgnoreTouchWall.h"
#include "characters/LandingTriggerCtr.h"
#include "characters/PlayerStopCtr.h"
#include "characters/TouchWallTriggerCtr.h"
#include "skills/CharSkillCtr.h"

using namespace bodytest;

namespace {
const zn::Vec3 kFeetSensor{0, 0.05f, 0}, kFeetSensorSize{0.4f, 0.2f, 1};
}

// Puts real sensor components on characters, places boxes around them and runs physics frames,
// then reads what the contacts changed. A sensor reports in up to three places, which the tests
// compare: its own fields, the character's shared state reached through S(c), and the character's
// fields or animator. Moving an object by hand takes effect for the sensors only once Frames() has
// run.
class Sensors : public Stage {
protected:
    // A floor whose top is at y = 0 under x from -10 to 10.
    zn::SceneObject& Floor(int layer = 0, const std::string& tag = "") {
        return MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 1}, layer, tag);
    }
};

TEST_F(Sensors, GroundUnderTheLandingSensorLandsTheCharacterAndNamesTheGround) {
    zn::SceneObject& floor = Floor();
    CharCtr& c = MakeChar("Slime_1", "Slime", {0, 0, 0});
    auto& landing = AddSensor<LandingTriggerCtr>(c, "LandingTrigger1", kFeetSensor, kFeetSensorSize);
    const struct {
        const char* tag;
        GroundType type;
    } cases[] = {{"RockGround", GroundType::Rock},
                 {"GrainsOfSandGround", GroundType::GrainsOfSand},
                 {"WoodGround", GroundType::Wood},
                 {"MetalGround", GroundType::Metal},
                 {"ShallowWaterGround", GroundType::ShallowWater},
                 {"GrassGround", GroundType::Grass},
                 {"DefaultGround", GroundType::Default},
                 {"Untagged", GroundType::Default}};
    for (const auto& [tag, type] : cases) {
        // The tag changes under a character that is already standing there, so the kind of ground
        // has to be read again while the contact lasts, not only on landing. A tag that names no
        // ground counts as Default.
        floor.SetTag(tag);
        Frames(2);
        EXPECT_EQ(c.CurrentGroundType, type) << tag;
    }
    EXPECT_TRUE(landing.m_State);
    EXPECT_TRUE(S(c).m_LandingTriggerState);
    EXPECT_EQ(c.TouchGroundObj.Get(), &floor);
    EXPECT_EQ(S(c).m_JumpTimes, 0);

    // Off the ground the landing holds for three frame durations, then falls.
    c.Owner().SetPosition({0, 5, 0});
    Frames(1);
    // One frame after the lift the landing still holds; after four it has gone and the ground
    // object is forgotten with it. Code that reads the landing state must expect this short delay.
    EXPECT_TRUE(landing.m_State);
    Frames(3);
    EXPECT_FALSE(landing.m_State);
    EXPECT_FALSE(S(c).m_LandingTriggerState);
    EXPECT_FALSE(c.TouchGroundObj);
}

TEST_F(Sensors, SomeGroundDoesNotLandAndSomeCharactersNeverLand) {
    const struct {
        const char* what;
        const char* role;
        int floorLayer;
        const char* floorName;
        bool floorIsTheWall, playerStop, lands;
    } cases[] = {{"a walker on level geometry", "Slime", 0, "Floor", false, false, true},
                 {"a flyer", "Bat", 0, "Floor", false, false, false},
                 {"the wall being touched", "Slime", 0, "Floor", true, false, false},
                 {"an object its role ignores", "Slime", 0, "Log", false, false, false},
                 {"a player stop", "Slime", 24, "Floor", false, true, false},
                 {"a moving platform", "Slime", 22, "Floor", false, false, true}};
    float x = 0;
    for (const auto& k : cases) {
        // Each case gets its own stretch of level 50 further on, since the characters and floors
        // of earlier cases stay in the scene. The floors are only 4 wide, so no two cases touch.
        x += 50;
        zn::SceneObject& floor = MakeBox(k.floorName, {x, -0.5f, 0}, {4, 1, 1}, k.floorLayer);
        // The stop needs both its layer and this component here; the moving platform shows that a
        // layer other than 0 does not by itself prevent landing.
        if (k.playerStop) floor.AddComponent<PlayerStopCtr>();
        CharCtr& c = MakeChar("Walker", k.role, {x, 0, 0});
        auto& landing = AddSensor<LandingTriggerCtr>(c, "LandingTrigger1", kFeetSensor, kFeetSensorSize);
        // Set before the first frame, so the floor is already known as the touched wall when the
        // landing sensor first meets it.
        if (k.floorIsTheWall) c.TouchWallObj = floor;
        Frames(2);
        EXPECT_EQ(landing.m_State, k.lands) << k.what;
        EXPECT_EQ(S(c).m_LandingTriggerState, k.lands) << k.what;
    }
}

TEST_F(Sensors, ACharacterWhoseBodyCannotBeHitStaysLandedOnceLanded) {
    Floor();
    CharCtr& c = MakeChar("Wisp_1", "Wisp", {0, 0, 0});
    auto& landing = AddSensor<LandingTriggerCtr>(c, "LandingTrigger1", kFeetSensor, kFeetSensorSize);
    Frames(2);
    ASSERT_TRUE(landing.m_State);
    c.Owner().SetPosition({0, 5, 0});
    // Six frames are more than the four after which the Slime of the first test has lost its
    // landing, so a state that still holds here does not run out for this role.
    Frames(6);
    EXPECT_TRUE(landing.m_State);
    EXPECT_TRUE(S(c).m_LandingTriggerState);
}

TEST_F(Sensors, ASwitchedOffLandingSensorIgnoresTheGroundItStillTouches) {
    Floor();
    CharCtr& c = MakeChar("Slime_1", "Slime", {0, 0, 0});
    auto& landing = AddSensor<LandingTriggerCtr>(c, "LandingTrigger1", kFeetSensor, kFeetSensorSize);
    // Switched off before any frame has run, so the sensor has had no chance to land the character
    // earlier.
    landing.SetEnabled(false);
    Frames(3);
    EXPECT_FALSE(landing.m_State);
    EXPECT_FALSE(S(c).m_LandingTriggerState);
}

// Adds a ready-made meeting of character and wall. Each rig is complete in itself, so a table of
// cases can stand side by side in one scene as long as each is given its own x.
class WallSensor : public Sensors {
protected:
    // A character at x with a wall sensor reaching 0.6 ahead and a wall whose face is 0.5 ahead.
    struct Rig {
        CharCtr* c;
        TouchWallTriggerCtr* sensor;
        zn::SceneObject* wall;
    };
    Rig Make(float x, int wallLayer, const std::string& wallTag = "") {
        CharCtr& c = MakeChar("Slime_1", "Slime", {x, 0, 0});
        // There is no floor under these rigs; a kinematic body stays where it is put instead of
        // falling or being pushed off the wall.
        c.body->IsKinematic = true;
        // The sensor is centred 0.35 ahead and is 0.5 wide, so it covers 0.1 to 0.6; the wall is
        // centred 1 ahead and is 1 wide, so it begins at 0.5. The two overlap by 0.1.
        auto& sensor = AddSensor<TouchWallTriggerCtr>(c, "TouchWallTrigger", {0.35f, 0.8f, 0}, {0.5f, 1, 1});
        zn::SceneObject& wall = MakeBox("Wall", {x + 1, 1, 0}, {1, 2, 1}, wallLayer, wallTag);
        return {&c, &sensor, &wall};
    }
};

TEST_F(WallSensor, OnTheGroundAWallIsTouchedAndInTheAirItArmsTheWallJumpOnce) {
    const struct {
        int floatPara, wallLayer;
        bool armed;
        int touchWallType;
    } cases[] = {{0, 15, false, 0}, {1, 15, true, 2}, {1, 0, true, 1}};
    float x = 0;
    for (const auto& k : cases) {
        Rig r = Make(x += 50, k.wallLayer);
        S(*r.c).m_FloatPara = k.floatPara;
        // The sensor copies this count to the animator when it arms the wall jump, so the animator
        // shows 2 when armed and 0 otherwise.
        S(*r.c).m_JumpTimes = 2;
        S(*r.c).IsCharForword = true;
        Frames(2);
        // A turn after the first air contact does not change the facing the wall jump leaves from.
        S(*r.c).IsCharForword = false;
        Frames(2);
        const auto label = testing::Message() << "air " << k.floatPara << " layer " << k.wallLayer;
        EXPECT_TRUE(S(*r.c).m_IsTouchWall) << label;
        EXPECT_TRUE(r.c->IsTouchMriiorWall) << label;
        EXPECT_EQ(r.c->TouchWallObj.Get(), r.wall) << label;
        EXPECT_EQ(S(*r.c).m_WallJumpTriggerState, k.armed) << label;
        EXPECT_EQ(S(*r.c).m_TouchWallType, k.touchWallType) << label;
        EXPECT_TRUE(r.c->ani->GetBool("TouchWall")) << label;
        EXPECT_EQ(r.c->ani->GetInt("TouchWallJumpTimes"), k.armed ? 2 : 0) << label;
        if (k.armed) {
            // The facing was turned to false while the contact went on. Still finding true shows
            // that it was stored at the first touch and not overwritten by later contacts.
            EXPECT_TRUE(S(*r.c).m_LastClimbCharForword) << label;
        }
    }
}

TEST_F(WallSensor, TheTouchFallsAFewFramesAfterTheLastConfirmingContact) {
    // The kind of wall comes from its tag: MetalLadder gives Metal. A wall without a tag counts as
    // Rock, as the test of the heroine's clinging shows.
    Rig r = Make(0, 15, "MetalLadder");
    Frames(3);
    ASSERT_TRUE(S(*r.c).m_IsTouchWall);
    EXPECT_EQ(r.c->CurrentMirrorWallType, "Metal");
    // Gone without an exit report: the states decay by themselves.
    r.wall->SetActive(false);
    // With no more contacts to renew it, the touch runs out within these four frames and takes the
    // wall object and the animator's flag with it.
    Frames(4);
    EXPECT_FALSE(S(*r.c).m_IsTouchWall);
    EXPECT_FALSE(r.c->IsTouchMriiorWall);
    EXPECT_FALSE(r.c->TouchWallObj);
    EXPECT_FALSE(r.c->ani->GetBool("TouchWall"));
}

TEST_F(WallSensor, GeometryMarkedToBeIgnoredDoesNotHoldTheTouch) {
    // Both rigs use layer 0 and the same sizes, so the marker component is the only difference
    // between them.
    Rig plain = Make(0, 0);
    Rig marked = Make(50, 0);
    marked.wall->AddComponent<IgnoreTouchWall>();
    Frames(4);
    EXPECT_TRUE(S(*plain.c).m_IsTouchWall);
    EXPECT_FALSE(S(*marked.c).m_IsTouchWall);
}

TEST_F(WallSensor, TheHeroineClingsOnlyWithTheUpgradeAndTheFacedDirectionHeld) {
    using Model::Entity::InputCode;
    using Model::Entity::KeyPressType;
    auto game = std::make_shared<Model::InstanceModel::IMGame>();
    auto heroine = std::make_shared<Model::InstanceModel::IMRole>();
    heroine->RoleID = 540;
    auto cling = std::make_shared<Model::InstanceModel::IMRoleFunctional>();
    // This entry is the upgrade: the cases change its Level through the pointer kept here, and
    // level 0 counts as not having it.
    cling->EntityID = 9;
    heroine->FunctionaList.push_back(cling);
    game->RoleStatusList.push_back(heroine);
    Model::DAL::StatusManager::Instance().GStatus = game;

    CharCtr& hero = MakePlayer({0, 0, 0});
    hero.body->IsKinematic = true;
    AddSensor<TouchWallTriggerCtr>(hero, "TouchWallTrigger", {0.35f, 0.8f, 0}, {0.5f, 1, 1});
    MakeBox("Wall", {1, 1, 0}, {1, 2, 1}, 15);
    // The cases run one after another on the same heroine at the same wall, so they also show that
    // clinging is given up when a condition fails and comes back when both hold again, as in the
    // fourth case.
    const struct {
        int level;
        InputCode held;
        bool clings;
    } cases[] = {{1, InputCode::Right, true},
                 {0, InputCode::Right, false},
                 {1, InputCode::Left, false},
                 {1, InputCode::Right, true},
                 {1, InputCode::Jump, false}};
    for (const auto& k : cases) {
        cling->Level = k.level;
        // All three keys are written for each case, so a key held in the previous one does not
        // stay down.
        for (InputCode code : {InputCode::Right, InputCode::Left, InputCode::Jump})
            Model::Logic::TouchManager::SetTouch(code, code == k.held ? KeyPressType::Press : KeyPressType::None);
        Frames(2);
        const auto label = testing::Message() << "level " << k.level << " holding " << static_cast<int>(k.held);
        EXPECT_EQ(hero.InAdsorptionWall, k.clings) << label;
        const zn::PhysicsMaterial& m = hero.charCollider->Material;
        EXPECT_FLOAT_EQ(m.StaticFriction, k.clings ? 10.f : 0.f) << label;
        EXPECT_FLOAT_EQ(m.DynamicFriction, k.clings ? 10.f : 0.f) << label;
        // Combining by maximum lets her friction of 10 win against a smoother wall, so she holds;
        // combining by minimum lets her 0 win against a rougher one, so she slides.
        EXPECT_EQ(m.FrictionCombine, k.clings ? zn::PhysicsCombine::Maximum : zn::PhysicsCombine::Minimum) << label;
        // Touching does not depend on clinging: it is reported in every case, including those in
        // which she slides.
        EXPECT_TRUE(hero.IsTouchMriiorWall) << label;
    }
    EXPECT_EQ(hero.CurrentMirrorWallType, "Rock");
}

// Leaving a wall, a level box or a ridden platform takes back the wall jump's count; a stopped game changes
// nothing, and the heroine's sensor sits on the trigger layer from its start (another character's on the layer of
// the sensors that feel bodies).
TEST_F(WallSensor, LeavingAWallTakesBackTheWallJumpUnlessTheGameIsStopped) {
    const struct {
        int wallLayer;
        bool stopped;
        int jumpTimesAfter;
    } cases[] = {{15, false, 0}, {0, false, 0}, {13, false, 0}, {22, false, 0}, {15, true, 2}};
    float x = 0;
    for (const auto& k : cases) {
        Rig r = Make(x += 50, k.wallLayer);
        // In the air and with two jumps counted, so that the touch arms the wall jump and there is
        // something to take back.
        S(*r.c).m_FloatPara = 1;
        S(*r.c).m_JumpTimes = 2;
        Frames(2);
        const auto label = testing::Message() << "layer " << k.wallLayer << " stopped " << k.stopped;
        if (k.wallLayer == 15 || k.wallLayer == 0) {
            // Without this the later 0 would prove nothing, because the count could have been 0
            // all along.
            ASSERT_EQ(r.c->ani->GetInt("TouchWallJumpTimes"), 2) << label;
        } else {
            // A box or a ridden platform is not climbed: the count is there from an earlier wall.
            r.c->ani->SetInt("TouchWallJumpTimes", 2);
        }
        // The stop covers just the frames in which the contact ends, so the count of 2 and the
        // armed state survive. It is lifted before the checks, because the flag is static.
        Model::Logic::LGame::IsStop = k.stopped;
        // The sensor now ends at x - 4.4 and the wall begins at x + 0.5, so the contact ends by
        // moving away, with the wall still present.
        r.c->Owner().SetPosition({x - 5, 0, 0});
        Frames(2);
        Model::Logic::LGame::IsStop = false;
        EXPECT_EQ(r.c->ani->GetInt("TouchWallJumpTimes"), k.jumpTimesAfter) << label;
        EXPECT_EQ(S(*r.c).m_WallJumpTriggerState, k.stopped) << label;
    }
    CharCtr& hero = MakePlayer({x + 50, 0, 0});
    auto& own = AddSensor<TouchWallTriggerCtr>(hero, "TouchWallTrigger", {0.35f, 0.8f, 0}, {0.5f, 1, 1});
    CharCtr& slime = MakeChar("Slime_9", "Slime", {x + 100, 0, 0});
    auto& other = AddSensor<TouchWallTriggerCtr>(slime, "TouchWallTrigger", {0.35f, 0.8f, 0}, {0.5f, 1, 1});
    // One frame is needed before the layers are read, since the sensors set them when they start.
    Frames(1);
    EXPECT_EQ(own.Owner().Layer(), 21);
    EXPECT_EQ(other.Owner().Layer(), 20);
}

// Touching a wall, only the heroine makes the sound of her wall jump, from the motion sounds; the audio pool
// reports each sound asked for.
TEST_F(WallSensor, OnlyTheHeroineSoundsHerWallJumpOnTouchingAWall) {
    // The sounds are counted through the log: the pool writes an info line for a clip it does not
    // hold, and those lines are written only with this switched on.
    Model::Logic::LGame::ShowLogInfo = true;
    const auto sounds = [this] { return InfoLinesWith("audio not  in pool :SoundClips/Motion/"); };
    Make(0, 15);
    // The monster goes first, so the count is still 0 when the heroine arrives and the single line
    // found later must be hers.
    Frames(3);
    EXPECT_EQ(sounds(), 0) << "a monster makes none";
    CharCtr& hero = MakePlayer({50, 0, 0});
    hero.body->IsKinematic = true;
    AddSensor<TouchWallTriggerCtr>(hero, "TouchWallTrigger", {0.35f, 0.8f, 0}, {0.5f, 1, 1});
    MakeBox("Wall", {51, 1, 0}, {1, 2, 1}, 15);
    Frames(3);
    // Three frames of contact give one line, so the sound belongs to the beginning of the touch
    // and not to each contact report.
    EXPECT_EQ(sounds(), 1) << "once, as she touches it";
    EXPECT_EQ(InfoLinesWith("SoundClips/Motion/Zirireve_Landing_Rock"), 1) << "the wall jump's sound of a rock wall";
}

// An air skill that ends on touching a wall ends at the first touch; a ground skill or one that does not end
// on walls goes on.
TEST_F(WallSensor, AnAirSkillMadeToEndAtAWallEndsAtTheFirstTouch) {
    // The first and third rows differ only in CastingRange and the second and third only in
    // IsTouchWallToEnd, so each refusal has a single cause. Only the row with both Air and true
    // ends at a wall.
    WriteTable("Skills",
               "ID,SkillCode,ClipName,CastingRange,IsTouchWallToEnd\n1,9001,CS_Wall_Ground,Ground,true\n"
               "2,9002,CS_Wall_Keep,Air,false\n3,9003,CS_Wall_Air,Air,true\n");
    const struct {
        const char* clip;
        bool ends;
    } cases[] = {{"CS_Wall_Ground", false}, {"CS_Wall_Keep", false}, {"CS_Wall_Air", true}};
    float x = 0;
    for (const auto& k : cases) {
        Rig r = Make(x += 50, 15);
        auto& skill = r.c->Owner().AddComponent<CharSkillCtr>();
        r.c->ani->Play(k.clip);
        // Evaluates the animator at once, so that the clip is already playing when the first
        // contact arrives.
        r.c->ani->Evaluate();
        // The character's state and the skill component each keep their own flag, and both have to
        // say that a skill is running.
        S(*r.c).m_InSkill = true;
        skill.InSkill = true;
        Frames(2);
        // Two of the cases expect the skill to go on; without a confirmed touch they would pass
        // even if the sensor had met nothing.
        ASSERT_TRUE(S(*r.c).m_IsTouchWall) << k.clip;
        EXPECT_EQ(!skill.InSkill, k.ends) << k.clip;
    }
}

TEST_F(WallSensor, AnotherCharacterInReachIsBumpedUnlessEitherPassesThroughCharacters) {
    const struct {
        float ownWindow, otherWindow;
        bool bumped;
    } cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}};
    float x = 0;
    for (const auto& k : cases) {
        x += 50;
        CharCtr& c = MakeChar("Slime_1", "Slime", {x, 0, 0});
        c.body->IsKinematic = true;
        AddSensor<TouchWallTriggerCtr>(c, "TouchWallTrigger", {0.35f, 0.8f, 0}, {0.5f, 1, 1});
        // A body is 0.6 wide, so this one begins 0.8 - 0.3 = 0.5 ahead, inside the sensor's reach
        // of 0.6.
        CharCtr& other = MakeChar("Slime_2", "Slime", {x + 0.8f, 0, 0});
        other.body->IsKinematic = true;
        // Either window is enough to prevent the bump. They are set before the first frame,
        // because a contact in that frame would already count.
        c.IgnoreCharColliderLastTime = k.ownWindow;
        other.IgnoreCharColliderLastTime = k.otherWindow;
        Frames(2);
        EXPECT_EQ(c.IsCrashToNpc, k.bumped);
        if (k.bumped) {
            EXPECT_EQ(c.CrashToNpcObj.Get(), &other.Owner());
        }
    }
}

TEST_F(Sensors, ACharacterInTheAirPassesThroughThoseItOverlapsUntilShortlyAfter) {
    const struct {
        const char* role;
        int floatPara;
        bool passes, restored;
    } cases[] = {{"Slime", 1, true, true}, {"Wisp", 1, true, false}, {"Slime", 0, false, false}};
    // In the air the pair stops colliding; the Slime's collisions come back after the overlap
    // ends, while the Wisp goes on passing through. On the ground nothing is switched off in the
    // first place.
    float x = 0;
    for (const auto& k : cases) {
        x += 50;
        CharCtr& c = MakeChar("Jumper", k.role, {x, 0, 0});
        // The sensor is 2.5 wide and centred on the body, so it reaches 1.25 to each side and
        // covers the other character, who stands 1 away.
        auto& sensor = AddSensor<CharColliderTriggerCtr>(c, "CharColliderTriggerCtr", {0, 0.8f, 0}, {2.5f, 1, 1});
        CharCtr& other = MakeChar("Slime_2", "Slime", {x + 1, 0, 0});
        S(c).m_FloatPara = k.floatPara;
        Frames(2);
        const bool ignoring = zn::Physics::IsIgnoringCollision(*c.charCollider, *other.charCollider);
        EXPECT_EQ(ignoring, k.passes) << k.role << " air " << k.floatPara;
        EXPECT_EQ(sensor.m_State, k.passes);
        // Moved far out of reach, which starts the delay: one frame later the pair is still
        // ignored, and after three more the normal collision is back.
        other.Owner().SetPosition({x + 20, 0, 0});
        Frames(1);
        if (k.passes) {
            EXPECT_TRUE(zn::Physics::IsIgnoringCollision(*c.charCollider, *other.charCollider));
        }
        Frames(3);
        // True for the Wisp alone, the one case that passes through and is not restored.
        EXPECT_EQ(zn::Physics::IsIgnoringCollision(*c.charCollider, *other.charCollider), k.passes && !k.restored)
            << k.role;
    }
}

class ClimbSensor : public Sensors {
protected:
    // The box covers x from 0.2 to 0.5 and y from 1.45 to 1.75, at head height in front of the
    // character. The number at the end of the name chooses the entry in m_ClimbTriggerState:
    // ClimbTrigger1 writes index 0, ClimbTrigger2 index 1.
    ClimbTriggerCtr& Sensor(CharCtr& c, const std::string& name = "ClimbTrigger1") {
        return AddSensor<ClimbTriggerCtr>(c, name, {0.35f, 1.6f, 0}, {0.3f, 0.3f, 1});
    }
};

TEST_F(ClimbSensor, ALadderInReachIsTakenWithItsKindAndLeftOnExit) {
    CharCtr& c = MakeChar("Hero", "Zirireve", {0, 0, 0}, "Player");
    c.body->IsKinematic = true;
    auto& sensor = Sensor(c, "ClimbTrigger2");
    // The ladder covers x from 0.35 to 0.65, so it overlaps the sensor by 0.15. Its tag decides
    // the kind of ladder.
    zn::SceneObject& ladder = MakeBox("Ladder", {0.5f, 1.6f, 0}, {0.3f, 2, 1}, 11, "MetalLadder");
    Frames(2);
    EXPECT_TRUE(sensor.m_ClimbTriggerState);
    EXPECT_EQ(c.CurrentLadder.Get(), &ladder);
    EXPECT_EQ(c.CurrentLadderType, LadderType::Metal);
    EXPECT_TRUE(S(c).m_ClimbTriggerState[1]);
    // The other sensor's entry must stay untouched, since the two are read separately.
    EXPECT_FALSE(S(c).m_ClimbTriggerState[0]);
    // Moving the ladder away has to undo all that taking it set: the sensor's state, the
    // character's ladder and its kind, and the shared entry.
    ladder.SetPosition({20, 1.6f, 0});
    Frames(2);
    EXPECT_FALSE(sensor.m_ClimbTriggerState);
    EXPECT_EQ(c.CurrentLadderType, LadderType::None);
    EXPECT_FALSE(c.CurrentLadder);
    EXPECT_FALSE(S(c).m_ClimbTriggerState[1]);
}

TEST_F(ClimbSensor, MonstersAndFlyersTakeNoLadder) {
    const struct {
        const char* role;
        const char* tag;
    } cases[] = {{"Slime", "NPC"}, {"Bat", "Player"}};
    // The second case carries the Player tag and is refused all the same, so the tag is not enough
    // for a role that flies.
    float x = 0;
    for (const auto& [role, tag] : cases) {
        CharCtr& c = MakeChar("Climber", role, {x += 50, 0, 0}, tag);
        c.body->IsKinematic = true;
        auto& sensor = Sensor(c);
        MakeBox("Ladder", {x + 0.5f, 1.6f, 0}, {0.3f, 2, 1}, 11, "RockLadder");
        Frames(2);
        EXPECT_FALSE(sensor.m_ClimbTriggerState) << role;
        EXPECT_FALSE(c.CurrentLadder) << role;
    }
}

TEST_F(ClimbSensor, SidedLaddersAndLedgesAreTakenOnlyInTheirFacing) {
    CharCtr& c = MakeChar("Hero", "Zirireve", {0, 0, 0}, "Player");
    auto& sensor = Sensor(c);
    // Names with Left are taken only when facing forward and names with Right only when facing
    // backward; a name with both works either way and a plain Ladder has no side. The trailing _3
    // shows that the name may carry more than the side.
    const struct {
        const char* name;
        bool forward, allowed;
    } cases[] = {{"Ladder", true, true},
                 {"Ladder", false, true},
                 {"Climb_Left_3", true, true},
                 {"Climb_Left_3", false, false},
                 {"Hang_Left", false, false},
                 {"Climb_Right", true, false},
                 {"Hang_Right", false, true},
                 {"Climb_Left_Hang_Right", true, true},
                 {"Climb_Left_Hang_Right", false, true}};
    for (const auto& k : cases) {
        // CanClimb() is asked directly with the collider, without a physics frame, so it does not
        // matter that the boxes lie far from the sensor and on top of each other.
        zn::SceneObject& o = MakeBox(k.name, {30, 30, 0}, {1, 1, 1}, 11);
        S(c).IsCharForword = k.forward;
        EXPECT_EQ(sensor.CanClimb(&c, o.GetComponent<zn::BoxCollider>()), k.allowed)
            << k.name << (k.forward ? " forward" : " backward");
    }
    zn::SceneObject& any = MakeBox("Ladder", {30, 30, 0}, {1, 1, 1}, 11);
    S(c).m_InSkill = true;
    EXPECT_FALSE(sensor.CanClimb(&c, any.GetComponent<zn::BoxCollider>()));
    // Cleared again, so that the refusal below comes from the interrupted state alone.
    S(c).m_InSkill = false;
    Show(c, ASNH::FloatInterupt);
    EXPECT_FALSE(sensor.CanClimb(&c, any.GetComponent<zn::BoxCollider>()));
}

TEST_F(ClimbSensor, ALedgeIsGrabbedWhenThereIsRoomAboveBehindTheSensor) {
    const struct {
        bool blocked;
        bool grabs;
    } cases[] = {{false, true}, {true, false}};
    float x = 0;
    for (const auto& k : cases) {
        x += 50;
        CharCtr& c = MakeChar("Hero", "Zirireve", {x, 0, 0}, "Player");
        c.body->IsKinematic = true;
        // The ledge is met in the air.
        S(c).m_FloatPara = 1;
        Sensor(c);
        auto& landing = AddSensor<LandingTriggerCtr>(c, "LandingTrigger1", kFeetSensor, kFeetSensorSize);
        // The character has to know its landing sensor, because grabbing a ledge switches that
        // sensor off.
        c.m_LandingTrigger = landing.OwnerRef();
        zn::SceneObject& edge = MakeBox("Edge", {x + 0.5f, 1.6f, 0}, {0.3f, 0.2f, 1}, 19);
        // Facing right, the room is looked for 0.5 behind the sensor.
        if (k.blocked) MakeBox("Roof", {x - 0.15f, 1.9f, 0}, {0.2f, 0.2f, 1}, 0);
        Frames(2);
        EXPECT_EQ(S(c).m_IsHoldingEdge, k.grabs);
        EXPECT_EQ(S(c).m_ClimbTrigger1TouchObj.Get(), k.grabs ? &edge : nullptr);
        EXPECT_EQ(S(c).m_ClimbEnd, k.grabs ? 1 : 0);
        // A refused grab leaves the landing sensor working, so the character can still land
        // normally.
        EXPECT_EQ(landing.Enabled(), !k.grabs);
    }
}

TEST_F(Sensors, TheHeadSensorSitsJustAboveTheBox) {
    CharCtr& c = MakeChar("Slime_1", "Slime", {0, 0, 0});
    auto* box = c.Owner().GetComponent<zn::BoxCollider>();
    // The position and size given here are placeholders: the sensor places itself from the
    // character's box.
    auto& head = AddSensor<CharHeadTriggerCtr>(c, "HeadTrigger", {0, 0, 0}, {1, 1, 1});
    Frames(1);
    EXPECT_EQ(head.charObj.Get(), &c.Owner());
    // The box ends at 1.6 and the sensor is 0.2 high, so its centre is at 1.6 + 0.1 = 1.7 and its
    // lower side lies on the box. Its width is the box's less 0.02: 0.6 gives 0.58.
    EXPECT_TRUE(zn::NearlyEqual(head.Owner().LocalPosition(), {0, 1.7f, 0}));
    EXPECT_TRUE(zn::NearlyEqual(head.Owner().LocalScale(), {0.58f, 0.2f, 1}));
    // It follows a lowered box, also while the game is stopped.
    box->Size = {0.8f, 1.0f, 1};
    // The box now ends at 0.5 + 0.5 = 1.0, so the sensor has to move to 1.1 and widen to 0.8 -
    // 0.02 = 0.78.
    box->Center = {0, 0.5f, 0};
    Model::Logic::LGame::IsStop = true;
    Frames(1);
    Model::Logic::LGame::IsStop = false;
    EXPECT_TRUE(zn::NearlyEqual(head.Owner().LocalPosition(), {0, 1.1f, 0}));
    EXPECT_TRUE(zn::NearlyEqual(head.Owner().LocalScale(), {0.78f, 0.2f, 1}));
}

TEST_F(Sensors, LevelGeometryAboveTheHeadStopsTheRise) {
    CharCtr& c = MakeChar("Slime_1", "Slime", {0, 0, 0});
    AddSensor<CharHeadTriggerCtr>(c, "HeadTrigger", {0, 0, 0}, {1, 1, 1});
    // Gives the sensor its place above the box before the first roof appears.
    Frames(1);
    const struct {
        int layer;
        bool stops;
    } cases[] = {{15, false}, {0, true}};
    for (const auto& k : cases) {
        // The character moves a little in each case, so position and velocity are set again to
        // give both the same start.
        c.Owner().SetPosition({0, 0, 0});
        c.body->SetVelocity({1, 0.5f, 0});
        // The head sensor covers 1.6 to 1.8 and so reaches 0.05 into the roof, while the body's
        // top at 1.6 is still clear of it. A stop therefore comes from the sensor and not from the
        // body hitting the roof.
        zn::SceneObject& roof = MakeBox("Roof", {0, 2.25f, 0}, {2, 1, 1}, k.layer);  // its bottom at 1.75
        Frames(1);
        // Only the rise is taken away; movement to the side goes on at the same speed.
        EXPECT_FLOAT_EQ(c.body->Velocity().x, 1) << k.layer;
        if (k.stops) {
            EXPECT_NEAR(c.body->Velocity().y, 0, 1e-6f);
            EXPECT_GT(InfoLinesWith("头顶上碰到了东西"), 0);
        } else {
            EXPECT_FLOAT_EQ(c.body->Velocity().y, 0.5f);
        }
        // Removed at once, otherwise the next case would have two roofs in the same place.
        zn::SceneObject::DestroyNow(roof);
    }
}

TEST_F(Sensors, AnInterruptStretchedOverTheDisableTime) {
    CharCtr& c = MakeChar("Slime_1", "Slime", {0, 0, 0});
    Show(c, ASNH::Interupt0);
    DisableTimeCtr hook;
    const struct {
        bool started;
        float disable, speed;
    } cases[] = {{true, 0.5f, 2}, {false, 0.5f, 1}, {true, 0, 1}};
    // With a disable time of 0.5 the speed becomes 2. Without a started interrupt, or with a time
    // of 0 that cannot be divided by, the speed stays at 1.
    for (const auto& k : cases) {
        c.ani->Speed = 1;
        S(c).m_StartInterupt = k.started;
        S(c).m_DisableLastTime = k.disable;
        hook.OnStateEnter(*c.ani, c.ani->GetCurrentStateInfo());
        EXPECT_FLOAT_EQ(c.ani->Speed, k.speed);
        // The flag is used up on entering the state in every case, so one interrupt cannot change
        // the speed of a later state.
        EXPECT_FALSE(S(c).m_StartInterupt);
    }
}

// Landing, the heroine is put exactly on top of an unrotated box that her feet are within 0.2 of; a landing ends
// her jump; leaving a ridden platform lets go of its carrier.
TEST_F(Sensors, TheHeroineLandsOnTopOfABoxEndsHerJumpAndLeavesARiddenPlatform) {
    const struct {
        const char* what;
        float feet;
        float tilt;
        float expectY;
    } cases[] = {
        {"sunk 0.1", -0.1f, 0, 0},
        {"sunk 0.3", -0.3f, 0, -0.3f},
        {"a tilted box", -0.1f, 10, -0.1f},
    };
    zn::SceneObject& floor = Floor();
    CharCtr& c = MakePlayer({0, 5, 0});
    // Her body box starts 0.4 above her feet, so that sinking her feet leaves the body clear of the floor.
    c.GetComponent<zn::BoxCollider>()->Center = {0, 1.2f, 0};
    // This sensor is larger than the usual one and reaches from the feet to 1 above them, so it
    // still meets the floor when she is sunk 0.3 into it.
    auto& landing = AddSensor<LandingTriggerCtr>(c, "LandingTrigger1", {0, 0.5f, 0}, {0.4f, 1, 1});
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        c.Owner().SetPosition({0, 5, 0});
        // Long enough for the landing of the previous case to run out; otherwise the next contact
        // would only continue it and not be a new landing.
        Frames(5);
        ASSERT_FALSE(landing.m_State);
        floor.SetLocalEuler({0, 0, k.tilt});
        c.Owner().SetPosition({0, k.feet, 0});
        // These two stand for a jump in progress, and the landing has to clear both.
        S(c).m_IsEnterTimeStop = true;
        S(c).m_JumpTimes = 2;
        Frames(2);
        EXPECT_TRUE(landing.m_State);
        EXPECT_NEAR(c.Owner().Position().y, k.expectY, 1e-4);
        EXPECT_FALSE(S(c).m_IsEnterTimeStop) << "the landing ends the jump";
        EXPECT_EQ(S(c).m_JumpTimes, 0);
    }
    // With the floor gone, the deck is the only thing she can land on.
    zn::SceneObject::DestroyNow(floor);

    zn::SceneObject& carrier = zn::SceneObject::Create("Carrier");
    zn::SceneObject& deck = MakeBox("Deck", {0, -0.5f, 0}, {6, 1, 1}, 22);
    // She is attached to the deck's parent, not to the deck itself, so the deck needs one for her
    // to ride with.
    deck.SetParent(&carrier);
    c.Owner().SetPosition({0, 5, 0});
    Frames(5);
    c.Owner().SetPosition({0, 0, 0});
    Frames(2);
    ASSERT_EQ(c.Owner().Parent(), &carrier) << "she rides with the deck";
    c.Owner().SetPosition({0, 5, 0});
    Frames(5);
    EXPECT_EQ(c.Owner().Parent(), nullptr) << "off the deck she lets go of it";
}

namespace {
// The names of the objects that a sensor's trigger reports touch.
class TouchLog : public zn::Component {
public:
    // Names gather over all frames, so a contact that lasted for a single frame is still found. A
    // set keeps each name once, which makes count() either 0 or 1.
    std::set<std::string> touched;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void OnTriggerStay(const zn::Contact& contact) override {
        if (contact.other) touched.insert(contact.other->Name());
    }
};
}  // namespace

// Two characters standing in each other, each with every kind of sensor: the wall and overlap sensors feel the
// other's body, the ground sensors the floor alone, and no sensor ever meets another sensor.
TEST_F(Sensors, SensorsFeelTheLevelAndTheBodiesTheyUseButNeverEachOther) {
    Floor();
    const struct {
        // The order matters: the checks below find a sensor's row here from its place in logs, and
        // logs[2] relies on LandingTrigger1 being third.
        const char* name;
        zn::Vec3 at, size;
        int layer;
        bool feelsBodies;
    } kinds[] = {{"TouchWallTrigger", {0.35f, 0.8f, 0}, {0.5f, 1, 1}, 20, true},
                 {"CharColliderTriggerCtr", {0, 0.8f, 0}, {2.5f, 1, 1}, 20, true},
                 {"LandingTrigger1", kFeetSensor, kFeetSensorSize, 23, false},
                 {"HeadTrigger", {0, 1.2f, 0}, {0.6f, 0.6f, 1}, 23, false},
                 {"ClimbTrigger1", {0.35f, 1.6f, 0}, {0.3f, 0.3f, 1}, 23, false}};
    std::vector<std::pair<TouchLog*, const char*>> logs;
    std::vector<CharCtr*> pair;
    for (const char* name : {"Slime_1", "Slime_2"}) {
        // The second stands 0.3 to the right of the first. With bodies 0.6 wide they overlap by
        // half, so a ground sensor that misses the other's body does so because of its layer and
        // not for lack of contact.
        CharCtr& c = MakeChar(name, "Slime", {pair.empty() ? 0.f : 0.3f, 0, 0});
        c.body->IsKinematic = true;
        for (const auto& k : kinds) {
            zn::SceneObject* sensor = nullptr;
            // The names are plain character pointers; wrapping one side in a string compares the
            // text and not the addresses.
            if (k.name == std::string("TouchWallTrigger"))
                sensor = &AddSensor<TouchWallTriggerCtr>(c, k.name, k.at, k.size).Owner();
            else if (k.name == std::string("CharColliderTriggerCtr"))
                sensor = &AddSensor<CharColliderTriggerCtr>(c, k.name, k.at, k.size).Owner();
            else if (k.name == std::string("LandingTrigger1"))
                sensor = &AddSensor<LandingTriggerCtr>(c, k.name, k.at, k.size).Owner();
            else if (k.name == std::string("HeadTrigger"))
                sensor = &AddSensor<CharHeadTriggerCtr>(c, k.name, k.at, k.size).Owner();
            else
                sensor = &AddSensor<ClimbTriggerCtr>(c, k.name, k.at, k.size).Owner();
            // The log sits on the sensor's own object and so receives the same trigger reports as
            // the sensor.
            logs.emplace_back(&sensor->AddComponent<TouchLog>(), k.name);
        }
        pair.push_back(&c);
    }
    Frames(3);
    for (size_t i = 0; i < logs.size(); ++i) {
        // There are five sensors for each character, so the remainder of i gives the kind and the
        // quotient the owner. For i = 7 that is kind 2, the landing sensor, on the second
        // character, and the other one is pair[0].
        const auto& k = kinds[i % std::size(kinds)];
        const std::set<std::string>& touched = logs[i].first->touched;
        const std::string other = pair[1 - i / std::size(kinds)]->Owner().Name();
        EXPECT_EQ(logs[i].first->Owner().Layer(), k.layer) << k.name;
        // The second one's wall sensor faces away from the first.
        if (!k.feelsBodies || i < std::size(kinds)) {
            EXPECT_EQ(touched.count(other) == 1, k.feelsBodies) << k.name;
        }
        // Sensor objects carry the names in this table, so a sensor that met another one, even of
        // its own character, would show up here.
        for (const auto& sensor : kinds)
            EXPECT_EQ(touched.count(sensor.name), 0u) << k.name << " meets " << sensor.name;
    }
    EXPECT_EQ(logs[2].first->touched.count("Floor"), 1u);
    EXPECT_TRUE(S(*pair[0]).m_LandingTriggerState);
    EXPECT_TRUE(pair[0]->IsCrashToNpc);
    // Attack areas and missiles pass the sensors by; everything else still meets them: the level, walls, ladders,
    // edges, platforms, breakables, player stops, skill obstacles and trigger volumes.
    EXPECT_FALSE(zn::Physics::GetLayerCollision(20, 9));
    EXPECT_FALSE(zn::Physics::GetLayerCollision(23, 9));
    for (int layer : {0, 2, 11, 13, 15, 16, 19, 21, 22, 24}) {
        EXPECT_TRUE(zn::Physics::GetLayerCollision(20, layer)) << layer;
        EXPECT_TRUE(zn::Physics::GetLayerCollision(23, layer)) << layer;
    }
}
