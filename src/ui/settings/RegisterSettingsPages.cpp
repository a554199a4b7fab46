/*
 * Registers the system settings page, its two row types and its tab item under string names, and
 * pairs operation names with their methods. The string and the member pointer are separate
 * arguments, so nothing here ties one to the other.
 */
#include "engine/scene/ComponentType.h"
#include "ui/settings/Page_System.h"
#include "ui/settings/SettingsRows.h"

void RegisterSettingsPageComponents() {
    using zn::ComponentType;
    ComponentType::Register<Page_System>("Page_System")
        .Operation("OnBBS", &Page_System::OnBBS)
        .Operation("OnFeedback", &Page_System::OnFeedback)
        .Operation("OnShare", &Page_System::OnShare)
        .Operation("OnAgreement", &Page_System::OnAgreement)
        .Operation("OnPrivacy", &Page_System::OnPrivacy)
        .Operation("OpenKeySettings", &Page_System::OpenKeySettings)
        .Operation("Close", &Page_System::Close);
    ComponentType::Register<Control_SetTableRowEnum>("Control_SetTableRowEnum")
        .Operation("UpdateText", &Control_SetTableRowEnum::UpdateText)
        .Operation("UpdateUI", &Control_SetTableRowEnum::UpdateUI)
        .Operation("OnClicked", &Control_SetTableRowEnum::OnClicked);
    // No operations are bound here: the slider row subscribes to its slider in its own OnCreate.
    ComponentType::Register<Control_SetTableRowFloat>("Control_SetTableRowFloat");
    ComponentType::Register<Control_SystemTabItem>("Control_SystemTabItem")
        .Operation("SetSelected", &Control_SystemTabItem::SetSelected)
        .Operation("OnClicked", &Control_SystemTabItem::OnClicked);
}
