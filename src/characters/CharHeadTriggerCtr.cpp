// The head sensor: fitted above the box, it stops an upward move that hits level geometry.
#include "characters/CharHeadTriggerCtr.h"

#include "utility/NotBuilt.h"

void CharHeadTriggerCtr::OnFirstFrame() { NotBuilt("CharHeadTriggerCtr::OnFirstFrame"); }

void CharHeadTriggerCtr::OnFrame() { NotBuilt("CharHeadTriggerCtr::OnFrame"); }

void CharHeadTriggerCtr::OnTriggerEnter(const zn::Contact&) { NotBuilt("CharHeadTriggerCtr::OnTriggerEnter"); }
