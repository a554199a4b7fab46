/*
 * Finds rows by ID and carries out edits on whole tables. Each edit copies the list of row
 * pointers, changes that copy, and passes it on with the rows that changed and a flag for
 * deletion. All edits end in SaveAll, which hands them to DAL::DBase.
 */
#include "Model/Logic/data/LBase.h"

#include <algorithm>
#include <string>

#include "Model/Logic/data/EditorGlobal.h"
#include "engine/core/Check.h"

namespace Model::Logic {

int LBase::SaveObj(const DAL::TableType& type, const std::shared_ptr<Entity::EBase>& obj, NotWrite notWriteCol) {
    Entity::EBase& row = zn::Deref(obj.get(), "row");
    // A copy of the list but not of the rows: replacing or appending an entry leaves the list that
    // ListAll returned alone, while the row objects are still shared.
    Rows list = ListAll(type);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& r) { return r->ID == row.ID; });
    if (it != list.end()) {
        *it = obj;
    } else {
        // The ID is taken before obj joins the list, so its old ID has no influence. It is written
        // into the caller's own object.
        row.ID = EditorGlobal::GetGateObjectNextID(*type.type, list);
        list.push_back(obj);
    }
    SaveOne(type, list, obj, false, notWriteCol);
    return row.ID;
}

void LBase::Delete(const DAL::TableType& type, int id, NotWrite notWriteCol) {
    Rows list = ListAll(type);
    const std::string key = std::to_string(id);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& r) { return std::to_string(r->ID) == key; });
    if (it == list.end()) return;
    // Taken before the erase, which invalidates the iterator; the removed row must still be passed
    // to the save.
    auto removed = std::static_pointer_cast<Entity::EBase>(*it);
    list.erase(it);
    SaveOne(type, list, removed, true, notWriteCol);
}

void LBase::DeleteAll(const DAL::TableType& type, const std::vector<int>& ids, NotWrite notWriteCol) {
    Rows list = ListAll(type);
    Rows removed;
    for (int id : ids) {
        // The search runs on the already shortened list, so an ID given twice removes two rows if
        // two carry it, and is otherwise skipped the second time.
        auto it = std::find_if(list.begin(), list.end(), [&](auto& r) { return r->ID == id; });
        if (it == list.end()) continue;
        removed.push_back(*it);
        list.erase(it);
    }
    SaveAll(type, list, removed, true, notWriteCol);
}

void LBase::SaveOne(const DAL::TableType& type, const Rows& list, const std::shared_ptr<Entity::EBase>& changed,
                    bool isDelete, NotWrite notWriteCol) {
    SaveAll(type, list, Rows{changed}, isDelete, notWriteCol);
}

void LBase::SaveAll(const DAL::TableType& type, const Rows& list, const Rows& changed, bool isDelete,
                    NotWrite notWriteCol) {
    DAL::DBase::SaveAll(type, list, changed, isDelete, notWriteCol);
}

}  // namespace Model::Logic
