// Gaining items, using and discarding owned ones, and the small lookups the item pages make.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/EventRecords.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/TaskExcuteType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/events/ConditionsManager.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/EventProcessor.h"
#include "Model/Logic/events/LGuide.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "Model/Logic/player/LPlayerPropsStatus_Shared.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/LPlayerTaskStatus.h"
#include "Model/Logic/player/TaskContext.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "skills/SkillEventsAct.h"

namespace Model::Logic {

using Entity::EProps;
using Entity::EquipmentType;
using Entity::PropsType;
using Entity::QualityType;
using InstanceModel::IMRole;
using InstanceModel::IMRoleProps;

namespace {

// The sign is also the key of the guide's text; without a language entry the text is empty.
void Guide(const char* sign) { LGuide::Guide(sign, LLanguageInfo::GetValue(sign).value_or(""), 1); }

// Quality, level and attributes are left at their defaults; the equipment branch of GetProps fills
// them in.
std::shared_ptr<IMRoleProps> NewRecord(const EProps& item) {
    auto props = std::make_shared<IMRoleProps>();
    props->PropID = item.ID;
    props->Type = item.Type;
    props->EquippedPart = item.EquippedPart;
    props->IsNew = true;
    props->Num = 1;
    props->GetTime = zn::Clock::Now();
    props->GateID = ItemsShared::CurrentGateID();
    return props;
}

// The item's use conditions must hold and its use events run, raised by the player.
bool ConditionsHold(const EProps& item) {
    std::vector<std::shared_ptr<OneConditions>> conditions;
    for (const auto& row : item.ConditionList()) {
        auto c = std::make_shared<OneConditions>();
        c->Name = row->SystemVariable;
        c->CompareType = row->CompareType;
        c->TargetValue = row->TargetValue;
        c->Parameters = row->Parameters;
        conditions.push_back(c);
    }
    return ConditionsManager::AllConditionsAgreed(conditions, {});
}

void RunUseEvents(const EProps& item, const zn::Ref<zn::SceneObject>& player, bool marked) {
    for (const auto& row : item.EventList()) {
        auto e = std::make_shared<OneEvent>();
        e->Name = row->EventName;
        e->Params = row->GetAllParamet();
        e->Sender = player;
        // UseProps marks the events of ordinary items with the item's ID and leaves those of the
        // free item unmarked.
        if (marked) {
            e->isPropEvent = true;
            e->MasterID = item.ID;
        }
        EventManager::ExcuteEvent(e);
    }
}

// Whole number from min to max, both included.
int Between(int min, int max) { return zn::Random::Range(min, max + 1); }

}  // namespace

// Adds the units one by one through the overload below, then shows the notice, runs the task sweep
// and recalculates the player once. The result belongs to the last unit only, and is null for
// gold, mastery, an unknown item or a wardrobe piece the player already has.
LPlayerPropsStatus::PropsPtr LPlayerPropsStatus::GetProps(int propsID, int propNum, bool isNotInit, QualityType quality,
                                                          const AttributePtr& attribute, int level, bool isDrop) {
    const auto player = LPlayerStatus::GetCurrentPlayer();
    const auto record = ItemsShared::PlayerRecord();
    const auto item = LBase::Get<EProps>(propsID);
    if (!record || !item) return nullptr;
    // Each unit of gold rolls its own amount inside the overload, so the total for the notice is
    // found as the difference from this balance.
    const double goldBefore = record->Gold;

    float share = 0;
    if (isDrop) {
        if (item->Type == PropsType::Gold) {
            share = Status::TriggerDropPropNumPercent(player, true);
            Status::TriggerDropGoldNumAdd(player);
        } else {
            share = Status::TriggerDropPropNumPercent(player, false);
        }
    }
    // The share stays 0 unless the item was dropped, so other gains get exactly propNum. A drop of
    // 4 with a share of 0.5 becomes 4 + 2 = 6.
    const int count = propNum + zn::ToInt(share * static_cast<float>(propNum));

    PropsPtr last;
    for (int i = 0; i < count; ++i) last = GetProps(record, propsID, quality, isNotInit, attribute, level);

    if (isNotInit) {
        const std::string name = item->GetName();
        bool notice = true;
        switch (item->Type) {
            case PropsType::Equipment:
                if (!LGame::InDrama) Guide("FirstGetEquipment");
                break;
            case PropsType::Book:
                if (!LGame::InDrama) Guide("FirstGetBook");
                break;
            case PropsType::Props:
                if (item->CanUse) Guide("FirstGetBurnsProps");
                break;
            case PropsType::Gold: {
                const double gained = std::ceil(record->Gold - goldBefore);
                EventProcessor::ShowPickPropTag(name + " +" + std::to_string(zn::ToInt<int64_t>(gained)), item,
                                                QualityType::Ordinary);
                notice = false;
                break;
            }
            case PropsType::Mastery:
                notice = false;
                break;
            case PropsType::HPRecover: {
                notice = false;
                // Without a role status there is nothing to heal; the break leaves only this
                // switch, and the tasks and recalculation still run.
                const auto holder = ItemsShared::HolderOf(player);
                if (!holder || !holder->RoleStatus) break;
                auto& healed = *holder->RoleStatus;
                const int before = healed.CurHP;
                const int limit = zn::Deref(healed.FightAttribute.get(), "fight attributes").LifeLimit;
                // HPRecover is a fraction of the life limit: 0.25 with a limit of 400 asks for 100
                // points. The number shown afterwards is the real change in CurHP, not the amount
                // asked for.
                healed.AddCurHP(zn::ToInt(item->HPRecover * static_cast<float>(limit)), player);
                SkillEventsAct::HpFace(3, player->Position(), healed.CurHP - before, true, player);
                break;
            }
            default:
                break;
        }
        if (notice) EventProcessor::ShowPickPropTag(name + "  +" + std::to_string(count), item, quality);
    }

    if (item->IsUseless) Status::RoleStatusTrigger(player, Entity::StatusFuncType::MaterialTrigger, true);
    TaskContext context;
    LPlayerTaskStatus::TaskExcuteSweep(context, Entity::TaskExcuteType::GetProps);
    ItemsShared::RecalculatePlayer();
    return last;
}

// Takes in a single unit. Equipment gets a record per unit, gold and mastery are paid out without
// a record, and everything else is stacked.
LPlayerPropsStatus::PropsPtr LPlayerPropsStatus::GetProps(const std::shared_ptr<IMRole>& role, int propsID,
                                                          QualityType quality, bool, const AttributePtr& attribute,
                                                          int level) {
    auto& record = zn::Deref(role.get(), "role record");
    const auto item = LBase::Get<EProps>(propsID);
    if (!item) return nullptr;
    PropsPtr props;
    switch (item->Type) {
        case PropsType::Equipment: {
            // Such items keep the quality of their row, whatever the caller asked for.
            if (item->IsIngoreQuailty) quality = item->Quality;
            const bool single =
                item->EquippedPart == EquipmentType::Fashion || item->EquippedPart == EquipmentType::Hair;
            // Fashion and hair pieces exist once per player: a worn or owned one yields null
            // instead of a second record.
            if (single) {
                for (const auto& worn : *record.EquipmentList)
                    if (worn->PropsID == propsID) return nullptr;
                for (const auto& owned : record.PropsList)
                    if (owned->PropID == propsID) {
                        owned->Num = 1;
                        return nullptr;
                    }
            }
            props = NewRecord(*item);
            props->quality = quality;
            props->Level = level;
            // Quality and level are set beforehand because the roll receives the record itself. A
            // prepared set is kept by pointer, so several units gained in one call share it.
            props->Attribute = attribute ? attribute : EquipmentRandomAttribute(role, props)->ConvertToStatus();
            break;
        }
        case PropsType::Gold:
            // The amount goes through LPlayerStatus rather than the role passed in, and there is
            // no record to return.
            LPlayerStatus::ChangeGold(Between(item->BornMinGold, item->BornMaxGold));
            return nullptr;
        case PropsType::Mastery:
            LPlayerStatus::ChangeMastery(Between(item->BornMinMastery, item->BornMaxMastery));
            return nullptr;
        default:
            // The first stack with room takes the unit. With a limit of 99 and a single stack at
            // 99, the next unit opens a new record holding 1.
            for (const auto& owned : record.PropsList)
                if (owned->PropID == propsID && owned->Num < item->PropsMaxNum) {
                    ++owned->Num;
                    owned->GetTime = zn::Clock::Now();
                    return owned;
                }
            props = NewRecord(*item);
            break;
    }
    // New records go to the front, so the bag lists the newest first; topping up a stack only
    // refreshes its time and leaves its place alone.
    record.PropsList.insert(record.PropsList.begin(), props);
    return props;
}

// Runs the item's conditions and events, then the effect of its type, and takes one unit last, so
// a failure on the way leaves the stack untouched.
bool LPlayerPropsStatus::UseProps(std::string_view propsStatusID, Entity::EquipmentSlot slot, bool isUseCYD) {
    static constexpr int kFreeItem = 297;  // used without an owned record when asked to
    const auto record = ItemsShared::PlayerRecord();
    if (!record) return false;
    // The free item can be named by its number instead of a record ID. No record is looked up
    // then, and owned stays null.
    const bool byFreeId = propsStatusID == std::to_string(kFreeItem);
    const auto owned = byFreeId ? nullptr : ItemsShared::FindOwned(*record, propsStatusID);
    if (!byFreeId && !owned) return false;
    const auto item = LBase::Get<EProps>(byFreeId ? kFreeItem : owned->PropID);
    if (!item) return false;
    const auto player = LPlayerStatus::GetCurrentPlayer();

    auto useEvents = [&](bool marked) {
        // When the conditions fail, no event is raised and no task hears of the use.
        if (!ConditionsHold(*item)) return false;
        RunUseEvents(*item, player, marked);
        TaskContext context;
        context.SetParamsValue("UseProps", item->ID);
        LPlayerTaskStatus::TaskExcuteSweep(context, Entity::TaskExcuteType::UseProps);
        return true;
    };
    if (item->ID == kFreeItem) {
        // With isUseCYD the free item runs its events and takes nothing from the bag; without it,
        // an owned record with stock is required.
        if (isUseCYD) return useEvents(false);
        if (!owned || owned->Num <= 0) return false;
    } else {
        if (!owned || owned->Num < 1) return false;
        if (!useEvents(true)) return false;
        // The events have already run at this point; isUseCYD only spares the type's effect and
        // the unit.
        if (isUseCYD) return true;
    }

    switch (item->Type) {
        case PropsType::OtherWeapon:
            LPlayerStatus::EquipmentOtherWeapon(record, item->ID, 0);
            break;
        case PropsType::Book:
            // Returning here skips the decrement below, so a book can be used again and again.
            return true;
        case PropsType::Equipment:
            // A piece that does not fit the slot stays in the bag.
            if (!LPlayerStatus::ChangeEquipment(propsStatusID, slot)) return false;
            break;
        default:
            break;
    }
    if (--owned->Num <= 0) ItemsShared::RemoveOwned(*record, owned);
    return true;
}

// Takes the whole record out of the bag, not a single unit, and hands it to the caller, whose
// shared pointer keeps it alive. Null means that nothing was removed.
LPlayerPropsStatus::PropsPtr LPlayerPropsStatus::DiscardProps(std::string_view propsStatusID) {
    const auto record = ItemsShared::PlayerRecord();
    if (!record) return nullptr;
    auto owned = ItemsShared::FindOwned(*record, propsStatusID);
    if (!owned) return nullptr;
    const auto item = owned->GetPropsEntity();
    if (!item || !item->AllowDiscard) return nullptr;
    ItemsShared::RemoveOwned(*record, owned);
    return owned;
}

// The type decides first, then the part for equipment or the use type for the rest. An unknown
// item gives an empty name.
std::string LPlayerPropsStatus::GetPropIconName(int propID) {
    const auto item = LBase::Get<EProps>(propID);
    if (!item) return "";
    if (item->Type == PropsType::Book) return "book";
    if (item->Type == PropsType::Equipment) {
        switch (item->EquippedPart) {
            case EquipmentType::Body:
            case EquipmentType::Fashion:
                return "clothes";
            case EquipmentType::Weapon:
                return "weapon";
            case EquipmentType::Boots:
                return "boots";
            case EquipmentType::MChip:
                return "chip";
            case EquipmentType::Hair:
                return "hair";
        }
        return "";
    }
    switch (item->UseType) {
        case Entity::PropUseType::Materials:
            return item->CanUse ? "food" : "others";
        case Entity::PropUseType::Medicine:
            return "medicine";
        default:
            return "PropCL";
    }
}

// An unknown ID gives nullopt, which callers can tell apart from an item whose name is empty.
std::optional<std::string> LPlayerPropsStatus::GetPropName(int propID) {
    const auto item = LBase::Get<EProps>(propID);
    if (!item) return std::nullopt;
    return item->GetName();
}

// Sums all stacks of the item in the bag; worn pieces are not counted, and without a player record
// the answer is 0.
int LPlayerPropsStatus::GetPropNum(int propID) {
    const auto record = ItemsShared::PlayerRecord();
    if (!record) return 0;
    int sum = 0;
    for (const auto& owned : record->PropsList)
        if (owned->PropID == propID) sum += owned->Num;
    return sum;
}

namespace {

constexpr zn::Color kRare{0.537f, 0.812f, 1, 1};
constexpr zn::Color kLegend{1, 0.588f, 0.023f, 1};

// White covers ordinary quality and any value other than rare and legend.
zn::Color QualityColor(QualityType quality) {
    if (quality == QualityType::Rare) return kRare;
    if (quality == QualityType::Legend) return kLegend;
    return zn::Color::White();
}

}  // namespace

zn::Color LPlayerPropsStatus::GetPropColor(const IMRoleProps& prop) {
    const auto item = LBase::Get<EProps>(prop.PropID);
    if (!item || item->Type != PropsType::Equipment) return zn::Color::White();
    // An owned piece is coloured by the quality it was gained with, which can differ from its item
    // row.
    return QualityColor(prop.quality);
}

zn::Color LPlayerPropsStatus::GetPropColor(const Entity::EStoreProps& prop) {
    const auto item = LBase::Get<EProps>(prop.PropID);
    if (!item || item->Type != PropsType::Equipment) return zn::Color::White();
    // For a store entry the quality is read from the item row.
    return QualityColor(item->Quality);
}

}  // namespace Model::Logic
