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
    if (AppUI* ui = AppUI::Instance.Get())
        if (Page_BattleUI* battle = ui->GetPage<Page_BattleUI>())
            if (TeachUI* teach = battle->TeachUI.Get()) teach->Close();
}

void LGateShare::CloseGateNoNew() {
    StopPlay(*this);
    ParkAllPooled();
    LWeather::UnLoadGateWeatherObj();
    LPlayerStatus::ClearCurrentPlayer();
    LMapStatus::IsGameFirstOpened = true;
}

}  // namespace Model::Logic
