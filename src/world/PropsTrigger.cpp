/*
 * Runs an item lying in a gate from its first frame to its removal. OnFirstFrame registers it,
 * sets up icon and price and drops it at once if its record says it was taken. OnFrame then moves
 * gold towards the player, fits a chip to her upgrade level, takes automatic items within reach
 * and refreshes the price. All ways of taking it end in PickProps, which charges, hands over, runs
 * the item's events, saves and destroys, in that order. The item row and PropsID must stay in
 * step, since the hand-over uses both.
 */
#include "world/PropsTrigger.h"

#include <algorithm>
#include <cmath>

#include "Model/Entity/EquipmentType.h"
#include "Model/Entity/GateModelType.h"
#include "Model/Entity/GateObjectType.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/PropsType.h"
#include "Model/Entity/TaskExcuteType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/ConditionsManager.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/LTeachGate.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/LPlayerTaskStatus.h"
#include "Model/Logic/player/TaskContext.h"
#include "Model/Logic/status/Status.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Visual.h"
#include "presentation/Effect.h"
#include "presentation/Sound.h"
#include "utility/ZkrvResource.h"
#include "world/GateController.h"
#include "world/GateMapMarkCtr.h"
#include "world/ObjStatus.h"

using Model::Entity::EProps;
using Model::Entity::EquipmentType;
using Model::Entity::PropsType;
using Model::Logic::LBase;
using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

// Gold starts towards her only once it has come to light for a moment, and only from this near.
constexpr float kGoldWaitTime = 0.2f;
constexpr float kGoldReach = 7;
// Gold aims at a point 0.6 above her position.
const zn::Vec3 kGoldTargetRaise{0, 0.6f, 0};
// An automatic pick-up is taken up to this far above her feet.
constexpr float kAutoPickupTop = 1.7f;
const zn::Color kAffordablePrice{0.5294118f, 0.8039216f, 1, 1};
constexpr const char* kUiSounds = "SoundClips/UISoundClips/";

// Turns a towards b along a great arc, the length changing evenly on the way.
zn::Vec3 SlerpVector(zn::Vec3 a, zn::Vec3 b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    const float la = glm::length(a), lb = glm::length(b);
    // A vector of almost no length has no direction to turn, so the two are blended in a straight
    // line.
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const zn::Vec3 na = a / la, nb = b / lb;
    // Rounding can push the product of two unit vectors slightly past 1, where acos has no result.
    const float cosAngle = std::clamp(glm::dot(na, nb), -1.f, 1.f);
    const float angle = std::acos(cosAngle);
    zn::Vec3 dir;
    // For nearly parallel vectors the sine below would be close to zero, and dividing by it would
    // spoil the direction.
    if (angle < 1e-5f) {
        dir = glm::normalize(na + (nb - na) * t);
    } else {
        const float s = std::sin(angle);
        // At a right angle and t 0.5 both weights are about 0.707, which gives a unit vector
        // halfway between the two.
        dir = na * (std::sin((1 - t) * angle) / s) + nb * (std::sin(t * angle) / s);
    }
    // Direction and length are blended apart: from length 2 to 4, the halfway vector is 3 long.
    return dir * (la + (lb - la) * t);
}

// The item row of the chip family at that level, or none.
std::shared_ptr<EProps> ChipAtLevel(const std::string& signName, int level) {
    const auto rows = LBase::Query<EProps>([&](const EProps& p) { return p.SignName == signName && p.Level == level; });
    return rows.empty() ? nullptr : rows.front();
}

// Inventory, weapon in hand or other equipment, by the kind of the item.
void GiveItem(const PropsTrigger& t, const EProps& item) {
    using Model::Logic::LPlayerPropsStatus;
    // Items other than equipment go in with Ordinary quality whatever the pick-up's Quality says;
    // only equipment that is not a weapon passes it on, as the name of the enum value.
    if (item.Type != PropsType::Equipment) {
        LPlayerPropsStatus::GetProps(t.PropsID, t.Num, true, Model::Entity::QualityType::Ordinary, nullptr, 0, true);
    } else if (item.EquippedPart == EquipmentType::Weapon) {
        // The weapon is picked first, so the refresh of the gate's objects and the task sweep both
        // come after she has it.
        Model::Logic::TeachSystem::Instance().IsPickedUpWeapon = true;
        LPlayerPropsStatus::PickWeapon(t.PropsID);
        if (GateController* gate = LMapStatus::GetCurrentGateController()) gate->UpdateActiveObjects();
        Model::Logic::TaskContext context;
        Model::Logic::LPlayerTaskStatus::TaskExcuteSweep(context, Model::Entity::TaskExcuteType::PickedUpWeapon);
    } else {
        LPlayerPropsStatus::PickEquipment(t.PropsID, zn::EnumName(t.Quality), t.Num);
    }
}

// Gold shows its effect at the pick-up's own position, so this must run before the object is
// destroyed. Kinds not listed give no feedback here.
void PlayFeedback(const zn::SceneObject& at, const EProps& item) {
    switch (item.Type) {
        case PropsType::Equipment:
            Sound::PlayUISoundClip("UI_BossEnd_open", 0, kUiSounds, false);
            break;
        case PropsType::Key:
            Sound::PlayUISoundClip("UI_Pickup_key", 0, kUiSounds, false);
            break;
        case PropsType::MagicCore:
            Sound::PlayUISoundClip("UI_Pickup_magiccore", 0, kUiSounds, false);
            break;
        case PropsType::Gold:
            Effect::PlayEffectByWorldPos("Pick_crystal", at.Position(), {}, true, true, 0, 0, false);
            break;
        default:
            break;
    }
}

}  // namespace

std::shared_ptr<EProps> PropsTrigger::Props() {
    // Once a row is found it is kept, and no further draw takes place. The draw is written into
    // PropsID because GiveItem hands over by that number. While no row is found, each call tries
    // again.
    if (props_ && props_->ID != 0) return props_;
    if (!RandomPropsList.empty())
        PropsID = RandomPropsList[static_cast<size_t>(zn::Random::Range(0, static_cast<int>(RandomPropsList.size())))];
    props_ = LBase::Get<EProps>(PropsID);
    return props_;
}

void PropsTrigger::OnFirstFrame() {
    AllPropsTrigger.emplace_back(this);
    // Lets OnDestroy tell whether this pick-up ever reached the list; one destroyed before its
    // first frame has nothing to take out.
    registered_ = true;
    zn::SceneObject& self = Owner();
    const auto item = Props();

    if (zn::SceneObject* icon = self.FindChild("PropIcon"); icon && item)
        if (auto* sprite = icon->GetComponent<zn::SpriteRenderer>())
            if (auto loaded = ZkrvResource::Load<zn::Sprite>("PropsIcon/" + item->Icon)) sprite->sprite = loaded;

    if (IsItForSale) {
        diamonText = self.FindChild("StoreUI/DiamonText");
    } else if (zn::SceneObject* store = self.FindChild("StoreUI")) {
        store->SetActive(false);
    }

    // Comes after the registration, so that a pick-up destroyed here is taken off the list by
    // OnDestroy like any other.
    if (LMapStatus::IsHaveObjectStatus(ObjID(), SaveStatus)) {
        if (const auto saved = LMapStatus::FindObjectStatus<Model::InstanceModel::IMObjectBase>(ObjID(), "")) {
            saved->SaveGlobalStatus = SaveGlobalStatus;
            if (saved->IsTrigger) {
                zn::SceneObject::Destroy(self);
                return;
            }
        }
    }
    // Items taken by walking over them get no mark on the map.
    if (item && item->IsAutoPickup) return;

    // A pick-up named by a conditional-object row shows on the map only once its conditions hold.
    const std::string& name = self.Name();
    const auto rows = LBase::Query<Model::Entity::EGateObject>([&](const Model::Entity::EGateObject& row) {
        return row.Name == name && row.Type == Model::Entity::GateObjectType::ObjStatus;
    });
    // Without such a row the mark is set straight away. The conditions are tested once, at the
    // first frame, and not followed afterwards.
    if (!rows.empty()) {
        const auto& conditions = Model::Logic::LObjectIndex::ListGateGameConditionByTypeAndOwnerID(
            Model::Entity::GateModelType::GateObj, rows.front()->ID);
        const std::vector<std::shared_ptr<Model::Entity::EGameCondition>> list(conditions.begin(), conditions.end());
        if (!Model::Logic::ConditionsManager::AllConditionsAgreedEx(list, {})) return;
    }
    if (GateMapMarkCtr* marks = GateMapMarkCtr::GetInstance())
        marks->AddCanPickUpProps(zn::Ref<zn::SceneObject>(&self), item ? item->Icon : std::string());
}

void PropsTrigger::OnDestroy() {
    if (!registered_) return;
    std::erase(AllPropsTrigger, zn::Ref<PropsTrigger>(this));
    registered_ = false;
}

void PropsTrigger::OnFrame() {
    if (LGame::IsStop) return;
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    // Props also fills props_, which the three helpers below use without a check of their own.
    if (!player || !Props()) return;
    // Counts only frames in which the game runs and a player is present.
    bornTime += zn::Time::Delta();

    FlyToPlayer(*player);
    MatchChipLevel();

    if (props_->IsAutoPickup) {
        const zn::Vec3 offset = Owner().Position() - player->Position();
        // The reach is a box in x and y, and depth is ignored. With CheckRange 2, an item 1.5
        // aside and 1.2 up is taken; at 1.9 up it is not, as the upper limit is 1.7.
        if (std::abs(offset.x) <= CheckRange && offset.y >= -CheckRange && offset.y <= kAutoPickupTop) {
            PickProps(false);
            // The pick-up has just been handed over or refused for want of a row, so no price is
            // refreshed.
            return;
        }
    }
    ShowPrice();
}

// Only moves the gold; handing it over is left to PickProps.
void PropsTrigger::FlyToPlayer(const zn::SceneObject& player) {
    if (props_->Type != PropsType::Gold || bornTime <= kGoldWaitTime) return;
    const auto role = LPlayerStatus::GetCurrentPlayerStatus();
    if (!role || !role->CanAbsorbGold) return;
    zn::SceneObject& self = Owner();
    zn::Vec3 here = self.Position();
    // Brings the gold into the plane z = 0 before the distance is measured.
    here.z = 0;
    self.SetPosition(here);
    const zn::Vec3 target = player.Position() + kGoldTargetRaise;
    const float d = glm::length(target - here);
    // The flight is decided once: startTime stays fixed, and the gold keeps following even if she
    // moves out of reach again.
    if (d < kGoldReach && !IsFllowPlayer) {
        IsFllowPlayer = true;
        startTime = zn::Time::Now();
    }
    if (!IsFllowPlayer) return;
    // A kinematic body is not moved by gravity or collisions, which would work against the
    // positions set here.
    if (auto* body = self.GetComponent<zn::Rigidbody>()) body->IsKinematic = true;
    // The arc bends below the straight line, and its fraction grows faster as the gold closes in.
    const zn::Vec3 c = (here + target) * 0.5f - zn::Vec3(0, 2, 0);
    // The arc is rebuilt every frame from where the gold is now. Half a second into the flight, a
    // distance of 7 gives 0.5 / 10 = 0.05 of the way, a distance of 1.4 gives 0.5 / 2 = 0.25. At
    // distance zero the fraction is simply 1.
    const float t = d > 0 ? static_cast<float>(zn::Time::Now() - startTime) / (d * 10 / 7) : 1;
    // The turn goes round c, 2 below the midpoint. From (0, 0) to (4, 0), c is (2, -2) and halfway
    // lies at about (2, 0.83).
    self.SetPosition(c + SlerpVector(here - c, target - c, t));
}

void PropsTrigger::MatchChipLevel() {
    // Remembering the family's sign means the upgrade list is searched once and not in every
    // frame.
    if (props_->EquippedPart != EquipmentType::MChip || props_->SignName == equUpgradeSign) return;
    equUpgradeSign = props_->SignName;
    const auto role = LPlayerStatus::GetCurrentPlayerStatus();
    if (!role) return;
    for (const auto& upgrade : role->EquipmentUpgradeList) {
        if (!upgrade || upgrade->PropsSignal != props_->SignName) continue;
        // Row and PropsID change together, so feedback, events and hand-over concern the same
        // chip. If no row exists for her level, the chip stays as it was.
        if (auto row = ChipAtLevel(props_->SignName, upgrade->Level)) {
            props_ = row;
            PropsID = row->ID;
        }
        return;
    }
}

void PropsTrigger::ShowPrice() {
    // Set only for sale items that have a price text, so for the others this ends here.
    zn::SceneObject* text = diamonText.Get();
    if (!text) return;
    const auto role = LPlayerStatus::GetCurrentPlayerStatus();
    // Gold equal to the price is enough, the same limit PickProps applies when she buys.
    const bool tooDear = role && props_->SellPrice > role->Gold;
    const zn::Color color = tooDear ? zn::Color{1, 0, 0, 1} : kAffordablePrice;
    const std::string price = std::to_string(static_cast<long long>(props_->SellPrice));
    if (auto* label = text->GetComponent<zn::TextLabel>()) {
        // The price is written once, but the colour is set every frame because her gold can change
        // while the item lies there.
        if (!isSetGoldData) label->text = price;
        label->color = color;
    }
    if (auto* ui = text->GetComponent<zn::Text>()) {
        if (!isSetGoldData) ui->text = price;
        ui->SetColor(color);
    }
    isSetGoldData = true;
}

// Nothing is charged, given or saved until the row is found and, for a sale, the gold suffices.
// With 50 gold a price of 50 goes through and leaves 0.
void PropsTrigger::PickProps(bool isItForSale) {
    const auto item = Props();
    if (!item) {
        if (LGame::ShowLogInfo) zn::Log::Info("PropsTrigger 找不到道具:{}", PropsID);
        return;
    }
    const auto role = LPlayerStatus::GetCurrentPlayerStatus();
    if (isItForSale) {
        if (!role || role->Gold < item->SellPrice) {
            if (LGame::ShowLogInfo) zn::Log::Info("金钱不够");
            return;
        }
        role->Gold -= item->SellPrice;
    }
    // Only an item that was really handed over counts as gone for the object's saved state.
    if (ObjStatus* status = GetComponent<ObjStatus>()) status->Die();

    Model::Logic::Status::TriggerPickProp();
    GiveItem(*this, *item);
    PlayFeedback(Owner(), *item);

    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    // The events run after the hand-over, with the player as sender, while the pick-up still
    // exists.
    for (const auto& row : item->GetEventList()) {
        if (!row) continue;
        auto event = std::make_shared<Model::Logic::OneEvent>();
        event->Name = row->EventName;
        event->Params = row->GetAllParamet();
        event->Sender = player;
        Model::Logic::EventManager::ExcuteEvent(event);
    }
    TriggerSaveStatus();
    // Comes last, because the feedback and the saved state above still need the object's position
    // and name.
    zn::SceneObject::Destroy(Owner());
}

// Serves two separate stores: the record under ObjID, which OnFirstFrame reads to remove the item
// again, and the gate's list of drops, which is updated even without SaveStatus.
void PropsTrigger::TriggerSaveStatus() {
    if (SaveStatus) {
        if (const auto saved = LMapStatus::GetOrCreateStatus<Model::InstanceModel::IMObjectBase>(ObjID())) {
            saved->SaveGlobalStatus = SaveGlobalStatus;
            saved->IsTrigger = true;
        }
    }
    if (const auto& gate = LMapStatus::CurrentGateState) {
        auto& drops = gate->DropPropsList;
        // Drops are matched by the plain object name, without the prefix that ObjID adds, and only
        // the first match is erased.
        const auto at =
            std::find_if(drops.begin(), drops.end(), [&](const auto& d) { return d && d->Name == Owner().Name(); });
        if (at != drops.end()) drops.erase(at);
    }
}
