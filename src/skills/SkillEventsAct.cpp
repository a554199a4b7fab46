// The skill event interpreter: the table of kinds and the shared helpers of its handlers.
#include "skills/SkillEventsAct.h"

#include "characters/CharCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/scene/Component.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/NotBuilt.h"

void SkillEventsAct::ExecuteEvent(const EventPtr&, std::optional<ObjList>, const ObjRef&, const zn::Ref<zn::Component>&,
                                  const ObjRef&, const ObjRef&) {
    NotBuilt("SkillEventsAct::ExecuteEvent");
}

const SkillEventsAct::KindTable& SkillEventsAct::Kinds() {
    NotBuilt("SkillEventsAct::Kinds");
    static const KindTable none;
    return none;
}

SkillEventsAct::ObjRef SkillEventsAct::GetNearestCharObj(const ObjRef&, const ObjList&) {
    NotBuilt("SkillEventsAct::GetNearestCharObj");
    return {};
}

SkillEventsAct::ObjRef SkillEventsAct::GetCasterObj(const ObjRef&, const std::string&, float) {
    NotBuilt("SkillEventsAct::GetCasterObj");
    return {};
}

bool SkillEventsAct::IsInvincibleAgainst(const ObjRef&, const ObjRef&) {
    NotBuilt("SkillEventsAct::IsInvincibleAgainst");
    return false;
}

int SkillEventsAct::FloatToInt(float) {
    NotBuilt("SkillEventsAct::FloatToInt");
    return 0;
}

void SkillEventsAct::AddQuietKinds(KindTable&) { NotBuilt("SkillEventsAct::AddQuietKinds"); }
