#pragma once
// Makes the skill layer's components and state hooks known to scene files, controller files and adding by type:
// the skill controller, the animation-event receivers with their operations by name, the attack areas and the
// skill states' hooks.
void RegisterSkillComponents();
