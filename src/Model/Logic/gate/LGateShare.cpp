#include "Model/Logic/gate/LGateShare.h"

#include "Model/DAL/StatusManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharPoolManager.h"
#include "combat/MissilesAreaPoolManager.h"
#include "combat/MissilesPoolManager.h"
#include "combat/SkillAreaPoolManager.h"
#include "presentation/AudioPoolManager.h"
#include "presentation/EffectPoolManager.h"
#include "presentation/GlobalSoundSettings.h"
#include "ui/AppUI.h"
#include "ui/pages/Page_BattleUI.h"
#include "world/SharedBattleCtr.h"

namespace Model::Logic {

namespace {

// Ends play: the hub's time runs normally again and everyone may move.
void StopPlay(LGateShare& share) {
    share.IsOpened = false;
    // The effect manager's colour correction has nothing to stop: no screen effect here keeps a colour grade.
    if (SharedBattleCtr* hub = SharedBattleCtr::GetSharedBattleCtr()) hub->TimeScaleChange(1, 3.5f, false, false);
    if (GlobalSoundSettings* sound = GlobalSoundSettings::GetSoundSettings())
        sound->CurrentBackGroundMusicClip = nullptr;
    LGame::Resume({}, true, true);
}

}  // namespace

void ParkAllPooled() {
    EffectPoolManager::DestroyAllEffect();
    CharPoolManager::DestroyAll();
    AudioPoolManager::DestroyAll();
    SkillAreaPoolManager::DestroyAll();
    MissilesPoolManager::DestroyAll();
    MissilesAreaPoolManager::DestroyAll();
}

LGateShare& LGateShare::Instance() {
    static LGateShare instance;
    return instance;
}

void LGateShare::OpenGate() { IsOpened = true; }

void LGateShare::CloseGate() {
    StopPlay(*this);
    DAL::StatusManager::Instance().CreateNewStatus();
    ParkAllPooled();
    LWeather::UnLoadGateWeatherObj();
    LPlayerStatus::ClearCurrentPlayer();
    LMapStatus::IsGameFirstOpened = true;
    // Assets no longer referenced are not released: the asset cache keeps every loaded asset for the run, so a
    // later entry finds them again at no cost.
    if (AppUI* ui = AppUI::Instance.Get())
        if (Page_BattleUI* battle = ui->GetPage<Page_BattleUI>())
            if (TeachUI* teach = battle->TeachUI.Get()) teach->Close();
}

void LGateShare::CloseGateNoNew() {
    StopPlay(*this);
    ParkAllPooled();
    LWeather::UnLoadGateWeatherObj();
    // Only the cached object goes: the lookup keeps its found flag, so it answers no player until the next entry
    // forgets the player.
    LPlayerStatus::DropCurrentPlayerObject();
    LMapStatus::IsGameFirstOpened = true;
    // As in CloseGate, the asset cache keeps the assets; the tutorial window stays as it is.
}

}  // namespace Model::Logic
