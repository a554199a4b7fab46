#pragma once
// The life time of a skill-spawned object or of a caster shell (an invisible character kept as the owner of missiles
// and areas still in flight, named with "_Caster"): the object ends itself when it runs out. Missiles and areas of
// a shell lengthen or shorten its life.
#include "engine/scene/Component.h"

class LifeTimeCtr : public zn::Component {
public:
    // Seconds left; an ordinary object ends at 0, a caster at -1.
    float m_LifeTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_LifeTime", &LifeTimeCtr::m_LifeTime);
    }

    // Counts the life down while the game runs; a caster goes back to the character pool one second after its
    // life ends, anything else is destroyed when it ends.
    void OnFrame() override;

private:
    bool ended_ = false;
};
