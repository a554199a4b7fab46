/*
 * Fills single slot objects from the current player's record, finding the parts to write by child
 * name. The functions are static and take the slot as an argument, so any object with the same
 * child names can be filled. Without a player they leave the slot untouched. The side weapons
 * alone keep state between calls: a remembered use count per location, which decides whether the
 * end-of-recharge effect may play.
 */
#include <cmath>

#include "Model/Entity/EquipmentSlot.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/ui/Visual.h"
#include "presentation/Effect.h"
#include "ui/controls/Control_ListView.h"
#include "ui/pages/Page_BattleUI.h"
#include "utility/ZkrvResource.h"

using Model::Entity::EProps;
using Model::Logic::LPlayerStatus;

namespace {

// Null when either the child or the component is absent, so each caller tests the result and a
// slot may lack parts.
template <class T>
T* ChildComponent(const zn::SceneObject& parent, std::string_view path) {
    zn::SceneObject* o = parent.FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

void ShowChild(const zn::SceneObject& parent, std::string_view path, bool shown) {
    if (zn::SceneObject* o = parent.FindChild(path)) o->SetActive(shown);
}

std::shared_ptr<EProps> PropsRow(int id) { return Model::Logic::LBase::Get<EProps>(id); }

std::shared_ptr<zn::Sprite> IconOf(const std::shared_ptr<EProps>& row) {
    return row ? ZkrvResource::Load<zn::Sprite>("PropsIcon/" + row->Icon) : nullptr;
}

}  // namespace

void Page_BattleUI::UpdateShortcutBarUI(zn::SceneObject& shortcutBarObj) {
    auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return;
    // Only the first shortcut entry counts, and an empty list or a null entry reads as 0. The fill
    // below is therefore either full or empty, not a proportion.
    const int num =
        player->ShortcutKeyList.empty() || !player->ShortcutKeyList.front() ? 0 : player->ShortcutKeyList.front()->Num;
    if (auto* fill = ChildComponent<zn::Image>(shortcutBarObj, "Image (4)")) fill->SetFillAmount(num != 0 ? 1.f : 0.f);
    if (auto* text = ChildComponent<zn::Text>(shortcutBarObj, "Image/Text")) text->text = std::to_string(num);
}

void Page_BattleUI::UpdateMainWeaponUI(zn::SceneObject& mainWeaponObj) {
    auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return;
    // No equipment list at all is no weapon entry either.
    std::shared_ptr<Model::InstanceModel::IMRoleEquipment> weapon;
    if (player->EquipmentList)
        for (const auto& e : *player->EquipmentList)
            if (e && e->Slot == Model::Entity::EquipmentSlot::Weapon) {
                weapon = e;
                break;
            }
    zn::SceneObject* icon = mainWeaponObj.FindChild("Image (2)");
    if (!icon) return;
    // An empty weapon slot hides the icon only, and the slot object itself stays visible.
    if (!weapon) {
        icon->SetActive(false);
        return;
    }
    icon->SetActive(true);
    if (auto* image = icon->GetComponent<zn::Image>()) image->sprite = IconOf(PropsRow(weapon->PropsID));
}

void Page_BattleUI::UpdateOtherWeaponUI(int location, zn::SceneObject& otherWeaponObj) {
    auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return;
    const size_t index = location == 1 ? 0 : 1;
    // A missing entry leaves the slot as it was, unlike an entry with PropsID 0, which hides it.
    if (index >= player->OtherWeaponList.size() || !player->OtherWeaponList[index]) return;
    const auto& weapon = *player->OtherWeaponList[index];
    if (weapon.PropsID == 0) {
        otherWeaponObj.SetActive(false);
        return;
    }
    otherWeaponObj.SetActive(true);
    auto row = PropsRow(weapon.PropsID);
    if (auto* icon = ChildComponent<zn::Image>(otherWeaponObj, "Image (2)")) icon->sprite = IconOf(row);
    ShowChild(otherWeaponObj, "Image", true);
    if (auto* uses = ChildComponent<zn::Text>(otherWeaponObj, "Image/Text"))
        uses->text = std::to_string(weapon.CastCount);
    // Without a table row the maximum is 0, so the weapon is drawn as full, with no recharge
    // overlay.
    const int max = row ? row->GetMaxCastCount() : 0;
    const float cool = row ? row->GetMaxCastCoolTime() : 0.f;
    int& remembered = location == 1 ? OtherWeapon1CastCount : OtherWeapon2CastCount;
    if (weapon.CastCount < max) {
        // CurrentCastTime counts up towards the recharge time. With cool 8 and 6.5 elapsed, left
        // is 1.5, the fill is 0.1875 and the rounded-up text shows 2.
        const float left = cool - weapon.CurrentCastTime;
        ShowChild(otherWeaponObj, "Image (3)", true);
        if (auto* fill = ChildComponent<zn::Image>(otherWeaponObj, "Image (3)"))
            fill->SetFillAmount(cool == 0 ? 0.f : left / cool);
        if (zn::SceneObject* seconds = otherWeaponObj.FindChild("Text (1)")) {
            seconds->SetActive(true);
            if (auto* text = seconds->GetComponent<zn::Text>())
                text->text = std::to_string(zn::ToInt<long long>(std::ceil(left)));
        }
        // Once per recharge, in its last 0.2 s.
        if (left < 0.2f && weapon.CastCount != remembered) {
            // Storing the count keeps the following polls from playing the effect again. With 1 of
            // 3 uses left it plays once and stores 1; when the recharge raises the count to 2, the
            // two differ and the next recharge can play it.
            remembered = weapon.CastCount;
            auto effect = Effect::PlayEffectByBindObj("UI_CD_01", zn::Ref<zn::SceneObject>(otherWeaponObj), true, true,
                                                      std::nullopt, 0, 0, 0, false, false);
            if (zn::SceneObject* e = effect.Get())
                e->SetLocalPosition(location == 1 ? zn::Vec3(0) : zn::Vec3(-100, 0, 0));
        }
    } else {
        // Keeping the full count here means that the first recharge after a use, at a lower count,
        // passes the test above.
        remembered = weapon.CastCount;
        ShowChild(otherWeaponObj, "Image (3)", false);
        ShowChild(otherWeaponObj, "Text (1)", false);
    }
}

// With no player object, or one without a CharInstanceModel, the list keeps its former content.
void Page_BattleUI::UpdateBufferList(Control_ListView& bufferListCtr) {
    zn::SceneObject* player = LPlayerStatus::GetCurrentPlayer().Get();
    if (!player) return;
    auto* holder = player->GetComponent<CharInstanceModel>();
    if (!holder) return;
    bufferListCtr.BindData("BufferItem", holder->m_CharStatusResList);
}
