#include "ui/pages/Page_GamePass.h"

#include "utility/NotBuilt.h"

void Page_GamePass::OnFrame() { NotBuilt("Page_GamePass::OnFrame"); }
