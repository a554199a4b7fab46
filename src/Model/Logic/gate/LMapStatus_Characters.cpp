#include "Model/Logic/gate/LMapStatus.h"
#include "engine/scene/Component.h"
#include "utility/NotBuilt.h"
#include "world/GateController.h"

namespace Model::Logic {

zn::Ref<zn::SceneObject> LMapStatus::CreateChar(GateController*, const std::string&, const std::optional<std::string>&,
                                                int, const std::string&) {
    NotBuilt("LMapStatus::CreateChar");
    return {};
}

zn::Ref<zn::SceneObject> LMapStatus::CreateObj(GateController*, const std::string&) {
    NotBuilt("LMapStatus::CreateObj");
    return {};
}

void LMapStatus::SynchronousMountAllNPC(GateController&) { NotBuilt("LMapStatus::SynchronousMountAllNPC"); }

void LMapStatus::MountAllNPC(GateController&) { NotBuilt("LMapStatus::MountAllNPC"); }

zn::Routine LMapStatus::MountAllNPCRoutine(zn::Ref<GateController>, std::vector<std::shared_ptr<Entity::EGateObject>>) {
    NotBuilt("LMapStatus::MountAllNPCRoutine");
    co_return;
}

std::vector<std::string> LMapStatus::ListRoleList(int) {
    NotBuilt("LMapStatus::ListRoleList");
    return {};
}

std::vector<std::string> LMapStatus::ListRoleSkillEffectList(const std::string&) {
    NotBuilt("LMapStatus::ListRoleSkillEffectList");
    return {};
}

}  // namespace Model::Logic
