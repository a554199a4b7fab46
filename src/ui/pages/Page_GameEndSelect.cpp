#include "ui/pages/Page_GameEndSelect.h"

#include "utility/NotBuilt.h"

void Page_GameEndSelect::Init() { NotBuilt("Page_GameEndSelect::Init"); }

void Control_EndMenuItem::OnClicked() { NotBuilt("Control_EndMenuItem::OnClicked"); }

void Control_EndMenuItem::SetSelected(bool) { NotBuilt("Control_EndMenuItem::SetSelected"); }
