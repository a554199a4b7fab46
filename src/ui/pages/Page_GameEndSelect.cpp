#include "ui/pages/Page_GameEndSelect.h"

#include "ui/controls/Control_PressToMove.h"

void Page_GameEndSelect::Init() {
    Control_PressToMove* menu = Menu.Get();
    if (!menu) return;
    // Focusing selects the first entry; the menu starts with none, until the player moves.
    menu->SetFocus(true);
    menu->SetSelectedItemIndex(-1);
    menu->ClearCurrentSelectedItem();
}
