#pragma once
// What the table loader knows of a record type: its key in the cache, its names, its field list and how to make a
// row with the record's defaults. TableType::Of<T>() is built once per type.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Model/Entity/EBase.h"
#include "Quarn/CacheDB/DBTable.h"

namespace Model::DAL {

struct TableType {
    const std::type_info* type = nullptr;
    std::string fullName;   // namespaces and class, as messages show it: "Model::Entity::ERole"
    std::string className;  // "ERole"
    std::string tableName;  // the class name less its leading "E": "Role"
    const zn::FieldList* fields = nullptr;
    std::shared_ptr<Entity::EBase> (*create)() = nullptr;

    template <class T>
    static const TableType& Of() {
        static const TableType t = Make(typeid(T), zn::FieldList::Of<T>(),
                                        []() -> std::shared_ptr<Entity::EBase> { return std::make_shared<T>(); });
        return t;
    }
    static TableType Make(const std::type_info& type, const zn::FieldList& fields,
                          std::shared_ptr<Entity::EBase> (*create)());
};

// The record types the game knows by table name. Each folder of records registers its types by explicit calls
// (Model::Entity::RegisterTableRecords), never by static initialisers.
class TableTypes {
public:
    template <class T>
    static void Register() {
        Register(TableType::Of<T>());
    }
    static void Register(const TableType& type);
    // By table name ("Role") or class name ("ERole"); null when no such type is registered.
    static const TableType* Find(std::string_view name);
    static const std::vector<const TableType*>& All();
};

}  // namespace Model::DAL
