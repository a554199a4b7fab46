#pragma once
// The controller of one effect object: plays its parts when the effect starts.
#include "engine/scene/Component.h"

class EffectCtr : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {}
    void Begin();
};
