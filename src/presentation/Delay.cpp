#include "presentation/Delay.h"

#include "utility/NotBuilt.h"

void Delay::DelayStart() { NotBuilt("Delay::DelayStart"); }
void Delay::DelayExcute() { NotBuilt("Delay::DelayExcute"); }
void Delay::DelayFunc() { NotBuilt("Delay::DelayFunc"); }
