/*
 * Passes a "selected" or "clicked" message to the components of one scene object. Both senders
 * share a helper that gathers the components first and then visits those still alive. For each
 * component, an operation registered by name is tried before the casts to the framework's own
 * classes.
 */
#include "ui/controls/ItemMessages.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "ui/controls/Control_ListViewItem.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/Control_TouchTextButton.h"

namespace {

template <class Fn>
void EachComponent(zn::SceneObject& item, Fn&& fn) {
    // Refs are gathered before the first call because a handler may add or destroy components
    // while the loop runs; one destroyed by an earlier handler is then skipped.
    std::vector<zn::Ref<zn::Component>> components;
    for (const auto& c : item.Components()) components.emplace_back(c.get());
    for (const auto& ref : components)
        if (zn::Component* c = ref.Get(); c && !c->IsDestroyed()) fn(*c);
}

}  // namespace

namespace ItemMessages {

// Components whose class registered the operation by name take it that way; the framework's own classes are
// reached directly, so that subclasses need not register it again.
void SendSelected(zn::SceneObject& item, bool selected) {
    EachComponent(item, [selected](zn::Component& c) {
        if (c.Type().FindOperation("SetSelected")) {
            c.CallOperation("SetSelected", selected);
        } else if (auto* listItem = dynamic_cast<Control_ListViewItem*>(&c)) {
            listItem->SetSelected(selected);
        } else if (auto* image = dynamic_cast<Control_TouchImageButton*>(&c)) {
            image->SetSelected(selected);
        } else if (auto* text = dynamic_cast<Control_TouchTextButton*>(&c)) {
            text->SetSelected(selected);
        }
    });
}

// The only cast here is to the list item, so other components are reached only through a
// registered "OnClicked".
void SendClicked(zn::SceneObject& item) {
    EachComponent(item, [](zn::Component& c) {
        if (c.Type().FindOperation("OnClicked"))
            c.CallOperation("OnClicked");
        else if (auto* listItem = dynamic_cast<Control_ListViewItem*>(&c))
            listItem->OnClicked();
    });
}

}  // namespace ItemMessages
