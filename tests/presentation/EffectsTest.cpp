// Effects by name: where they are placed, how long they live on which clock, how they fade, set their rates,
// delay their pieces, play their sounds and go back to the pool.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EffectStage.h"
#include "Model/DAL/DStorage.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "SoundStage.h"
#include "app/App.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/StatusRecord.h"
#include "combat/GravityDamageCtr.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Scene.h"
#include "presentation/Delay.h"
#include "presentation/Effect.h"
#include "presentation/EffectPoolManager.h"
#include "presentation/KeepTheAngleUnchanged.h"
#include "presentation/MaterialPoolManager.h"
#include "presentation/PropsModelPoolManager.h"
#include "presentation/SoundCtr.h"
#include "support/ContentFolder.h"
#include "world/GateController.h"

using namespace zn;
using effecttest::Stage;

namespace {

// Dereferences without a check, so the effect must be alive and carry a controller on its root
// object.
EffectCtr& Ctr(const Ref<SceneObject>& fx) { return *fx->GetComponent<EffectCtr>(); }

// The role name is Slime whatever the object is called. The tag tells the player from the others,
// and the yaw is the facing that bound effects read.
CharCtr& Character(const std::string& name, const std::string& tag, float yaw = 0) {
    SceneObject& o = SceneObject::Create(name);
    o.SetTag(tag);
    o.SetLocalEuler({0, yaw, 0});
    auto& c = o.AddComponent<CharCtr>();
    c.m_RoleName = "Slime";
    return c;
}

// Brings a negative angle into the range from 0 to 360, so that -180 and 180 compare as the same
// facing.
float Yaw(const SceneObject& o) { return std::fmod(o.Euler().y + 360.f, 360.f); }

}  // namespace

TEST(Effects, LiveTheirTemplateLifeOnTheGameClockAndGoBackToThePool) {
    Stage s;
    s.Template("Spark", 2);
    s.Pool();
    const struct {
        float scale;
        int frames;  // real frames of its life
    } cases[] = {{1, 120}, {0.5f, 240}};
    // Both rounds play the same template, so the second also shows that a returned copy can be
    // used again with its full life.
    for (const auto& k : cases) {
        Time::SetScale(k.scale);
        const auto fx = Effect::PlayEffectByWorldPos("Spark", {1, 2, 0}, nullptr, false, true, 0, 0, false);
        ASSERT_TRUE(fx);
        EXPECT_NEAR(fx->Position().x, 1, 1e-5f);
        EXPECT_FALSE(Ctr(fx).isPlayerEffect);
        ASSERT_EQ(s.registry.m_PlayingEffList.size(), 1u);
        EXPECT_TRUE(s.registry.m_PlayingEffList[0].IsScale);
        // Stops two frames short of the end and then runs three more, which brackets the moment
        // the life runs out without depending on the exact frame.
        Stage::Frames(k.frames - 2);
        EXPECT_FALSE(Ctr(fx).isDestory) << k.scale;
        Stage::Frames(3);
        EXPECT_TRUE(Ctr(fx).isDestory) << k.scale;
        EXPECT_TRUE(EffectPoolManager::EffectPool.IsInPool(fx.Get()));
        EXPECT_FALSE(fx->ActiveSelf());
        EXPECT_TRUE(s.registry.m_PlayingEffList.empty());
        EXPECT_FLOAT_EQ(Ctr(fx).lasttime, 2) << "ready for its next use";
    }
    // The ids run on; a second end of a parked effect changes nothing in the pool.
    const auto fx = Effect::PlayEffectByWorldPos("Spark", {0, 0, 0}, nullptr, false, true, 0, 0, false);
    // The two rounds above took ids 0 and 1. The list is empty between uses, but the counter goes
    // on, so an id is not handed out again there.
    EXPECT_EQ(s.registry.m_PlayingEffList.at(0).ID, 2);
    Ctr(fx).lasttime = 0;
    Stage::Frames(1);
    // The count is taken after the first return. If the second end pushed the copy again, the pool
    // could hand one object to two users at once.
    const size_t parked = EffectPoolManager::EffectPool.FindPool("Spark")->NotActiveObjectStack.size();
    Ctr(fx).DestoryThisEff();
    EXPECT_EQ(EffectPoolManager::EffectPool.FindPool("Spark")->NotActiveObjectStack.size(), parked);
}

TEST(Effects, WithoutARegistryAnEffectNeitherRegistersNorEndsButTriesAgainEachFrame) {
    Stage s;
    s.Template("Spark", 0.05f);
    s.Pool();
    SharedBattleCtr::SharedSingleton = nullptr;
    // Null here means that the effect could not be registered, not that nothing was played: the
    // copy has already left the pool.
    EXPECT_FALSE(Effect::PlayEffectByWorldPos("Spark", {0, 0, 0}, nullptr, false, true, 0, 0, false));
    ASSERT_EQ(EffectPoolManager::EffectPool.ListAllNotDespawnObject().size(), 1u) << "the copy plays on";
    const auto fx = EffectPoolManager::EffectPool.ListAllNotDespawnObject().front();
    // The life of 0.05 seconds is over after about three frames. It then rests at -1 instead of
    // sinking on to about -3.3, and ending the effect is tried again on each frame.
    Stage::Frames(200);
    EXPECT_FLOAT_EQ(Ctr(fx).lasttime, -1);
    EXPECT_FALSE(Ctr(fx).isDestory);
    // As soon as the hub is back, the next try succeeds and the waiting copy goes home.
    SharedBattleCtr::SharedSingleton = s.hub;
    Stage::Frames(1);
    EXPECT_TRUE(Ctr(fx).isDestory);
    EXPECT_TRUE(EffectPoolManager::EffectPool.IsInPool(fx.Get()));
}

TEST(Effects, AFadeTakesThreeFramesAndItsEndGivesTheAlphaBack) {
    Stage s;
    auto& t = s.Template("Aura", 10);
    Stage::Particles(t, "Glow");
    s.Pool();
    const auto fx = Effect::PlayEffectByWorldPos("Aura", {0, 0, 0}, nullptr, false, true, 0, 0, false);
    auto* glow = fx->GetComponentInChildren<ParticleSystem>();
    Ctr(fx).isFadeOut = true;
    // Each frame takes 0.4 off the alpha: 1, 0.6, 0.2, and then 0, since the last step is held at
    // zero and does not reach -0.2.
    for (float alpha : {0.6f, 0.2f, 0.f}) {
        Stage::Frames(1);
        EXPECT_NEAR(glow->startColor.a, alpha, 1e-5f);
    }
    // The copy will be handed out again, so its return must undo the fade; otherwise the next use
    // would start invisible and still fading.
    Ctr(fx).DestoryThisEff();
    EXPECT_FLOAT_EQ(glow->startColor.a, 1);
    EXPECT_FALSE(Ctr(fx).isFadeOut);
}

TEST(Effects, LayerRatesComeFromTheNearestLayerBelowAndStopAtAnEmptyEntry) {
    Stage s;
    auto& t = s.Template("Poison", 1000);
    // Each entry is a layer, a #, and rates split by |, given in turn to the systems that emit.
    // The entry without a # is dropped, which is why only two layers are counted below.
    t.GetComponent<EffectCtr>()->LayerRateList = {"1#10|20", "3#30", "no layer here"};
    Stage::Particles(t, "A", 1);
    Stage::Particles(t, "Off", 1).emissionEnabled = false;
    Stage::Particles(t, "B", 2);
    Stage::Particles(t, "C", 3);
    s.Pool();
    // Each use starts from the template's rates; the copy that comes back keeps what it was given.
    const auto rates = [](const Ref<SceneObject>& fx, const std::string& piece) {
        return fx->FindChild(piece)->GetComponent<ParticleSystem>()->rateOverTime;
    };
    // A pooled copy still carries the rates of its last use, so the pieces are set to 1, 2 and 3
    // by hand before each case. A system that gets no rate can then be recognised by its old
    // number.
    const auto reset = [](const Ref<SceneObject>& fx) {
        float r = 1;
        for (const char* piece : {"A", "B", "C"})
            fx->FindChild(piece)->GetComponent<ParticleSystem>()->rateOverTime = r++;
    };
    // The scale is 2. Layer 2 has no entry and takes layer 1's: 10 and 20 become 20 and 40, and C,
    // with no third rate, keeps 3. Layer 5 takes layer 3's single 30 as 60. Layer 0 has nothing at
    // or below it and changes nothing.
    const struct {
        int layer;
        float a, b, c;
    } cases[] = {{2, 20, 40, 3}, {5, 60, 2, 3}, {0, 1, 2, 3}};
    for (const auto& k : cases) {
        const auto fx = Effect::PlayEffectByWorldPos("Poison", {0, 0, 0}, nullptr, false, true, 0, 0, false);
        reset(fx);
        Ctr(fx).ParticleScale = 2;
        Ctr(fx).SetLayer(k.layer);
        EXPECT_EQ(Ctr(fx).currentLayer, k.layer);
        EXPECT_EQ(Ctr(fx).LayerToRateList.size(), 2u);
        EXPECT_FLOAT_EQ(rates(fx, "A"), k.a) << k.layer;
        EXPECT_FLOAT_EQ(rates(fx, "Off"), 1) << "a system that does not emit takes no entry";
        EXPECT_FLOAT_EQ(rates(fx, "B"), k.b) << k.layer;
        EXPECT_FLOAT_EQ(rates(fx, "C"), k.c) << k.layer;
        Ctr(fx).DestoryThisEff();
    }

    // An empty entry ends the walk for every later system; a bone rate is scaled by the fraction alone.
    const auto fx = Effect::PlayEffectByWorldPos("Poison", {0, 0, 0}, nullptr, false, true, 0, 0, false);
    reset(fx);
    // A takes 8 * 0.5 = 4. The empty second entry ends the walk, so C keeps 3 and does not get 4 *
    // 0.5 = 2. The particle scale of 5 plays no part; with it A would be at 20.
    Ctr(fx).BoneEffectEmissionCount = "8||4";
    Ctr(fx).ParticleScale = 5;
    Ctr(fx).UpdateLayerRateCountOnBone(0.5f);
    EXPECT_FLOAT_EQ(rates(fx, "A"), 4);
    EXPECT_FLOAT_EQ(rates(fx, "B"), 2);
    EXPECT_FLOAT_EQ(rates(fx, "C"), 3);
    // A rate that is not a whole number stops the walk with the conversion's error.
    Ctr(fx).BoneEffectEmissionCount = "7|x";
    // Rates are written while the text is being read, so A already holds its 7 when the x throws.
    // A caller that catches the error is left with a partly changed effect.
    EXPECT_ANY_THROW(Ctr(fx).UpdateLayerRateCountOnBone(1));
    EXPECT_FLOAT_EQ(rates(fx, "A"), 7);
}

TEST(Effects, ABoundEffectFollowsOrStandsAndFacesItsCharacter) {
    Stage s;
    s.Template("Slash", 5);
    auto& withSparks = s.Template("Burst", 5);
    Stage::Particles(withSparks, "Sparks");
    s.Pool();
    CharCtr& slime = Character("Slime_1", "NPC", 100);
    // A scale other than 1 shows which of the values below are in the character's own space and
    // which are in the world.
    slime.Owner().SetLocalScale({1.5f, 1.5f, 1.5f});
    slime.Owner().SetPosition({10, 0, 0});
    slime.Owner().AddComponent<BoxCollider>().Size = {1, 1.8f, 1};
    SceneObject& hand = SceneObject::Create("Hand", &slime.Owner());
    hand.SetLocalPosition({0, 1, 0});
    // An object with a particle system of its own is no anchor, even when its name matches the one
    // asked for.
    SceneObject& emitter = SceneObject::Create("Emitter", &slime.Owner());
    emitter.AddComponent<ParticleSystem>();
    const auto self = slime.OwnerRef();

    // Following, on the box's top: 0.2 above it, in the anchor's space.
    auto fx = Effect::PlayEffectByBindObj("Slash", self, true, false, std::string("Nothing"), 1, 7, 0.5f, true, false);
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->Parent(), &slime.Owner()) << "a name that matches nothing binds to the object";
    // The box height of 1.8 plus 0.2 is 2.0 in local units. The character's scale is not worked
    // in, since the effect hangs below it and is scaled along with it.
    EXPECT_NEAR(fx->LocalPosition().y, 2.0f, 1e-4f);
    ASSERT_EQ(slime.m_EffectList.size(), 1u);
    EXPECT_EQ(slime.m_EffectList[0]->CasterID, 7);
    EXPECT_EQ(Ctr(fx).CasterId, 7);
    fx = Effect::PlayEffectByBindObj("Slash", self, true, false, std::string("Hand"), 0, 7, 0, false, false);
    EXPECT_EQ(fx->Parent(), &hand);
    // The count is still the one from the first call. Only an effect with a type other than 0 is
    // noted on the character here, so this one is missing from the list that the character's own
    // code can see.
    EXPECT_EQ(slime.m_EffectList.size(), 1u) << "type 0 is not recorded";
    fx = Effect::PlayEffectByBindObj("Burst", self, true, false, std::string("Emitter"), 0, 0, 0, false, false);
    EXPECT_EQ(fx->Parent(), &slime.Owner()) << "a piece with particles of its own is passed over";

    // Standing: at the box's top, as large as the character and facing its way.
    fx = Effect::PlayEffectByBindObj("Slash", self, false, true, std::nullopt, 3, 0, 0, true, false);
    EXPECT_EQ(fx->Parent(), nullptr);
    // For a standing effect the height of 1.8 is used as it is, in world units, without the
    // character's 1.5.
    EXPECT_NEAR(fx->Position().y, 1.8f, 1e-4f);
    EXPECT_NEAR(fx->LocalScale().x, 1.5f, 1e-5f);
    // The facing is one of two directions and not the character's exact yaw: 100 degrees becomes
    // 180 here, and -30 becomes 0 below.
    EXPECT_NEAR(Yaw(*fx), 180, 1e-3f);
    EXPECT_FALSE(s.registry.m_PlayingEffList.back().IsScale) << "unscaled";
    slime.Owner().SetLocalEuler({0, -30, 0});
    fx = Effect::PlayEffectByBindObj("Slash", self, false, false, std::string("Hand"), 0, 0, 0, false, false);
    EXPECT_NEAR(Yaw(*fx), 0, 1e-3f);
    // The hand is 1 above the character's origin in local units, and the scale of 1.5 makes that
    // 1.5 in the world.
    EXPECT_NEAR(fx->Position().y, 1.5f, 1e-4f) << "at the piece";
}

TEST(Effects, AnEffectOnAGravityFieldsDamageAreaJoinsItsListAndKeepsItsAngle) {
    Stage s;
    s.Template("Swirl", 5).AddComponent<KeepTheAngleUnchanged>();
    s.Pool();
    SceneObject& well = SceneObject::Create("GravityDamage");
    // The tilt is the mark to look for: the template itself has no rotation, so an angle of 30 can
    // only have come from the field.
    well.SetEuler({0, 0, 30});
    auto& damage = well.AddComponent<GravityDamageCtr>();
    const auto first = Effect::PlayEffectByBindObj("Swirl", &well, false, false, std::nullopt, 0, 0, 0, false, false);
    const auto second = Effect::PlayEffectByBindObj("Swirl", &well, true, false, std::nullopt, 0, 0, 0, false, false);
    ASSERT_TRUE(first && second);
    // One effect stands and the other follows, and both are listed in the order they were played.
    ASSERT_EQ(damage.list.size(), 2u);
    EXPECT_EQ(damage.list[0], first);
    EXPECT_EQ(damage.list[1], second);
    // The component has to take its angle after the effect is placed. Taken earlier, it would hold
    // the template's 0.
    EXPECT_NEAR(first->GetComponent<KeepTheAngleUnchanged>()->initAngle.z, 30, 1e-3f) << "the angle it was placed at";
    // An object that is no field keeps no list.
    SceneObject& rock = SceneObject::Create("Rock");
    EXPECT_TRUE(Effect::PlayEffectByBindObj("Swirl", &rock, false, false, std::nullopt, 0, 0, 0, false, false));
    EXPECT_EQ(damage.list.size(), 2u);
}

TEST(Effects, RunDustTakesTheGroundAndIsLeftOutInWater) {
    Stage s;
    s.Template("Slime_Run_Rock", 1);
    s.Template("Kessra_run_1", 1);
    s.Pool();
    CharCtr& slime = Character("Slime_1", "NPC");
    slime.CurrentGroundType = GroundType::Rock;
    // The @Run name is completed from the character: its role, Slime, and the ground under it,
    // Rock, give Slime_Run_Rock.
    const auto fx =
        Effect::PlayEffectByBindObj("@Run", slime.OwnerRef(), false, false, std::nullopt, 0, 0, 0, false, false);
    ASSERT_TRUE(fx);
    // Looks for the name at position 0 only, a test of how the name starts, because a pooled copy
    // adds something of its own after the template's name.
    EXPECT_EQ(fx->Name().rfind("Slime_Run_Rock", 0), 0u);
    EXPECT_TRUE(Effect::PlayEffectByBindObj("Kessra_run_1", slime.OwnerRef(), false, false, std::nullopt, 0, 0, 0,
                                            false, false));
    // Water also stops a run effect that is asked for by its full name, not just one built from
    // @Run.
    slime.InWater = true;
    EXPECT_FALSE(Effect::PlayEffectByBindObj("Kessra_run_1", slime.OwnerRef(), false, false, std::nullopt, 0, 0, 0,
                                             false, false));
    // Without a character controller the name is taken as it stands.
    SceneObject& rock = SceneObject::Create("Rock");
    // The name stays @Run, no template is called that, and so nothing is played.
    EXPECT_FALSE(Effect::PlayEffectByBindObj("@Run", &rock, false, false, std::nullopt, 0, 0, 0, false, false));
}

TEST(Effects, HitEffectsAreNamedByTheMaterialsAndPlacedAtTheHit) {
    Stage s;
    s.Template("HitBladeToArmor", 1);
    s.Template("HitBladeToArmor_big", 1);
    s.Pool();
    CharCtr& slime = Character("Slime_1", "NPC");
    // The name is put together as Hit, the first material, To, and the second material. The second
    // call gives the larger variant with _big at the end.
    Effect::AutoPlayOnHitEffect("Blade", "Armor", {3, 1, 0}, slime.OwnerRef(), false, false);
    Effect::AutoPlayOnHitEffect("Blade", "Armor", {3, 1, 0}, slime.OwnerRef(), true, true);
    const auto out = EffectPoolManager::EffectPool.ListAllNotDespawnObject();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->Name().rfind("HitBladeToArmor_", 0), 0u);
    EXPECT_EQ(out[1]->Name().rfind("HitBladeToArmor_big_", 0), 0u);
    EXPECT_NEAR(Yaw(*out[0]), 180, 1e-3f) << "turned when not forward";
    EXPECT_NEAR(Yaw(*out[1]), 0, 1e-3f);
    ASSERT_EQ(slime.m_EffectList.size(), 2u);
    // A hit on the game clock is recorded as type 1; the real-time world request further down is
    // recorded as type 2.
    EXPECT_EQ(slime.m_EffectList[0]->type, 1);
    // A real-time world request is the player's, whoever it is for.
    const auto fx =
        Effect::PlayEffectByWorldPos("HitBladeToArmor", {0, 0, 0}, slime.OwnerRef(), true, true, 9, 0, true);
    // The slime is tagged NPC, so it is the request and not the owner's tag that marks this as a
    // player effect.
    EXPECT_TRUE(Ctr(fx).isPlayerEffect);
    EXPECT_EQ(slime.m_EffectList.back()->type, 2);
    EXPECT_EQ(slime.m_EffectList.back()->CasterID, 9);
    // No such template: none, and the pool says so.
    EXPECT_FALSE(Effect::PlayEffectByWorldPos("HitChaosToShield", {0, 0, 0}, nullptr, false, true, 0, 0, false));
}

TEST(Effects, ADelayedPieceWaitsOnTheGameClockAndStartsItsNestedPiecesWhenShown) {
    Stage s;
    auto& t = s.Template("Wave", 10);
    SceneObject& outer = SceneObject::Create("Outer", &t);
    auto& root = outer.AddComponent<Delay>();
    root.delayTime = 0.5f;
    SceneObject& inner = SceneObject::Create("Inner", &outer);
    auto& nested = inner.AddComponent<Delay>();
    // A nested delay must not count from the start of the effect. It is left to the outer piece,
    // which sets it going when it is shown itself.
    nested.IsRoot = false;
    nested.delayTime = 0.2f;
    s.Pool();
    Time::SetScale(0.5f);
    // A player effect's delay shrinks with the scale: 0.25 s of game time, 0.5 s of real time.
    SceneObject& heroine = SceneObject::Create("Kessra");
    // The tag makes this a player effect. For any other owner, half a second of game time at scale
    // 0.5 would take 60 frames and not 30.
    heroine.SetTag("Player");
    const auto fx = Effect::PlayEffectByBindObj("Wave", &heroine, true, false, std::nullopt, 0, 0, 0, false, false);
    SceneObject* shown = fx->FindChild("Outer");
    SceneObject* nestedPiece = fx->FindChild("Outer/Inner");
    EXPECT_FALSE(shown->ActiveSelf());
    // The wait ends near frame 30, so the piece is still hidden at 28 and shown by 32.
    Stage::Frames(28);
    EXPECT_FALSE(shown->ActiveSelf());
    Stage::Frames(4);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(nestedPiece->ActiveSelf()) << "the nested piece starts its own wait only now";
    Stage::Frames(4);
    EXPECT_FALSE(nestedPiece->ActiveSelf());
    // The inner 0.2 seconds take about 12 real frames from the moment the outer piece appears,
    // near frame 42 in all. Frame 36 is too early and frame 48 is past it; unshortened, the wait
    // would last until about frame 54.
    Stage::Frames(12);
    EXPECT_TRUE(nestedPiece->ActiveSelf());
    // Ending the effect shows every hidden piece again, ready for the next use.
    shown->SetActive(false);
    Ctr(fx).DestoryThisEff();
    EXPECT_TRUE(shown->ActiveSelf());
}

TEST(Effects, TheRegistryDrivesRealTimeEffectsUntilTheGameStops) {
    Stage s;
    auto& t = s.Template("Flash", 10);
    Stage::Particles(t, "Sparks", 60).startLifetime = 5;
    s.Pool();
    // With the game clock at a standstill, anything that moves can only have been moved by the
    // registry on real time.
    Time::SetScale(0);
    const auto realTime = Effect::PlayEffectByWorldPos("Flash", {0, 0, 0}, nullptr, true, true, 0, 0, false);
    const auto gameTime = Effect::PlayEffectByWorldPos("Flash", {0, 0, 0}, nullptr, false, true, 0, 0, false);
    Stage::Frames(30);
    auto* driven = realTime->GetComponentInChildren<ParticleSystem>();
    auto* still = gameTime->GetComponentInChildren<ParticleSystem>();
    EXPECT_NEAR(driven->Time(), 0.5f, 0.02f) << "moves by the real clock at time scale 0";
    // Sixty a second for half a second makes about 30 particles, and with a lifetime of 5 none has
    // died yet. The bound of 20 leaves room for rounding.
    EXPECT_GT(driven->ParticleCount(), 20);
    EXPECT_EQ(still->ParticleCount(), 0);
    // Real time moves the particles but not the life, so a real-time effect does not run out while
    // the game clock stands.
    EXPECT_FLOAT_EQ(Ctr(realTime).lasttime, 10) << "its life follows the game clock";

    // While the game is stopped every entry turns to the game clock, and stays so.
    Model::Logic::LGame::IsStop = true;
    // One frame with the stop flag set is enough to switch the entries; clearing the flag
    // afterwards does not switch them back.
    Stage::Frames(1);
    Model::Logic::LGame::IsStop = false;
    for (const auto& e : s.registry.m_PlayingEffList) EXPECT_TRUE(e.IsScale);
    const float at = driven->Time();
    Stage::Frames(10);
    // The time scale is still 0, so the effect that ran a moment ago now stands still with the
    // rest.
    EXPECT_FLOAT_EQ(driven->Time(), at);
}

TEST(Effects, PauseAndResumeActOnListedSystemsInTheSceneAndForgetTheGoneOnes) {
    Stage s;
    auto& t = s.Template("Flash", 10);
    Stage::Particles(t, "Sparks");
    s.Pool();
    const auto fx = Effect::PlayEffectByWorldPos("Flash", {0, 0, 0}, nullptr, false, true, 0, 0, false);
    // An effect's systems join the list only once it has had a frame, so a pause before that would
    // not find them there.
    Stage::Frames(1);
    ASSERT_EQ(s.registry.ParticleList.size(), 1u) << "registered at the effect's first frame";
    auto* sparks = fx->GetComponentInChildren<ParticleSystem>();
    s.registry.AddGameResumeWithPlay(sparks);
    EXPECT_EQ(s.registry.ParticleList.size(), 1u) << "no duplicates";
    SceneObject& loose = SceneObject::Create("Loose");
    s.registry.AddGameResumeWithPlay(&loose.AddComponent<ParticleSystem>());
    // The system is destroyed while the registry still lists it. The pause below has to step over
    // the dead entry and drop it, which brings the list back to one.
    SceneObject::DestroyNow(loose);
    s.registry.GamePauseWithPause();
    EXPECT_TRUE(sparks->IsPaused());
    EXPECT_EQ(s.registry.ParticleList.size(), 1u);
    s.registry.GameResumeWithPlay();
    EXPECT_TRUE(sparks->IsPlaying());
}

TEST(Effects, EndingAllHandsBackEveryEffectAndEndsTheInnerOnes) {
    Stage s;
    s.Template("Outer", 10);
    s.Template("Spark", 10);
    s.Pool();
    EffectPoolManager::DestroyAllEffect();  // nothing out: nothing happens
    SceneObject& target = SceneObject::Create("Target");
    const auto outer = Effect::PlayEffectByWorldPos("Outer", {0, 0, 0}, nullptr, false, true, 0, 0, false);
    // This copy hangs below another effect but belongs to a pool of its own. Ending the outer one
    // must send it back there, not destroy it as it does the loose one.
    const auto pooledInner =
        Effect::PlayEffectByBindObj("Spark", outer, true, false, std::nullopt, 0, 0, 0, false, false);
    SceneObject& loose = SceneObject::Create("Loose", outer.Get());
    // It has a controller but was never taken from a pool, so there is nowhere to return it to.
    loose.AddComponent<EffectCtr>().lasttime = 10;
    const auto other = Effect::PlayEffectByBindObj("Spark", &target, true, false, std::nullopt, 0, 0, 0, false, false);
    EffectPoolManager::DestroyAllEffect();
    EXPECT_TRUE(EffectPoolManager::EffectPool.ListAllNotDespawnObject().empty());
    // The three cover an effect on its own, one inside another effect, and one bound to a plain
    // object.
    for (const auto& fx : {outer, pooledInner, other}) EXPECT_TRUE(EffectPoolManager::EffectPool.IsInPool(fx.Get()));
    EXPECT_TRUE(loose.IsDestroyed()) << "an inner effect that is no pooled object goes with its outer one";
    EXPECT_TRUE(s.registry.m_PlayingEffList.empty());
}

TEST(Effects, EachGateBringsThePoolsInLineWithItsTemplates) {
    Stage s;
    // Builds a small gate scene, with a controller and a holder of the given templates, and loads
    // it into the pools. It returns the holder so that the caller can watch it go.
    const auto gate = [](const std::vector<std::string>& names) {
        SceneObject& root = SceneObject::Create("GateRoot");
        SceneObject& controllerObject = SceneObject::Create("Gate", &root);
        // Kept asleep so that only the explicit load below fills the pools.
        controllerObject.SetActive(false);
        auto& controller = controllerObject.AddComponent<GateController>();
        SceneObject& res = SceneObject::Create("EffectResourcePool", &root);
        res.SetActive(false);
        for (const auto& n : names) SceneObject::Create(n, &res).AddComponent<EffectCtr>().lasttime = 1;
        EffectPoolManager::LoadGateEffectToPool(controller);
        return &res;
    };
    SceneObject& pool = SceneObject::Create("objectpool");
    SceneObject& app = SceneObject::Create("GameApp");
    // The pools hang under the app's object and not under the gate, so they stay when a gate and
    // its holder go.
    app.AddComponent<GameApp>().objectpool = pool;
    GameApp::Instance = app.GetComponent<GameApp>();
    const Ref<SceneObject> first = gate({"Spark", "Smoke"});
    Stage::Frames(1);
    EXPECT_FALSE(first) << "the scene's holder goes once the pools are made";
    ObjectPool* spark = EffectPoolManager::EffectPool.FindPool("Spark");
    ASSERT_NE(spark, nullptr);
    // Each template starts with three parked copies.
    EXPECT_EQ(spark->NotActiveObjectStack.size(), 3u);
    EXPECT_EQ(EffectPoolManager::EffectPool.GetManager()->Parent(), &pool);
    gate({"Spark", "Flame"});
    // The same address shows that the pool was left in place, not dropped and built again under
    // the same name.
    EXPECT_EQ(EffectPoolManager::EffectPool.FindPool("Spark"), spark)
        << "a template the new gate shares keeps its pool";
    EXPECT_EQ(EffectPoolManager::EffectPool.FindPool("Smoke"), nullptr);
    EXPECT_NE(EffectPoolManager::EffectPool.FindPool("Flame"), nullptr);
    // A gate without the holder leaves the pools as they are.
    SceneObject& bare = SceneObject::Create("Bare");
    SceneObject& c = SceneObject::Create("Gate", &bare);
    c.SetActive(false);
    EffectPoolManager::LoadGateEffectToPool(c.AddComponent<GateController>());
    EXPECT_NE(EffectPoolManager::EffectPool.FindPool("Flame"), nullptr);
}

TEST(Effects, ALoopingAttachedSoundOutlivesItsEffectByHalfASecond) {
    soundtest::Stage sounds;
    sounds.Template("SoundClips/Effect/", "Hum", 5);
    sounds.Template("SoundClips/Effect/", "Clap", 0.2f);
    sounds.Pool();
    Stage s;
    auto& looping = s.Template("Humming", 10);
    auto& ctr = *looping.GetComponent<EffectCtr>();
    ctr.SoundPath = "Hum";
    ctr.IsLoopSound = true;
    // At 60 frames a second, four frames (about 0.07 seconds) are too early for a delay of 0.1,
    // and eight frames (about 0.13) are past it.
    ctr.SoundPlayTime = 0.1f;
    ctr.SoundOffsetPosition = {0, 1, 0};
    s.Pool();
    const auto fx = Effect::PlayEffectByWorldPos("Humming", {4, 0, 0}, nullptr, false, true, 0, 0, false);
    Stage::Frames(4);
    EXPECT_FALSE(Ctr(fx).soundObj) << "waits for its delay in physics-step time";
    Stage::Frames(4);
    ASSERT_TRUE(Ctr(fx).soundObj);
    // Held separately, because the sound must be looked at after the effect that started it has
    // ended.
    const Ref<SceneObject> sound = Ctr(fx).soundObj;
    EXPECT_NEAR(sound->Position().y, 1, 1e-5f);
    EXPECT_TRUE(sound->GetComponent<AudioSource>()->loop);
    Ctr(fx).DestoryThisEff();
    // The looping sound has a template life of 5 seconds. The effect's end cuts that to half a
    // second, so it neither stops at once nor plays on alone.
    EXPECT_FLOAT_EQ(sound->GetComponent<SoundCtr>()->lasttime, 0.5f);
    // The played mark and the delay are put back as they were in the template, so the next use of
    // the copy waits and sounds again.
    EXPECT_FALSE(Ctr(fx).SoundIsPlayed);
    EXPECT_FLOAT_EQ(Ctr(fx).SoundPlayTime, 0.1f);
}

TEST(Effects, ABodySurfaceEffectPlaysOnEachListedPartThatHasAShape) {
    Stage s;
    auto& t = s.Template("Frost", 1000);
    t.GetComponent<EffectCtr>()->LayerRateList = {"1#5", "2#9"};
    Stage::Particles(t, "Flakes", 1).startSize = 0.2f;
    s.Pool();
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("zn_fbx_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "csv");
    std::ofstream(root / "csv" / "Config.csv") << "ID,Key,Value\n";
    // Rows are picked by the character's role. Of Slime's three rows one names a part that does
    // not exist, so two effects are expected, and the Bat row must add none.
    std::ofstream(root / "csv" / "FBX.csv") << "ID,Name,PartName,ParticleScale,ParticleSizeScale\n"
                                               "1,Slime,Body,2,0.5\n"
                                               "2,Slime,Body/Missing,1,1\n"
                                               "3,Slime,Body/Head,3,2\n"
                                               "4,Bat,Body,1,1\n";
    Model::DAL::DStorage::SetContentRoot(root);
    // The parts are found by their path below this object: Body, and Body/Head one level further
    // down.
    CharCtr& slime = Character("Slime_1", "NPC");
    SceneObject& body = SceneObject::Create("Body", &slime.Owner());
    body.AddComponent<MeshRenderer>();
    SceneObject& head = SceneObject::Create("Head", &body);
    head.SetLocalPosition({0, 1, 0});
    head.AddComponent<MeshRenderer>().shape = MeshShape::Sphere;
    // This child has no renderer and no row in the table, so it gets no effect.
    SceneObject::Create("Bare", &body);

    // Asks for layer 2, whose rate in the template is 9.
    Effect::PlayEffectbyCharPart("Frost", slime.OwnerRef(), true, 2, 30, 0, true);
    const auto out = EffectPoolManager::EffectPool.ListAllNotDespawnObject();
    ASSERT_EQ(out.size(), 2u) << "the missing part is skipped";
    // Each stands on its part and goes along with it, but stays the pool's, not the part's child.
    slime.Owner().SetPosition({4, 1, 0});
    Stage::Frames(1);
    for (const auto& fx : out) EXPECT_EQ(fx->Parent(), nullptr);
    EXPECT_NEAR(glm::distance(out[0]->Position(), body.Position()), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(out[1]->Position(), head.Position()), 0, 1e-5f);
    auto* flakes = out[1]->GetComponentInChildren<ParticleSystem>();
    // The template's 0.2 times the head's size scale of 2.
    EXPECT_FLOAT_EQ(flakes->startSize, 0.4f);
    // The particles come out of a box even on the head, whose own shape is a sphere.
    EXPECT_EQ(flakes->shape, ParticleShape::Box);
    // Layer 2's 9 times the head's particle scale of 3 makes 27. Layer 1's 5 would have given 15.
    EXPECT_FLOAT_EQ(flakes->rateOverTime, 27) << "layer 2's rate times the part's scale";
    EXPECT_EQ(Ctr(out[1]).currentLayer, 2);
    ASSERT_EQ(slime.m_EffectList.size(), 2u);
    EXPECT_EQ(slime.m_EffectList[0]->type, 2);
    // A later use of the same copy starts from the template's size, not from the last part's.
    Ctr(out[1]).DestoryThisEff();
    Ctr(out[0]).DestoryThisEff();
    Effect::PlayEffectbyCharPart("Frost", slime.OwnerRef(), true, 1, 30, 0, true);
    // The order of the copies is not relied on; the distance to the body tells which part each one
    // is on. The body expects 0.2 * 0.5 = 0.1 and the head 0.2 * 2 = 0.4, and a size built on the
    // last use would miss both.
    for (const auto& fx : EffectPoolManager::EffectPool.ListAllNotDespawnObject())
        EXPECT_FLOAT_EQ(fx->GetComponentInChildren<ParticleSystem>()->startSize,
                        glm::distance(fx->Position(), body.Position()) < 1e-5f ? 0.1f : 0.4f);
    std::filesystem::remove_all(root);
}

TEST(Effects, ACharacterThatGoesWhileItsBodySurfaceEffectPlaysLeavesThePoolWhole) {
    Stage s;
    Stage::Particles(s.Template("Frost", 1000), "Flakes", 1);
    s.Pool();
    const auto root = std::filesystem::temp_directory_path() / ("zn_fbx2_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "csv");
    std::ofstream(root / "csv" / "Config.csv") << "ID,Key,Value\n";
    std::ofstream(root / "csv" / "FBX.csv") << "ID,Name,PartName,ParticleScale,ParticleSizeScale\n"
                                               "1,Slime,Body,1,1\n";
    Model::DAL::DStorage::SetContentRoot(root);
    CharCtr& slime = Character("Slime_1", "NPC");
    // A large character separates the two sizes checked below: the effect object stays at scale 1,
    // while the box its particles come from grows to 3.
    slime.Owner().SetLocalScale({3, 3, 3});
    SceneObject& body = SceneObject::Create("Body", &slime.Owner());
    body.AddComponent<MeshRenderer>();
    Effect::PlayEffectbyCharPart("Frost", slime.OwnerRef(), true, 1, 30, 0, true);
    const auto out = EffectPoolManager::EffectPool.ListAllNotDespawnObject();
    ASSERT_EQ(out.size(), 1u);
    const Ref<SceneObject> fx = out[0];
    EXPECT_NEAR(fx->LossyScale().x, 1, 1e-5f) << "the effect keeps its own scale";
    EXPECT_NEAR(fx->GetComponentInChildren<ParticleSystem>()->boxSize.x, 3, 1e-4f) << "the part's size in the world";

    const ObjectPool* pool = EffectPoolManager::EffectPool.FindPool("Frost");
    ASSERT_NE(pool, nullptr);
    // Counts the copies that still exist, parked and in play together. A destroyed object leaves a
    // null reference in its list, so the length of the lists alone would not show the loss.
    const auto copies = [pool] {
        int alive = 0;
        for (const auto& o : pool->NotActiveObjectStack) alive += o ? 1 : 0;
        for (const auto& o : pool->ActiveObjectList) alive += o ? 1 : 0;
        return alive;
    };
    // A part that goes (a boss losing a limb) leaves its effect standing where it was, still playing.
    SceneObject::DestroyNow(body);
    Stage::Frames(2);
    ASSERT_TRUE(fx) << "the pooled copy outlives the part";
    EXPECT_FALSE(Ctr(fx).isDestory);
    EXPECT_EQ(copies(), 3);
    // Now the owner goes too, while its effect is still playing.
    SceneObject::DestroyNow(slime.Owner());
    Stage::Frames(2);
    ASSERT_TRUE(fx) << "and the character";
    EXPECT_EQ(copies(), 3);
    // Still a copy the pool can hand out again.
    Ctr(fx).DestoryThisEff();
    // Ending the effect must still work with neither part nor owner left to ask.
    EXPECT_TRUE(EffectPoolManager::EffectPool.IsInPool(fx.Get()));
    std::filesystem::remove_all(root);
}

TEST(Effects, ItemModelsComeFromEachGatesFreshCopiesThenAreMadeNew) {
    test::ContentFolder content;
    test::LogWatch log;
    RegisterEngineComponents();
    // The one model that gets a template file, so every load should make exactly one pool.
    content.Write("Prefabs/Props/PropsModel_skillbook1.object", R"({"name": "PropsModel_skillbook1"})");
    SceneObject& pool = SceneObject::Create("objectpool");
    SceneObject& app = SceneObject::Create("GameApp");
    app.AddComponent<GameApp>().objectpool = pool;
    GameApp::Instance = app.GetComponent<GameApp>();
    // The second round shows that a new load brings two fresh copies, although the first round had
    // used up its own.
    for (int load = 0; load < 2; ++load) {
        PropsModelPoolManager::LoadAll();
        ASSERT_EQ(PropsModelPoolManager::gameobjectPool.size(), 1u) << "models without a template are left out";
        std::vector<Ref<SceneObject>> taken;
        for (int i = 0; i < 3; ++i) taken.push_back(PropsModelPoolManager::CreatePropsModel("PropsModel_skillbook1"));
        for (const auto& m : taken) {
            ASSERT_TRUE(m);
            EXPECT_TRUE(m->ActiveInHierarchy());
            // A taken model is free of the pool's holder, so releasing that holder on the next
            // load does not take the model along.
            EXPECT_EQ(m->Parent(), nullptr);
        }
        EXPECT_TRUE(PropsModelPoolManager::gameobjectPool[0].second.empty()) << "two pooled, the third made new";
    }
    // The frame lets the release of the first holder take effect before the children are counted.
    zn::Runtime::Frame();
    EXPECT_EQ(pool.ChildCount(), 1) << "the earlier load's holder is released";
    // The message has to be announced before the call that logs it; the call itself gives null for
    // a model without a template.
    log.Expect("no SceneObject asset at address \"Prefabs/Props/PropsModel_weapon1\"");
    EXPECT_FALSE(PropsModelPoolManager::CreatePropsModel("PropsModel_weapon1"));
}

TEST(Effects, ThePlayersEffectsLiveOnTheRealClockWhileSheHoldsATimeStop) {
    Stage s;
    s.Template("Spark", 2);
    s.Pool();
    SceneObject& heroine = SceneObject::Create("Zirireve_Player");
    heroine.SetTag("Player");
    auto& holder = heroine.AddComponent<CharInstanceModel>();
    // At half speed a life of 2 seconds takes 240 real frames, and on the real clock it takes 120,
    // so the two cannot be confused.
    Time::SetScale(0.5f);
    const auto mine = Effect::PlayEffectByBindObj("Spark", &heroine, false, false, std::nullopt, 0, 0, 0, false, false);
    const auto world = Effect::PlayEffectByWorldPos("Spark", {0, 0, 0}, nullptr, false, true, 0, 0, false);
    ASSERT_TRUE(Ctr(mine).isPlayerEffect);
    // The status comes after both effects have started, so the clock must be chosen while an
    // effect plays and not fixed when it begins.
    holder.m_CharStatusResList.push_back(chartest::OneRowStatus(Model::Entity::StatusFuncType::TimeStop, 990, 100));
    // Frame 119 is just under two real seconds and frame 122 just over. The world's effect has
    // then used only about one of its two seconds.
    Stage::Frames(119);
    EXPECT_FALSE(Ctr(mine).isDestory);
    Stage::Frames(3);
    EXPECT_TRUE(Ctr(mine).isDestory) << "2 s of real time";
    EXPECT_FALSE(Ctr(world).isDestory) << "the world's effects keep the slowed clock";
}

TEST(Effects, TheMaterialCacheHandsOutItsCopiesTakesThemBackOnceAndFillsOnlyOnce) {
    zn::test::LogWatch log;
    zn::RegisterEngineComponents();
    zn::test::ContentFolder content;
    content.Write("Materials/Hit_white.material", "{}");
    content.Write("Materials/body_ice.material", "{}");
    content.Write("Materials/Other.material", "{}");
    MaterialPoolManager::LoadToPools();
    // Hit_white and body_ice are cached, while Other, which lies in the same folder, is not.
    ASSERT_EQ(MaterialPoolManager::MaterialCache.size(), 2u);
    auto& white = MaterialPoolManager::MaterialCache[0].second;
    ASSERT_EQ(white.size(), 20u);
    // A copy of the list, because the list itself is emptied below and the order has to be
    // compared afterwards.
    const auto cached = white;

    std::vector<std::shared_ptr<Material>> taken;
    // One more than the cache holds, to reach the case where it has run dry.
    for (int i = 0; i < 21; ++i) taken.push_back(MaterialPoolManager::Create("Hit_white"));
    EXPECT_TRUE(white.empty());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(taken[i], cached[i]) << "from the front, in order";
    ASSERT_TRUE(taken[20]);
    EXPECT_EQ(taken[20]->Name(), "Hit_white") << "the twenty-first is made new";
    for (const auto& m : taken) MaterialPoolManager::Destroy(m);
    // The extra copy is kept as well, so the list grows past its first 20 and is not cut back.
    EXPECT_EQ(white.size(), 21u);
    // Handing in the same copy again must not list it twice, or two renderers could be given one
    // material.
    MaterialPoolManager::Destroy(taken[0]);
    EXPECT_EQ(white.size(), 21u) << "a copy comes back once";

    // A copy still carrying a renderer's name is neither kept nor destroyed.
    const auto renamed = MaterialPoolManager::Create("Hit_white");
    renamed->SetName("Hit_white (Instance)");
    MaterialPoolManager::Destroy(renamed);
    // The name is what leads a copy back to its list. One was taken out of the 21 and did not
    // return.
    EXPECT_EQ(white.size(), 20u);
    EXPECT_EQ(renamed->Name(), "Hit_white (Instance)");

    // A name that is no key is made new every time and never kept.
    const auto a = MaterialPoolManager::Create("Other");
    const auto b = MaterialPoolManager::Create("Other");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    MaterialPoolManager::Destroy(a);
    EXPECT_EQ(MaterialPoolManager::MaterialCache.size(), 2u);

    // A second load in the same run changes nothing.
    MaterialPoolManager::LoadToPools();
    // These are the 20 left after the renamed copy; a second fill on top of them would make 40.
    EXPECT_EQ(white.size(), 20u);
    EXPECT_EQ(MaterialPoolManager::MaterialCache[1].second.size(), 20u);
}

TEST(Effects, ViewAndScreenPointsGoThroughTheGateCameraAndTheOwnerRecordsTheEffect) {
    Stage s;
    s.Template("Flash", 5);
    s.Pool();
    // Without a camera on the rig nothing plays.
    SceneObject& rig = SceneObject::Create("Main Camera");
    Model::Logic::LWeather::GateCameraObj = rig;
    // The camera rig exists but has no camera on it. The check comes before a copy is taken, so
    // nothing is left in play.
    EXPECT_FALSE(Effect::PlayEffectByViewPos("Flash", {0.5f, 0.5f, 10}, {}, false, 3, 0));
    EXPECT_TRUE(EffectPoolManager::EffectPool.ListAllNotDespawnObject().empty());

    rig.SetPosition({2, 1, -10});
    // The same camera is used to work out the expected points, so the checks compare positions and
    // not hand-computed numbers.
    const Camera& camera = rig.AddComponent<Camera>();
    CharCtr& heroine = Character("Zirireve_Player", "Player");
    const auto view = Effect::PlayEffectByViewPos("Flash", {0.25f, 0.75f, 10}, heroine.OwnerRef(), true, 3, 0.5f);
    ASSERT_TRUE(view);
    EXPECT_NEAR(glm::distance(view->Position(), camera.ViewportToWorldPoint({0.25f, 0.75f, 10})), 0, 1e-4f);
    // Makes sure that the chosen point and its mirror image differ in the world; otherwise swapped
    // x and y would pass the check above unnoticed.
    EXPECT_NE(camera.ViewportToWorldPoint({0.25f, 0.75f, 10}), camera.ViewportToWorldPoint({0.75f, 0.25f, 10}));
    ASSERT_EQ(heroine.m_EffectList.size(), 1u);
    EXPECT_EQ(heroine.m_EffectList[0]->type, 1);
    // The delay given to the call is kept on the character's record of the effect.
    EXPECT_FLOAT_EQ(heroine.m_EffectList[0]->DestoryDelayTime, 0.5f);
    EXPECT_EQ(Ctr(view).CasterId, 3);
    EXPECT_TRUE(Ctr(view).isPlayerEffect);
    EXPECT_FALSE(s.registry.m_PlayingEffList.back().IsScale) << "unscaled";

    const auto screen = Effect::PlayEffectByScreenPos("Flash", {40, 30, 8}, {}, false, 4, 0);
    ASSERT_TRUE(screen);
    EXPECT_NEAR(glm::distance(screen->Position(), camera.ScreenToWorldPoint({40, 30, 8})), 0, 1e-4f);
    // The call passes 4, but with no owner the controller never receives it.
    EXPECT_EQ(Ctr(screen).CasterId, 0) << "without an owner the controller is left as it is";
    EXPECT_FALSE(Ctr(screen).isPlayerEffect);
    EXPECT_TRUE(s.registry.m_PlayingEffList.back().IsScale);
    // With a camera in place but no template of that name, the result is null.
    EXPECT_FALSE(Effect::PlayEffectByScreenPos("NoSuch", {40, 30, 8}, {}, false, 4, 0));
}

TEST(Effects, ACopyWithoutControllerOrRegistryPlaysOnUnreturnedAndTheWeaponShowsItsModel) {
    Stage s;
    s.Template("Slash", 5);
    SceneObject::Create("Bare", &s.holder);
    SceneObject& pickUp = s.Template("Weapon2_1", 5);
    // The model lies two levels below the template, under a child that repeats the template's
    // name, and it starts hidden so that showing it can be noticed.
    SceneObject& model = SceneObject::Create("Weapon2_1_FBX", &SceneObject::Create("Weapon2_1", &pickUp));
    model.SetActive(false);
    s.Pool();
    CharCtr& slime = Character("Slime_1", "NPC");

    // A copy without a controller stays in play, unrecorded and unregistered.
    EXPECT_FALSE(
        Effect::PlayEffectByBindObj("Bare", slime.OwnerRef(), false, false, std::nullopt, 1, 7, 0, false, false));
    // The call returns null, yet the copy is out of the pool. With no controller to end it, it is
    // still counted in the total at the end of this test.
    ASSERT_EQ(EffectPoolManager::EffectPool.ListAllNotDespawnObject().size(), 1u);
    // Type 1 would normally be recorded on the character; without a controller it is not.
    EXPECT_TRUE(slime.m_EffectList.empty());
    EXPECT_TRUE(s.registry.m_PlayingEffList.empty());

    const auto weapon = EffectPoolManager::CreateEffect("Weapon2_1", {}, {1, 2, 3}, false);
    ASSERT_TRUE(weapon);
    EXPECT_TRUE(weapon->FindChild("Weapon2_1/Weapon2_1_FBX")->ActiveSelf());
    EXPECT_NEAR(weapon->Position().y, 2, 1e-5f);

    // Without the registry the character still records the effect, which plays on, but none is returned.
    SharedBattleCtr::SharedSingleton = nullptr;
    EXPECT_FALSE(
        Effect::PlayEffectByBindObj("Slash", slime.OwnerRef(), true, false, std::nullopt, 1, 7, 0, false, false));
    // The record is made before the missing registry is noticed, so the character can still reach
    // an effect that the caller was not given.
    ASSERT_EQ(slime.m_EffectList.size(), 1u);
    EXPECT_TRUE(slime.m_EffectList[0]->effObj);
    // The three are the bare copy, the weapon and the slash; none of them has been returned.
    EXPECT_EQ(EffectPoolManager::EffectPool.ListAllNotDespawnObject().size(), 3u);
}
