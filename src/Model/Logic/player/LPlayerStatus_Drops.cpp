// Drops: what a dying character, a box or an event lets fall, and the pick-ups that carry it.
#include <algorithm>
#include <any>

#include "Model/Entity/ModelType.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/ConditionsManager.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/core/Guid.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderers.h"
#include "engine/render/Texture.h"
#include "npc/AIContorller.h"
#include "presentation/PropsModelPoolManager.h"
#include "utility/Utility.h"
#include "utility/ZkrvResource.h"
#include "world/GateMapMarkCtr.h"
#include "world/PropsTrigger.h"

namespace Model::Logic {

using Entity::EDropModel;
using Entity::EProps;
using Entity::EquipmentType;
using Entity::QualityType;
using InstanceModel::IMStageProps;

namespace {

// The drop model that any monster may give.
constexpr const char* kWorldModel = "World";
// The push of a pick-up whose drop model has no force row.
constexpr zn::Vec3 kDefaultPush{0, 7000, 0};
// How near the player must come to a dropped pick-up.
constexpr float kDropCheckRange = 0.5f;

// Keeps one entry per item so that two rolls can be joined: an entry of 1 followed by an add of 2
// for the same item gives one entry of 3. New items go to the end, so the order of first
// appearance is kept.
void Add(LPlayerStatus::DropRoll& roll, int propsID, int count) {
    const auto found = std::find_if(roll.begin(), roll.end(), [&](const auto& e) { return e.first == propsID; });
    if (found != roll.end())
        found->second += count;
    else
        roll.emplace_back(propsID, count);
}

// A whole number from min to max, both included.
int Between(int min, int max) { return zn::Random::Range(min, max + 1); }

// A number from 0 to 99.
int Percent() { return zn::Random::Range(0, 100); }

// A model without a PropIcon child, or whose child has no sprite renderer, keeps the look it came
// with.
void ShowIcon(zn::SceneObject& model, const EProps& item) {
    zn::SceneObject* icon = model.FindChild("PropIcon");
    if (!icon) return;
    if (auto* sprite = icon->GetComponent<zn::SpriteRenderer>())
        sprite->sprite = ZkrvResource::Load<zn::Sprite>("PropsIcon/" + item.Icon);
}

// Items that are picked up by themselves get no mark, and nothing happens while no map mark
// controller exists.
void MarkOnMap(zn::SceneObject& model, const EProps& item) {
    if (item.IsAutoPickup) return;
    if (GateMapMarkCtr* marks = GateMapMarkCtr::GetInstance()) marks->AddCanPickUpProps(model, item.Icon);
}

zn::Vec3 Push(std::string_view dropModelName) {
    // CreateDropPropsModel asks for a push per pick-up, so the units of one stack draw different
    // forces and scatter. If several rows carry the name, the first one counts.
    const auto rows = LBase::Query<Entity::EDropModelCfg>(
        [&](const Entity::EDropModelCfg& cfg) { return cfg.ModelName == dropModelName; });
    if (rows.empty()) return kDefaultPush;
    const auto& cfg = *rows.front();
    const float x = zn::Random::Range(cfg.MinXForce, cfg.MaxXForce);
    const float y = zn::Random::Range(cfg.MinYForce, cfg.MaxYForce);
    return {x, y, 0};
}

}  // namespace

// Makes two separate rolls, one for the shared world model and one for the character's own. A
// failed own roll still drops what the world roll gave. With IsOnlyUseSelfDrop both rolls are
// skipped and the own model is used without a chance check.
void LPlayerStatus::DropProps(const zn::Ref<zn::SceneObject>& charObj, const IMRolePtr& status) {
    zn::SceneObject& obj = zn::Deref(charObj.Get(), "dying character");
    const InstanceModel::IMRole& record = zn::Deref(status.get(), "role record");
    const auto role = LBase::Get<Entity::ERole>(record.RoleID);
    std::string levelModel = zn::Deref(role.get(), "role row").LevelMode;
    const AIContorller* npc = obj.GetComponent<AIContorller>();
    const bool onlySelfDrop = npc && npc->IsOnlyUseSelfDrop;
    // A growth model set on the NPC takes the place of the role row's, which changes both the
    // level row found below and the drop model that row names.
    if (npc && !TextUtil::IsBlank(npc->GrowthModel)) levelModel = npc->GrowthModel;
    std::shared_ptr<Entity::ERoleLevel> level;
    for (const auto& row : LObjectIndex::ListRoleLevelByModelName(levelModel))
        if (row->Level == record.Level) {
            level = row;
            break;
        }
    const Entity::ERoleLevel& levelRow = zn::Deref(level.get(), "level row of the dying character");

    DropRoll result;
    if (!onlySelfDrop) {
        // The setting holds two chances parted by a comma, the world chance first and the own
        // chance second, so "30,60" means 30 for the world model and 60 for the own one.
        const auto chances = zn::text::Split(LConfig::DropConfiguration, ',');
        int world = Utility::ToInt(chances[0]);
        int own = Utility::ToInt(zn::At(chances, 1));
        const zn::Ref<zn::SceneObject> player = GetCurrentPlayer();
        const CharInstanceModel* holder = player ? player->GetComponent<CharInstanceModel>() : nullptr;
        if (holder && holder->IsHaveCurrentStatus(Entity::StatusFuncType::DropPercent)) {
            // The pointer form of any_cast gives null instead of throwing when the box is empty or
            // holds another type. The fraction is then 0 and both chances stay as they were. A
            // fraction of 0.5 turns an own chance of 40 into 60.
            const std::any boxed =
                Status::TriggerStatusByReturnValue(Entity::StatusFuncType::DropPercent, player, charObj, {});
            const float* percent = std::any_cast<float>(&boxed);
            const float x = percent ? *percent : 0.f;
            own += zn::ToInt(x * static_cast<float>(own));
            world += zn::ToInt(x * static_cast<float>(world));
        }
        // Equality counts as a hit in both checks. Draws run from 0 to 99, so a chance of 30
        // succeeds on 0 to 30, which is 31 draws in 100, and a chance of 0 still succeeds on a
        // draw of 0.
        if (world >= Percent()) result = OneModelDropProps(kWorldModel);
        if (own < Percent()) {
            CreatDropProps(charObj, result, true, "");
            return;
        }
    }
    // The NPC's own drop name, if set, wins over the one in the level row.
    std::string ownModel = levelRow.DropModel;
    if (npc && !npc->SelfDropName.empty()) ownModel = npc->SelfDropName;
    // Joined through Add, so an item given by both models becomes one entry. The whole roll is
    // then pushed with the own model's force, the world items included.
    for (const auto& [propsID, count] : OneModelDropProps(ownModel)) Add(result, propsID, count);
    CreatDropProps(charObj, result, true, ownModel);
}

// Rows with conditions are judged one by one and can all drop, while rows without conditions
// compete in one weighted draw that at most one of them wins. The result may be empty.
LPlayerStatus::DropRoll LPlayerStatus::OneModelDropProps(std::string_view dropModelName) {
    DropRoll result;
    std::vector<std::shared_ptr<EDropModel>> candidates;
    for (const auto& row : LObjectIndex::ListDropModelByModelName(dropModelName)) {
        const auto& conditions = LObjectIndex::ListGameConditionByTypeAndOwnerID(Entity::ModelType::DropModel, row->ID);
        if (conditions.empty()) {
            candidates.push_back(row);
            continue;
        }
        // A conditional row takes no part in the draw: it drops whenever its conditions hold.
        if (ConditionsManager::AllConditionsAgreedEx(conditions, nullptr))
            Add(result, row->PropsID, Between(row->MinNum, row->MaxNum));
    }
    int total = 0;
    for (const auto& row : candidates) total += row->Weight;
    // Both ends are included, so there is one more possible draw than the total weight.
    const int r = Between(0, total);
    // Start of the current row's window. Weights 30 and 70 give draws from 0 to 100: the first row
    // takes 0 to 30, the second 31 to 100. Moving on by the weight of a lost row keeps the windows
    // joined.
    int low = 0;
    for (const auto& row : candidates) {
        // Windows share their bounds; the earlier row wins a shared value, and a must-drop row wins when the draw
        // reaches it.
        const bool hit = row->IsMustDrop || (r >= low && r <= low + row->Weight);
        if (!hit) {
            low += row->Weight;
            continue;
        }
        const int count = Between(row->MinNum, row->MaxNum);
        // A winning row may roll a count of 0. It then adds nothing but still ends the draw, so a
        // later row does not get its turn.
        if (count >= 1) Add(result, row->PropsID, count);
        break;
    }
    return result;
}

// Settles the item row and the quality of each entry, then either creates pick-ups at the source
// or hands the items straight to the player. Items without a row are skipped.
void LPlayerStatus::CreatDropProps(const zn::Ref<zn::SceneObject>& source, const DropRoll& wordDropList,
                                   bool isCreateAsset, std::string_view dropModelName) {
    for (const auto& [propsID, count] : wordDropList) {
        std::shared_ptr<EProps> item = LBase::Get<EProps>(propsID);
        if (!item) continue;
        if (item->EquippedPart == EquipmentType::MChip) {
            // A chip drops at the level the player has upgraded it to.
            if (const auto player = GetCurrentPlayerStatus()) {
                for (const auto& upgrade : player->EquipmentUpgradeList) {
                    if (!upgrade || upgrade->PropsSignal != item->SignName) continue;
                    // Chip levels are separate item rows sharing one SignName, so an upgrade at
                    // level 3 swaps the dropped row for the level 3 row. From here on item means
                    // that row, and its ID is what gets created or handed over.
                    const auto rows = LBase::Query<EProps>(
                        [&](const EProps& p) { return p.SignName == item->SignName && p.Level == upgrade->Level; });
                    if (rows.empty()) zn::Fail("no item row of {} at level {}", item->SignName, upgrade->Level);
                    item = rows.front();
                    break;
                }
            }
        }
        // Read only when equipment is handed over directly; the pick-ups made by
        // CreateDropPropsModel carry Ordinary.
        QualityType quality = QualityType::Ordinary;
        if (item->Type == Entity::PropsType::Equipment && !item->IsIngoreQuailty) {
            const EquipmentType part = item->EquippedPart;
            if (part == EquipmentType::MChip || part == EquipmentType::Fashion || part == EquipmentType::Hair) {
                quality = item->Quality;
            } else {
                // An even split: 0 to 49 gives Legend, 50 to 99 gives Rare. The drop row then sets
                // an upper bound by the enum's numeric order, and a quality above it is lowered to
                // the bound.
                quality = Percent() <= 49 ? QualityType::Legend : QualityType::Rare;
                const auto dropRow = LObjectIndex::GetDropModeByPropsID(item->ID);
                const int top = zn::Deref(dropRow.get(), "drop row of the item").UseMaxQuality();
                if (static_cast<int>(quality) > top) quality = static_cast<QualityType>(top);
            }
        }
        if (isCreateAsset) {
            CreateDropPropsModel(source, item->ID, count, dropModelName);
        } else if (item->Type == Entity::PropsType::Equipment) {
            LPlayerPropsStatus::PickEquipment(item->ID, zn::EnumName(quality), count);
        } else {
            LPlayerPropsStatus::GetProps(item->ID, count, true, QualityType::Ordinary, nullptr, 0, false);
        }
    }
}

// Makes one pick-up per unit and never a stacked one, and returns the last one made. The result is
// empty when the count is below 1, the item has no row or no model could be made.
zn::Ref<zn::SceneObject> LPlayerStatus::CreateDropPropsModel(const zn::Ref<zn::SceneObject>& source, int propsID,
                                                             int count, std::string_view dropModelName) {
    const auto itemRow = LBase::Get<EProps>(propsID);
    if (count < 1 || !itemRow) return {};
    const EProps& item = *itemRow;
    const zn::Vec3 from = zn::Deref(source.Get(), "drop source").Position();
    zn::Ref<zn::SceneObject> last;
    for (int i = 0; i < count; ++i) {
        const zn::Ref<zn::SceneObject> made = PropsModelPoolManager::CreatePropsModel(item.Model);
        zn::SceneObject* model = made.Get();
        // A model that cannot be made costs just this unit; the loop carries on with the rest.
        if (!model) continue;
        // The unique name is stored in the saved drop too, so that CreateDropPropsModelByStatus
        // can give the rebuilt pick-up the same name.
        model->SetName(zn::Guid::New());
        model->SetPosition({from.x, from.y, 0});
        auto& trigger = model->AddComponent<PropsTrigger>();
        trigger.Quality = QualityType::Ordinary;
        trigger.Num = 1;
        trigger.PropsID = propsID;
        trigger.CheckRange = kDropCheckRange;
        if (auto* body = model->GetComponent<zn::Rigidbody>()) body->AddForce(Push(dropModelName));
        ShowIcon(*model, item);
        MarkOnMap(*model, item);
        // Without a gate state the pick-up exists in the scene alone and leaves no record to
        // rebuild it from.
        if (const auto& gate = LMapStatus::CurrentGateState) {
            // Where the pick-up was made, not where it comes to rest.
            auto saved = std::make_shared<IMStageProps>();
            saved->Name = model->Name();
            saved->PropsID = propsID;
            saved->Quality = QualityType::Ordinary;
            saved->Num = 1;
            saved->CheckRange = kDropCheckRange;
            saved->RandomPropsList = trigger.RandomPropsList;
            saved->IsItForSale = trigger.IsItForSale;
            saved->PositionX = model->Position().x;
            saved->PositionY = model->Position().y;
            gate->DropPropsList.push_back(std::move(saved));
        }
        last = made;
    }
    return last;
}

// Rebuilds a pick-up from its saved record. It gets no push and adds nothing to DropPropsList, so
// rebuilding does not grow the list or move the item from its saved place.
zn::Ref<zn::SceneObject> LPlayerStatus::CreateDropPropsModelByStatus(const std::shared_ptr<IMStageProps>& saved) {
    const IMStageProps& drop = zn::Deref(saved.get(), "saved drop");
    const auto itemRow = LBase::Get<EProps>(drop.PropsID);
    const EProps& item = zn::Deref(itemRow.get(), "item row");
    const zn::Ref<zn::SceneObject> made = PropsModelPoolManager::CreatePropsModel(item.Model);
    zn::SceneObject* model = made.Get();
    if (!model) return {};
    model->SetName(drop.Name);
    model->SetPosition({drop.PositionX, drop.PositionY, 0});
    auto& trigger = model->AddComponent<PropsTrigger>();
    trigger.PropsID = drop.PropsID;
    trigger.Quality = drop.Quality;
    trigger.Num = drop.Num;
    trigger.CheckRange = drop.CheckRange;
    trigger.RandomPropsList = drop.RandomPropsList;
    trigger.IsItForSale = drop.IsItForSale;
    // CreateDropPropsModel leaves these two flags at the trigger's defaults; they are turned off
    // here because this pick-up already comes from a saved record.
    trigger.SaveStatus = false;
    trigger.SaveGlobalStatus = false;
    ShowIcon(*model, item);
    MarkOnMap(*model, item);
    return made;
}

}  // namespace Model::Logic
