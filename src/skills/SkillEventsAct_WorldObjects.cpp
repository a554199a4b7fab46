// World-object events: obstacles, fields, slings, body parts, robot ball and scene objects.
#include "skills/SkillEventsAct.h"

#include "characters/CharCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/scene/Component.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/NotBuilt.h"

void SkillEventsAct::AddWorldObjectKinds(KindTable&) { NotBuilt("SkillEventsAct::AddWorldObjectKinds"); }

void SkillEventsAct::ObstacleOnBossPart(const ObjRef&, float, const std::string&) {
    NotBuilt("SkillEventsAct::ObstacleOnBossPart");
}

void SkillEventsAct::ClearSkillArea(const ObjRef&) { NotBuilt("SkillEventsAct::ClearSkillArea"); }
