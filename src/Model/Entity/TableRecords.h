#pragma once
// Registers every table record type with the table loader, by table name. One call per record type, in
// TableRecords.cpp; each later family of records adds its own.
namespace Model::Entity {

void RegisterTableRecords();

}  // namespace Model::Entity
