#pragma once
// A ray-line part of an effect; prepared each time the effect is taken from its pool.
#include "engine/scene/Component.h"

class RayLineEffectCtr : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {}
    void Init();

    // Set by the effect manager while the effect plays in real time.
    bool IsNegativeRealTime = false;
};
