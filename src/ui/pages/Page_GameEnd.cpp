#include "ui/pages/Page_GameEnd.h"

#include "utility/NotBuilt.h"

void Page_GameEnd::Init() { NotBuilt("Page_GameEnd::Init"); }

void Page_GameEnd::GoEndSelect() { NotBuilt("Page_GameEnd::GoEndSelect"); }

void Page_GameEnd::SaveGameOverState() { NotBuilt("Page_GameEnd::SaveGameOverState"); }
