#pragma once
// The table cache: one table per record type. Record types are told apart by their type_info object, which is
// unique in the one program the game is linked into, and cheap to hash.
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "Quarn/CacheDB/DBTable.h"

namespace Quarn::CacheDB {

class DB {
public:
    explicit DB(std::string name = "") : Name(std::move(name)) {}

    DBTable* GetTable(const std::type_info& type) const;
    bool HasTable(const std::type_info& type) const;
    void RemoveTable(const std::type_info& type);
    // Drops the type's table, then loads a new one from the rows and registers it. When the load fails, the
    // failure passes on and the type is left without a table.
    DBTable& AddTable(const std::type_info& type, const Rows& datas);

    template <class T>
    DBTable* GetTable() const {
        return GetTable(typeid(T));
    }
    template <class T>
    bool HasTable() const {
        return HasTable(typeid(T));
    }

    std::string Name;

private:
    std::unordered_map<const std::type_info*, std::unique_ptr<DBTable>> tables_;
};

}  // namespace Quarn::CacheDB
