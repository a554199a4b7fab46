#include "skills/SkillEventsAct.h"

#include "utility/NotBuilt.h"

void SkillEventsAct::HpFace(int, zn::Vec3, int, bool, const zn::Ref<zn::SceneObject>&) {
    NotBuilt("SkillEventsAct::HpFace");
}

void SkillEventsAct::AddDisableToChar(const zn::Ref<zn::SceneObject>&, float) {
    NotBuilt("SkillEventsAct::AddDisableToChar");
}
