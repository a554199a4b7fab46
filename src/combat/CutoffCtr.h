#pragma once
// The dissolve of a dead body: raises the "_Cutoff" value of its skinned meshes' materials up to 1.
#include <vector>

#include "engine/scene/Component.h"

class CutoffCtr : public zn::Component {
public:
    // The "_Cutoff" values of the character's materials when the component started, in renderer and material
    // order.
    std::vector<float> StartCutoff;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};
