#include "ui/pages/Control_EndMenuItem.h"

#include "utility/NotBuilt.h"

void Control_EndMenuItem::OnClicked() { NotBuilt("Control_EndMenuItem::OnClicked"); }

void Control_EndMenuItem::SetSelected(bool) { NotBuilt("Control_EndMenuItem::SetSelected"); }
