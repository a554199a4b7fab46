#pragma once
// A text button with press feedback.
#include <functional>

#include "engine/scene/SceneObject.h"
#include "ui/ObjectBase.h"

class Control_TouchTextButton : public ObjectBase {
public:
    // Receives the button's object.
    std::function<void(zn::SceneObject&)> OnClicked;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};
