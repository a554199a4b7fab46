// Equipment slots and the player's figure: initial equipment and side-weapon slots, the upgrade entries, putting
// pieces on and taking them off, switching the figure's model parts, side weapons and the losses of a run reset.
#include <algorithm>
#include <string>
#include <vector>

#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/TaskExcuteType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "Model/Logic/player/LPlayerPropsStatus_Shared.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/LPlayerTaskStatus.h"
#include "Model/Logic/player/TaskContext.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "utility/Utility.h"

namespace Model::Logic {

using Entity::EProps;
using Entity::EquipmentSlot;
using Entity::EquipmentType;
using Entity::PropsType;
using InstanceModel::IMRoleEquipment;
using InstanceModel::IMRoleOtherWeapon;
using InstanceModel::IMRoleProps;

namespace {

// Every object under `root`, itself first, depth first, inactive ones included.
void CollectTree(zn::SceneObject& root, std::vector<zn::Ref<zn::SceneObject>>& out) {
    out.emplace_back(root);
    for (zn::SceneObject* child : root.Children())
        if (child) CollectTree(*child, out);
}

// Collecting the parts first lets callers switch them on and off without walking the live tree at
// the same time. A null root gives an empty list.
std::vector<zn::Ref<zn::SceneObject>> TreeOf(const zn::Ref<zn::SceneObject>& root) {
    std::vector<zn::Ref<zn::SceneObject>> out;
    if (root) CollectTree(*root, out);
    return out;
}

using zn::text::StartsWith;

// An object without a CharCtr gives an empty name, the same as no object at all.
std::string RoleNameOf(const zn::Ref<zn::SceneObject>& obj) {
    if (!obj) return {};
    const auto* ctr = obj->GetComponent<CharCtr>();
    return ctr ? ctr->m_RoleName : std::string();
}

void StatusTick(const zn::Ref<zn::SceneObject>& player, const zn::Ref<CharInstanceModel>& holder) {
    Status::UpdateStatusTime(player, holder, false);
}

}  // namespace

// ---- Initial equipment and upgrade entries ----

void LPlayerStatus::InitEquipment(const IMRolePtr& status, const RolePtr& role) {
    // Sets up the side-weapon slots, then gives the role its starting items and puts on those that
    // can be worn.
    auto& record = zn::Deref(status.get(), "role record");
    // Clearing first means that a second call still ends with exactly two slots. Their order fixes
    // the numbering used elsewhere: Skill1 is slot 1 and Skill2 is slot 2.
    record.OtherWeaponList.clear();
    for (const auto key : {Entity::InputCode::Skill1, Entity::InputCode::Skill2}) {
        auto slot = std::make_shared<IMRoleOtherWeapon>();
        slot->KeyCode = key;
        record.OtherWeaponList.push_back(slot);
    }
    const auto& roleRow = zn::Deref(role.get(), "role row");
    if (roleRow.InitEquipment.empty()) return;
    for (const int id : ItemsShared::SplitIds(roleRow.InitEquipment)) {
        // The item has to be in the bag before it can be put on, because UseProps takes the ID of
        // an owned entry and not that of an item row. Chips and other kinds of item get no further
        // than this call.
        LPlayerPropsStatus::GetProps(id, 1, false, Entity::QualityType::Ordinary, nullptr, 0, false);
        const auto item = LBase::Get<EProps>(id);
        if (!item) continue;
        if (item->Type == PropsType::OtherWeapon) {
            // Location 0 asks for the first free slot. With two slots, a third side weapon in the
            // list would push out the one in slot 1.
            EquipmentOtherWeapon(status, id, 0);
        } else if (item->Type == PropsType::Equipment && item->EquippedPart != EquipmentType::MChip) {
            const EquipmentSlot slot = IMRoleEquipment::SlotOf(item->EquippedPart);
            const auto& worn = *record.EquipmentList;
            // A slot that is already filled keeps its piece, so of two starting items for one slot
            // the first to be put on stays on.
            if (std::any_of(worn.begin(), worn.end(), [slot](const auto& e) { return e->Slot == slot; })) continue;
            for (const auto& owned : record.PropsList)
                if (owned->PropID == id) {
                    // The loop stops right after this call, so PropsList is not walked any further
                    // once UseProps has had a chance to change it.
                    LPlayerPropsStatus::UseProps(owned->ID, slot, false);
                    break;
                }
        }
    }
}

// Adds the upgrade entries that are missing and leaves existing ones alone, levels included, so it
// can be run again on a role that has already made progress.
void LPlayerStatus::ResetEquipmentUpgrade(const IMRolePtr& status) {
    auto& record = zn::Deref(status.get(), "role record");
    if (record.RoleID != 540) return;
    const auto items = LBase::ListAll<EProps>();
    const auto upgrades = LBase::ListAll<Entity::EWeaponUpgrade>();
    // Looks in the list as it grows, so several item rows with one SignName end up with a single
    // entry, made from the first row that qualifies.
    auto hasEntry = [&record](const std::string& sign) {
        for (const auto& u : record.EquipmentUpgradeList)
            if (u->PropsSignal == sign) return true;
        return false;
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const EProps& item = items[i];
        const bool sideWeapon = item.Type == PropsType::OtherWeapon;
        if (item.Type != PropsType::Equipment && !sideWeapon) continue;
        if (item.IsDisable || hasEntry(item.SignName)) continue;
        const bool weapon = item.Type == PropsType::Equipment && item.EquippedPart == EquipmentType::Weapon;
        if (item.Type == PropsType::Equipment && item.EquippedPart == EquipmentType::MChip) {
            // Counts the item rows with this SignName, the chip's own included. A chip with a
            // single row has no other level to reach and gets no entry; two or more rows qualify.
            int family = 0;
            for (size_t j = 0; j < items.size(); ++j) family += items[j].SignName == item.SignName;
            if (family < 2) continue;
        } else if (weapon || sideWeapon) {
            // Weapons and side weapons need a row in the weapon upgrade table. Equipment that is
            // neither a weapon nor a chip passes without either test.
            bool upgradable = false;
            for (size_t j = 0; j < upgrades.size() && !upgradable; ++j)
                upgradable = upgrades[j].PropsSignal == item.SignName;
            if (!upgradable) continue;
        }
        auto entry = std::make_shared<InstanceModel::IMRoleEquipmentUpgrade>();
        entry->Type = item.EquippedPart;
        entry->PropsID = item.ID;
        entry->PropsSignal = item.SignName;
        // With an addition of 0 the entry changes nothing in EquipmentSum until an upgrade raises
        // it.
        entry->AttackAddition = 0;
        entry->Level = 1;
        entry->CurrentUse = 0;
        // Side weapons are filed under the Weapon type as well, so SubType is what tells the two
        // apart: 1 for a weapon, 2 for a side weapon.
        if (weapon || sideWeapon) {
            entry->Type = EquipmentType::Weapon;
            entry->SubType = weapon ? 1 : 2;
        }
        record.EquipmentUpgradeList.push_back(entry);
    }
}

// ---- Putting pieces on and taking them off ----

LPlayerStatus::EquipmentPtr LPlayerStatus::ChangeEquipment(std::string_view propsStatusID, EquipmentSlot slot) {
    // Moves an owned item from the bag to a slot. The checks all come before the first change, so
    // a refused call returns null and leaves bag and equipment as they were. Attributes are
    // recalculated once at the end, when the old piece, the new piece and the passive skills are
    // all settled.
    const auto player = GetCurrentPlayer();
    const auto record = FindPlayerStatus(CurrentPlayer);
    if (!record) return nullptr;
    const auto owned = ItemsShared::FindOwned(*record, propsStatusID);
    if (!owned) return nullptr;
    const auto item = owned->GetPropsEntity();
    if (!item || item->Type != PropsType::Equipment) return nullptr;
    // The slot must fit the item's part, unless the caller passes EquipmentSlot::None, which skips
    // the comparison.
    if (slot != EquipmentSlot::None && IMRoleEquipment::SlotOf(item->EquippedPart) != slot) return nullptr;

    // Several chips can be worn at once, so putting one on displaces nothing. Any other slot gives
    // up its piece to the bag first, through the form of DemountEquipment that does not
    // recalculate.
    if (slot != EquipmentSlot::MChip) {
        const auto& worn = *record->EquipmentList;
        const auto at = std::find_if(worn.begin(), worn.end(), [slot](const auto& e) { return e->Slot == slot; });
        // A copy of the handle: taking the piece off erases the list's own.
        if (at != worn.end()) DemountEquipment(record, EquipmentPtr(*at), true);
    }

    const auto holder = ItemsShared::HolderOf(player);
    // Remembered because the status update and the passive skills below may change CurHP while the
    // equipment is half switched.
    const int hpBefore = record->CurHP;
    // Takes one unit: a stack of 3 becomes 2, and a stack of 1 leaves the bag. The local handle
    // keeps the entry alive after its removal, as the fields copied below are still read from it.
    if (owned->Num-- == 1) ItemsShared::RemoveOwned(*record, owned);
    StatusTick(player, holder);

    auto piece = std::make_shared<IMRoleEquipment>();
    piece->PropsID = owned->PropID;
    // DemountEquipment later reads this copy to know which passive skills to take away again, so
    // it must match the skills added below.
    piece->PropsPassiveSkillIDs = item->SkillIDs;
    piece->Attribute = owned->Attribute;
    piece->Slot = slot;
    piece->Type = item->EquippedPart;
    piece->Quality = owned->quality;
    piece->Level = owned->Level;
    piece->IntensifyMaterialLog = owned->IntensifyMaterialLog;
    // The attributes strengthening has given go with the piece, so that it never draws one of them again.
    piece->IntensifyLevelMaterialLog = owned->IntensifyLevelMaterialLog;
    piece->Pow = item->Pow;
    record->EquipmentList->push_back(piece);

    for (const int id : item->ListSkillIDs()) AddPassiveSkills(id, item->ID, true);
    // The role name is lowered because MountEquipmentPosition compares it with part names in lower
    // case.
    MountEquipmentPosition(player, zn::text::ToLower(RoleNameOf(player)), item->EquippedPart, item->EquipmentName);
    // Skill casts tied to a weapon name are enabled for the new weapon and disabled for others;
    // casts without a weapon name are left alone.
    if (item->EquippedPart == EquipmentType::Weapon)
        for (const auto& cast : *record->SkillCastList)
            if (cast && !cast->WeaponName.empty()) cast->IsEnable = cast->WeaponName == item->EquipmentName;

    // Put back before the recalculation, so that it works from the HP the character had. A
    // character at zero or below is not restored.
    if (hpBefore > 0) record->CurHP = hpBefore;
    ItemsShared::Recalculate(record, holder);
    StatusTick(player, holder);
    return piece;
}

// The form for a single change to the current player: it takes the piece off through the other
// form, then recalculates and updates the statuses, which that one leaves to its caller.
std::shared_ptr<IMRoleProps> LPlayerStatus::DemountEquipment(const EquipmentPtr& entry, bool backToBag) {
    const auto record = FindPlayerStatus(CurrentPlayer);
    if (!record) return nullptr;
    auto props = DemountEquipment(record, entry, backToBag);
    const auto player = GetCurrentPlayer();
    const auto holder = ItemsShared::HolderOf(player);
    ItemsShared::Recalculate(record, holder);
    StatusTick(player, holder);
    return props;
}

// Takes a piece off without recalculating, so a caller can make several changes and recalculate
// once. The entry should be one that is worn, since its passive skills are removed whether or not
// it is found in the list. Returns the new bag entry, or null when the piece is not to be kept.
std::shared_ptr<IMRoleProps> LPlayerStatus::DemountEquipment(const IMRolePtr& status, const EquipmentPtr& wornEntry,
                                                             bool backToBag) {
    // The caller's handle may be the list's own element, which the erase below destroys.
    const EquipmentPtr entry = wornEntry;  // NOLINT(performance-unnecessary-copy-initialization)
    if (!entry) return nullptr;
    auto& record = zn::Deref(status.get(), "role record");
    auto& worn = *record.EquipmentList;
    const auto at = std::find(worn.begin(), worn.end(), entry);
    if (at != worn.end()) worn.erase(at);
    for (const int id : ItemsShared::SplitIds(entry->PropsPassiveSkillIDs.value_or(""))) RemovePassiveSkills(id, true);
    if (!backToBag) return nullptr;

    // The piece returns as an entry of its own with a count of 1 and does not join an existing
    // stack, since it carries its own quality, level, attributes and strengthening logs.
    auto props = std::make_shared<IMRoleProps>();
    props->PropID = entry->PropsID;
    if (const auto item = entry->GetPropsEntity()) {
        props->Type = item->Type;
        props->EquippedPart = item->EquippedPart;
    }
    props->IsNew = false;
    props->Num = 1;
    props->GetTime = zn::Clock::Now();
    props->quality = entry->Quality;
    props->Level = entry->Level;
    props->Attribute = entry->Attribute;
    props->IntensifyMaterialLog = entry->IntensifyMaterialLog;
    props->IntensifyLevelMaterialLog = entry->IntensifyLevelMaterialLog;
    props->GateID = ItemsShared::CurrentGateID();
    // Put at the front, so the piece last taken off comes first in the bag.
    record.PropsList.insert(record.PropsList.begin(), props);
    return props;
}

// ---- The figure ----

void LPlayerStatus::MountEquipmentPosition(const zn::Ref<zn::SceneObject>& charObj, std::string_view roleName,
                                           EquipmentType type, std::string_view modelName) {
    // Body pieces and chips switch no model parts. For the rest, a part is named by role, type and
    // model joined with underscores, and switching on one model hides the others of the same role
    // and type.
    if (!charObj || type == EquipmentType::Body || type == EquipmentType::MChip) return;
    std::string model(modelName);
    // With no model named, the weapon falls back to this one, so that the hand does not end up
    // with all weapon parts hidden.
    if (type == EquipmentType::Weapon && model.empty()) model = "GP01";
    const std::string prefix = std::string(roleName) + "_" + zn::text::ToLower(zn::EnumName(type));
    const std::string target = zn::text::ToLower(prefix + "_" + model);
    const std::string parts = prefix + "_";
    // The ninth fashion model is worn over the eighth: its mobile part and the eighth's other parts show.
    const bool overEighth = target == "zirireve_fashion_9";
    const std::string eighth = prefix + "_8";
    for (const auto& part : TreeOf(charObj)) {
        const std::string name = zn::text::ToLower(part->Name());
        // Parts of other types or roles are left as they are, so changing hair does not touch the
        // weapon.
        if (!StartsWith(name, parts)) continue;
        // Outside the special case the match is by prefix, so a target of zirireve_fashion_3 also
        // shows zirireve_fashion_3_mobile and hides zirireve_fashion_2.
        bool show;
        if (overEighth)
            show = name == target + "_mobile" || (StartsWith(name, eighth) && name != eighth + "_mobile");
        else
            show = StartsWith(name, target);
        part->SetActive(show);
    }
}

// Applies the models of the worn pieces again, for a figure whose parts may not match the
// equipment. It shows and hides parts only and leaves attributes and skills alone.
void LPlayerStatus::RefreshPlayerFigure(const zn::Ref<zn::SceneObject>& player) {
    const auto ctr = GetCurrentPlayerCharCtr();
    if (!ctr) return;
    const auto record = FindPlayerStatus(CurrentPlayer);
    if (!record) return;
    const std::string role = zn::text::ToLower(ctr->m_RoleName);
    // A copy of the list, so the loop does not depend on the record's own list staying unchanged.
    const auto worn = *record->EquipmentList;
    for (const auto& piece : worn)
        if (const auto item = piece->GetPropsEntity())
            MountEquipmentPosition(player, role, item->EquippedPart, item->EquipmentName);
}

// Hides these parts whatever is worn; RefreshPlayerFigure can bring back the ones that belong to
// worn pieces. Names are compared here with their letter case, unlike in MountEquipmentPosition,
// so the spellings must match the scene objects exactly.
void LPlayerStatus::CloseAllFashionOrHairOrWeapon(const zn::Ref<zn::SceneObject>& charObj) {
    for (const auto& part : TreeOf(charObj)) {
        const std::string& name = part->Name();
        if (StartsWith(name, "Zirireve_Fashion") || StartsWith(name, "Zirireve_Hair") ||
            StartsWith(name, "Zirireve_weapon"))
            part->SetActive(false);
    }
}

// ---- Side weapons ----

zn::Ref<zn::SceneObject> LPlayerStatus::EquipmentOtherWeapon(const IMRolePtr& status, int propsID, int location) {
    // Puts a side weapon in the slot given by location, counted from 1. A location below 1 takes
    // the first free slot, or slot 1 if none is free. The weapon pushed out is dropped beside the
    // player and returned; the result is empty when nothing was displaced.
    auto& record = zn::Deref(status.get(), "role record");
    TaskContext context;
    LPlayerTaskStatus::TaskExcuteSweep(context, Entity::TaskExcuteType::PickedUpOtherWeapon);

    std::shared_ptr<IMRoleOtherWeapon> slot;
    int displaced = 0;
    if (location >= 1) {
        slot = zn::At(record.OtherWeaponList, location - 1);
        displaced = slot->PropsID;
    } else {
        for (const auto& s : record.OtherWeaponList)
            if (s->PropsID == 0) {
                slot = s;
                break;
            }
        if (!slot) {
            slot = zn::At(record.OtherWeaponList, 0);
            displaced = slot->PropsID;
        }
    }
    const auto item = LBase::Get<EProps>(propsID);
    slot->PropsID = propsID;
    slot->SkillCode = item ? item->SkillCode : 0;
    // The counters are reset so that the new weapon does not take over the casts used with the
    // previous one.
    slot->CastCount = 0;
    slot->CurrentCastTime = 0;
    if (displaced == 0) return {};
    return CreateDropPropsModel(GetCurrentPlayer(), displaced, 1, "");
}

// Slots are numbered from 1.
void LPlayerStatus::UninstallOtherWeapon(const IMRolePtr& status, int slot) {
    // Clearing the ID is enough to free the slot; the skill code and counters stay until
    // EquipmentOtherWeapon overwrites them.
    zn::At(zn::Deref(status.get(), "role record").OtherWeaponList, slot - 1)->PropsID = 0;
}

// Empties the slots whose weapon the earlier record did not hold. The match is by item and ignores
// the slot: holding 31 and 44 now and 44 before clears 31 and keeps 44. Without an earlier record
// all slots are emptied.
void LPlayerStatus::UninstallAllOtherWeapon(const IMRolePtr& status, const IMRolePtr& previous) {
    for (const auto& slot : zn::Deref(status.get(), "role record").OtherWeaponList) {
        bool kept = false;
        if (previous)
            for (const auto& old : previous->OtherWeaponList) kept = kept || old->PropsID == slot->PropsID;
        if (!kept) slot->PropsID = 0;
    }
}

// Gives each chip gained since the earlier record an even chance of being lost, and returns how
// many were. Attributes are not recalculated here, so they stay as they were until the caller sees
// to it.
int LPlayerStatus::UninstallAllChip(const IMRolePtr& status, const IMRolePtr& previous) {
    // Gathered into a separate list first, because DemountEquipment erases from the list that is
    // being read here.
    std::vector<EquipmentPtr> chips;
    for (const auto& piece : *zn::Deref(status.get(), "role record").EquipmentList)
        if (piece->Slot == EquipmentSlot::MChip) chips.push_back(piece);
    int lost = 0;
    for (const auto& chip : chips) {
        if (previous) {
            const auto& kept = *previous->EquipmentList;
            // Chips are matched by the ID of the worn piece and not by item as side weapons are,
            // so a second chip of a kind already held before can still be lost.
            if (std::any_of(kept.begin(), kept.end(), [&chip](const auto& e) { return e->ID == chip->ID; })) continue;
        }
        // The upper bound is excluded, so the draw is 0 or 1 and a chip is lost on 1. Passing
        // false below means that the lost chip does not return to the bag.
        if (zn::Random::Range(0, 2) == 1) {
            DemountEquipment(status, chip, false);
            ++lost;
        }
    }
    return lost;
}

}  // namespace Model::Logic
