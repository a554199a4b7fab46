#pragma once
// The controller of one effect object: plays its parts when the effect starts, ends the effect when its life runs
// out and gives it back to the effect pool.
#include <cstdint>

#include "engine/scene/Component.h"

class EffectCtr : public zn::Component {
public:
    // Seconds the effect still lives; it ends itself at 0.
    float lasttime = 0;
    // Set to make the effect fade out.
    bool isFadeOut = false;
    // The effect is ending.
    bool isDestory = false;
    // The skill or status that played it.
    int CasterId = 0;
    // Raised each time the effect is taken from its pool, so that a record of an earlier use can tell that the
    // object is no longer the effect it recorded.
    uint32_t PoolTurn = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {}
    void Begin();
    // Ends the effect at once and gives it back to its pool.
    void DestoryThisEff();
    // Shows a layer count.
    void SetLayer(int count);
    // Scales the emission of the effect's particle systems by `per`.
    void UpdateLayerRateCountOnBone(float per);
};
