#pragma once
// Owns the game's table cache and reads each table the first time it is asked for. A table read once, an empty one
// included, stays for the run; a table whose load stopped with an error is read again on the next request.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Model/DAL/TableType.h"
#include "Quarn/CacheDB/DB.h"

namespace Model::DAL {

class DBase {
public:
    // The cache, made on first use; the Config and Gate tables are made sure of then.
    static Quarn::CacheDB::DB& db();

    // Reads the type's table into the cache unless it is there. A stopped load throws and caches nothing.
    static Quarn::CacheDB::DBTable& MakeSureToCache(const TableType& type);
    template <class T>
    static Quarn::CacheDB::DBTable& MakeSureToCache() {
        return MakeSureToCache(TableType::Of<T>());
    }

    static std::shared_ptr<Entity::EBase> Get(const TableType& type, int id);
    static const Quarn::CacheDB::Rows& ListAllFromCache(const TableType& type);
    template <class T>
    static Quarn::CacheDB::RowsView<T> ListAllFromCache() {
        return Quarn::CacheDB::RowsView<T>(&ListAllFromCache(TableType::Of<T>()));
    }

    // Makes sure of the tables the game reads while it starts, in their fixed order.
    static void LoadAllDataToCache();
    // The start-up tables by record class name, in order. Types not yet registered are passed over.
    static std::span<const char* const> StartupTables();

    // Drops T's table so that the next access reads it again.
    template <class T>
    static void UnLoad() {
        db().RemoveTable(typeid(T));
    }

    // Authoring only: writes `objlist` as the type's table file, then refreshes the cache with each row of
    // `objs`. Without `notWriteCol`, "IsChange" and the type's computed fields are left out.
    static void SaveAll(const TableType& type, const Quarn::CacheDB::Rows& objlist, const Quarn::CacheDB::Rows& objs,
                        bool isDelete, const std::vector<std::string>* notWriteCol);
    // Authoring only: clears the row's IsChange and deletes it from, or saves it into, the cached table.
    static void RefreshCache(const std::shared_ptr<Entity::EBase>& obj, bool isDelete);
};

}  // namespace Model::DAL
