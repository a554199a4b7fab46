#include "platform/LAntiAddictionSystem.h"
#include "platform/LOperationalEvent.h"
#include "platform/StatManager.h"
#include "utility/NotBuilt.h"

void LAntiAddictionSystem::Load() { NotBuilt("LAntiAddictionSystem::Load"); }
void LAntiAddictionSystem::Save() { NotBuilt("LAntiAddictionSystem::Save"); }
