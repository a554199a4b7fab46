// The five function-kind handlers of the frame events.
#include "Model/Logic/skills/LCharSkillExecutor.h"

#include "engine/scene/SceneObject.h"
#include "skills/CharActionCallBacks.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void LCharSkillExecutor::AddForce(const zn::Ref<CharActionCallBacks>&, const EventPtr&) {
    NotBuilt("LCharSkillExecutor::AddForce");
}
void LCharSkillExecutor::SkillEvent(const zn::Ref<CharActionCallBacks>&, const EventPtr&) {
    NotBuilt("LCharSkillExecutor::SkillEvent");
}
void LCharSkillExecutor::SkillEventBaseOnArea(const zn::Ref<CharActionCallBacks>&, const EventPtr&) {
    NotBuilt("LCharSkillExecutor::SkillEventBaseOnArea");
}
void LCharSkillExecutor::BossEventBaseOnPart(const zn::Ref<CharActionCallBacks>&, const EventPtr&) {
    NotBuilt("LCharSkillExecutor::BossEventBaseOnPart");
}
void LCharSkillExecutor::SkillEventInGraspTheCast(const zn::Ref<CharActionCallBacks>&, const EventPtr&) {
    NotBuilt("LCharSkillExecutor::SkillEventInGraspTheCast");
}
void LCharSkillExecutor::CreateArea(const zn::Ref<CharActionCallBacks>&, const EventPtr&,
                                    const zn::Ref<zn::SceneObject>&) {
    NotBuilt("LCharSkillExecutor::CreateArea");
}

}  // namespace Model::Logic
