#include "platform/LAntiAddictionSystem.h"
#include "platform/LOperationalEvent.h"
#include "utility/NotBuilt.h"

void LAntiAddictionSystem::Load() { NotBuilt("LAntiAddictionSystem::Load"); }
void LAntiAddictionSystem::Save() { NotBuilt("LAntiAddictionSystem::Save"); }
void LOperationalEvent::LoginOut() { NotBuilt("LOperationalEvent::LoginOut"); }
void LOperationalEvent::OpenPay(const std::string&) { NotBuilt("LOperationalEvent::OpenPay"); }
void LOperationalEvent::AdLoadComplated() { NotBuilt("LOperationalEvent::AdLoadComplated"); }
