#pragma once
// Holds its object's world rotation at initAngle every frame, whatever its parents do; attack areas that carry
// it keep their angle while their owner turns.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class KeepTheAngleUnchanged : public zn::Component {
public:
    // World Euler angles, degrees.
    zn::Vec3 initAngle{0, 0, 0};

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("initAngle", &KeepTheAngleUnchanged::initAngle);
    }

    void OnFrame() override;
};
