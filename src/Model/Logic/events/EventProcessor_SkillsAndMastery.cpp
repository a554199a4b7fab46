#include "Model/Logic/events/EventProcessor.h"

#include "Model/Logic/events/OneEvent.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void EventProcessor::TurnOnLight(const Event&) { NotBuilt("EventProcessor::TurnOnLight"); }

void EventProcessor::TurnOffLight(const Event&) { NotBuilt("EventProcessor::TurnOffLight"); }

void EventProcessor::ChangeMastery(const Event&) { NotBuilt("EventProcessor::ChangeMastery"); }

void EventProcessor::OpenSkill(const Event&) { NotBuilt("EventProcessor::OpenSkill"); }

void EventProcessor::AddPassiveSkill(const Event&) { NotBuilt("EventProcessor::AddPassiveSkill"); }

// Has no effect.
void EventProcessor::AddPlayerExp(const Event&) {}

void EventProcessor::ReclaimAllMastery(const Event&) { NotBuilt("EventProcessor::ReclaimAllMastery"); }

void EventProcessor::ReclaimOneMastery(const Event&) { NotBuilt("EventProcessor::ReclaimOneMastery"); }

void EventProcessor::ObtainALicense(const Event&) { NotBuilt("EventProcessor::ObtainALicense"); }

// Has no effect.
void EventProcessor::FinishAchievement(const Event&) {}

}  // namespace Model::Logic
