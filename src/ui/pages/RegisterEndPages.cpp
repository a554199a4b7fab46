/*
 * Registers the components of the resurrection, game over, ending and game pass pages with the
 * engine under their class names. Two of them also publish methods as named operations.
 */
#include "engine/scene/ComponentType.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/Control_EndMenuItem.h"
#include "ui/pages/Page_GameEnd.h"
#include "ui/pages/Page_GameEndSelect.h"
#include "ui/pages/Page_GameOver.h"
#include "ui/pages/Page_GamePass.h"
#include "ui/pages/Page_Resurrection.h"

void RegisterEndPageComponents() {
    using zn::ComponentType;
    ComponentType::Register<Page_Resurrection>("Page_Resurrection");
    ComponentType::Register<Page_GameOver>("Page_GameOver");
    // GoEndSelect is published so that it can be called by its name.
    ComponentType::Register<Page_GameEnd>("Page_GameEnd").Operation("GoEndSelect", &Page_GameEnd::GoEndSelect);
    ComponentType::Register<Page_GameEndSelect>("Page_GameEndSelect");
    ComponentType::Register<Page_GamePass>("Page_GamePass");
    // The end menu's entry takes part in selecting and clicking through these two operations.
    ComponentType::Register<Control_EndMenuItem>("Control_EndMenuItem")
        .Operation("SetSelected", &Control_EndMenuItem::SetSelected)
        .Operation("OnClicked", &Control_EndMenuItem::OnClicked);
}
