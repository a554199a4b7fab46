#include "ui/pages/Page_BattleUI.h"
#include "utility/NotBuilt.h"

void Page_BattleUI::Init() { NotBuilt("Page_BattleUI::Init"); }

void Page_BattleUI::OnFrame() { NotBuilt("Page_BattleUI::OnFrame"); }

void Page_BattleUI::ChangeBrimlowUI() { NotBuilt("Page_BattleUI::ChangeBrimlowUI"); }

void Page_BattleUI::UpdataChip() { NotBuilt("Page_BattleUI::UpdataChip"); }

void Page_BattleUI::UpdateCurrency() { NotBuilt("Page_BattleUI::UpdateCurrency"); }

void Page_BattleUI::UpdateMagicCoreUI() { NotBuilt("Page_BattleUI::UpdateMagicCoreUI"); }

void Page_BattleUI::UpdateKeyList() { NotBuilt("Page_BattleUI::UpdateKeyList"); }

void Page_BattleUI::UpdateInstallChips() { NotBuilt("Page_BattleUI::UpdateInstallChips"); }

void Page_BattleUI::ClearInstallChips() { NotBuilt("Page_BattleUI::ClearInstallChips"); }

std::map<int, int> Page_BattleUI::ListMChipsNum() {
    NotBuilt("Page_BattleUI::ListMChipsNum");
    return {};
}

int Page_BattleUI::GetKeyNum(int) {
    NotBuilt("Page_BattleUI::GetKeyNum");
    return 0;
}
