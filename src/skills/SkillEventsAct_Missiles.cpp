// Missile and clone events: launching, summoning, clones and the illusion.
#include "skills/SkillEventsAct.h"

#include "characters/CharCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/scene/Component.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/NotBuilt.h"

void SkillEventsAct::AddMissileKinds(KindTable&) { NotBuilt("SkillEventsAct::AddMissileKinds"); }

void SkillEventsAct::NetherImp(const ObjRef&, const std::string&, const std::string&, int, float, float, float, int,
                               float, float, float, bool, bool) {
    NotBuilt("SkillEventsAct::NetherImp");
}
