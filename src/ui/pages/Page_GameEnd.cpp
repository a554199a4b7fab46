/*
 * Turns a finished archive into the start of the next play-through and then opens the end menu.
 * Init only schedules GoEndSelect, which runs SaveGameOverState before it shows the menu page.
 * Both work on the shared game status and the current player's record. The order is fixed: the
 * records are rewritten first, then saved, and only then does TearDownPlay clear the current
 * player.
 */
#include "ui/pages/Page_GameEnd.h"

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LGateShare.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Check.h"
#include "engine/core/Records.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "platform/PlatformSdk.h"
#include "presentation/EffectMgr.h"
#include "presentation/GlobalSoundSettings.h"
#include "ui/Front/FrontPageKit.h"
#include "world/SharedBattleCtr.h"

using Model::InstanceModel::DifficultType;
using Model::InstanceModel::IMGame;
using Model::InstanceModel::IMRole;
using Model::Logic::LPlayerStatus;

namespace {

// The heroine goes into the next play-through whole and healed, with a full potion slot and nothing to do.
void RestorePlayer(IMRole& player) {
    // Without a FightAttribute there is no limit to heal to, so CurHP stays as it is.
    if (player.FightAttribute) player.CurHP = player.FightAttribute->LifeLimit;
    if (!player.ShortcutKeyList.empty() && player.ShortcutKeyList.front())
        player.ShortcutKeyList.front()->Num = player.MaxTreatmentPotionNum;
    player.TaskList.clear();
    for (const auto& item : player.PropsList)
        if (item) item->GateID = 0;
}

// The world starts over around her.
void ResetWorld(IMGame& game, const std::shared_ptr<IMRole>& player) {
    game.BackGroundMusic.clear();
    game.MapStatusList.clear();
    game.RandomLockList.clear();
    game.IMCampFavorabilityDictionary.clear();
    game.GuideAlreadyList.clear();
    // Replaces the whole list: every other role's status is dropped, while the heroine stays the
    // same shared object.
    game.RoleStatusList = {player};
    // Going through JSON text gives a separate record, so what happens to her in the new
    // play-through does not change this snapshot. It is taken after RestorePlayer and so holds the
    // healed values.
    auto copy = std::make_shared<IMRole>();
    if (!zn::FromJsonText(*copy, zn::ToJsonText(*player))) zn::Fail("the heroine's record did not copy");
    game.PreWeeklyPlayerStatus = copy;
}

void TearDownPlay() {
    if (SharedBattleCtr* hub = SharedBattleCtr::GetSharedBattleCtr()) hub->TimeScaleChange(1, 3.5f, false, false);
    if (EffectMgr* effects = SharedBattleCtr::GetSharedEffectMgr()) effects->StopColorCorrectEff();
    if (GlobalSoundSettings* sound = GlobalSoundSettings::GetSoundSettings())
        sound->CurrentBackGroundMusicClip = nullptr;
    Model::Logic::LGame::Resume({}, true, true);
    Model::Logic::ParkAllPooled();
    Model::Logic::LWeather::UnLoadGateWeatherObj();
    LPlayerStatus::ClearCurrentPlayer();
    Model::Logic::LMapStatus::IsGameFirstOpened = true;
    // The asset cache keeps what was loaded for the run, so there is nothing to unload.
    if (zn::SceneObject* endCanvas = zn::Scene::Find("EndCanvas")) endCanvas->SetActive(false);
}

}  // namespace

void Page_GameEnd::Init() { Invoke("GoEndSelect", kSelectDelay); }

void Page_GameEnd::GoEndSelect() {
    SaveGameOverState();
    FrontPageKit::ShowPage("Page_GameEndSelect", true);
}

void Page_GameEnd::SaveGameOverState() {
    IMGame& game = zn::Deref(Model::DAL::StatusManager::Instance().GStatus.get(), "game status");
    const auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) zn::Fail("the play-through ends without the heroine's record");

    // Has to come before the increment: WeeklyNum is still 0 at the first ending, and at the
    // second it is 1 and the call is skipped.
    if (game.WeeklyNum < 1) PlatformSdk::Evaluate();
    game.WeeklyNum += 1;
    game.ReStart = true;
    // An unset difficulty is recorded as E, any other as it is. The push must precede the reset to
    // None below, or every entry would be E.
    game.DifficultWeeklyNum.push_back(game.NewDifficultyType == DifficultType::None ? DifficultType::E
                                                                                    : game.NewDifficultyType);
    game.NewDifficultyType = DifficultType::None;

    RestorePlayer(*player);
    ResetWorld(game, player);
    Model::Logic::LMapStatus::SaveGame(game.ID, "");
    TearDownPlay();
}
