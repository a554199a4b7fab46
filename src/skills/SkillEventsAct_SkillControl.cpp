// Skill-control events: cool-downs, casting other skills, charged skills and further events.
#include "skills/SkillEventsAct.h"

#include "characters/CharCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/scene/Component.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/NotBuilt.h"

void SkillEventsAct::AddSkillControlKinds(KindTable&) { NotBuilt("SkillEventsAct::AddSkillControlKinds"); }

void SkillEventsAct::ExcuteOneOtherSkill(const ObjRef&, int, float) { NotBuilt("SkillEventsAct::ExcuteOneOtherSkill"); }

void SkillEventsAct::ExcuteAllCharSkill(const ObjList&, int, float) { NotBuilt("SkillEventsAct::ExcuteAllCharSkill"); }

zn::Routine SkillEventsAct::ExcuteOtherSkill(ObjRef, int, float, float) {
    NotBuilt("SkillEventsAct::ExcuteOtherSkill");
    co_return;
}

zn::Routine SkillEventsAct::LazyExcuteAllCharSkill(ObjList, int, float, float) {
    NotBuilt("SkillEventsAct::LazyExcuteAllCharSkill");
    co_return;
}
