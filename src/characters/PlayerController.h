#pragma once
// The player's own controller on the heroine's object. This part holds the rest-point flag, which silences the
// music.
#include "engine/scene/Component.h"

class PlayerController : public zn::Component {
public:
    // True while the player stands in a rest point.
    bool InRestPoint = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {}
};
