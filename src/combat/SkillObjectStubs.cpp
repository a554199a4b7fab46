// Skill-made objects whose rules come with the missiles and skill-made objects.
#include "combat/Missile.h"
#include "utility/NotBuilt.h"

void Missile::OnCreate() { NotBuilt("Missile::OnCreate"); }
void Missile::OnFirstFrame() { NotBuilt("Missile::OnFirstFrame"); }
