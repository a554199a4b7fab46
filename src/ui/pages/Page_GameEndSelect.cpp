#include "ui/pages/Page_GameEndSelect.h"

#include "utility/NotBuilt.h"

void Page_GameEndSelect::Init() { NotBuilt("Page_GameEndSelect::Init"); }
