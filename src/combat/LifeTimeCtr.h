#pragma once
// The life time of a skill-spawned object or of a missile caster: the object ends itself when it runs out. This
// part holds the time left.
#include "engine/scene/Component.h"

class LifeTimeCtr : public zn::Component {
public:
    // Seconds left; an ordinary object ends at 0, a caster at -1.
    float m_LifeTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_LifeTime", &LifeTimeCtr::m_LifeTime);
    }
};
