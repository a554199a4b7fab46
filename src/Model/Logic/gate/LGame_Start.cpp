// The start of the game's common services, and the restart of a play-through from the town's rest point.
#include "Model/DAL/DBase.h"
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "app/App.h"
#include "combat/MissilesAreaPoolManager.h"
#include "combat/MissilesPoolManager.h"
#include "engine/core/Check.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "platform/PlatformSdk.h"
#include "presentation/AudioPoolManager.h"
#include "ui/MultiObjectManager.h"

namespace Model::Logic {

namespace {
// Where a restarted play-through begins: the rest point of the town, gate 43.
constexpr int kTownGate = 43;
const zn::Vec3 kTownRestPoint{10.95f, 30.77f, 0.f};
}  // namespace

void LGame::Start() {
    // The engine steps exactly 60 frames a second on any display, so the frame rate needs no setting here.
    zn::Tween::SetDefaultUnscaled(true);
    MultiObjectManager::Load(zn::Scene::Find("MultiObjectManager"));
    AudioPoolManager::LoadAudioToPool();
    MissilesPoolManager::LoadToPool();
    MissilesAreaPoolManager::LoadAreaToPool();
    LObjectIndex::InitAllIndex();
    App* app = App::Instance.Get();
    LWeather::LoadWeather(app ? app->WeatherObj : zn::Ref<zn::SceneObject>());
    PlatformSdk::Init();
    DAL::DBase::LoadAllDataToCache();
}

void LGame::ReStart() {
    auto& game = zn::Deref(DAL::StatusManager::Instance().GStatus.get(), "game status");
    game.NewDifficultyType = InstanceModel::DifficultType::None;

    auto current = LPlayerStatus::GetCurrentPlayerStatus();
    const auto tasks = zn::Deref(current.get(), "player record").TaskList;
    LPlayerStatus::CopyToPlayerStatus(game.PreWeeklyPlayerStatus);
    auto player = LPlayerStatus::GetCurrentPlayerStatus();
    auto& record = zn::Deref(player.get(), "player record");
    record.TaskList = tasks;

    LPlayerStatus::ChangePlayerPosition(LPlayerStatus::CurrentPlayer, kTownRestPoint, record.IsForword);

    DAL::StatusManager::Instance().ClearRoundStatus(player);
    record.CurTime = 0;
    if (!record.ShortcutKeyList.empty())
        zn::Deref(record.ShortcutKeyList.front().get(), "hot bar entry").Num = record.MaxTreatmentPotionNum;

    game.ReStart = false;
    record.BulidGroupCastSkill();

    if (game.ID.empty()) game.ID = "SaveGameStatus_" + zn::Clock::Format(zn::Clock::Now(), "yyyyMMddHHmmss");
    LMapStatus::SaveGame(game.ID, "StarRiver town");
    LMapStatus::WarpGateStart(kTownGate, kTownRestPoint, true, false, std::nullopt, "");
}

}  // namespace Model::Logic
