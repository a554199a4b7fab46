// Push boxes: the glide after a push, the stop after a pull, the grip on the input, the frozen x of a resting box,
// the stop against a monster, hanging a box under another object; and the course's box and ridden platform.
#include <gtest/gtest.h>

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Logic/input/TouchManager.h"
#include "characters/BodyStage.h"
#include "characters/CourseFixture.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "world/MoveBoxObj.h"
#include "world/MovePlatform.h"

namespace {

using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::TouchManager;

constexpr int kFree = 56;     // z and the rotations about x and y frozen
constexpr int kResting = 58;  // x frozen too

class MoveBox : public bodytest::Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        MakeBox("Floor", {0, -0.5f, 0}, {40, 1, 4}, 0);
        player = &MakePlayer({-3, 0, 0});
        zn::SceneObject& o = zn::SceneObject::Create("Crate");
        o.SetLayer(13);
        o.SetPosition({0, 0.5f, 0});
        o.AddComponent<zn::Rigidbody>().UseGravity = true;
        o.AddComponent<zn::BoxCollider>();
        box = &o.AddComponent<MoveBoxObj>();
        box->SaveStatus = false;
        Frames(2);
    }
    zn::Rigidbody& BoxBody() { return *box->GetComponent<zn::Rigidbody>(); }
    // She stands at the box gripping it, in the push or the pull state, and the box moves at vx.
    void Grip(bool pushing, float vx) {
        player->NearMoveBox = zn::Ref<zn::SceneObject>(&box->Owner());
        S(*player).MoveBoxPrepare = 1;
        S(*player).PushBox = pushing;
        S(*player).PullBox = !pushing;
        // Her grip frees the box along x in its next steps; a velocity set before that keeps no x.
        Hold(true);
        Frames(2);
        EXPECT_EQ(BoxBody().Constraints, kFree);
        BoxBody().SetVelocity({vx, 0, 0});
    }
    static void Hold(bool held) {
        TouchManager::SetTouch(InputCode::GameInteraction, held ? KeyPressType::Press : KeyPressType::None);
    }

    CharCtr* player = nullptr;
    MoveBoxObj* box = nullptr;
};

TEST_F(MoveBox, TakesItsBodyAndStartsFreeWithoutSavedState) {
    const zn::Rigidbody& b = BoxBody();
    EXPECT_FLOAT_EQ(b.Mass, 5e9f);
    EXPECT_FLOAT_EQ(b.AngularDrag, 0);
    EXPECT_FLOAT_EQ(box->GetComponent<zn::BoxCollider>()->Material.DynamicFriction, 0);
    // Resting on the floor with nobody pushing, it cannot slide.
    EXPECT_EQ(b.Constraints, kResting);
    EXPECT_FALSE(box->IsFloating);
}

// Letting go after a push glides the box for 0.5 s at twice its last velocity; after a pull it stops at once.
TEST_F(MoveBox, LettingGoGlidesAfterAPushAndStopsAfterAPull) {
    struct Case {
        bool pushing;
        float glideTime;
        float glideX;
    } cases[] = {{true, 0.5f, 3.f}, {false, 0.f, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pushing ? "push" : "pull");
        Grip(c.pushing, 1.5f);
        box->ExitPushBoxContinueTime = 0;  // no glide of the case before runs
        box->ExitPushBoxSD = {0, 0};
        Hold(false);
        box->OnFrame();
        EXPECT_FLOAT_EQ(box->ExitPushBoxContinueTime, c.glideTime);
        EXPECT_FLOAT_EQ(box->ExitPushBoxSD.x, c.glideX);
        EXPECT_EQ(S(*player).MoveBoxPrepare, 0);
        EXPECT_FALSE(S(*player).PushBox);
        EXPECT_FALSE(S(*player).PullBox);
        if (!c.pushing) {
            EXPECT_FLOAT_EQ(BoxBody().Velocity().x, 0);
        }
    }
}

// The glide moves the box: its x stays free until the glide has run out, then the box rests where it came to.
TEST_F(MoveBox, TheGlideCarriesTheBoxHalfASecondThenItStops) {
    Grip(true, 1.5f);
    Hold(false);
    box->OnFrame();
    const float released = box->Owner().Position().x;
    Frames(15);  // a quarter of a second, still at the box
    EXPECT_NEAR(box->ExitPushBoxContinueTime, 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(box->ExitPushBoxSD.x, 3);
    EXPECT_EQ(BoxBody().Constraints, kFree);
    EXPECT_NEAR(box->Owner().Position().x - released, 0.75f, 0.1f) << "at 3 a second for a quarter of a second";
    Frames(30);
    EXPECT_LE(box->ExitPushBoxContinueTime, 0);
    EXPECT_FLOAT_EQ(BoxBody().Velocity().x, 0);
    EXPECT_EQ(BoxBody().Constraints, kResting);
    const float stopped = box->Owner().Position().x;
    EXPECT_NEAR(stopped - released, 1.5f, 0.1f) << "half a second of glide";
    Frames(30);
    EXPECT_FLOAT_EQ(box->Owner().Position().x, stopped);
}

TEST_F(MoveBox, HoldingTheInputAtTheBoxGripsIt) {
    player->NearMoveBox = zn::Ref<zn::SceneObject>(&box->Owner());
    player->CharPreXPosition = 7;
    Hold(true);
    box->OnFrame();
    EXPECT_EQ(S(*player).MoveBoxPrepare, 1);
    EXPECT_FLOAT_EQ(player->CharPreXPosition, 0);
    // Airborne she lets go, and the box settles once.
    S(*player).m_FloatPara = 1;
    box->OnFrame();
    EXPECT_EQ(S(*player).MoveBoxPrepare, 0);
    EXPECT_TRUE(box->clearVelocity);
}

TEST_F(MoveBox, APushedBoxIsFreeAlongXAndALostFloorFreesIt) {
    Grip(true, 0);
    box->OnStep();
    EXPECT_EQ(BoxBody().Constraints, kFree);
    S(*player).PushBox = false;
    S(*player).PullBox = false;
    box->OnStep();
    EXPECT_EQ(BoxBody().Constraints, kResting);
    box->Owner().SetPosition({0, 5, 0});
    box->OnStep();
    EXPECT_TRUE(box->IsFloating);
    EXPECT_EQ(BoxBody().Constraints, kFree);
}

// A moving box stops against a monster beyond its centre in the direction of the move, and only then.
TEST_F(MoveBox, StopsAgainstAMonsterAheadOnly) {
    CharCtr& slime = MakeChar("Slime", "Slime", {1.5f, 0, 0});
    Grip(true, 0);
    box->CollisionObjectList = {zn::Ref<zn::SceneObject>(&slime.Owner())};
    struct Case {
        float vx, slimeX;
        bool stops;
    } cases[] = {{2, 1.5f, true},   {2, -1.5f, false},   {-2, -1.5f, true},
                 {-2, 1.5f, false}, {0.1f, 1.5f, false}, {2, 0.05f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vx << " " << c.slimeX);
        slime.Owner().SetPosition({c.slimeX, 0, 0});
        BoxBody().SetVelocity({c.vx, 0, 0});
        EXPECT_EQ(box->CheckCollisionChar(), c.stops);
        EXPECT_FLOAT_EQ(BoxBody().Velocity().x, c.stops ? 0 : c.vx);
    }
    slime.Owner().SetActive(false);
    BoxBody().SetVelocity({2, 0, 0});
    EXPECT_FALSE(box->CheckCollisionChar()) << "an inactive body is skipped";
}

TEST_F(MoveBox, ListsTheMonstersThatTouchItNotTheHeroine) {
    box->Owner().SetPosition({0, 0.5f, 0});
    CharCtr& slime = MakeChar("Slime", "Slime", {0.79f, 0, 0});
    slime.body->SetVelocity({-1, 0, 0});
    player->Owner().SetPosition({-0.79f, 0, 0});
    player->body->SetVelocity({1, 0, 0});
    Frames(6);
    ASSERT_EQ(box->CollisionObjectList.size(), 1u);
    EXPECT_EQ(box->CollisionObjectList[0].Get(), &slime.Owner());
    slime.Owner().SetPosition({5, 0, 0});
    Frames(3);
    EXPECT_TRUE(box->CollisionObjectList.empty());
}

TEST_F(MoveBox, HangingUnderAnotherObjectEndsItsWorkAndHerGrip) {
    zn::SceneObject& cart = zn::SceneObject::Create("Cart");
    Grip(true, 0);
    box->SetParent("Nowhere");
    EXPECT_TRUE(box->Enabled());
    EXPECT_EQ(box->Owner().Parent(), nullptr);
    box->SetParent("Cart");
    EXPECT_EQ(box->Owner().Parent(), &cart);
    EXPECT_FALSE(box->Enabled());
    EXPECT_FALSE(player->NearMoveBox);
    EXPECT_EQ(S(*player).MoveBoxPrepare, 0);
    EXPECT_FALSE(S(*player).PushBox);
}

// Hung under another object by a scripted event while nobody is at it, the box still falls silent.
TEST_F(MoveBox, HangingItWithNoHeroineAboutStopsItsMoveSound) {
    zn::SceneObject& cart = zn::SceneObject::Create("Cart");
    auto& source = box->Owner().AddComponent<zn::AudioSource>();
    source.clip = zn::AudioClip::FromSamples(std::vector<float>(16000, 0.25f), 1, 8000, "SoundClips/Scene/box_drag");
    source.loop = true;
    source.Play();
    ASSERT_TRUE(source.IsPlaying());
    box->IsPlayMoveSound = true;
    zn::SceneObject::DestroyNow(player->Owner());
    Model::Logic::LPlayerStatus::ClearCurrentPlayer();
    box->SetParent("Cart");
    EXPECT_EQ(box->Owner().Parent(), &cart);
    EXPECT_FALSE(box->IsPlayMoveSound);
    EXPECT_FALSE(source.IsPlaying());
}

class CourseObjects : public coursetest::Stage {};

// The course's box is a push box as a gate's mount would set it up, and its ridden deck moves.
TEST_F(CourseObjects, TheBoxIsAPushBoxAndTheRiddenDeckGoesAndComesBack) {
    zn::SceneObject& pushBox = zn::Deref(zn::Scene::Find("PushBox"));
    const auto* moveBox = pushBox.GetComponent<MoveBoxObj>();
    ASSERT_NE(moveBox, nullptr);
    EXPECT_FALSE(moveBox->SaveStatus) << "the course keeps no gate state";
    EXPECT_NE(pushBox.GetComponent<zn::Rigidbody>(), nullptr);
    EXPECT_EQ(pushBox.Layer(), 13);

    zn::SceneObject& carrier = zn::Deref(zn::Scene::Find("RidePlatform"));
    EXPECT_NE(carrier.GetComponent<MovePlatform>(), nullptr);
    const zn::SceneObject& deck = zn::Deref(carrier.FindChild("Deck"));
    const float start = deck.Position().x;
    float furthest = start;
    for (int i = 0; i < 8 * 60; ++i) {
        zn::Runtime::Frame();
        furthest = std::max(furthest, deck.Position().x);
        if (i == 4 * 60) {
            EXPECT_GT(deck.Position().x, start + 2.5f) << "half way it is at the far end";
        }
    }
    EXPECT_NEAR(furthest - start, 3, 0.05f);
    EXPECT_NEAR(deck.Position().x, start, 0.1f) << "and back after a whole loop";
    // The box rests on the floor with its x frozen.
    EXPECT_EQ(pushBox.GetComponent<zn::Rigidbody>()->Constraints, kResting);
}

// Standing at the course's box, the heroine's wall sensor makes it the box she is near; holding the interaction
// input grips it, and walking away lets it go.
TEST_F(CourseObjects, StandingAtTheBoxTheInteractionInputGripsIt) {
    zn::SceneObject& pushBox = zn::Deref(zn::Scene::Find("PushBox"));
    CharCtr& heroine = zn::Deref(kessra->GetComponent<CharCtr>());
    for (int i = 0; i < 5; ++i) zn::Runtime::Frame();
    heroine.Owner().SetPosition({44.2f, 0, 0});
    for (int i = 0; i < 10; ++i) zn::Runtime::Frame();
    ASSERT_EQ(heroine.NearMoveBox.Get(), &pushBox);
    TouchManager::SetTouch(InputCode::GameInteraction, KeyPressType::Press);
    zn::Runtime::Frame();
    EXPECT_EQ(heroine.m_CharStatesParams->MoveBoxPrepare, 1);
    TouchManager::SetTouch(InputCode::GameInteraction, KeyPressType::None);
    heroine.Owner().SetPosition({40, 3, 0});
    for (int i = 0; i < 10; ++i) zn::Runtime::Frame();
    EXPECT_FALSE(heroine.NearMoveBox);
    EXPECT_EQ(heroine.m_CharStatesParams->MoveBoxPrepare, 0);
}

}  // namespace
