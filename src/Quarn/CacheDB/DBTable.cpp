/*
 * Keeps rows in a vector for ordered walks, a hash index from key to position for lookups, and a
 * parallel key list from which Delete repairs the index. Changes to the three are made together
 * under TableLock.
 */
#include "Quarn/CacheDB/DBTable.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/Check.h"

namespace Quarn::CacheDB {

void DBTable::Load(const Rows& data) {
    std::lock_guard lock(TableLock);
    rows_.clear();
    index_.clear();
    keys_.clear();
    rows_.reserve(data.size());
    keys_.reserve(data.size());
    index_.reserve(data.size());
    int numbered = 0;
    for (const Row& row : data) {
        const IData& r = zn::Deref(row.get(), "row");
        // The counter moves on zero IDs alone: IDs 0, 7, 0 get the keys 1, 7, 2. IDs 1, 0 collide,
        // because the second row also asks for key 1.
        const int key = r.ID != 0 ? r.ID : ++numbered;
        if (!index_.emplace(key, rows_.size()).second)
            throw zn::Error("请检查" + FullTypeName(typeid(r)) + " ID" + std::to_string(r.ID) + "是否重复！");
        rows_.push_back(row);
        keys_.push_back(key);
    }
}

Row DBTable::Get(int id) const {
    std::lock_guard lock(TableLock);
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : rows_[it->second];
}

const Rows& DBTable::GetAll() const {
    std::lock_guard lock(TableLock);
    return rows_;
}

void DBTable::Save(const Row& obj) {
    const IData& r = zn::Deref(obj.get(), "row");
    std::lock_guard lock(TableLock);
    auto it = index_.find(r.ID);
    if (it != index_.end()) {
        rows_[it->second] = obj;
        return;
    }
    index_.emplace(r.ID, rows_.size());
    rows_.push_back(obj);
    keys_.push_back(r.ID);
}

// Removing key 7 from the keys 5, 7, 9 closes the gap, so the position stored for 9 drops from 2
// to 1.
int DBTable::Delete(int id) {
    std::lock_guard lock(TableLock);
    auto it = index_.find(id);
    if (it == index_.end()) return -1;
    const size_t at = it->second;
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(at));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(at));
    index_.erase(it);
    // Rows behind the removed one moved up by one place.
    for (size_t i = at; i < keys_.size(); ++i) index_[keys_[i]] = i;
    return 0;
}

size_t DBTable::Count() const {
    std::lock_guard lock(TableLock);
    return rows_.size();
}

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below once the text is
    // copied; on failure the raw name is used.
    char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && d) ? d : type.name();
    std::free(d);
    return name;
}

}  // namespace Quarn::CacheDB
