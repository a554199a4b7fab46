#pragma once
// A crackling line from its object to a target object, drawn by the line renderer of the same object. Its
// thickness is `Width` times `LineScale`, so a link can fade it by lowering the scale; at 0 it is not drawn.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class LinkLineEffect : public zn::Component {
public:
    zn::Ref<zn::SceneObject> Target;
    // The thickness factor; the owner of the line lowers it to 0 to fade it.
    float LineScale = 1;
    // Full thickness in world units.
    float Width = 0.08f;
    // How far the inner points stray sideways, in world units.
    float Jitter = 0.12f;
    // Pieces of the line between its two ends.
    int Segments = 6;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("Target", &LinkLineEffect::Target)("LineScale", &LinkLineEffect::LineScale)("Width", &LinkLineEffect::Width);
        f("Jitter", &LinkLineEffect::Jitter)("Segments", &LinkLineEffect::Segments);
    }

    void OnLateFrame() override;
};
