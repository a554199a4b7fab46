/*
 * Describes record types for the table loader and keeps the registry that finds them by name. Make
 * derives the names from the C++ type; Register stores only pointers, so a descriptor must outlive
 * its registration.
 */
#include "Model/DAL/TableType.h"

namespace Model::DAL {
namespace {

std::vector<const TableType*>& Registered() {
    static std::vector<const TableType*> types;
    return types;
}

}  // namespace

TableType TableType::Make(const std::type_info& type, const zn::FieldList& fields,
                          std::shared_ptr<Entity::EBase> (*create)()) {
    TableType t;
    t.type = &type;
    t.fullName = Quarn::CacheDB::FullTypeName(type);
    const auto colon = t.fullName.rfind("::");
    t.className = colon == std::string::npos ? t.fullName : t.fullName.substr(colon + 2);
    // Skips the whole run of leading E letters: ERole gives Role, and a name of nothing else gives
    // an empty text.
    const auto first = t.className.find_first_not_of('E');
    t.tableName = first == std::string::npos ? std::string() : t.className.substr(first);
    t.fields = &fields;
    t.create = create;
    return t;
}

void TableTypes::Register(const TableType& type) {
    // Compares addresses, which suffices because Of returns the same object for a type each time.
    for (auto* t : Registered())
        if (t == &type) return;
    Registered().push_back(&type);
}

const TableType* TableTypes::Find(std::string_view name) {
    for (auto* t : Registered())
        if (t->tableName == name || t->className == name) return t;
    return nullptr;
}

const std::vector<const TableType*>& TableTypes::All() { return Registered(); }

}  // namespace Model::DAL
