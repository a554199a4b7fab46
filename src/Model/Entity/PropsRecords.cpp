/*
 * Works out what an item row does not store ready to use: display name, icon, strengthening
 * attribute, linked conditions and events, charges, skill ids and sale gold. The three linked
 * lists are fetched through LObjectIndex by the row's ID and kept in the row, so ID must be set
 * before the first call. The other results are worked out anew on each call, and the charge
 * methods also depend on the current player's statuses at that moment.
 */
#include "Model/Entity/PropsRecords.h"

#include <cmath>

#include "Model/Entity/EventRecords.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/SplitText.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "engine/core/Check.h"
#include "utility/Utility.h"

namespace Model::Entity {

using Logic::LObjectIndex;

std::string EProps::GetName() const {
    // A name tag without a translation gives an empty text, so a weapon of level 3 would then show
    // only "3".
    std::string name = Logic::LLanguageInfo::GetValue(Name).value_or("");
    if (EquippedPart == EquipmentType::Weapon || EquippedPart == EquipmentType::MChip || Type == PropsType::OtherWeapon)
        name += GetLevelStr(Level);
    return name;
}

std::string EProps::GetLevelStr(int level) { return level >= 1 && level <= 10 ? std::to_string(level) : ""; }

std::string EProps::GetIcon() const {
    if (Type == PropsType::Book) return "Icon_SJ";
    if (Type == PropsType::Equipment) {
        switch (EquippedPart) {
            case EquipmentType::Weapon:
                return "Icon_WQ";
            case EquipmentType::Boots:
                return "Icon_XZ";
            case EquipmentType::MChip:
                return "Icon_ZJ";
            default:
                return "Icon_YF";
        }
    }
    // Reached by items that are neither books nor equipment. A UseType that matches no case, such
    // as the default 0, falls through to the empty text.
    switch (UseType) {
        case PropUseType::Materials:
            return "Icon_CL";
        case PropUseType::Medicine:
            return "Icon_YP";
        case PropUseType::Others:
            return "Icon_RW";
    }
    return "";
}

std::shared_ptr<ERandomAttribute> EProps::GetRandomAttribute(EquipmentType eType) const {
    if (eType != EquipmentType::Weapon && eType != EquipmentType::Body && eType != EquipmentType::Boots) return nullptr;
    // The check above leaves three slots, so the last branch can only mean Boots.
    const int id = eType == EquipmentType::Weapon ? WeaponIntensify
                   : eType == EquipmentType::Body ? ClothesIntensify
                                                  : BootsIntensify;
    return Logic::LBase::Get<ERandomAttribute>(id);
}

const std::vector<std::shared_ptr<EGameCondition>>& EProps::ConditionList() const {
    // The optional tells "not looked up yet" from "looked up and empty", so an item without
    // conditions is not searched again.
    if (!conditionList_) conditionList_ = LObjectIndex::ListGameConditionByTypeAndOwnerID(ModelType::Props, ID);
    return *conditionList_;
}

const std::vector<std::shared_ptr<EGameEvent>>& EProps::EventList() const {
    if (!eventList_) eventList_ = LObjectIndex::ListGameEventByTypeAndOwnerID(ModelType::Props, ID);
    return *eventList_;
}

const std::vector<std::shared_ptr<EGameEvent>>& EProps::GetEventList() const {
    if (!getEventList_) getEventList_ = LObjectIndex::ListGameEventByTypeAndOwnerID(ModelType::GetProps, ID);
    return *getEventList_;
}

int EProps::GetMaxCastCount() const {
    const auto player = Logic::LPlayerStatus::GetCurrentPlayer();
    const bool depot = Logic::Status::IsFuncTypeCanExecute(player, StatusFuncType::AmmunitionDepot);
    return depot ? CastCount + 1 : CastCount;
}

float EProps::GetMaxCastCoolTime() const {
    return Logic::Status::LoadingAccelerator(Logic::LPlayerStatus::GetCurrentPlayer(), CastCoolTime);
}

std::vector<int> EProps::ListSkillIDs() const {
    std::vector<int> ids;
    // "12||15" gives 12 and 15.
    for (const auto& piece : SplitCell(SkillIDs, '|'))
        if (!piece.empty()) ids.push_back(Utility::ToInt(piece));
    return ids;
}

// A SellPrice of 99 gives 19.8, so 19 gold; a price below 5 gives 0.
int EProps::GetWorldSellGold() const { return zn::ToInt(std::floor(SellPrice * 0.2)); }

}  // namespace Model::Entity
