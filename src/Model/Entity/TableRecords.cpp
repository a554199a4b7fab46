#include "Model/Entity/TableRecords.h"

#include "Model/DAL/TableType.h"
#include "Model/Entity/EParametModel.h"

namespace Model::Entity {

void RegisterTableRecords() {
    using Model::DAL::TableTypes;
    TableTypes::Register<EParametModel>();
}

}  // namespace Model::Entity
