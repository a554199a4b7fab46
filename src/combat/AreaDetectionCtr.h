#pragma once
// An attack area's controller. This part holds the ending of an area.
#include "engine/scene/Component.h"

class AreaDetectionCtr : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Ends the attack area and gives it back to its pool.
    void DestoryArea();
};
