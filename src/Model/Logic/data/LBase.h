#pragma once
// Row access for the whole game: a row by type and ID, all rows of a type, or the rows that pass a test. Rows
// are the cached objects themselves, shared by every caller; a table is read on its first use.
#include <functional>
#include <memory>
#include <vector>

#include "Model/DAL/DBase.h"

namespace Model::Logic {

class LBase {
public:
    using Rows = Quarn::CacheDB::Rows;
    using NotWrite = const std::vector<std::string>*;

    static std::shared_ptr<Entity::EBase> Get(const DAL::TableType& type, int id) { return DAL::DBase::Get(type, id); }
    template <class T>
    static std::shared_ptr<T> Get(int id) {
        return std::static_pointer_cast<T>(DAL::DBase::MakeSureToCache<T>().Get(id));
    }

    static const Rows& ListAll(const DAL::TableType& type) { return DAL::DBase::ListAllFromCache(type); }
    template <class T>
    static Quarn::CacheDB::RowsView<T> ListAll() {
        return DAL::DBase::ListAllFromCache<T>();
    }

    // A new list on every call.
    template <class T>
    static std::vector<std::shared_ptr<T>> Query(const std::function<bool(const T&)>& predicate) {
        std::vector<std::shared_ptr<T>> out;
        auto rows = ListAll<T>();
        for (size_t i = 0; i < rows.size(); ++i)
            if (predicate(rows[i])) out.push_back(rows.Shared(i));
        return out;
    }

    // Authoring only. Replaces the row with obj's ID in its place, or gives obj the next free ID and appends it;
    // writes the table file and returns obj's ID.
    template <class T>
    static int Save(const std::shared_ptr<T>& obj, NotWrite notWriteCol = nullptr) {
        return SaveObj(DAL::TableType::Of<T>(), obj, notWriteCol);
    }
    static int SaveObj(const DAL::TableType& type, const std::shared_ptr<Entity::EBase>& obj, NotWrite notWriteCol);
    // Authoring only: removes the first row with that ID and writes the table; nothing when no row has it.
    static void Delete(const DAL::TableType& type, int id, NotWrite notWriteCol = nullptr);
    template <class T>
    static void Delete(int id, NotWrite notWriteCol = nullptr) {
        Delete(DAL::TableType::Of<T>(), id, notWriteCol);
    }
    // Authoring only: removes the first remaining row of each ID and writes the table, also when none matched.
    static void DeleteAll(const DAL::TableType& type, const std::vector<int>& ids, NotWrite notWriteCol = nullptr);
    template <class T>
    static void DeleteAll(const std::vector<int>& ids, NotWrite notWriteCol = nullptr) {
        DeleteAll(DAL::TableType::Of<T>(), ids, notWriteCol);
    }
    static void SaveOne(const DAL::TableType& type, const Rows& list, const std::shared_ptr<Entity::EBase>& changed,
                        bool isDelete, NotWrite notWriteCol);
    static void SaveAll(const DAL::TableType& type, const Rows& list, const Rows& changed, bool isDelete,
                        NotWrite notWriteCol);
};

}  // namespace Model::Logic
