#include "Model/Logic/player/LPlayerPropsStatus.h"

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

LPlayerPropsStatus::PropsPtr LPlayerPropsStatus::GetProps(int, int, bool, Entity::QualityType, const AttributePtr&, int,
                                                          bool) {
    NotBuilt("LPlayerPropsStatus::GetProps");
    return {};
}
LPlayerPropsStatus::PropsPtr LPlayerPropsStatus::GetProps(const std::shared_ptr<InstanceModel::IMRole>&, int,
                                                          Entity::QualityType, bool, const AttributePtr&, int) {
    NotBuilt("LPlayerPropsStatus::GetProps");
    return {};
}
bool LPlayerPropsStatus::UseProps(std::string_view, Entity::EquipmentSlot, bool) {
    NotBuilt("LPlayerPropsStatus::UseProps");
    return false;
}
LPlayerPropsStatus::PropsPtr LPlayerPropsStatus::DiscardProps(std::string_view) {
    NotBuilt("LPlayerPropsStatus::DiscardProps");
    return {};
}
std::string LPlayerPropsStatus::GetPropIconName(int) {
    NotBuilt("LPlayerPropsStatus::GetPropIconName");
    return {};
}
std::optional<std::string> LPlayerPropsStatus::GetPropName(int) {
    NotBuilt("LPlayerPropsStatus::GetPropName");
    return {};
}
int LPlayerPropsStatus::GetPropNum(int) {
    NotBuilt("LPlayerPropsStatus::GetPropNum");
    return 0;
}
zn::Color LPlayerPropsStatus::GetPropColor(const InstanceModel::IMRoleProps&) {
    NotBuilt("LPlayerPropsStatus::GetPropColor");
    return {};
}
zn::Color LPlayerPropsStatus::GetPropColor(const Entity::EStoreProps&) {
    NotBuilt("LPlayerPropsStatus::GetPropColor");
    return {};
}

}  // namespace Model::Logic
