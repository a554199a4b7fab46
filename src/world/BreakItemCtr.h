#pragma once
// A breakable item of a gate (layer 13): it shakes when hit, counts its hits down and breaks into pieces, and
// keeps its remaining hits in the gate's saved object states.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class BreakItemCtr : public zn::Component {
public:
    // The object does not block characters.
    bool IsIgnoreCharCollider = false;
    // The row whose gate events the item owns.
    int EntityID = 0;
    bool SaveStatus = false;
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

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = BreakItemCtr;
        f("IsIgnoreCharCollider", &T::IsIgnoreCharCollider)("EntityID", &T::EntityID)("SaveStatus", &T::SaveStatus);
        f("HP", &T::HP)("ShakeTime", &T::ShakeTime)("ShakeRange", &T::ShakeRange);
        f("ShakeLostParam", &T::ShakeLostParam)("HitSound", &T::HitSound)("BreakSound", &T::BreakSound);
        f("BreakPow", &T::BreakPow);
    }

    // Hits taken from attack areas.
    // One hit by the launcher's area (one HP, saved in the gate state): it breaks at 0, else it shakes.
    void ExplodeBreak(const zn::Ref<zn::SceneObject>& launcher, const zn::Ref<zn::SceneObject>& shootArea);
    // Starts the shake (nothing while one runs) and plays the hit effect.
    void SetShake();
};

// A breakable object of the scene; the gate controller collects them and culls them by distance.
class BreakObject : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Hits taken from attack areas.
    // Breaks the object once (sound, effects, drops, saved as dead); later calls do nothing.
    void ExplodeBreak(const zn::Ref<zn::SceneObject>& launcher, const zn::Ref<zn::SceneObject>& shootArea);
};
