#include "characters/CharInstanceModel.h"

#include "utility/NotBuilt.h"

using Model::Entity::StatusFuncType;

void CharInstanceModel::OnFirstFrame() { NotBuilt("CharInstanceModel::OnFirstFrame"); }

void CharInstanceModel::OnFrame() { NotBuilt("CharInstanceModel::OnFrame"); }

bool CharInstanceModel::IsHaveCurrentStatus(StatusFuncType) const {
    NotBuilt("CharInstanceModel::IsHaveCurrentStatus");
    return false;
}

CharInstanceModel::TransformPtr CharInstanceModel::GetEnergyTransformInfo(int) const {
    NotBuilt("CharInstanceModel::GetEnergyTransformInfo");
    return nullptr;
}

CharInstanceModel::TransformPtr CharInstanceModel::GetEnergyTransformAddInfo(int) const {
    NotBuilt("CharInstanceModel::GetEnergyTransformAddInfo");
    return nullptr;
}

std::shared_ptr<Model::InstanceModel::IMRoleAttribute> CharInstanceModel::SetRoleTransformAttribute(
    const std::shared_ptr<Model::InstanceModel::IMRoleAttribute>& attr, const TransformPtr&) {
    NotBuilt("CharInstanceModel::SetRoleTransformAttribute");
    return attr;
}

void CharInstanceModel::RemoveTransformInfo(const std::string&) { NotBuilt("CharInstanceModel::RemoveTransformInfo"); }

std::vector<zn::Ref<zn::SceneObject>> CharInstanceModel::GetSpecialReplisomeList() const {
    NotBuilt("CharInstanceModel::GetSpecialReplisomeList");
    return {};
}

void CharInstanceModel::AddReplisome(const zn::Ref<zn::SceneObject>&) { NotBuilt("CharInstanceModel::AddReplisome"); }

void CharInstanceModel::RemoveReplisome(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("CharInstanceModel::RemoveReplisome");
}

void CharInstanceModel::DelayClearReplisome(float) { NotBuilt("CharInstanceModel::DelayClearReplisome"); }

bool CharInstanceModel::IsCoolingTimeOfNoMotionTime(const std::string&) const {
    NotBuilt("CharInstanceModel::IsCoolingTimeOfNoMotionTime");
    return false;
}

CharInstanceModel::CoolTimePtr CharInstanceModel::GetOne(const std::vector<CoolTimePtr>&, const std::string&) {
    NotBuilt("CharInstanceModel::GetOne");
    return nullptr;
}

void CharInstanceModel::AddCoolingTimeOfNoMotionInfo(const std::string&, const zn::Ref<zn::SceneObject>&) {
    NotBuilt("CharInstanceModel::AddCoolingTimeOfNoMotionInfo");
}

void CharInstanceModel::SetNoMotionSkillCoolingTimeInfoList(const std::vector<CoolTimePtr>&) {
    NotBuilt("CharInstanceModel::SetNoMotionSkillCoolingTimeInfoList");
}
