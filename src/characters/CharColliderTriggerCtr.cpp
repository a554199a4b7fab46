// The overlap sensor: characters in the air pass through the characters they overlap.
#include "characters/CharColliderTriggerCtr.h"

#include "utility/NotBuilt.h"

void CharColliderTriggerCtr::OnFirstFrame() { NotBuilt("CharColliderTriggerCtr::OnFirstFrame"); }

void CharColliderTriggerCtr::OnFrame() { NotBuilt("CharColliderTriggerCtr::OnFrame"); }

void CharColliderTriggerCtr::OnTriggerStay(const zn::Contact&) { NotBuilt("CharColliderTriggerCtr::OnTriggerStay"); }

void CharColliderTriggerCtr::TriggerExit() { NotBuilt("CharColliderTriggerCtr::TriggerExit"); }
