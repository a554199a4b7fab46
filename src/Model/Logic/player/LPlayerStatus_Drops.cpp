#include "Model/Logic/player/LPlayerStatus.h"

#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void LPlayerStatus::DropProps(const zn::Ref<zn::SceneObject>&, const IMRolePtr&) {
    NotBuilt("LPlayerStatus::DropProps");
}
LPlayerStatus::DropRoll LPlayerStatus::OneModelDropProps(std::string_view) {
    NotBuilt("LPlayerStatus::OneModelDropProps");
    return {};
}
void LPlayerStatus::CreatDropProps(const zn::Ref<zn::SceneObject>&, const DropRoll&, bool, std::string_view) {
    NotBuilt("LPlayerStatus::CreatDropProps");
}
zn::Ref<zn::SceneObject> LPlayerStatus::CreateDropPropsModel(const zn::Ref<zn::SceneObject>&, int, int,
                                                             std::string_view) {
    NotBuilt("LPlayerStatus::CreateDropPropsModel");
    return {};
}
zn::Ref<zn::SceneObject> LPlayerStatus::CreateDropPropsModelByStatus(
    const std::shared_ptr<InstanceModel::IMStageProps>&) {
    NotBuilt("LPlayerStatus::CreateDropPropsModelByStatus");
    return {};
}

}  // namespace Model::Logic
