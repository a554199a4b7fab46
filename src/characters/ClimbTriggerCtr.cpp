// The climb sensors: ladders within reach and ledges to hang from.
#include "characters/ClimbTriggerCtr.h"

#include "utility/NotBuilt.h"

void ClimbTriggerCtr::OnFirstFrame() { NotBuilt("ClimbTriggerCtr::OnFirstFrame"); }

void ClimbTriggerCtr::OnFrame() { NotBuilt("ClimbTriggerCtr::OnFrame"); }

void ClimbTriggerCtr::OnTriggerStay(const zn::Contact&) { NotBuilt("ClimbTriggerCtr::OnTriggerStay"); }

void ClimbTriggerCtr::OnTriggerExit(const zn::Contact&) { NotBuilt("ClimbTriggerCtr::OnTriggerExit"); }

void ClimbTriggerCtr::TriggerExit() { NotBuilt("ClimbTriggerCtr::TriggerExit"); }

bool ClimbTriggerCtr::CanClimb(CharCtr*, const zn::Ref<zn::Collider>&) {
    NotBuilt("ClimbTriggerCtr::CanClimb");
    return false;
}

void ClimbTriggerCtr::SetClimbTriggerState(bool) { NotBuilt("ClimbTriggerCtr::SetClimbTriggerState"); }
