#include "Model/Logic/events/EventProcessor.h"

#include "Model/Logic/events/OneEvent.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void EventProcessor::OpenTheSwitch(const Event&) { NotBuilt("EventProcessor::OpenTheSwitch"); }

void EventProcessor::PlayAnimator(const Event&) { NotBuilt("EventProcessor::PlayAnimator"); }

void EventProcessor::OpenTheDoor(const Event&) { NotBuilt("EventProcessor::OpenTheDoor"); }

void EventProcessor::ObjectExplode(const Event&) { NotBuilt("EventProcessor::ObjectExplode"); }

void EventProcessor::ObjectMove(const Event&) { NotBuilt("EventProcessor::ObjectMove"); }

void EventProcessor::ObjectPosition(const Event&) { NotBuilt("EventProcessor::ObjectPosition"); }

// Has no effect.
void EventProcessor::OpenLock(const Event&) {}

void EventProcessor::ObstacleTrigger(const Event&) { NotBuilt("EventProcessor::ObstacleTrigger"); }

void EventProcessor::QESwitch(const Event&) { NotBuilt("EventProcessor::QESwitch"); }

void EventProcessor::OpenTheSwitchTo(const Event&) { NotBuilt("EventProcessor::OpenTheSwitchTo"); }

void EventProcessor::DestroyObject(const Event&) { NotBuilt("EventProcessor::DestroyObject"); }

void EventProcessor::ChangeMoveBoxParent(const Event&) { NotBuilt("EventProcessor::ChangeMoveBoxParent"); }

// Has no effect.
void EventProcessor::OpenCodeLock(const Event&) {}

void EventProcessor::ObjectRotating(const Event&) { NotBuilt("EventProcessor::ObjectRotating"); }

void EventProcessor::UseKey(const Event&) { NotBuilt("EventProcessor::UseKey"); }

void EventProcessor::ResetAllNPCBorn(const Event&) { NotBuilt("EventProcessor::ResetAllNPCBorn"); }

}  // namespace Model::Logic
