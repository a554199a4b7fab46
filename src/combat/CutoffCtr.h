#pragma once
// The dissolve of a character: raises the "_Cutoff" value of its skinned meshes' materials up to 1, by 1 a second
// of frame time (also while the game is stopped). A dead body ("Dead" in its name) goes once all are at 1.
#include <vector>

#include "engine/scene/Component.h"

class CutoffCtr : public zn::Component {
public:
    // The "_Cutoff" values of the character's materials when the component started, in renderer and material
    // order.
    std::vector<float> StartCutoff;
    // The values now, in the same order.
    std::vector<float> CurrentCutoff;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Writes the current values into the materials in the same order.
    void DeadCutoff();

    void OnCreate() override;
    void OnFrame() override;
};
