// The hit: damage, life, death, effects, sound, numbers and health strips.
#include "skills/SkillEventsAct.h"

#include "characters/CharCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/scene/Component.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/NotBuilt.h"

void SkillEventsAct::AddHitKinds(KindTable&) { NotBuilt("SkillEventsAct::AddHitKinds"); }

void SkillEventsAct::HPChange(const ObjRef&, const ObjRef&, int, float, int, float, const std::string&,
                              const std::string&, const ObjRef&, const ObjList*, float, int, bool, bool, float, bool,
                              int, bool, const zn::Ref<AreaDetectionCtr>&, bool) {
    NotBuilt("SkillEventsAct::HPChange");
}

void SkillEventsAct::HpFace(int, zn::Vec3, int, bool, const ObjRef&) { NotBuilt("SkillEventsAct::HpFace"); }

void SkillEventsAct::EnemyHpUi(float, float, const zn::Ref<CharCtr>&) { NotBuilt("SkillEventsAct::EnemyHpUi"); }

zn::Vec3 SkillEventsAct::GetHitPoint(const ObjRef&, const ObjRef&, int, const ObjRef&) {
    NotBuilt("SkillEventsAct::GetHitPoint");
    return zn::Vec3(0, 0, 0);
}
