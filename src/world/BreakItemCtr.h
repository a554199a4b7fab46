#pragma once
// Breakable things of a gate. A breakable item (layer 13) shakes when hit, counts its hits down, breaks into
// pieces, runs its gate events and keeps its remaining hits in the gate's saved object states. A breakable object
// of the scene breaks at the first hit and drops items. Water splashes when characters fall in and jump out.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

// The prepared pieces of a breakable item's mesh: breaking throws them away from a point.
class FractureMesh : public zn::Component {
public:
    int Pieces = 8;
    float PieceLifetime = 2;
    // Speed of the pieces per unit of explosion force.
    float SpeedPerForce = 0.0004f;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("Pieces", &FractureMesh::Pieces)("PieceLifetime", &FractureMesh::PieceLifetime);
        f("SpeedPerForce", &FractureMesh::SpeedPerForce);
    }
    // Throws the pieces away from `origin`; pieces farther than `radius` from it fly slower.
    void Explode(zn::Vec3 origin, float force, float radius);
};

class BreakItemCtr : public zn::Component {
public:
    // Move the collision volumes of the item's children to a layer that characters do not touch.
    bool IsIgnoreCharCollider = false;
    // The row whose gate events the item owns.
    int EntityID = 0;
    bool SaveStatus = true;
    // Hits left.
    int HP = 0;
    std::optional<std::string> EffectName;
    float ShakeTime = 0;
    float ShakeRange = 0;
    float ShakeLostParam = 0;
    // Names separated by "|".
    std::string HitSound;
    std::string BreakSound;
    float BreakPow = 20000;
    float BreakRadius = 3;

    // State.
    bool m_HasBeenBreak = false;
    float TimeAfterBreak = 0;
    float CurShakeTime = 0;
    float CurShakeRange = 0;
    zn::Vec3 ShakeDeltaPos{0};
    zn::Vec3 ShakePrePos{0};

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = BreakItemCtr;
        f("IsIgnoreCharCollider", &T::IsIgnoreCharCollider)("EntityID", &T::EntityID)("SaveStatus", &T::SaveStatus);
        f("HP", &T::HP)("EffectName", &T::EffectName)("ShakeTime", &T::ShakeTime)("ShakeRange", &T::ShakeRange);
        f("ShakeLostParam", &T::ShakeLostParam)("HitSound", &T::HitSound)("BreakSound", &T::BreakSound);
        f("BreakPow", &T::BreakPow)("BreakRadius", &T::BreakRadius);
    }

    // Hits taken from attack areas.
    // One hit by the launcher's area (one HP, saved in the gate state): it breaks at 0, else it shakes.
    void ExplodeBreak(const zn::Ref<zn::SceneObject>& launcher, const zn::Ref<zn::SceneObject>& shootArea);
    // Starts the shake (nothing while one runs) and plays the shake effect.
    void SetShake();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    bool eventsRun_ = false;
};

// A breakable object of the scene; the gate controller collects them and culls them by distance.
class BreakObject : public zn::Component {
public:
    std::string BreakEffectName;
    std::string BreakSound;
    // The drop model whose items fall out.
    std::string DropModelName;
    bool SaveStatus = true;
    bool HasBeenBreak = false;
    // The state played instead of removing the object, when it has an animation controller.
    std::string BreakAnimationName = "Broken";

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("BreakEffectName", &BreakObject::BreakEffectName)("BreakSound", &BreakObject::BreakSound);
        f("DropModelName", &BreakObject::DropModelName)("SaveStatus", &BreakObject::SaveStatus);
        f("BreakAnimationName", &BreakObject::BreakAnimationName);
    }

    // Hits taken from attack areas.
    // Breaks the object once (sound, effects, drops, saved as dead); later calls do nothing.
    void ExplodeBreak(const zn::Ref<zn::SceneObject>& launcher, const zn::Ref<zn::SceneObject>& shootArea);

    void OnFirstFrame() override;
};

// A character in the water and the frame of its last splash.
struct WaterTriggerObj {
    zn::Ref<zn::SceneObject> Obj;
    int64_t LastJumpFrameCount = 0;
};

// A water volume: a splash when a character falls in fast enough, and one each time it jumps out.
class WaterObj : public zn::Component {
public:
    std::string InWaterEffectName = "eff_in_water";
    std::string OutWaterEffectName = "eff_out_water";
    // By the instance id of the character's object.
    std::map<int64_t, WaterTriggerObj> triggerEnterObjs;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("InWaterEffectName", &WaterObj::InWaterEffectName)("OutWaterEffectName", &WaterObj::OutWaterEffectName);
    }

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override;
    void OnTriggerStay(const zn::Contact& contact) override;
    void OnTriggerExit(const zn::Contact& contact) override;

private:
    void Enter(const zn::Contact& contact);
    // The water's surface above that x.
    zn::Vec3 SurfaceAt(float x) const;
};
