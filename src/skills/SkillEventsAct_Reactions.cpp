// Hit reactions: staggers, knock-backs, knock-downs, floats, grabs and throws.
#include "skills/SkillEventsAct.h"

#include "characters/CharCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/scene/Component.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/NotBuilt.h"

void SkillEventsAct::AddReactionKinds(KindTable&) { NotBuilt("SkillEventsAct::AddReactionKinds"); }

void SkillEventsAct::Interuption(const ObjRef&, const ObjRef&, int, float, bool, bool, bool, int, int) {
    NotBuilt("SkillEventsAct::Interuption");
}

void SkillEventsAct::Knockback(const ObjRef&, const ObjRef&, int, float, float, float, bool, float, bool, bool, int,
                               int, const std::string&) {
    NotBuilt("SkillEventsAct::Knockback");
}

void SkillEventsAct::Knockdown(const ObjRef&, const ObjRef&, int, float, float, float, bool, float, bool, bool, int,
                               int, const std::string&) {
    NotBuilt("SkillEventsAct::Knockdown");
}

void SkillEventsAct::BoundFloat(const ObjRef&, const ObjRef&, float, float, float, float, float, float, bool, bool, int,
                                int, const std::string&, bool) {
    NotBuilt("SkillEventsAct::BoundFloat");
}

void SkillEventsAct::GraspTheCast(const ObjRef&, const ObjRef&, const std::string&, int, float, float, float,
                                  const std::string&, bool, float) {
    NotBuilt("SkillEventsAct::GraspTheCast");
}

void SkillEventsAct::GraspTheCastBegin(const EventPtr&, const ObjRef&, const ObjList&) {
    NotBuilt("SkillEventsAct::GraspTheCastBegin");
}

void SkillEventsAct::AddDisableToChar(const ObjRef&, float) { NotBuilt("SkillEventsAct::AddDisableToChar"); }

void SkillEventsAct::DeadBodyExecuteEvent(const EventPtr&, const ObjRef&, const ObjList&) {
    NotBuilt("SkillEventsAct::DeadBodyExecuteEvent");
}
