// The death look of monsters and the timer of dead bodies.
#include "characters/CharDeadCtr.h"

#include "utility/NotBuilt.h"

void CharDeadCtr::OnFirstFrame() { NotBuilt("CharDeadCtr::OnFirstFrame"); }

void CharDeadCtr::OnFrame() { NotBuilt("CharDeadCtr::OnFrame"); }

void CharDeadCtr::OnDestroy() { NotBuilt("CharDeadCtr::OnDestroy"); }

void DeadBodyCtr::OnFirstFrame() { NotBuilt("DeadBodyCtr::OnFirstFrame"); }

void DeadBodyCtr::OnFrame() { NotBuilt("DeadBodyCtr::OnFrame"); }
