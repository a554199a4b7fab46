#include "world/SharedBattleCtr.h"

#include "utility/NotBuilt.h"

SharedBattleCtr* SharedBattleCtr::GetSharedBattleCtr() {
    NotBuilt("SharedBattleCtr::GetSharedBattleCtr");
    return nullptr;
}
EffectMgr* SharedBattleCtr::GetSharedEffectMgr() {
    NotBuilt("SharedBattleCtr::GetSharedEffectMgr");
    return nullptr;
}
void SharedBattleCtr::BeginStory() { NotBuilt("SharedBattleCtr::BeginStory"); }
void SharedBattleCtr::TimeScaleChange(float, float, bool, bool) { NotBuilt("SharedBattleCtr::TimeScaleChange"); }
