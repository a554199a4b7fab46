// The effects, fight sounds and indicator templates that the game ships: they load, play, and go back to their
// pools however often they are played.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EffectStage.h"
#include "app/App.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/render/Renderers.h"
#include "presentation/Effect.h"
#include "ui/RegisterUi.h"
#include "ui/controls/Control_BattlePanels.h"
#include "ui/controls/DamageNumberCtr.h"
#include "utility/ZkrvResource.h"
#include "world/GateController.h"

using namespace zn;

namespace {

// Both lists are crossed to build spark names and hit sound names, so a word added to either needs
// a light and a "_big" spark and three sound takes for each new pair.
const char* const kAttacks[] = {"Blade", "Special", "Energy", "Chaos"};
const char* const kTargets[] = {"Body", "Armor", "Shield"};

void UseShippedContent() { Paths::SetContent(std::filesystem::path(ZN_SOURCE_DIR) / "content"); }

// The shipped pool of effect templates, placed in a gate and taken by the effect pool as a gate load does.
void LoadShippedEffects() {
    SceneObject& gateRoot = SceneObject::Create("Silent_Creek");
    SceneObject& controllerObject = SceneObject::Create("Gate", &gateRoot);
    controllerObject.SetActive(false);
    auto& gate = controllerObject.AddComponent<GateController>();
    const auto pool = ZkrvResource::Load("Prefabs/Effects/EffectResourcePool");
    // ASSERT may stand here because the helper returns void. A failure leaves the helper alone,
    // and the calling test runs on.
    ASSERT_NE(pool, nullptr);
    // The pool loader is handed the controller and nothing else, so the clone hangs under the same
    // gate root and is given the plain holder name.
    SceneObject::Clone(*pool, &gateRoot).SetName("EffectResourcePool");
    EffectPoolManager::LoadGateEffectToPool(gate);
}

}  // namespace

// Four attacks, three targets and two weights make 24 sparks. Each is checked as it is taken, then
// all of them, with the named effects, are followed until they are back in their pools.
TEST(ShippedEffects, EveryPairOfMaterialsHasItsSparkInBothWeightsAndTheyGoBack) {
    effecttest::Stage s;
    UseShippedContent();
    LoadShippedEffects();
    SceneObject& dummy = SceneObject::Create("Dummy");
    for (const char* attack : kAttacks)
        for (const char* target : kTargets)
            for (bool heavy : {false, true}) {
                Effect::AutoPlayOnHitEffect(attack, target, {2, 1, 0}, &dummy, true, heavy);
                const auto out = EffectPoolManager::EffectPool.ListAllNotDespawnObject();
                ASSERT_FALSE(out.empty()) << attack << target << heavy;
                const std::string name = std::string("Hit") + attack + "To" + target + (heavy ? "_big" : "");
                // The newest object is expected last in the list. Its name must begin with the
                // template's name and an underscore: a heavy Blade hit on Armor has to start with
                // "HitBladeToArmor_big_".
                EXPECT_EQ(out.back()->Name().rfind(name + "_", 0), 0u) << name;
            }
    // The heal's effects, those of the statuses that show over a character, and those the skill events name.
    for (const char* name : {"Hprestore_now", "Hprestore_End", "FX_Stun", "FX_SoulCage", "FX_Slash1", "FX_Slash2",
                             "FX_UpperCut", "FX_AirSlash", "FX_Whirl", "FX_SporeBite", "FX_QueenSpit", "paralysis"})
        EXPECT_TRUE(Effect::PlayEffectByBindObj(name, &dummy, true, false, std::nullopt, 0, 0, 0, false, false))
            << name;
    effecttest::Stage::Frames(2);
    for (const auto& fx : EffectPoolManager::EffectPool.ListAllNotDespawnObject()) {
        // An effect may be drawn by lines, by particles or by both, so the two counts are added
        // and one visible part is enough.
        int shown = static_cast<int>(fx->GetComponentsInChildren<LineRenderer>().size());
        for (auto* p : fx->GetComponentsInChildren<ParticleSystem>()) shown += p->ParticleCount();
        EXPECT_GT(shown, 0) << fx->Name() << " shows something at once";
    }
    effecttest::Stage::Frames(320);
    EXPECT_TRUE(EffectPoolManager::EffectPool.ListAllNotDespawnObject().empty()) << "all back after their lives";
    // The registry keeps its own list of playing effects, apart from the pools. An effect that
    // went back to its pool but stayed listed here would fail.
    EXPECT_TRUE(s.registry.m_PlayingEffList.empty());
}

TEST(ShippedEffects, AThousandHitsLeaveTheSceneAsLargeAsAFewDo) {
    effecttest::Stage s;
    UseShippedContent();
    LoadShippedEffects();
    SceneObject& dummy = SceneObject::Create("Dummy");
    // Counts parked and active objects together, so a spark that is never given back and one that
    // is cloned needlessly both show up as growth.
    const auto objects = [] {
        size_t n = 0;
        for (const auto& [name, pool] : EffectPoolManager::EffectPool.Pools)
            n += pool->NotActiveObjectStack.size() + pool->ActiveObjectList.size();
        return n;
    };
    const auto swing = [&](int times) {
        for (int i = 0; i < times; ++i) {
            // Every third hit is heavy, at i = 2, 5, 8 and so on: 10 of the first 30 hits, 333 of
            // the next 1000. Both templates are thus in use before the first count is taken.
            Effect::AutoPlayOnHitEffect("Blade", "Body", {2, 1, 0}, &dummy, true, i % 3 == 2);
            effecttest::Stage::Frames(6);
        }
        // Lets the last sparks run out, so the next round starts with them parked and ready to be
        // taken again.
        effecttest::Stage::Frames(60);
    };
    swing(30);
    // The count is taken after a warm-up because the pools fill during the first hits. From then
    // on, parked objects must cover the demand.
    const size_t afterFew = objects();
    swing(1000);
    EXPECT_EQ(objects(), afterFew);
    EXPECT_TRUE(EffectPoolManager::EffectPool.ListAllNotDespawnObject().empty());
}

// The list comes to 45 clips: 4 attacks by 3 targets by 3 takes, plus 9 motion sounds. Each must
// decode, last between 0.05 and 1 second, and have a template in the shipped audio pool.
TEST(ShippedEffects, FightSoundsDecodeAndJoinTheAudioPool) {
    test::LogWatch watch;
    RegisterEngineComponents();
    RegisterPresentationComponents();
    Audio::OpenSilent();
    UseShippedContent();
    std::vector<std::string> clips;
    for (const char* attack : kAttacks)
        for (const char* target : kTargets)
            for (int take = 1; take <= 3; ++take)
                clips.push_back(std::string("SoundClips/HitSound/Hit") + attack + "To" + target + std::to_string(take));
    for (const char* motion :
         {"Swing1", "Swing2", "Swing3", "SwingHeavy", "AirSwing", "Dodge", "Charge", "Potion", "Land"})
        clips.push_back(std::string("SoundClips/Motion/") + motion);
    const auto pool = ZkrvResource::Load("Prefabs/Audio/AudioResourcePool");
    ASSERT_NE(pool, nullptr);
    for (const std::string& address : clips) {
        const auto clip = Assets::Load<AudioClip>(address);
        ASSERT_NE(clip, nullptr) << address;
        EXPECT_GT(clip->Length(), 0.05f) << address;
        EXPECT_LT(clip->Length(), 1.f) << address;
        EXPECT_NE(pool->FindChild(address), nullptr) << address << " is pooled under its full address";
    }
}

// Loads the two indicator templates without placing them in a scene and checks that the references
// stored in them lead to real parts.
TEST(ShippedEffects, TheFightIndicatorsAreBoundToTheirParts) {
    test::LogWatch watch;
    RegisterEngineComponents();
    RegisterPresentationComponents();
    ::RegisterUiComponents();
    UseShippedContent();
    const auto number = ZkrvResource::Load("Prefabs/UI/DamageNumber3D");
    ASSERT_NE(number, nullptr);
    auto* ctr = number->GetComponent<DamageNumberCtr>();
    ASSERT_NE(ctr, nullptr);
    ASSERT_TRUE(ctr->damageObjText);
    EXPECT_EQ(ctr->damageObjText->Owner().Name(), "Text");
    const auto bar = ZkrvResource::Load("Prefabs/UI/MonstersBloodBar");
    ASSERT_NE(bar, nullptr);
    auto* strip = bar->GetComponent<Control_MonstersBloodStrip>();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->SpriteRenderer);
    ASSERT_NE(strip->SpriteRenderer->sprite, nullptr);
    // Half a unit wide, so that the fill's placement keeps its left end.
    const Sprite& fill = *strip->SpriteRenderer->sprite;
    // Width in units is pixels divided by pixels per unit; a fill 50 pixels wide at 100 pixels per
    // unit would give 0.5. Changing the picture or its import scale alone breaks this.
    EXPECT_FLOAT_EQ(fill.rect.width / fill.pixelsPerUnit, 0.5f);
}

TEST(ShippedEffects, EveryStatusThatShowsAnIconHasItsPicture) {
    test::LogWatch watch;
    RegisterEngineComponents();
    UseShippedContent();
    for (const char* icon : {"bladefocus", "soulcage", "stun"})
        EXPECT_NE(ZkrvResource::Load<Sprite>(std::string("BufferIcon/") + icon), nullptr) << icon;
}
