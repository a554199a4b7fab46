#include "Model/Logic/gate/LMapStatus.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void LMapStatus::EnterGate(const std::string&, zn::Vec3, const std::optional<std::string>&, bool, bool, bool) {
    NotBuilt("LMapStatus::EnterGate");
}
void LMapStatus::ChangeObjectStatus(const std::shared_ptr<InstanceModel::IMObjectBase>&, bool, const std::string&) {
    NotBuilt("LMapStatus::ChangeObjectStatus");
}
bool LMapStatus::IsHaveObjectStatus(const std::string&, bool) {
    NotBuilt("LMapStatus::IsHaveObjectStatus");
    return false;
}
void LMapStatus::SaveGame(const std::string&, const std::string&) { NotBuilt("LMapStatus::SaveGame"); }
void LMapStatus::SaveCurrentStatus(const std::string&) { NotBuilt("LMapStatus::SaveCurrentStatus"); }
void LMapStatus::WarpGateStart(int, zn::Vec3, bool, bool, const std::optional<std::string>&,
                               const zn::Ref<zn::SceneObject>&) {
    NotBuilt("LMapStatus::WarpGateStart");
}

}  // namespace Model::Logic
