#include "Model/Logic/data/LDrama.h"

#include "Model/Entity/StoryRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LEventsAndConditons.h"
#include "engine/core/Check.h"

namespace Model::Logic {

void LDrama::DeleteDaramsObj(const std::shared_ptr<Entity::EDrama>& drama) {
    const Entity::EDrama& row = zn::Deref(drama.get(), "drama row");
    // The choices are looked up before the row goes; the list is copied, as each deletion changes the table.
    const auto items = row.DramaItems();
    LBase::Delete<Entity::EDrama>(row.ID);
    for (const auto& item : items) DeleteDaramsItemObj(item);
    LGateEventsAndConditons::DeleteEvents(GateModelType::Drama, row.ID);
    LGateEventsAndConditons::DeleteConditons(GateModelType::Drama, row.ID);
}

void LDrama::DeleteDaramsItemObj(const std::shared_ptr<Entity::EDramaItem>& item) {
    const Entity::EDramaItem& row = zn::Deref(item.get(), "drama choice row");
    LBase::Delete<Entity::EDramaItem>(row.ID);
    LGateEventsAndConditons::DeleteEvents(GateModelType::DramaItem, row.ID);
    LGateEventsAndConditons::DeleteConditons(GateModelType::DramaItem, row.ID);
}

}  // namespace Model::Logic
