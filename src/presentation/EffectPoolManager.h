#pragma once
// The pool of effects: three ready copies of each of the gate's effect templates. Its root lives for the whole
// run; each gate refills it from the gate root's child "EffectResourcePool".
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "utility/ObjectPoolManager.h"

class GateController;

class EffectPoolManager {
public:
    static inline int EffectPoolSize = 3;
    static inline std::string EffectPoolManagerName = "EffectPoolManager";
    static inline ObjectPoolManager EffectPool;

    // Takes the named effect from the pool under the parent, starts it and puts it at the position; none, with a
    // log line, when the pool has no such effect.
    static zn::Ref<zn::SceneObject> CreateEffect(const std::string& name, const zn::Ref<zn::SceneObject>& parent,
                                                 zn::Vec3 worldPosition, bool playerEffect);
    // Returns the effect to the pool: true when it sits in the pool already or was handed back, false when no
    // pool holds it.
    static bool DestroyEffect(const zn::Ref<zn::SceneObject>& transform);
    // Ends every effect in use; each goes back to the pool.
    static void DestroyAllEffect();
    static void LoadGateEffectToPool(GateController& gateController);
};
