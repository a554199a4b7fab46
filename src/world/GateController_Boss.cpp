/*
 * Runs the boss fight's state and its on-screen notices. Starting sets the fight flag and zeroes
 * the time, the controller's frame step adds to that time while the flag is set, and BossBattleEnd
 * turns the sum into minutes and seconds for the result panel. Both ways of ending clear the flag
 * and close the opening notice, but only BossBattleEnd grants a license.
 */
#include <cmath>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "ui/AppUI.h"
#include "ui/pages/Page_BattleUI.h"
#include "world/GateController.h"

namespace {

Model::InstanceModel::IMGame& Game() {
    return zn::Deref(Model::DAL::StatusManager::Instance().GStatus.get(), "game status");
}

Page_BattleUI* BattlePage() {
    AppUI* ui = AppUI::Instance.Get();
    return ui ? ui->GetPage<Page_BattleUI>() : nullptr;
}

void CloseBegin() {
    if (Page_BattleUI* page = BattlePage())
        if (Control_BossBattleBegin* begin = page->BossBattleBegin.Get()) begin->Close();
}

}  // namespace

void GateController::BossBattleStart() {
    auto& game = Game();
    game.InBoosBattle = true;
    game.BossBattleTime = 0;
    if (Page_BattleUI* page = BattlePage())
        if (Control_BossBattleBegin* begin = page->BossBattleBegin.Get()) begin->Play();
}

void GateController::BossBattleTimeEnd() {
    Game().InBoosBattle = false;
    CloseBegin();
}

void GateController::BossBattleEnd(Model::Entity::LicenseType licenseType, int storyid) {
    using Model::Logic::LPlayerStatus;
    auto& game = Game();
    game.InBoosBattle = false;
    CloseBegin();
    const auto record = LPlayerStatus::GetCurrentPlayerStatus();
    // Without a player record the fight has still ended, but no license is given and no result is
    // shown.
    if (!record) return;
    const auto license = record->ObtainALicense(licenseType);
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    const zn::Ref<CharInstanceModel> holder(player ? player->GetComponent<CharInstanceModel>() : nullptr);
    record->FightAttribute = LPlayerStatus::RecalculateRoleAttribute(record, holder, 0);
    game.AddLicense(license);
    // Whole hours are dropped: 3725 seconds leave 125, shown as 2 minutes and 5 seconds.
    const float inHour = std::fmod(game.BossBattleTime, 3600.f);
    const int minutes = zn::ToInt(std::trunc(inHour / 60.f));
    const int seconds = zn::ToInt(std::trunc(std::fmod(inHour, 60.f)));
    if (Page_BattleUI* page = BattlePage())
        if (Control_BossBattleEnd* end = page->BossBattleEnd.Get()) end->Show(license, minutes, seconds, storyid);
}
