#include <atomic>
#include <exception>
#include <map>
#include <memory>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameTable.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Check.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Worker.h"
#include "engine/scene/Routine.h"
#include "platform/PlatformSdk.h"
#include "world/SharedBattleCtr.h"

namespace Model::Logic {

namespace {

using InstanceModel::IMGameTable;

// One save on its way to the files. The task writes only `done` and `stored`; the texts are not touched again
// until the main thread sees `done`.
struct PendingSave : zn::AsyncRequest {
    std::string statusKey, statusText, tableText;
    std::atomic<bool> done{false};
    std::atomic<bool> stored{false};
    bool IsDone() const override { return done.load(); }
};

std::vector<std::shared_ptr<PendingSave>>& Finishing() {
    static std::vector<std::shared_ptr<PendingSave>> saves;
    return saves;
}

// The last save asked for of each archive in this run; empty where that save was refused.
std::map<std::string, std::shared_ptr<PendingSave>>& LastSaves() {
    static std::map<std::string, std::shared_ptr<PendingSave>> saves;
    return saves;
}

// Stamps the save time and sends the cloud copies of exactly the texts that the save stored.
void Finish(const PendingSave& save) {
    if (!save.stored) return;
    const std::string ticks = std::to_string(zn::Clock::Now());
    zn::Prefs::Set(PlatformSdk::StatusDateticksKey, ticks);
    zn::Prefs::Save();
    if (PlatformSdk::PlatformType == Entity::PlatformType::brimlow) {
        PlatformSdk::UploadCloud(save.statusKey, save.statusText, true);
        PlatformSdk::UploadCloud("GameStatusTable", save.tableText, true);
        PlatformSdk::UploadCloud(PlatformSdk::StatusDateticksKey, ticks, false);
    }
}

// Finishes, in the order they were made, the saves whose stores have ended.
void FinishStoredSaves() {
    auto& saves = Finishing();
    while (!saves.empty() && saves.front()->IsDone()) {
        auto save = saves.front();
        saves.erase(saves.begin());
        // A list that never reached the files must not be built on once nothing is left to store.
        if (!save->stored && saves.empty()) DAL::StatusManager::Instance().LastBuiltGameList.reset();
        Finish(*save);
    }
}

// Brings the end of the store back to the main thread through the hub, which lasts the whole run. Without a hub
// the save is finished by the next save made.
zn::Routine WaitForStore(std::shared_ptr<PendingSave> save) {
    co_await zn::WaitFor(save);
    FinishStoredSaves();
}

}  // namespace

void LMapStatus::SaveCurrentStatus(const std::string& gateName) {
    auto& game = zn::Deref(DAL::StatusManager::Instance().GStatus.get(), "game status");
    if (game.GameModel != Entity::GameModelType::Roguelike || IsTiaoZhanGate) return;
    if (game.ID.empty()) game.ID = "SaveGameStatus_" + zn::Clock::Format(zn::Clock::Now(), "yyyyMMddHHmmss");
    SaveGame(game.ID, gateName);
}

void LMapStatus::SaveGame(const std::string& statusID, const std::string& mapName) {
    zn::Log::Info("save game >>>>>>>>>>>>>>>>>>>>>>>>>>>>>");
    FinishStoredSaves();
    // The tutorial's boosted stand-in must never replace the real record in an archive.
    if (auto record = LPlayerStatus::GetCurrentPlayerStatus(); record && record->IsTeachCopy) {
        LastSaves()[statusID] = nullptr;
        return;
    }
    SaveGameTask(statusID, mapName);
}

bool LMapStatus::WaitForArchiveSave(const std::string& statusID) {
    const auto found = LastSaves().find(statusID);
    if (found == LastSaves().end()) return true;
    const std::shared_ptr<PendingSave> save = found->second;
    if (!save) return false;
    while (!save->IsDone()) zn::Worker::Drain();
    FinishStoredSaves();
    return save->stored;
}

std::optional<bool> LMapStatus::ArchiveSaveStored(const std::string& statusID) {
    const auto found = LastSaves().find(statusID);
    if (found == LastSaves().end() || !found->second) return false;
    if (!found->second->IsDone()) return std::nullopt;
    return found->second->stored.load();
}

bool LMapStatus::SaveGameTask(const std::string& id, const std::string& mapName) {
    auto& store = DAL::StatusManager::Instance();
    LastSaves()[id] = nullptr;
    if (!store.Enable) return false;
    if (!LPlayerStatus::GetCurrentPlayer()) return false;
    auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player || player->CurHP == 0) return false;
    const auto& game = zn::Deref(store.GStatus.get(), "game status");

    std::shared_ptr<IMGameTable> entry;
    for (const auto& e : store.CurrentGameList())
        if (e && e->ID == id) entry = e;
    if (!entry) {
        entry = std::make_shared<IMGameTable>();
        entry->ID = id;
    }
    entry->Screenshot = entry->ID + ".png";
    entry->WeeklyNum = game.WeeklyNum;
    entry->MapName = mapName;
    entry->NewDifficultyType = game.NewDifficultyType;
    entry->PlayerHp = player->CurHP;
    entry->PlayerLevel = player->Level;
    entry->SaveTime = zn::Clock::Now();
    entry->Gold = zn::ToInt(player->Gold);
    std::shared_ptr<InstanceModel::IMRoleLicense> best;
    for (const auto& licence : player->LicenseList)
        if (licence && (!best || licence->LicenseID > best->LicenseID)) best = licence;
    if (best) {
        entry->CupType = best->CupType;
        if (auto row = best->Entity()) entry->Jobtitle = row->Name;
    }
    entry->Upgrade = LPlayerStatus::GetUpgradeTotalProcess();
    entry->GameModel = game.GameModel;

    // The texts are made here, so that the archive holds the state of this moment and the list builds on the
    // list of the save before, stored or not.
    auto save = std::make_shared<PendingSave>();
    save->statusKey = entry->ID + "_GStatus";
    save->statusText = store.Snapshot();
    save->tableText = store.BuildGameListText(entry);
    Finishing().push_back(save);
    LastSaves()[id] = save;
    // The store's own statics are made here first, so that they outlive the save task's thread, which still runs
    // the last stores when the program ends.
    PlatformSdk::StatusVersion();
    DAL::StatusManager::LastArchiveWrite();
    zn::Worker::Post([save] {
        try {
            save->stored =
                DAL::StatusManager::Instance().StoreArchive(save->statusKey, save->statusText, save->tableText);
        } catch (const std::exception& e) {
            if (LGame::ShowLogError) zn::Log::Error("excute save game error:{}", e.what());
        }
        save->done = true;
    });
    if (auto* hub = SharedBattleCtr::GetSharedBattleCtr()) hub->StartRoutine(WaitForStore(save));
    return true;
}

}  // namespace Model::Logic
