// Effect, sound and look events.
#include "skills/SkillEventsAct.h"

#include "characters/CharCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/scene/Component.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/NotBuilt.h"

void SkillEventsAct::AddLookKinds(KindTable&) { NotBuilt("SkillEventsAct::AddLookKinds"); }

void SkillEventsAct::ChangeMaterials(const ObjRef&, const ObjRef&, float, const std::string&, const std::string&, bool,
                                     bool) {
    NotBuilt("SkillEventsAct::ChangeMaterials");
}
