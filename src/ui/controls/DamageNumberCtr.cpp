#include "ui/controls/DamageNumberCtr.h"

#include "engine/render/Renderers.h"
#include "utility/NotBuilt.h"

void DamageNumberCtr::Init(int, float, float, float, int, bool) { NotBuilt("DamageNumberCtr::Init"); }

void DamageNumberCtr::ShowNum(int, int, bool) { NotBuilt("DamageNumberCtr::ShowNum"); }
