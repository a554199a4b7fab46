#pragma once
// The pool of effects. Its root lives for the whole run; each gate refills it from the gate root's child
// "EffectResourcePool".
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class GateController;

class EffectPoolManager {
public:
    // Takes the named effect from the pool under the parent, starts it and puts it at the position; none, with a
    // log line, when the pool has no such effect.
    static zn::Ref<zn::SceneObject> CreateEffect(const std::string& name, const zn::Ref<zn::SceneObject>& parent,
                                                 zn::Vec3 worldPosition, bool playerEffect);
    // Ends every effect in use; each goes back to the pool.
    // Returns the effect to the pool.
    static void DestroyEffect(const zn::Ref<zn::SceneObject>& transform);
    static void DestroyAllEffect();
    static void LoadGateEffectToPool(GateController& gateController);
};
