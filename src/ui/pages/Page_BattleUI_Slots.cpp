#include "ui/pages/Page_BattleUI.h"
#include "utility/NotBuilt.h"

void Page_BattleUI::UpdateShortcutBarUI(zn::SceneObject&) { NotBuilt("Page_BattleUI::UpdateShortcutBarUI"); }

void Page_BattleUI::UpdateMainWeaponUI(zn::SceneObject&) { NotBuilt("Page_BattleUI::UpdateMainWeaponUI"); }

void Page_BattleUI::UpdateOtherWeaponUI(int, zn::SceneObject&) { NotBuilt("Page_BattleUI::UpdateOtherWeaponUI"); }

void Page_BattleUI::UpdateBufferList(Control_ListView&) { NotBuilt("Page_BattleUI::UpdateBufferList"); }
