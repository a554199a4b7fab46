#pragma once
// A door of a gate. Step 1 is open.
#include "engine/scene/Component.h"

class DoorObj : public zn::Component {
public:
    int CurrentStep = 0;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("CurrentStep", &DoorObj::CurrentStep);
    }
};
