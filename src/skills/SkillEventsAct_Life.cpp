// Events that heal, behead, equalise or end a character's life, and change its energy.
#include "skills/SkillEventsAct.h"

#include "characters/CharCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/scene/Component.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/NotBuilt.h"

void SkillEventsAct::AddLifeKinds(KindTable&) { NotBuilt("SkillEventsAct::AddLifeKinds"); }

void SkillEventsAct::AddHP(const ObjRef&, const ObjRef&, bool, int, float, int, float, const std::string&,
                           const std::string&, const ObjRef&) {
    NotBuilt("SkillEventsAct::AddHP");
}

void SkillEventsAct::BeHead(const ObjRef&, const ObjRef&, float, int, float, int, float, const std::string&, bool, int,
                            const ObjList&) {
    NotBuilt("SkillEventsAct::BeHead");
}

void SkillEventsAct::BeHeadOnTolerance(const ObjRef&, const ObjRef&, int, float) {
    NotBuilt("SkillEventsAct::BeHeadOnTolerance");
}

void SkillEventsAct::BeHeadOnToleranceAndLife(const ObjRef&, const ObjRef&, float, int) {
    NotBuilt("SkillEventsAct::BeHeadOnToleranceAndLife");
}

void SkillEventsAct::EnergyChange(const ObjRef&, const ObjRef&, int) { NotBuilt("SkillEventsAct::EnergyChange"); }
