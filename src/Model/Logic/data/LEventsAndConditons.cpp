#include "Model/Logic/data/LEventsAndConditons.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

void LEventsAndConditons::DeleteConditons(ModelType, int) { NotBuilt("LEventsAndConditons::DeleteConditons"); }
void LEventsAndConditons::DeleteEvents(ModelType, int) { NotBuilt("LEventsAndConditons::DeleteEvents"); }
void LGateEventsAndConditons::DeleteConditons(GateModelType, int) {
    NotBuilt("LGateEventsAndConditons::DeleteConditons");
}
void LGateEventsAndConditons::DeleteEvents(GateModelType, int) { NotBuilt("LGateEventsAndConditons::DeleteEvents"); }

}  // namespace Model::Logic
