/*
 * Gathers, each frame, the sign names of the props in the character's side weapon slots and
 * compares them with the list shown last. Only a changed list leads to the search through the
 * whole figure, which switches each weapon part on or off by the sign name after its prefix. What
 * lies below a matched part is not searched, since it goes with the part.
 */
#include "characters/SideWeaponFigure.h"

#include <algorithm>

#include "Model/Entity/PropsRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr const char* kPartInfix = "_OtherWeapon_";

void Walk(zn::SceneObject& obj, const std::string& prefix, const std::vector<std::string>& carried) {
    for (zn::SceneObject* child : obj.Children()) {
        const std::string& name = child->Name();
        if (name.starts_with(prefix)) {
            const std::string sign = name.substr(prefix.size());
            child->SetActive(std::find(carried.begin(), carried.end(), sign) != carried.end());
            continue;
        }
        Walk(*child, prefix, carried);
    }
}

}  // namespace

void SideWeaponFigure::OnFrame() {
    const auto* model = GetComponent<CharInstanceModel>();
    const auto& record = model ? model->RoleStatus : nullptr;
    if (!record) return;
    std::vector<std::string> carried;
    for (const auto& slot : record->OtherWeaponList) {
        if (!slot || slot->PropsID == 0) continue;
        if (const auto item = Model::Logic::LBase::Get<Model::Entity::EProps>(slot->PropsID))
            carried.push_back(item->SignName);
    }
    // Empty slots give a list equal to the initial shown_, so first_ forces one search that hides
    // the parts.
    if (!first_ && carried == shown_) return;
    Show(carried);
}

void SideWeaponFigure::Show(const std::vector<std::string>& carried) {
    const auto* ctr = GetComponent<CharCtr>();
    const std::string role = ctr ? ctr->m_RoleName : Owner().Name();
    Walk(Owner(), role + kPartInfix, carried);
    shown_ = carried;
    first_ = false;
}
