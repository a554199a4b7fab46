// Status events: adding, clearing, copying statuses and the shadow dance.
#include "skills/SkillEventsAct.h"

#include "characters/CharCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/scene/Component.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/NotBuilt.h"

void SkillEventsAct::AddStatusKinds(KindTable&) { NotBuilt("SkillEventsAct::AddStatusKinds"); }
