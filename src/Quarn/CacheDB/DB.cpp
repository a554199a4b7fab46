/*
 * The map owns the tables, so a pointer from GetTable dies once RemoveTable or AddTable runs for
 * the same type. AddTable fills the new table before it enters the map.
 */
#include "Quarn/CacheDB/DB.h"

namespace Quarn::CacheDB {

DBTable* DB::GetTable(const std::type_info& type) const {
    auto it = tables_.find(&type);
    return it == tables_.end() ? nullptr : it->second.get();
}

bool DB::HasTable(const std::type_info& type) const { return tables_.count(&type) != 0; }

void DB::RemoveTable(const std::type_info& type) { tables_.erase(&type); }

DBTable& DB::AddTable(const std::type_info& type, const Rows& datas) {
    RemoveTable(type);
    auto table = std::make_unique<DBTable>();
    table->Load(datas);
    auto& slot = tables_[&type];
    slot = std::move(table);
    return *slot;
}

}  // namespace Quarn::CacheDB
