#pragma once
// The bones that swing hair and cloth, and the colliders they swing against.
#include "engine/scene/Component.h"

// A spring bone of hair, cloth or a plant; the gate switches the ones on layer 10 off far from the camera.
class SpringBone : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};

class SpringBoneCollider : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};
