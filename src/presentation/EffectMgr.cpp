#include "presentation/EffectMgr.h"

#include "utility/NotBuilt.h"

void EffectMgr::GamePauseWithPause() { NotBuilt("EffectMgr::GamePauseWithPause"); }
void EffectMgr::GameResumeWithPlay() { NotBuilt("EffectMgr::GameResumeWithPlay"); }
