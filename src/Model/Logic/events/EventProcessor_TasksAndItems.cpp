#include "Model/Logic/events/EventProcessor.h"

#include "Model/Logic/events/OneEvent.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void EventProcessor::ReceiveTasks(const Event&) { NotBuilt("EventProcessor::ReceiveTasks"); }

void EventProcessor::PickProps(const Event&) { NotBuilt("EventProcessor::PickProps"); }

void EventProcessor::GetProps(const Event&) { NotBuilt("EventProcessor::GetProps"); }

void EventProcessor::GetGold(const Event&) { NotBuilt("EventProcessor::GetGold"); }

void EventProcessor::DeductionProps(const Event&) { NotBuilt("EventProcessor::DeductionProps"); }

void EventProcessor::HandoverTask(const Event&) { NotBuilt("EventProcessor::HandoverTask"); }

void EventProcessor::TasksFailed(const Event&) { NotBuilt("EventProcessor::TasksFailed"); }

void EventProcessor::FinishTask(const Event&) { NotBuilt("EventProcessor::FinishTask"); }

void EventProcessor::OpenStore(const Event&) { NotBuilt("EventProcessor::OpenStore"); }

void EventProcessor::TreasureBox(const Event&) { NotBuilt("EventProcessor::TreasureBox"); }

void EventProcessor::BuyBuffer(const Event&) { NotBuilt("EventProcessor::BuyBuffer"); }

// Has no effect.
void EventProcessor::OpenFormulaStore(const Event&) {}

void EventProcessor::BuyItem(const Event&) { NotBuilt("EventProcessor::BuyItem"); }

void EventProcessor::KillCharStatusTrigger(const Event&) { NotBuilt("EventProcessor::KillCharStatusTrigger"); }

void EventProcessor::FilledWithBloodBottles(const Event&) { NotBuilt("EventProcessor::FilledWithBloodBottles"); }

void EventProcessor::DropProps(const Event&) { NotBuilt("EventProcessor::DropProps"); }

}  // namespace Model::Logic
