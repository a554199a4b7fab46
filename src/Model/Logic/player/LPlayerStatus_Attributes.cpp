// Fight attribute recalculation: a character's current attribute set, rebuilt from scratch from its tables, the
// difficulty, its equipment, magic cores and bonuses, and its statuses, whenever any of them changes. Every sum
// and product is single precision; the saved set widens the rates when it stores them.
#include <algorithm>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SplitText.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharInstanceModel.h"
#include "combat/NetherCharStateCtr.h"
#include "combat/ReplisomeObj.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "utility/Utility.h"
#include "world/GateController.h"

namespace Model::Logic {

using Entity::ArmorType;
using Entity::EFightRoleAttribute;
using InstanceModel::IMRole;
using InstanceModel::IMRoleAttribute;

namespace {

// The caps near the end of RecalculateRoleAttribute go by this role ID, while the difficulty steps
// go by CharType::Player. A row of player type with another ID therefore gets neither the caps nor
// the difficulty changes.
constexpr int kPlayerRoleId = 540;
constexpr int kPlayerCap = 9999;
constexpr float kPlayerRateCap = 1;
constexpr float kPlayerCriticalCap = 10;
// Assigned outright rather than used as a cap, so it is kept apart from kPlayerCap although the
// two numbers are equal.
constexpr int kHardTolerance = 9999;
constexpr float kHardestPenetrateScale = 0.2f;

int Trunc(float v) { return zn::ToInt(v); }

// Whole numbers above 16,777,216 can lose their last digits here, because a float keeps 24
// significant bits.
float F(int v) { return static_cast<float>(v); }

// The worn pieces: a weapon's share of skill-bound attack and its upgrade included.
EFightRoleAttribute EquipmentSum(const IMRole& role, const zn::Ref<zn::SceneObject>& object, int skillID) {
    EFightRoleAttribute sum;
    for (const auto& entry : zn::Deref(role.EquipmentList.get(), "equipment")) {
        auto& piece = zn::Deref(entry.get(), "worn piece");
        const auto& attribute = zn::Deref(piece.Attribute.get(), "attributes of a worn piece");
        // Pieces in other slots are converted with a share of 0, so skill-bound attack can enter
        // the sum through the weapon alone.
        if (piece.Slot != Entity::EquipmentSlot::Weapon) {
            sum.Merge(attribute.ConvertToEntity(0));
            continue;
        }
        // A skillID below 1 means that no skill is being cast, and the weapon is then converted
        // like the other pieces.
        const float share = skillID >= 1 ? Status::GetWeaponAttackScale(object, skillID) : 0;
        auto part = attribute.ConvertToEntity(share);
        if (const auto item = piece.GetPropsEntity()) {
            for (const auto& entry : role.EquipmentUpgradeList) {
                const auto& upgrade = zn::Deref(entry.get(), "equipment upgrade");
                // The upgrade is found by SignName and not by item ID, so item rows that share a
                // SignName share one upgrade. The first match ends the search.
                if (upgrade.PropsSignal != item->SignName) continue;
                // The bonus is worked out on the weapon's own attack before the merge, so the
                // other pieces do not grow with it. An Attack of 30 with an AttackAddition of 0.25
                // gains 7.5, cut to 7, and goes into the sum as 37.
                part->Attack += Trunc(upgrade.AttackAddition * F(part->Attack));
                break;
            }
        }
        sum.Merge(part);
    }
    return sum;
}

// Each magic core in the bag adds its attribute set once per unit.
void AddMagicCores(const IMRole& role, EFightRoleAttribute& sum) {
    for (const auto& entry : role.PropsList) {
        auto& held = zn::Deref(entry.get(), "item entry");
        const auto item = held.GetPropsEntity();
        if (!item || item->Type != Entity::PropsType::MagicCore) continue;
        const auto core = held.GetPropBaseAttribute();
        if (!core) continue;
        // A stack of 3 merges the same set three times, and a count of zero or less adds nothing.
        for (int n = 0; n < held.Num; ++n) sum.Merge(*core);
    }
}

// Base and status add-ons summed into the result. The role row's critical odds and penetration rate are in base
// already and count a second time here; the scaled life and regeneration parts are cut to whole numbers first.
EFightRoleAttribute SumWithAddOns(const EFightRoleAttribute& base, const EFightRoleAttribute& row,
                                  const EFightRoleAttribute& add, const Entity::ERoleLevel& level) {
    // AttackScale, DefendScale and ArmorType are not set here; RecalculateRoleAttribute fills them
    // in after this returns. An attribute added to the records needs a line here and another in
    // ToSaved, or it stays at its default in the result.
    EFightRoleAttribute r;
    // The scale works on the level row's HPMax, not on base.LifeLimit, which may already hold
    // difficulty and equipment. With a base limit of 1200, a flat add-on of 50, scales of 0.25 and
    // 0.25 and an HPMax of 1000, the result is 1200 + 50 + 500 = 1750.
    r.LifeLimit = base.LifeLimit + add.LifeLimit + Trunc((base.LifeLimitScale + add.LifeLimitScale) * F(level.HPMax));
    // The scaled part takes the role row's own speed and leaves out the level's. Since it is cut
    // to a whole number, a row speed of 1.5 with scales adding up to 0.5 gives 0.75 and so
    // contributes nothing.
    r.LifeRevertSpeed =
        add.LifeRevertSpeed + ((level.HPRevertSpeed + base.LifeRevertSpeed) +
                               F(Trunc((base.LifeRevertSpeedScale + add.LifeRevertSpeedScale) * row.LifeRevertSpeed)));
    r.EnergyLimit = base.EnergyLimit + add.EnergyLimit;
    r.EnergyRevertSpeed =
        add.EnergyRevertSpeed +
        ((level.MPRevertSpeed + base.EnergyRevertSpeed) +
         F(Trunc((base.EnergyRevertSpeedScale + add.EnergyRevertSpeedScale) * row.EnergyRevertSpeed)));
    r.Attack = base.Attack + add.Attack;
    r.Defend = base.Defend + add.Defend;
    r.Tolerance = base.Tolerance + add.Tolerance;
    r.Sunder = base.Sunder + add.Sunder;
    r.Critical = base.Critical + add.Critical;
    r.MoveSpeed = base.MoveSpeed + add.MoveSpeed;
    r.Jump1Height = base.Jump1Height + add.Jump1Height;
    r.Jump2Height = base.Jump2Height + add.Jump2Height;
    r.SATK = base.SATK + add.SATK;
    r.SwordDamageAdd = base.SwordDamageAdd + add.SwordDamageAdd;
    r.BlowDamageAdd = base.BlowDamageAdd + add.BlowDamageAdd;
    r.EnergyDamageAdd = base.EnergyDamageAdd + add.EnergyDamageAdd;
    r.SwordDamageDerate = base.SwordDamageDerate + add.SwordDamageDerate;
    r.BlowDamageDerate = base.BlowDamageDerate + add.BlowDamageDerate;
    r.EnergyDamageDerate = base.EnergyDamageDerate + add.EnergyDamageDerate;
    r.ChaosDamageAdd = base.ChaosDamageAdd + add.ChaosDamageAdd;
    r.ChaosDamageDerate = base.ChaosDamageDerate + add.ChaosDamageDerate;
    r.CanJump2 = base.CanJump2 || add.CanJump2;
    // The limit holds for this sum only. AddPercentAddOns runs afterwards and adds its share on
    // top of the limited value.
    r.CriticalStrikeOdds = std::min(base.CriticalStrikeOdds + row.CriticalStrikeOdds + add.CriticalStrikeOdds,
                                    LConfig::Damage_MaxCriticalScale);
    r.PenetrateScale = base.PenetrateScale + row.PenetrateScale + add.PenetrateScale;
    // Only the base rate raises the flat penetration, and it does so from the role row's value: a
    // base rate of 0.5 and a row Penetrate of 40 add 20. The add-ons' rate goes into
    // PenetrateScale above but not into this product.
    r.Penetrate = base.Penetrate + add.Penetrate + Trunc(base.PenetrateScale * F(row.Penetrate));
    return r;
}

// The statuses' percent add-ons, each a fraction of the base value.
void AddPercentAddOns(EFightRoleAttribute& r, const EFightRoleAttribute& base, const Entity::EStatusAttributeScale& s) {
    // The fraction is taken from base and not from the running sum, so flat add-ons are not
    // multiplied. With a base Attack of 200, a running Attack of 260 and a percentage of 0.5, the
    // result is 360 and not 390. The whole sum is cut, not just the added part.
    r.Attack = Trunc(F(r.Attack) + s.AttackPerent * F(base.Attack));
    r.Defend = Trunc(F(r.Defend) + s.DefendPerent * F(base.Defend));
    r.Critical += base.Critical * s.CriticalPerent;
    r.CriticalStrikeOdds += base.CriticalStrikeOdds * s.CriticalStrikePerent;
    r.EnergyDamageAdd += base.EnergyDamageAdd * s.EnergyDamageAddPerent;
    r.EnergyDamageDerate += base.EnergyDamageDerate * s.EnergyDamageDeratePerent;
    r.SwordDamageAdd += base.SwordDamageAdd * s.SwordDamageAddPerent;
    r.BlowDamageAdd += base.BlowDamageAdd * s.BlowDamageAddPerent;
    r.SwordDamageDerate += base.SwordDamageDerate * s.SwordDamageDeratePerent;
    r.BlowDamageDerate += base.BlowDamageDerate * s.BlowDamageDeratePerent;
    // Unlike its neighbours this one is added as it stands and not as a fraction of the base
    // value, so it works even when the base rate is zero.
    r.PenetrateScale += s.PenetrateScale;
    r.Penetrate = Trunc(F(r.Penetrate) + s.PenetratePerent * F(base.Penetrate));
    r.Sunder = Trunc(F(r.Sunder) + s.SunderPerent * F(base.Sunder));
    r.Tolerance = Trunc(F(r.Tolerance) + s.TolerancePerent * F(base.Tolerance));
}

// Builds a new record on each call, so whoever still holds an earlier set keeps its old numbers.
// LifeLimitScale, LifeRevertSpeedScale and EnergyRevertSpeedScale are not carried over, because
// SumWithAddOns has already turned them into amounts.
std::shared_ptr<IMRoleAttribute> ToSaved(const EFightRoleAttribute& r) {
    auto s = std::make_shared<IMRoleAttribute>();
    s->LifeLimit = r.LifeLimit;
    s->LifeRevertSpeed = r.LifeRevertSpeed;
    s->EnergyLimit = r.EnergyLimit;
    s->EnergyRevertSpeed = r.EnergyRevertSpeed;
    s->Attack = r.Attack;
    s->Defend = r.Defend;
    s->Tolerance = r.Tolerance;
    s->Sunder = r.Sunder;
    s->CriticalStrikeOdds = r.CriticalStrikeOdds;
    s->Critical = r.Critical;
    s->Penetrate = r.Penetrate;
    s->PenetrateScale = r.PenetrateScale;
    s->MoveSpeed = r.MoveSpeed;
    s->Jump1Height = r.Jump1Height;
    s->CanJump2 = r.CanJump2;
    s->Jump2Height = r.Jump2Height;
    s->SwordDamageAdd = r.SwordDamageAdd;
    s->BlowDamageAdd = r.BlowDamageAdd;
    s->EnergyDamageAdd = r.EnergyDamageAdd;
    s->SwordDamageDerate = r.SwordDamageDerate;
    s->BlowDamageDerate = r.BlowDamageDerate;
    s->EnergyDamageDerate = r.EnergyDamageDerate;
    s->ChaosDamageAdd = r.ChaosDamageAdd;
    s->ChaosDamageDerate = r.ChaosDamageDerate;
    s->AttackScale = r.AttackScale;
    s->DefendScale = r.DefendScale;
    s->ArmorType = r.ArmorType;
    s->SATK = r.SATK;
    return s;
}

}  // namespace

// Works in layers whose order matters. The role row, level row, difficulty, equipment, cores and
// listed bonuses build up base; flat status add-ons are then summed with it, and percentages are
// taken from it, so base must be complete by then. Scales, floors and caps come last. The new set
// is returned and not stored on the role, but CurHP and CurMP are changed along the way.
std::shared_ptr<IMRoleAttribute> LPlayerStatus::RecalculateRoleAttribute(
    const IMRolePtr& imRole, const zn::Ref<CharInstanceModel>& charInstanceModel, int skillID) {
    auto& holder = zn::Deref(charInstanceModel.Get(), "status holder");
    auto& role = zn::Deref(imRole.get(), "role record");
    auto& object = holder.Owner();
    const zn::Ref<zn::SceneObject> objectRef = object;
    // A caster copy fights with the set of the character it copies.
    if (object.Name().find("_Caster") != std::string::npos)
        return zn::Deref(holder.RoleStatus.get(), "role record").FightAttribute;

    // Compared with the new limit further down to see whether life has grown. This relies on the
    // role still holding the set from before the change.
    const int previousLifeLimit = zn::Deref(role.FightAttribute.get(), "fight attributes").LifeLimit;
    const auto row = LObjectIndex::GetFightRoleAttributeByTypeAndOwnerID(Entity::ModelType::Role, role.RoleID);
    const auto& roleRow = zn::Deref(LBase::Get<Entity::ERole>(role.RoleID).get(), "role row");
    // The lookup stands in an empty set for a missing row, and a role without its row cannot be recalculated.
    if (row->Type != Entity::ModelType::Role || row->OwnerID != role.RoleID)
        zn::Fail("{} has no fight attribute row", roleRow.RoleName);
    // Merging into a separate set leaves the table row untouched; SumWithAddOns and the armour
    // type still need its original values later.
    EFightRoleAttribute base;
    base.Merge(row);

    const Entity::ERoleLevel* level = nullptr;
    for (const auto& candidate : LevelRowsOf(objectRef, roleRow)) {
        if (candidate->Level == role.Level) {
            level = candidate.get();
            break;
        }
    }
    // Without a level row there is no life, attack or defence to start from, so the call fails
    // instead of returning a partial set. The code below dereferences level and so relies on
    // zn::Fail not returning.
    if (!level) {
        zn::Log::Error("角色{}缺少级别{}的配置", roleRow.RoleName, role.Level);
        zn::Fail("角色{}缺少级别{}的配置", roleRow.RoleName, role.Level);
    }
    // These five values replace what the role row brought in rather than adding to it; the row's
    // other attributes stay. An HPMax of 800 with an OtherAddHPLimit of 50 gives 850 whatever the
    // row's LifeLimit was.
    base.LifeLimit = level->HPMax + role.OtherAddHPLimit;
    base.Attack = level->BaseAttack;
    base.Defend = level->BaseDefend;
    base.Tolerance = level->Tolerance;
    base.Sunder = level->Sunder;

    const auto* game = DAL::StatusManager::Instance().GStatus.get();
    const bool isPlayerRole = roleRow.Type == Entity::CharType::Player;
    // Difficulty scales the others only inside a loaded gate, a DLC level's too.
    const auto* gateController = LMapStatus::GateObjController.Get();
    if (!isPlayerRole && gateController && gateController->MyGate) {
        if (const auto factors = CurrentGateFactors(roleRow)) {
            const float m = DifficultyMultiplier(role.RoleID);
            // Scaling comes before equipment, cores and bonuses are merged, so those are not
            // multiplied. Both factors are applied before the single cut: 850 with a life factor
            // of 1.5 and a multiplier of 2 gives 2550.
            base.LifeLimit = Trunc(m * (factors->life * F(base.LifeLimit)));
            base.Attack = Trunc(m * (factors->attack * F(base.Attack)));
            base.Defend = Trunc(m * (factors->defend * F(base.Defend)));
            // This clamp uses the scaled level life alone, before equipment, bonuses and status
            // add-ons can raise the limit. The clamp near the end uses the full limit.
            if (role.CurHP > base.LifeLimit) role.CurHP = base.LifeLimit;
        }
    }

    // Equipment and cores are gathered apart from base so that TriggerEquipmentAdd gets them as
    // one set, without the role's own values mixed in. What it returns is what base receives.
    auto sum = std::make_shared<EFightRoleAttribute>(EquipmentSum(role, objectRef, skillID));
    AddMagicCores(role, *sum);
    base.Merge(Status::TriggerEquipmentAdd(objectRef, sum));
    // An ID listed twice counts twice, and one without a row is skipped.
    for (const int id : role.FightAttributeList) {
        if (const auto bonus = LBase::Get<EFightRoleAttribute>(id)) base.Merge(*bonus);
    }
    const auto* clone = object.GetComponent<ReplisomeObj>();
    // A copy with a set of its own drops everything built so far, from level and difficulty to
    // equipment and bonuses, so this has to follow the merges. The level and role rows still feed
    // the scaled life and regeneration parts in SumWithAddOns.
    if (clone) {
        if (clone->BaseFightAttribute)
            base = *clone->BaseFightAttribute->ConvertToEntity(0);
        else if (LGame::ShowLogInfo)
            zn::Log::Info("no value");
    }

    const auto add = Status::GetBufferAdd(imRole, charInstanceModel, skillID);
    auto r = SumWithAddOns(base, *row, zn::Deref(add.get(), "status add-ons"), *level);
    // Falls back to the role row's armour type and not to the one in base, which the merges or a
    // copy's own set may have changed.
    r.ArmorType = SetArmorType(zn::Deref(role.EquipmentList.get(), "equipment"), row->ArmorType);
    const auto scale = Status::GetBufferScale(imRole, charInstanceModel, skillID);
    AddPercentAddOns(r, base, zn::Deref(scale.get(), "status scales"));

    const auto* nether = object.GetComponent<NetherCharStateCtr>();
    // Replaces the Attack worked out so far, percentages included, with the one stored for the
    // current player. The add-ons, the floor of 1 and AttackScale below still apply to it.
    if ((clone && clone->isPlayerAttack) || (nether && nether->IsPlayerAttack))
        r.Attack = zn::Deref(zn::Deref(GetCurrentPlayerStatus().get(), "player record").FightAttribute.get(),
                             "player's fight attributes")
                       .Attack;
    // The floor comes before the scale: a sum of -5 becomes 1, and a scale of 0.5 then adds 0.5,
    // which is cut to 0.
    r.Attack = std::max(1, r.Attack + Status::VarnikIsGloryAttackAdd(objectRef) + Status::SoulCageAttackAdd(objectRef));
    r.AttackScale = base.AttackScale + add->AttackScale;
    r.DefendScale = base.DefendScale + add->DefendScale;
    r.Attack += Trunc(r.AttackScale * F(r.Attack));
    // A negative defence is raised to 0 first, or a positive scale would push it further down: -10
    // with a scale of 0.5 would end at -15 instead of 0.
    const int defend = std::max(0, r.Defend);
    r.Defend = defend + Trunc(r.DefendScale * F(defend));

    r.EnergyLimit += role.EntityLimitAdd;
    // A status limit of 1 or more replaces the whole sum, EntityLimitAdd included. Zero or less
    // leaves the sum as it is.
    if (const int energyLimit = Status::GetEnergyLimit(objectRef); energyLimit >= 1) r.EnergyLimit = energyLimit;

    // HP and energy follow the new limits before the player's caps apply.
    auto& current = zn::Deref(holder.RoleStatus.get(), "role record");
    if (current.CurHP > r.LifeLimit) current.CurHP = r.LifeLimit;
    if (current.CurMP > r.EnergyLimit) current.CurMP = r.EnergyLimit;
    // A limit that has grown by at least 1 lifts a character at zero HP or below to 1: going from
    // 100 to 150 with CurHP 0 leaves CurHP 1. An equal or lower limit changes nothing here.
    if (r.LifeLimit - previousLifeLimit >= 1 && current.CurHP <= 0) current.CurHP = 1;

    // Takes the finished defence and returns its replacement, so it must come after DefendScale,
    // unlike the attack add-ons, which go in before their scale.
    r.Defend = Status::VarnikIsGloryDefenseAdd(objectRef, r.Defend);
    if (role.RoleID == kPlayerRoleId) {
        r.Attack = std::min(r.Attack, kPlayerCap);
        r.SATK = std::min(r.SATK, kPlayerCap);
        r.Defend = std::min(r.Defend, kPlayerCap);
        r.LifeLimit = std::min(r.LifeLimit, kPlayerCap);
        r.PenetrateScale = std::min(r.PenetrateScale, kPlayerRateCap);
        r.CriticalStrikeOdds = std::min(r.CriticalStrikeOdds, kPlayerRateCap);
        r.Critical = std::min(r.Critical, kPlayerCriticalCap);
    }
    // This does not depend on a loaded gate, unlike the scaling above. Both values overwrite
    // whatever was summed, so equipment and statuses cannot change them; SS sets both and S the
    // tolerance alone.
    if (!isPlayerRole && game) {
        using InstanceModel::DifficultType;
        if (game->NewDifficultyType == DifficultType::S || game->NewDifficultyType == DifficultType::SS)
            r.Tolerance = kHardTolerance;
        if (game->NewDifficultyType == DifficultType::SS) r.PenetrateScale = kHardestPenetrateScale;
    }
    return ToSaved(r);
}

// Changes nothing despite its name; it returns the armour type to use. The first piece in the body
// slot decides: if it has an item row of the Armor kind, GetEquipmentArmorType is asked, otherwise
// initType stands, as it does when no body piece is worn.
ArmorType LPlayerStatus::SetArmorType(const std::vector<EquipmentPtr>& equipmentList, ArmorType initType) {
    for (const auto& entry : equipmentList) {
        auto& piece = zn::Deref(entry.get(), "worn piece");
        if (piece.Slot != Entity::EquipmentSlot::Body) continue;
        const auto item = piece.GetPropsEntity();
        if (item && item->UniqueType == Entity::UniquenessType::Armor) return GetEquipmentArmorType(entry);
        return initType;
    }
    return initType;
}

// Tries the piece's own attributes, then the statuses of its passive skills, and settles for
// ArmorType::Body when neither names a type.
ArmorType LPlayerStatus::GetEquipmentArmorType(const EquipmentPtr& equipment) {
    const auto& piece = zn::Deref(equipment.get(), "worn piece");
    const auto own = zn::Deref(piece.Attribute.get(), "attributes of a worn piece").ArmorType;
    // Zero and below count as not set, here and in the status search further down.
    if (static_cast<int>(own) > 0) return own;
    if (!piece.PropsPassiveSkillIDs || piece.PropsPassiveSkillIDs->empty()) return ArmorType::Body;
    // The cell lists skill IDs in order, so "12|15" tries skill 12 and its statuses before skill
    // 15. The first status with an armour type ends the search, and skills or statuses without a
    // row are passed over.
    for (const auto& id : Entity::SplitCell(*piece.PropsPassiveSkillIDs, '|')) {
        const auto passive = LBase::Get<Entity::EPassiveSkills>(Utility::ToInt(id));
        if (!passive || passive->CharStatusIDs.empty()) continue;
        for (const int statusID : passive->CharStatusIDList()) {
            const auto status = LBase::Get<Entity::ECharStatusModel>(statusID);
            if (!status) continue;
            const auto attribute = status->FightAttribute();
            if (attribute && static_cast<int>(attribute->ArmorType) > 0) return attribute->ArmorType;
        }
    }
    return ArmorType::Body;
}

// Finds the text by the enum's name, which must match exactly, letter case included. An unknown
// name gives nullopt, and with several rows for one attribute the first wins.
std::optional<std::string> LPlayerStatus::GetAttributeDefind(std::string_view type) {
    for (const auto& row : LBase::ListAll<Entity::EAttributeDefind>()) {
        if (zn::EnumName(row.AttrType) == type) return row.AttrDefind;
    }
    return std::nullopt;
}

}  // namespace Model::Logic
