#include "ui/pages/Page_BattleUI.h"

#include "utility/NotBuilt.h"

void Page_BattleUI::ChangeBrimlowUI() { NotBuilt("Page_BattleUI::ChangeBrimlowUI"); }
