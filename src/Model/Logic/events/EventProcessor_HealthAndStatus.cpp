#include "Model/Logic/events/EventProcessor.h"

#include "Model/Logic/events/OneEvent.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void EventProcessor::ChangeHP(const Event&) { NotBuilt("EventProcessor::ChangeHP"); }

void EventProcessor::SelfChangeHP(const Event&) { NotBuilt("EventProcessor::SelfChangeHP"); }

void EventProcessor::AddStatus(const Event&) { NotBuilt("EventProcessor::AddStatus"); }

void EventProcessor::SelfChangeMP(const Event&) { NotBuilt("EventProcessor::SelfChangeMP"); }

void EventProcessor::ClearStatus(const Event&) { NotBuilt("EventProcessor::ClearStatus"); }

void EventProcessor::PlayerAddStatus(const Event&) { NotBuilt("EventProcessor::PlayerAddStatus"); }

void EventProcessor::StatusHpChange(const Event&) { NotBuilt("EventProcessor::StatusHpChange"); }

void EventProcessor::LockCharHP(const Event&) { NotBuilt("EventProcessor::LockCharHP"); }

void EventProcessor::TriggerCharDead(const Event&) { NotBuilt("EventProcessor::TriggerCharDead"); }

void EventProcessor::ClearDebufferStatus(const Event&) { NotBuilt("EventProcessor::ClearDebufferStatus"); }

void EventProcessor::CharDead(const Event&) { NotBuilt("EventProcessor::CharDead"); }

void EventProcessor::Knockback(const Event&) { NotBuilt("EventProcessor::Knockback"); }

}  // namespace Model::Logic
