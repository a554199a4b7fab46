// Barriers and stop triggers that hold the heroine only.
#include "characters/PlayerStopCtr.h"

#include "utility/NotBuilt.h"

void PlayerStopCtr::OnFirstFrame() { NotBuilt("PlayerStopCtr::OnFirstFrame"); }

void PlayerStopCtr::OnFrame() { NotBuilt("PlayerStopCtr::OnFrame"); }

void PlayerStopCtr::LetThrough(const zn::Ref<zn::SceneObject>&) { NotBuilt("PlayerStopCtr::LetThrough"); }

void PlayerStopTrigger::OnFirstFrame() { NotBuilt("PlayerStopTrigger::OnFirstFrame"); }

void PlayerStopTrigger::OnTriggerEnter(const zn::Contact&) { NotBuilt("PlayerStopTrigger::OnTriggerEnter"); }
