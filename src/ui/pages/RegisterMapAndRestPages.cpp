/*
 * Registers the components of the rest pages, the maps and the date controls with the engine under
 * their class names. The two kinds of rest entry also publish their selection and click methods as
 * named operations; the others are registered plainly.
 */
#include "engine/scene/ComponentType.h"
#include "ui/controls/DatePicker.h"
#include "ui/pages/Page_MaxMap.h"
#include "ui/pages/Page_Rest.h"

void RegisterMapAndRestPageComponents() {
    using zn::ComponentType;
    ComponentType::Register<Control_RestMenuItem>("Control_RestMenuItem")
        .Operation("SetSelected", &Control_RestMenuItem::SetSelected)
        .Operation("OnClicked", &Control_RestMenuItem::OnClicked);
    // The same pair of operations as for Control_RestMenuItem, written out again because each
    // chain belongs to one type.
    ComponentType::Register<Control_SelectRestItem>("Control_SelectRestItem")
        .Operation("SetSelected", &Control_SelectRestItem::SetSelected)
        .Operation("OnClicked", &Control_SelectRestItem::OnClicked);
    ComponentType::Register<Page_Rest>("Page_Rest");
    ComponentType::Register<Page_SelectRest>("Page_SelectRest");
    ComponentType::Register<Page_MaxMap>("Page_MaxMap");
    ComponentType::Register<Control_MapTouch>("Control_MapTouch");
    ComponentType::Register<Control_MiniMap>("Control_MiniMap");
    // The date controls, which any page may place.
    ComponentType::Register<DatePickerWindow>("DatePickerWindow");
    ComponentType::Register<DatePickerSelectButton>("DatePickerSelectButton");
    ComponentType::Register<DateTimeControl>("DateTimeControl");
}
