// The landing sensor: ground contacts, landing, ground kinds and moving platforms.
#include "characters/LandingTriggerCtr.h"

#include "utility/NotBuilt.h"

void LandingTriggerCtr::OnFirstFrame() { NotBuilt("LandingTriggerCtr::OnFirstFrame"); }

void LandingTriggerCtr::OnFrame() { NotBuilt("LandingTriggerCtr::OnFrame"); }

void LandingTriggerCtr::OnTriggerEnter(const zn::Contact&) { NotBuilt("LandingTriggerCtr::OnTriggerEnter"); }

void LandingTriggerCtr::OnTriggerStay(const zn::Contact&) { NotBuilt("LandingTriggerCtr::OnTriggerStay"); }

void LandingTriggerCtr::TriggerExit() { NotBuilt("LandingTriggerCtr::TriggerExit"); }

void LandingTriggerCtr::TriggerUpdate(const zn::Ref<zn::Collider>&) { NotBuilt("LandingTriggerCtr::TriggerUpdate"); }
