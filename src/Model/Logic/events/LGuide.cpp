/*
 * Tests whether a hint sign may be recorded and keeps it in the loaded game's GuideAlreadyList.
 * The recording calls differ only in their guards and share one helper that skips signs already
 * held. MeetGuide puts a distance test in front and picks between two of them.
 */
#include "Model/Logic/events/LGuide.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"

namespace Model::Logic {

namespace {

// Null without a loaded game, so callers test it before use.
InstanceModel::IMGame* Game() { return DAL::StatusManager::Instance().GStatus.get(); }

void Record(InstanceModel::IMGame& game, std::string_view sign) {
    auto& list = game.GuideAlreadyList;
    if (std::find(list.begin(), list.end(), sign) == list.end()) list.emplace_back(sign);
}

}  // namespace

void LGuide::Guide(std::string_view sign, std::string_view, float) {
    InstanceModel::IMGame* game = Game();
    // A sign refused here is dropped, not queued; a later call can still record it.
    if (!game || game->NotNeedGuide || LGame::InDrama) return;
    Record(*game, sign);
}

void LGuide::AddGuide(std::string_view sign, std::string_view, float) {
    InstanceModel::IMGame* game = Game();
    if (!game || LGame::InDrama) return;
    Record(*game, sign);
}

void LGuide::OtherGuide(std::string_view sign, std::string_view, float) {
    InstanceModel::IMGame* game = Game();
    if (!game || game->NotNeedGuide) return;
    Record(*game, sign);
}

bool LGuide::IsGuide(std::string_view sign) {
    const InstanceModel::IMGame* game = Game();
    if (!game) return false;
    const auto& list = game->GuideAlreadyList;
    return std::find(list.begin(), list.end(), sign) != list.end();
}

bool LGuide::MeetGuide(const zn::Ref<zn::SceneObject>& obj, std::string_view sign, std::string_view Name) {
    if (LGame::InDrama || !obj) return false;
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    if (!player) return false;
    const zn::Vec3 a = obj->Position();
    const zn::Vec3 b = player->Position();
    // Both limits are exclusive and z is ignored: gaps of 2.5 and 1.5 pass, an x gap of exactly 3
    // fails.
    if (!(std::abs(a.x - b.x) < 3 && std::abs(a.y - b.y) < 2)) return false;
    const InstanceModel::IMGame* game = Game();
    if (!game) return false;
    if (game->NotNeedGuide) {
        // Guide would refuse the sign while NotNeedGuide is set.
        AddGuide(sign, Name, 0);
        return false;
    }
    Guide(sign, Name, 0);
    // Also true for a sign already held; IsGuide tells the two apart beforehand.
    return true;
}

}  // namespace Model::Logic
