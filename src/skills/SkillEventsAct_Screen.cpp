// Screen, time and story events: shakes, slow motion, focus, blur, black screens, stories.
#include "skills/SkillEventsAct.h"

#include "characters/CharCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/scene/Component.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/NotBuilt.h"

void SkillEventsAct::AddScreenKinds(KindTable&) { NotBuilt("SkillEventsAct::AddScreenKinds"); }

void SkillEventsAct::ScreenShake(float, float, float, float) { NotBuilt("SkillEventsAct::ScreenShake"); }

void SkillEventsAct::TimeChange(float, float, bool) { NotBuilt("SkillEventsAct::TimeChange"); }

void SkillEventsAct::CameraFocus(const ObjRef&, zn::Vec3, float) { NotBuilt("SkillEventsAct::CameraFocus"); }

void SkillEventsAct::PlayNegativeColor(float, bool) { NotBuilt("SkillEventsAct::PlayNegativeColor"); }
