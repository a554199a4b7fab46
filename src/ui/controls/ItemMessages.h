#pragma once
// The "SetSelected" and "OnClicked" messages that navigation sends to an item: every component of the item that
// takes the message gets it, the list items and touch buttons of the framework included.
namespace zn {
class SceneObject;
}

namespace ItemMessages {

void SendSelected(zn::SceneObject& item, bool selected);
void SendClicked(zn::SceneObject& item);

}  // namespace ItemMessages
