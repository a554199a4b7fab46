#include "presentation/KeepTheAngleUnchanged.h"

#include "utility/NotBuilt.h"

void KeepTheAngleUnchanged::OnFrame() { NotBuilt("KeepTheAngleUnchanged::OnFrame"); }
