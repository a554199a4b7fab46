/*
 * Registers the key settings page and two list item types under string names and pairs operation
 * names with member function pointers, so a renamed method needs both its string and its pointer
 * considered here.
 */
#include "engine/scene/ComponentType.h"
#include "ui/RegisterUi.h"
#include "ui/settings/Page_KeySetting.h"
#include "ui/settings/RebindItems.h"

void RegisterKeyPageComponents() {
    using zn::ComponentType;
    ComponentType::Register<Page_KeySetting>("Page_KeySetting").Operation("Close", &Page_KeySetting::Close);
    // Item types go through RegisterListItem, while the page uses ComponentType::Register
    // directly.
    RegisterListItem<Control_KeyBoardItem>("Control_KeyBoardItem")
        .Operation("enterKeyDown", &Control_KeyBoardItem::enterKeyDown);
    RegisterListItem<Control_HandleItem>("Control_HandleItem")
        .Operation("OpenEdit", &Control_HandleItem::OpenEdit)
        .Operation("CloseEdit", &Control_HandleItem::CloseEdit)
        .Operation("ProcessReplace", &Control_HandleItem::ProcessReplace)
        .Operation("LazyTimeSetCanPressMove", &Control_HandleItem::LazyTimeSetCanPressMove);
}
