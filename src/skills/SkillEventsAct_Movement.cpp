// Movement and placement events: pushes, forced moves, locks, turns, mass and body size.
#include "skills/SkillEventsAct.h"

#include "characters/CharCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/scene/Component.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/NotBuilt.h"

void SkillEventsAct::AddMovementKinds(KindTable&) { NotBuilt("SkillEventsAct::AddMovementKinds"); }

void SkillEventsAct::AddForceToTargets(const ObjRef&, const ObjRef&, zn::Vec3, float, const std::string&) {
    NotBuilt("SkillEventsAct::AddForceToTargets");
}

void SkillEventsAct::AddForceToSelf(const ObjRef&, const ObjRef&, zn::Vec3, float, const std::string&) {
    NotBuilt("SkillEventsAct::AddForceToSelf");
}

void SkillEventsAct::LockPos(const ObjRef&, const std::string&, int) { NotBuilt("SkillEventsAct::LockPos"); }
