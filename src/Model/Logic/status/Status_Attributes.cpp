// Folding a character's statuses into flat and percent attribute add-ons; passive-skill statuses kept in step.
#include "Model/Logic/status/Status.h"

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

Status::AttributePtr Status::GetBufferAdd(const IMRolePtr&, const Holder&, int) {
    NotBuilt("Status::GetBufferAdd");
    return std::make_shared<Entity::EFightRoleAttribute>();
}

Status::AttributePtr Status::AddBufferFightAttribute(const Holder&, int, int, const AttributePtr& fightAttrResult,
                                                     const std::shared_ptr<Entity::EStatusFightAttribute>&) {
    NotBuilt("Status::AddBufferFightAttribute");
    return fightAttrResult;
}

void Status::MainSkillExtraDamage(const Obj&, const AttributePtr&) { NotBuilt("Status::MainSkillExtraDamage"); }

void Status::WeaponSkillExtraDamage(const Obj&, const AttributePtr&) { NotBuilt("Status::WeaponSkillExtraDamage"); }

void Status::HPMaxExtraDamage(const Obj&, const AttributePtr&) { NotBuilt("Status::HPMaxExtraDamage"); }

void Status::UnyieldingWill(const Obj&, const AttributePtr&) { NotBuilt("Status::UnyieldingWill"); }

Status::ScalePtr Status::GetBufferScale(const IMRolePtr&, const Holder&, int) {
    NotBuilt("Status::GetBufferScale");
    return std::make_shared<Entity::EStatusAttributeScale>();
}

Status::ScalePtr Status::AddBufferScale(int, int, int, const ScalePtr& AttrScaleResult, const ScalePtr&) {
    NotBuilt("Status::AddBufferScale");
    return AttrScaleResult;
}

void Status::UpdateCharStatusForEquipment(const Obj&, const Holder&) {
    NotBuilt("Status::UpdateCharStatusForEquipment");
}

}  // namespace Model::Logic
