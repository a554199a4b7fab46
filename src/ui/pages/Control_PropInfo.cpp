#include "ui/pages/Control_PropInfo.h"

#include "utility/NotBuilt.h"

void Control_PropInfo::ShowProps(int) { NotBuilt("Control_PropInfo::ShowProps"); }
