#pragma once
// An attack area: a trigger volume that a skill raises on or near a character and that hits what enters it.
#include "engine/scene/Component.h"

class AreaDetectionCtr : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Ends the area and returns its object to the attack-area pool.
    void DestoryArea();
};
