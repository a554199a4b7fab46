#include "ui/controls/Control_BattlePanels.h"

#include "utility/NotBuilt.h"

void Control_MonstersBloodStrip::DestorySelf() { NotBuilt("Control_MonstersBloodStrip::DestorySelf"); }
