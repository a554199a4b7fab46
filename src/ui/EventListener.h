#pragma once
// Pointer callbacks given the object and the event, attached to an interface object on demand:
// EventListener::Get(obj).onClick = ...
#include "engine/ui/Events.h"

using EventListener = zn::EventListener;

// Calls OnClick with its object when clicked; list views bind it to the buttons of the elements they spawn.
class ButtonClickListener : public zn::Component {
public:
    std::function<void(zn::SceneObject&)> OnClick;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnClicked();
};
