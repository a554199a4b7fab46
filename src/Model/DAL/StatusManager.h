#pragma once
// The store of the game status: the current archive's IMGame, the archives and the archive list.
//
// An archive is saved on the archive save task while play goes on. The status is turned into text first, on the
// main thread (Snapshot), and only the file writes run on the task. Every change of the archive list starts from
// the list as the earlier saves and deletions left it, pending ones included, and reaches the files in the order
// it was asked for.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameTable.h"
#include "engine/core/Json.h"
#include "engine/core/Records.h"

namespace Model::DAL {

// The stored form of a record and back. The text is the record's JSON with an absent nested record written as a
// new one, an absent list as [] and an absent text as "". Reading starts from a new record, skips members the
// record does not have and keeps the defaults of missing ones; a text that is no record of that shape is no
// record at all, like an unreadable file.
class StoredRecord {
public:
    template <zn::Described T>
    static std::string ToText(const T& record) {
        return zn::ToJsonText(record, zn::RecordWriteOptions{.absentAsDefault = true});
    }
    // None for the empty text and for a text that is no such record. The reason goes to `error` when given, else
    // to the log with the key.
    template <zn::Described T>
    static std::shared_ptr<T> FromText(std::string_view text, std::string_view key, std::string* error = nullptr) {
        if (text.empty()) return nullptr;
        auto record = std::make_shared<T>();
        std::string why;
        const bool ok = Read(
            text,
            [&](const zn::Json& json, std::vector<std::string>& errors) {
                zn::RecordReadOptions options;
                options.ignoreUnknownKeys = true;
                return zn::FromJson(*record, json, &errors, options);
            },
            why);
        if (ok) return record;
        if (error)
            *error = why;
        else
            LogBadRecord(key, why);
        return nullptr;
    }

private:
    using Reader = std::function<bool(const zn::Json&, std::vector<std::string>&)>;
    static bool Read(std::string_view text, const Reader& reader, std::string& error);
    static void LogBadRecord(std::string_view key, std::string_view error);
};

class StatusManager {
public:
    static StatusManager& Instance();

    bool Enable = true;  // false: loading and saving archives do nothing
    std::string WriteAblePath;
    // A new game status when the manager is made.
    std::shared_ptr<InstanceModel::IMGame> GStatus;

    // Texts of the last archive write, for the cloud copies. They are replaced together under one lock, so
    // LastArchiveWrite gives one set whole.
    struct ArchiveWrite {
        std::string GStatusKey, GStatusContent, GTableContent;
    };
    static ArchiveWrite LastArchiveWrite();
    static std::string GStatusKey() { return LastArchiveWrite().GStatusKey; }
    static std::string GStatusContent() { return LastArchiveWrite().GStatusContent; }
    static std::string GTableContent() { return LastArchiveWrite().GTableContent; }

    void CreateNewStatus();
    void LoadAllStatus(const std::string& statusID);
    // The stored text of the game status as it is now; taken on the main thread before the save task runs.
    std::string Snapshot() const;
    // Writes the archive saveStatus.ID and records the entry in the list; false when the archive or the list was
    // not written (the list is not written after a failed archive). The first form takes the snapshot itself.
    bool SaveAllStatus(const std::shared_ptr<InstanceModel::IMGameTable>& saveStatus);
    bool SaveAllStatus(const std::shared_ptr<InstanceModel::IMGameTable>& saveStatus, std::string statusText);
    bool SaveGameList(const std::shared_ptr<InstanceModel::IMGameTable>& gameSave, const std::string& name);
    // The stored archive list, a new list on each call; empty when there is none.
    std::vector<std::shared_ptr<InstanceModel::IMGameTable>> GetGameList();

    // ---- Saves prepared on the main thread, stored on the save task ----
    // The archive list as the last save built it, stored or not yet. The next save builds on it, so two saves in
    // quick succession keep each other's entries; a change of the stored list on this thread (a deletion)
    // replaces it.
    std::optional<std::vector<std::shared_ptr<InstanceModel::IMGameTable>>> LastBuiltGameList;
    // The list the next save builds on: the last built one, else the stored one.
    std::vector<std::shared_ptr<InstanceModel::IMGameTable>> CurrentGameList();
    // Merges an entry as a save does: an entry of the same ID takes the new values (the difficulty only when it is
    // not None) and the save time now; another is appended.
    static void MergeIntoList(std::vector<std::shared_ptr<InstanceModel::IMGameTable>>& list,
                              const std::shared_ptr<InstanceModel::IMGameTable>& entry);
    // The entry merged into CurrentGameList, kept as LastBuiltGameList and encoded.
    std::string BuildGameListText(const std::shared_ptr<InstanceModel::IMGameTable>& entry);
    // Stores the two texts of one save, the game status first, under the store lock; publishes them as the last
    // archive write. Throws when either was not written.
    bool StoreArchive(const std::string& statusKey, const std::string& statusText, const std::string& tableText);
    // Waits for the archive saves still pending, then removes the archive's file and entry.
    void DeleteGameSave(const std::string& id);
    // Prepares the game status for a new play-through: only the given player record stays.
    void ClearRoundStatus(const std::shared_ptr<InstanceModel::IMRole>& playerStatus);

private:
    StatusManager();
    bool WriteList(const std::shared_ptr<InstanceModel::IMGameTable>& gameSave, const std::string& name,
                   std::string& tableText);
    // Held for a whole archive save or deletion, so that list changes never interleave.
    std::mutex storeLock_;
};

}  // namespace Model::DAL
