// Stop and Run freeze and restore the whole game through the gate hub; drama mode hands the parties of a
// dialogue to scripted control.
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "presentation/EffectMgr.h"
#include "world/SharedBattleCtr.h"

namespace Model::Logic {

namespace {
// The longest change the hub knows: it lasts until the next request.
constexpr float kForever = 3.4028235e38f;
}  // namespace

void LGame::Stop() {
    IsStop = true;
    if (SharedBattleCtr* hub = SharedBattleCtr::GetSharedBattleCtr()) hub->TimeScaleChange(0, kForever, false, false);
    if (EffectMgr* effects = SharedBattleCtr::GetSharedEffectMgr()) effects->GamePauseWithPause();
}

void LGame::Run() {
    IsStop = false;
    if (SharedBattleCtr* hub = SharedBattleCtr::GetSharedBattleCtr()) hub->TimeScaleChange(1, kForever, false, false);
    if (EffectMgr* effects = SharedBattleCtr::GetSharedEffectMgr()) effects->GameResumeWithPlay();
}

void LGame::SetDrama(bool isDrama) {
    InDrama = isDrama;
    CharCtr* player = LPlayerStatus::GetCurrentPlayerCharCtr().Get();
    zn::SceneObject* target = CurrentTargetObj.Get();
    CharCtr* targetCtr = target ? target->GetComponent<CharCtr>() : nullptr;
    if (isDrama) {
        if (player) player->IsStatic = true;
        // Without a target there is nobody to hand to the drama's control.
        if (targetCtr) targetCtr->ChangeToDramaController(true);
    } else if (player) {
        player->IsStatic = false;
        player->ChangeToSelfController(true);
    }

    zn::SceneObject* tips = CurrentTipsObj.Get();
    if (!tips) return;
    CharCtr* tipsCtr = tips->GetComponent<CharCtr>();
    if (!isDrama) {
        if (targetCtr && target->Tag() == "Player") targetCtr->ChangeToSelfController(true);
        if (tipsCtr && tips->Tag() == "Player") tipsCtr->ChangeToSelfController(true);
        if (player) player->CancelLookAtSomeOne();
        return;
    }
    if (tipsCtr) {
        tipsCtr->LookAtSomeOneTalk(CurrentTargetObj, true);
        if (targetCtr) targetCtr->LookAtSomeOneTalk(CurrentTipsObj, false);
    }
}

}  // namespace Model::Logic
