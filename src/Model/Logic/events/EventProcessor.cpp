/*
 * Gives two handlers a body that leaves its arguments unread and passes the handler's own
 * qualified name to NotBuilt.
 */
#include "Model/Logic/events/EventProcessor.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

void EventProcessor::ShowPickPropTag(std::string_view, const std::shared_ptr<Entity::EProps>&, Entity::QualityType) {
    NotBuilt("EventProcessor::ShowPickPropTag");
}

void EventProcessor::WarpGate(const std::shared_ptr<OneEvent>&) { NotBuilt("EventProcessor::WarpGate"); }

}  // namespace Model::Logic
