#include "skills/SkillEventsAct.h"

#include "utility/NotBuilt.h"

void SkillEventsAct::HpFace(int, zn::Vec3, int, bool, const zn::Ref<zn::SceneObject>&) {
    NotBuilt("SkillEventsAct::HpFace");
}

void SkillEventsAct::AddDisableToChar(const zn::Ref<zn::SceneObject>&, float) {
    NotBuilt("SkillEventsAct::AddDisableToChar");
}

void SkillEventsAct::GraspTheCast(const zn::Ref<zn::SceneObject>&, const zn::Ref<zn::SceneObject>&, const std::string&,
                                  int, float, float, float, const std::string&, bool, float) {
    NotBuilt("SkillEventsAct::GraspTheCast");
}
