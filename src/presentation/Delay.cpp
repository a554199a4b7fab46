#include "presentation/Delay.h"

#include "utility/NotBuilt.h"

void Delay::DelayStart() { NotBuilt("Delay::DelayStart"); }
