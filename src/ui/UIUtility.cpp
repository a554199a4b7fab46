#include "ui/UIUtility.h"

#include "utility/NotBuilt.h"

void UIUtility::OpenWindow(bool) { NotBuilt("UIUtility::OpenWindow"); }
void UIUtility::CloseWindow(bool) { NotBuilt("UIUtility::CloseWindow"); }
