/*
 * Prepares the archive list text of a save in memory, without writing a file. BuildGameListText
 * takes the current list, merges the entry into it, encodes the result and keeps it in
 * LastBuiltGameList. The next save starts from that kept list, and from the stored one only when
 * none is kept.
 */
#include <algorithm>

#include "Model/DAL/StatusManager.h"
#include "engine/core/Check.h"
#include "engine/core/Clock.h"

namespace Model::DAL {

using InstanceModel::IMGameTable;
using InstanceModel::IMGameTableList;

namespace {

// Copying the vector alone would share the records, so each entry gets a record of its own; null
// entries are dropped.
std::vector<std::shared_ptr<IMGameTable>> CopyList(const std::vector<std::shared_ptr<IMGameTable>>& list) {
    std::vector<std::shared_ptr<IMGameTable>> out;
    out.reserve(list.size());
    for (const auto& e : list)
        if (e) out.push_back(std::make_shared<IMGameTable>(*e));
    return out;
}

}  // namespace

std::vector<std::shared_ptr<IMGameTable>> StatusManager::CurrentGameList() {
    // Entries are copies, so that filling an entry for a save leaves the built list as it was.
    if (LastBuiltGameList) return CopyList(*LastBuiltGameList);
    return GetGameList();
}

void StatusManager::MergeIntoList(std::vector<std::shared_ptr<IMGameTable>>& list,
                                  const std::shared_ptr<IMGameTable>& entry) {
    const IMGameTable& save = zn::Deref(entry.get(), "archive entry");
    auto same = std::find_if(list.begin(), list.end(),
                             [&](const std::shared_ptr<IMGameTable>& e) { return e && e->ID == save.ID; });
    if (same == list.end()) {
        // The list gets its own copy, which keeps the SaveTime the entry came with; only an update
        // of a listed entry reads the clock.
        list.push_back(std::make_shared<IMGameTable>(save));
        return;
    }
    IMGameTable& e = **same;
    e.PlayerHp = save.PlayerHp;
    e.MapName = save.MapName;
    e.PlayerLevel = save.PlayerLevel;
    e.SaveTime = zn::Clock::Now();
    e.Screenshot = save.Screenshot;
    e.Tag = save.Tag;
    e.Upgrade = save.Upgrade;
    e.Jobtitle = save.Jobtitle;
    e.Gold = save.Gold;
    e.CupType = save.CupType;
    e.GameModel = save.GameModel;
    e.WeeklyNum = save.WeeklyNum;
    if (save.NewDifficultyType != InstanceModel::DifficultType::None) e.NewDifficultyType = save.NewDifficultyType;
}

std::string StatusManager::BuildGameListText(const std::shared_ptr<IMGameTable>& entry) {
    IMGameTableList list;
    list.List = CurrentGameList();
    MergeIntoList(list.List, entry);
    // The text is made before the list is moved away, since the move leaves nothing to encode.
    std::string text = StoredRecord::ToText(list);
    LastBuiltGameList = std::move(list.List);
    return text;
}

}  // namespace Model::DAL
