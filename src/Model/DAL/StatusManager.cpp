#include "Model/DAL/StatusManager.h"

#include <algorithm>
#include <exception>

#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "platform/PlatformSdk.h"
#include "utility/Utility.h"

namespace Model::DAL {

using InstanceModel::IMGame;
using InstanceModel::IMGameTable;
using InstanceModel::IMGameTableList;

namespace {

const std::string kListKey = "GameStatusTable";

std::mutex& TextLock() {
    static std::mutex lock;
    return lock;
}
StatusManager::ArchiveWrite& LastWrite() {
    static StatusManager::ArchiveWrite last;
    return last;
}
void Publish(StatusManager::ArchiveWrite texts) {
    std::lock_guard lock(TextLock());
    LastWrite() = std::move(texts);
}

// Drops members that hold null (a missing member keeps its default) and refuses null inside lists, which the
// writer never produces and which would leave a hole in a list of records.
bool StripNulls(zn::Json& json, std::string& error) {
    if (json.IsObject()) {
        auto& members = json.AsObject();
        std::erase_if(members, [](const zn::Json::Member& m) { return m.second.IsNull(); });
        for (auto& m : members)
            if (!StripNulls(m.second, error)) return false;
    } else if (json.IsArray()) {
        for (auto& e : json.AsArray()) {
            if (e.IsNull()) {
                error = "a list holds null";
                return false;
            }
            if (!StripNulls(e, error)) return false;
        }
    }
    return true;
}

}  // namespace

bool StoredRecord::Read(std::string_view text, const Reader& reader, std::string& error) {
    zn::Json json;
    try {
        json = zn::Json::Parse(text);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    if (!json.IsObject()) {
        error = "the text is no record";
        return false;
    }
    if (!StripNulls(json, error)) return false;
    std::vector<std::string> errors;
    if (!reader(json, errors)) {
        error = errors.empty() ? "the record does not read" : errors.front();
        return false;
    }
    return true;
}

void StoredRecord::LogBadRecord(std::string_view key, std::string_view error) {
    if (Logic::LGame::ShowLogInfo) zn::Log::Info("Read Achievement Error:{} holds no valid record: {} ", key, error);
}

StatusManager::StatusManager()
    : WriteAblePath(PlatformSdk::WriteAblePath.empty() ? Utility::GeWriteAblePath() : PlatformSdk::WriteAblePath),
      GStatus(std::make_shared<IMGame>()) {}

StatusManager& StatusManager::Instance() {
    static StatusManager instance;
    return instance;
}

void StatusManager::CreateNewStatus() { GStatus = std::make_shared<IMGame>(); }

void StatusManager::LoadAllStatus(const std::string& statusID) {
    if (!Enable) return;
    // A save of this archive may still be on the save task: the archive is read as that save leaves it.
    if (zn::Worker::Pending() > 0) zn::Worker::Drain();
    const std::string key = statusID + "_GStatus";
    if (auto read = StoredRecord::FromText<IMGame>(PlatformSdk::ReadStatus(key), key)) GStatus = std::move(read);
}

std::string StatusManager::Snapshot() const { return StoredRecord::ToText(zn::Deref(GStatus.get(), "game status")); }

bool StatusManager::SaveAllStatus(const std::shared_ptr<IMGameTable>& saveStatus) {
    if (!Enable) return false;
    return SaveAllStatus(saveStatus, Snapshot());
}

bool StatusManager::SaveAllStatus(const std::shared_ptr<IMGameTable>& saveStatus, std::string statusText) {
    if (!Enable) return false;
    const IMGameTable& entry = zn::Deref(saveStatus.get(), "archive entry");
    std::lock_guard store(storeLock_);
    const std::string key = entry.ID + "_GStatus";
    if (!PlatformSdk::StorageStatus(key, statusText, true)) return false;
    std::string tableText;
    const bool written = WriteList(saveStatus, kListKey, tableText);
    // The list was merged from the stored one: later saves build on what is stored now.
    LastBuiltGameList.reset();
    if (!written) return false;
    Publish({key, std::move(statusText), std::move(tableText)});
    return true;
}

bool StatusManager::SaveGameList(const std::shared_ptr<IMGameTable>& gameSave, const std::string& name) {
    // Saves still waiting on the task reach the files first, so that this list is written after them.
    if (zn::Worker::Pending() > 0) zn::Worker::Drain();
    std::lock_guard store(storeLock_);
    std::string tableText;
    if (!WriteList(gameSave, name, tableText)) return false;
    // The next save builds on the list written here. (The archive save above may run on the save task, so only
    // this main-thread form joins the chain.)
    if (name == kListKey) LastBuiltGameList.reset();
    ArchiveWrite last = LastArchiveWrite();
    last.GTableContent = std::move(tableText);
    Publish(std::move(last));
    return true;
}

bool StatusManager::StoreArchive(const std::string& statusKey, const std::string& statusText,
                                 const std::string& tableText) {
    std::lock_guard store(storeLock_);
    // A refused file is a failed save for the caller to report, not a quiet false.
    if (!PlatformSdk::StorageStatus(statusKey, statusText, true)) zn::Fail("the archive {} was not stored", statusKey);
    if (!PlatformSdk::StorageStatus(kListKey, tableText, true)) zn::Fail("the archive list was not stored");
    Publish({statusKey, statusText, tableText});
    return true;
}

bool StatusManager::WriteList(const std::shared_ptr<IMGameTable>& gameSave, const std::string& name,
                              std::string& tableText) {
    zn::Deref(gameSave.get(), "archive entry");
    IMGameTableList list;
    list.List = GetGameList();
    MergeIntoList(list.List, gameSave);
    tableText = StoredRecord::ToText(list);
    return PlatformSdk::StorageStatus(name, tableText, true);
}

std::vector<std::shared_ptr<IMGameTable>> StatusManager::GetGameList() {
    auto list = StoredRecord::FromText<IMGameTableList>(PlatformSdk::ReadStatus(kListKey), kListKey);
    return list ? std::move(list->List) : std::vector<std::shared_ptr<IMGameTable>>{};
}

void StatusManager::DeleteGameSave(const std::string& id) {
    // A save still waiting on the task changes the list first, so that this deletion starts from what it left.
    if (zn::Worker::Pending() > 0) zn::Worker::Drain();
    std::lock_guard store(storeLock_);
    IMGameTableList list;
    list.List = GetGameList();
    auto it = std::find_if(list.List.begin(), list.List.end(),
                           [&](const std::shared_ptr<IMGameTable>& e) { return e && e->ID == id; });
    if (it == list.List.end()) {
        if (Logic::LGame::ShowLogInfo) zn::Log::Info("not find will delete save");
        return;
    }
    const std::string key = (*it)->ID + "_GStatus";
    // An id from a stored or downloaded list that could name a file outside the save folder removes only its entry.
    if (PlatformSdk::IsSafeKey(key)) {
        try {
            zn::Files::Delete(WriteAblePath + "PlayerPrefs/" + key + ".prefs");
        } catch (const std::exception& e) {
            // The archive stays listed while its file stays.
            if (Logic::LGame::ShowLogError) zn::Log::Error("excute save achievement error:{}", e.what());
            return;
        }
    }
    list.List.erase(it);
    const std::string tableText = StoredRecord::ToText(list);
    // Saves made after the deletion build on the list without the archive, written or not.
    if (PlatformSdk::StorageStatus(kListKey, tableText, false))
        LastBuiltGameList = std::move(list.List);
    else
        LastBuiltGameList.reset();
}

void StatusManager::ClearRoundStatus(const std::shared_ptr<InstanceModel::IMRole>& playerStatus) {
    IMGame& status = zn::Deref(GStatus.get(), "game status");
    status.GameTimeLength = 0;
    status.WeatherStatus.reset();
    status.RandomLockList = {};
    status.GuideAlreadyList = {};
    status.IMCampFavorabilityDictionary = {};
    status.RoleStatusList = {playerStatus};
    for (const auto& stage : status.MapStatusList)
        if (stage) stage->ClearRoundStatus();
}

StatusManager::ArchiveWrite StatusManager::LastArchiveWrite() {
    std::lock_guard lock(TextLock());
    return LastWrite();
}

}  // namespace Model::DAL
