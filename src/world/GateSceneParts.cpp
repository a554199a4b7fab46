#include "utility/NotBuilt.h"
#include "world/GateController.h"

void GateAreaTrigger::OnTriggerEnter(const zn::Contact&) { NotBuilt("GateAreaTrigger::OnTriggerEnter"); }

void PlayerSenceTransform::OnFirstFrame() { NotBuilt("PlayerSenceTransform::OnFirstFrame"); }
