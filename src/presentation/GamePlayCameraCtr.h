#pragma once
// The gate camera's controller. This part holds putting its angle animation back.
#include "engine/scene/Component.h"

class GamePlayCameraCtr : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    // Sets the camera object's local angles back to (0, 0, 0).
    void CancelAnimatorAngles();
};
