#include "utility/NotBuilt.h"
#include "world/SharedBattleCtr.h"

void SharedBattleCtr::RadialBlur(float, float, float, float, float, float) { NotBuilt("SharedBattleCtr::RadialBlur"); }

void SharedBattleCtr::StepRadialBlur() { NotBuilt("SharedBattleCtr::StepRadialBlur"); }

void SharedBattleCtr::ApplyRadialBlur() { NotBuilt("SharedBattleCtr::ApplyRadialBlur"); }
