// The one-line text form of skill events that missiles, barriers, fields and clip events write.
#include "skills/SkillEventsAct.h"

#include "characters/CharCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/scene/Component.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/NotBuilt.h"

SkillEventsAct::EventPtr SkillEventsAct::EventParamsAnalysis(const std::string&) {
    NotBuilt("SkillEventsAct::EventParamsAnalysis");
    return nullptr;
}
