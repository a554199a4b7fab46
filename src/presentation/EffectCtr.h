#pragma once
// The controller of one effect object: plays its parts when the effect starts, counts its life down (in real time
// for the player's effects during the player's time stop), starts its attached sound, fades it and, when its life
// runs out, ends it and gives it back to the effect pool.
//
// The engine callbacks (capturing the template values when created, the per-frame life and fade, the sound delay
// in physics-step time, the sound's end when destroyed) are added with their bodies.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace zn {
class ParticleSystem;
}

class EffectCtr : public zn::Component {
public:
    // Seconds the effect still lives; it ends at its next update once at 0 or less. 1000 keeps a status effect
    // until it is removed.
    float lasttime = 0;
    bool IsStatusEff = false;      // not read
    float ParticleSpeedScale = 1;  // not read
    float SoundPlayTime = 0;       // physics-step seconds before the attached sound starts
    std::string SoundPath;         // under "SoundClips/Effect/"; empty: no sound
    bool IsLoopSound = false;
    zn::Vec3 SoundOffsetPosition{0, 0, 0};
    bool SoundIsPlayed = false;
    std::string EffectName;  // not read
    float RanMin = 1;        // the attached sound's volume ratio lies between these
    float RanMax = 1;
    float ParticleScale = 1;  // multiplies every layer emission rate
    // The skill or status that played it.
    int CasterId = 0;
    // Emission rates per particle system of a bone-node status effect: integers separated by "|".
    std::string BoneEffectEmissionCount;
    // Layer rate entries: a layer number, "#" and a rates text.
    std::vector<std::string> LayerRateList;
    std::function<void()> OnDestory;  // not read
    // LayerRateList parsed: layer -> its rates text.
    std::unordered_map<int, std::string> LayerToRateList;
    float RawLasttime = 0;  // the template's life, captured when the object is created
    float RawSoundPlayTime = 0;
    std::unordered_map<std::string, float> OldDelayTime;  // not read
    bool isPlayerEffect = false;
    // The effect has ended; true from DestoryThisEff until the object is enabled again.
    bool isDestory = false;
    int currentLayer = 0;
    // Set to make the effect fade out.
    bool isFadeOut = false;
    std::vector<zn::Ref<zn::ParticleSystem>> Particals;  // captured at the first fade step
    std::vector<float> StartAList;
    std::vector<float> CopyStartAList;
    float startTime = 0;  // written, not read
    zn::Ref<zn::SceneObject> soundObj;
    bool GameResumeWithPlay = false;  // not read
    // Raised each time the effect is taken from its pool, so that a record of an earlier use can tell that the
    // object is no longer the effect it recorded.
    uint32_t PoolTurn = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("lasttime", &EffectCtr::lasttime)("IsStatusEff", &EffectCtr::IsStatusEff);
        f("SoundPlayTime", &EffectCtr::SoundPlayTime)("SoundPath", &EffectCtr::SoundPath);
        f("IsLoopSound", &EffectCtr::IsLoopSound)("SoundOffsetPosition", &EffectCtr::SoundOffsetPosition);
        f("EffectName", &EffectCtr::EffectName)("RanMin", &EffectCtr::RanMin)("RanMax", &EffectCtr::RanMax);
        f("BoneEffectEmissionCount", &EffectCtr::BoneEffectEmissionCount);
        f("LayerRateList", &EffectCtr::LayerRateList);
    }

    // Restores the life and the sound delay of the template; called when a copy is taken from the pool.
    void Begin();
    // Shows a layer count.
    void SetLayer(int count);
    // Rebuilds LayerToRateList from LayerRateList.
    void SetLayerRateCount();
    // Applies the rates of that layer to the effect's emitting particle systems.
    void UpdateLayerRateCount(int layer);
    // Scales the emission of a bone-node status effect by `per`.
    void UpdateLayerRateCountOnBone(float per);
    void SetPlayerEffect(bool b);
    // The effect's parent object is named "Zirireve_Player".
    bool IsPlayerEffect();
    // Ends the effect at once: resets its timers and fades, ends the areas under it and gives it back to its pool.
    void DestoryThisEff();
    bool IsDestory() const { return isDestory; }
    // Ends a looping attached sound at once.
    void DestroySound();
    // Does nothing.
    void SetParticleSpeedScale(const zn::Ref<zn::SceneObject>& parent);
    // For this use, the effect stands where the body part stands and turns with it, every frame, without becoming
    // its child: the copy stays the pool's when the character goes.
    void FollowPart(zn::SceneObject& part);

    // Engine callbacks.
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnStep() override;
    void OnDestroy() override;

private:
    // The pool turn of the attached sound object when this use started it, so that a sound object that has since
    // gone back to its pool and plays another sound is left alone.
    uint32_t soundTurn_ = 0;
    // The body part followed in the use of pool turn followTurn_.
    zn::Ref<zn::SceneObject> followPart_;
    uint32_t followTurn_ = 0;
};
