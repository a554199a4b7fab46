// The hit: damage, life, death, effects, sound, numbers and health strips.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Model/Entity/ArmorType.h"
#include "Model/Entity/AttackDistanceType.h"
#include "Model/Entity/AttackType.h"
#include "Model/Entity/CampType.h"
#include "Model/Entity/CharType.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/TaskExcuteType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/EventProcessor.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/LPlayerTaskStatus.h"
#include "Model/Logic/player/TaskContext.h"
#include "Model/Logic/status/LFight.h"
#include "Model/Logic/status/Status.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/NetherCharStateCtr.h"
#include "combat/TriggerObstacleEffectCtr.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "npc/AIContorller.h"
#include "npc/CharPartCtr.h"
#include "npc/IMNPC.h"
#include "presentation/Effect.h"
#include "presentation/Sound.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "ui/MultiObjectManager.h"
#include "ui/controls/Control_BattlePanels.h"
#include "ui/controls/DamageNumberCtr.h"
#include "utility/Utility.h"
#include "world/SmallLevelObjects.h"

namespace {

using Obj = SkillEventsAct::ObjRef;
using ObjList = SkillEventsAct::ObjList;
using Kind = Model::Entity::StatusFuncType;
using Model::Logic::Status;

// A ray mask with one bit for each layer: 256 for layer 8 plus 4096 for layer 12 gives 4352.
// Adding 4 for layer 2 gives the 4356 below.
constexpr int kCharactersAndParts = 4352;          // layers 8 and 12
constexpr int kCharactersPartsAndBarriers = 4356;  // layers 2, 8 and 12
constexpr const char* kHitSoundDir = "SoundClips/HitSound/";
// Sound tag before the "#", effect name after it. As an effect name, "Default" asks for the effect
// chosen by the two materials.
constexpr const char* kDefaultSpecify = "Default#Default";
constexpr const char* kRestoreEffect = "Hprestore_End";
constexpr const char* kNumberTemplate = "DamageNumber3D";
// Areas whose hits never count as combo hits.
constexpr const char* kSplitArea = "JN_SPLT";
// Skills whose hits never fire the combo-hit trigger.
constexpr int kNoComboSkills[] = {16838, 16857};
constexpr int kDeathPush = 1000;
// Shares of the life limit: with a limit of 200, a target left with less than 20 is brought back
// to 140.
constexpr float kAdrenalineBelow = 0.1f;
constexpr float kAdrenalineRestore = 0.7f;
constexpr int kThrillerStatus = 30;
constexpr int kRigidVirusStatus = 173;
constexpr int kPoisonNumber = 4;

// Tolerates an empty reference, which lets HPChange ask about the statuses of a launcher that is
// absent.
CharInstanceModel* HolderOf(const Obj& o) { return o ? CharCtr::GetCharInstanceModel(o) : nullptr; }

bool Has(const Obj& o, Kind kind) {
    const CharInstanceModel* holder = HolderOf(o);
    return holder && holder->IsHaveCurrentStatus(kind);
}

// Returns shared ownership, so the record outlives the status calls of a hit even if the holder is
// given another one.
std::shared_ptr<Model::InstanceModel::IMRole> RoleOf(const Obj& o) {
    CharInstanceModel* holder = HolderOf(o);
    return holder ? holder->RoleStatus : nullptr;
}

// An unknown name raises an error and ends the hit before any life is taken. A name supplied by a
// ChangeAttackType status passes through here as well.
Model::Entity::AttackType ParseAttackType(const std::string& name) {
    Model::Entity::AttackType type{};
    if (!zn::ParseEnum(name, type)) zn::Fail("\"{}\" is not an attack material", name);
    return type;
}

// "Body", "Armor" or "Shield" of the role row, the material that selects the hit sound.
std::string RowArmourName(const CharCtr* ctrl) {
    if (!ctrl || !ctrl->roleEntity) return {};
    const auto attribute = ctrl->roleEntity->FightAttribute();
    return attribute ? zn::EnumName(attribute->ArmorType) : std::string();
}

// The same of the role record, the material that selects the hit effects.
std::string RecordArmourName(const std::shared_ptr<Model::InstanceModel::IMRole>& role) {
    if (!role || !role->FightAttribute) return {};
    return zn::EnumName(role->FightAttribute->ArmorType);
}

bool RowTypeIs(const CharCtr* ctrl, Model::Entity::CharType type) {
    return ctrl && ctrl->roleEntity && ctrl->roleEntity->Type == type;
}

// Hands back a reference so that the caller can increment the counter in place. Distances other
// than the three named ones share the normal counter.
int& InjuryCounter(CharStatesParams& state, Model::Entity::AttackDistanceType distance) {
    using D = Model::Entity::AttackDistanceType;
    switch (distance) {
        case D::Far:
            return state.m_FarDisInjuredCount;
        case D::Near:
            return state.m_NearDisInjuredCount;
        case D::Special:
            return state.m_SpecialDisInjuredCount;
        default:
            return state.m_NormalDisInjuredCount;
    }
}

// The attack distance's name, which the parry and rebound statuses take; a hit without a skill row has none.
std::string DistanceName(const std::shared_ptr<Model::Entity::ESkills>& skill) {
    // Called only where a defence asks for the name, so a hit without a skill row still works on
    // targets that have none of those statuses.
    if (!skill) zn::Fail("the hit needs a skill row for the defences of its target");
    return zn::EnumName(skill->AttackDistance);
}

// Judged by the animation being played, not by a status. A sleeping target in the same animation
// is not in coma and can still be hit.
bool IsComa(const CharCtr* ctrl) {
    if (!ctrl || !ctrl->ani) return false;
    const bool sleeping = ctrl->m_CharStatesParams && ctrl->m_CharStatesParams->m_bSleepStatus;
    return ctrl->ani->GetCurrentStateInfo().nameHash == ASNH::Coma && !sleeping;
}

void RaiseSkillEvent(const Obj& sender, const std::string& clip) {
    auto event = std::make_shared<Model::Logic::OneEvent>(clip);
    event->Sender = sender;
    Model::Logic::EventProcessor::SkillEventTrigger(event);
}

// Where the hit lands and which effects play there.
struct HitLook {
    // World position of the hit; it also places the damage number, so it is worked out even when
    // no effect is played.
    zn::Vec3 point{0};
    bool forward = true;
};

// The named effect plays in either case; the flag only decides whether the automatic one for the
// two materials plays before it.
void PlayNamedOrAutomatic(const std::string& name, bool replaceDefaultEffect, const std::string& attMaterial,
                          const std::string& hitMaterial, const Obj& receiverChar, const HitLook& look,
                          bool isHeavyBlow) {
    if (!replaceDefaultEffect)
        Effect::AutoPlayOnHitEffect(attMaterial, hitMaterial, look.point, receiverChar, look.forward, isHeavyBlow);
    Effect::PlayEffectByWorldPos(name, look.point, receiverChar, false, look.forward, 0, 0, false);
}

// The values of one hit of an "HPChange" event, read once per event.
struct HitParams {
    // The defaults stand for whatever a short parameter list leaves out.
    int change = 0;
    float changeScale = 0;
    std::string material = "Blade";
    std::string specify = kDefaultSpecify;
    float volumeLow = 1;
    float volumeHigh = 1;
    int comboCount = 0;
    bool isClearCombaCount = false;
    bool isCanNotDead = false;
    float lowestLifePer = 0;
    bool isHeavyBlow = false;
    bool replaceDefaultEffect = true;
    // Besides the volume range, this switches on the extra combo hits and the combo exception of
    // the split area.
    bool full = false;  // four parameters or more

    // Draws anew at each call, so the hits of one event on several receivers differ in volume.
    // Short lists play at 1.
    float DrawVolume() const { return full ? zn::Random::Range(volumeLow, volumeHigh) : 1.0f; }
};

// Reads in stages by the length of the list, because older positions may be all there is: one
// parameter gives the change, two add the scale, three the material, four or more the rest.
// Positions from 7 on, apart from the heavy blow, are read only for events based on an area.
HitParams ReadHitParams(const SkillEventAnalysisInfo& info) {
    HitParams p;
    const size_t n = info.EventParams.size();
    p.change = info.GetEventParams<int>(0);
    // Read ahead of the early returns so that events without an area can be heavy blows too; a
    // list shorter than 13 gives false.
    p.isHeavyBlow = info.GetEventParams<bool>(12, false);
    if (n >= 2) p.changeScale = info.GetEventParams<float>(1);
    if (n >= 3) p.material = info.GetEventParams<std::string>(2);
    if (n < 4) return p;
    p.full = true;
    p.specify = info.GetEventParams<std::string>(3);
    // An empty text has no "#", and HPChange raises an error without one.
    if (p.specify.empty()) p.specify = kDefaultSpecify;
    p.volumeLow = info.GetEventParams<float>(4, 1.0f);
    p.volumeHigh = info.GetEventParams<float>(5, 1.0f);
    if (!info.BaseOnArea) return p;
    info.GetEventParams<float>(6, 0.0f);
    p.comboCount = info.GetEventParams<int>(7, 0);
    info.GetEventParams<float>(8, 0.0f);
    p.isClearCombaCount = info.GetEventParams<bool>(9, false);
    p.isCanNotDead = info.GetEventParams<bool>(10, false);
    p.lowestLifePer = info.GetEventParams<float>(11, 0.0f);
    // The parameter has the opposite sense of the field: "true" at position 13 makes the named
    // effect play in addition to the automatic one. A list that ends earlier gives false, hence
    // replacement.
    p.replaceDefaultEffect = !info.GetEventParams<bool>(13);
    return p;
}

// The last active area under the actor whose object is named like the event's area.
Obj FindShootArea(const Obj& actChar, const SkillEventAnalysisInfo& info) {
    // The object's name need only contain the area's name, so an instance with something added to
    // the template's name still matches. Stays empty when there is no match, and GetHitPoint then
    // goes straight to its ray between the colliders.
    Obj found;
    if (!actChar || !info.AreaParams) return found;
    for (AreaDetectionCtr* area : actChar->GetComponentsInChildren<AreaDetectionCtr>(false))
        if (area->IsActiveAndEnabled() && area->Owner().Name().find(info.AreaParams->m_AreaName) != std::string::npos)
            found = area->OwnerRef();
    return found;
}

// The scale and change of one extra combo hit, "scale#change"; a field that does not convert is 0.
std::pair<float, int> ComboValues(const std::string& text) {
    // "0.5#-20" gives scale 0.5 and change -20; "0.5" alone gives change 0. The pair comes back in
    // the order scale, change, the reverse of the order in which hit() takes them.
    const auto fields = zn::text::Split(text, '#');
    float scale = 0;
    int change = 0;
    if (!fields.empty()) Utility::TryToFloat(fields[0], scale);
    if (fields.size() > 1) Utility::TryToInt(fields[1], change);
    return {scale, change};
}

// Handler of "HPChange": reads the parameters once, then calls SkillEventsAct::HPChange for the
// actor itself or for each receiver in turn, followed by that receiver's extra combo hits.
void RunHitEvent(const SkillEventsAct::EventInput& in) {
    const SkillEventAnalysisInfo& info = *in.info;
    // ReadHitParams takes the first parameter without a default, so an empty list must stop here.
    if (info.EventParams.empty()) {
        if (Model::Logic::LGame::ShowLogInfo)
            zn::Log::Info("Invaild HPChange Params in GameObject: {}", in.ActChar ? in.ActChar->Name() : "");
        return;
    }
    const HitParams p = ReadHitParams(info);
    const zn::Ref<AreaDetectionCtr> area = in.behaviour.As<AreaDetectionCtr>();

    // Without an area the actor is both launcher and receiver. The receiver list, combo values and
    // other weapon are left out, and the named effect always replaces the automatic one.
    if (!info.BaseOnArea) {
        SkillEventsAct::HPChange(in.ActChar, in.ActChar, p.change, p.changeScale, info.SkillID, p.DrawVolume(),
                                 p.material, p.specify, Obj(), nullptr, 0, 0, false, false, 0, true, 0, p.isHeavyBlow,
                                 area, true);
        return;
    }

    const Obj shootArea = FindShootArea(in.ActChar, info);
    // A local copy whose address goes into each hit for the kill statuses, so it has to live until
    // the loop is done. An absent list becomes an empty one and nothing is hit.
    const ObjList receivers = in.ReceiveChar ? *in.ReceiveChar : ObjList();
    const bool knockDownArea = info.AreaParams && info.AreaParams->m_IsKnockDownEvent;
    // The split area is exempt from combo hits only with four parameters or more.
    const bool countsCombo = !(p.full && info.AreaParams && info.AreaParams->m_AreaName == kSplitArea);
    const int weapon = info.OtherWeaponID;
    // Main and extra hits share every setting except change and scale; the volume is drawn again
    // for each.
    auto hit = [&](const Obj& receiver, int change, float scale) {
        SkillEventsAct::HPChange(in.ActChar, receiver, change, scale, info.SkillID, p.DrawVolume(), p.material,
                                 p.specify, shootArea, &receivers, 0, p.comboCount, p.isClearCombaCount, p.isCanNotDead,
                                 p.lowestLifePer, countsCombo, weapon, p.isHeavyBlow, area, p.replaceDefaultEffect);
    };
    for (const Obj& receiver : receivers) {
        // An empty reference ends the whole walk, whereas an object without a status holder is
        // merely skipped.
        if (!receiver) return;
        if (!HolderOf(receiver)) continue;
        // An invincible receiver shields those behind it in the list: with A, invincible B and C,
        // only A is hit. Areas for knocked-down targets do not stop here, but HPChange still makes
        // its own invincibility test.
        if (!knockDownArea && SkillEventsAct::IsInvincibleAgainst(in.ActChar, receiver)) return;
        hit(receiver, p.change, p.changeScale);
        if (!p.full) continue;
        // Asked again for each receiver after its main hit, so statuses changed by that hit can
        // count. Each extra hit runs through HPChange in full, with its own defences, triggers and
        // damage number.
        const int extra = Status::GetSkillExtraComboCount(in.ActChar, info.SkillID);
        for (int j = 0; j < extra; ++j) {
            const auto [scale, change] = ComboValues(Status::GetSkillExtraComboAttack(in.ActChar, info.SkillID, j));
            hit(receiver, change, scale);
        }
    }
}

}  // namespace

// One kind only; the text must match the event name used in the tables and in the one-line form.
void SkillEventsAct::AddHitKinds(KindTable& table) { table["HPChange"] = RunHitEvent; }

// Carries one hit from the target tests to the damage number. The amount is a signed life change,
// negative for damage, and the phases pass it along: computed, offered to the defences, adjusted,
// tested for death, then added to the target's life. A return before the life change means no life
// is lost, though statuses triggered up to that point have already run. Kill handling, sound,
// effects and tasks follow, since they depend on the life that is left.
void SkillEventsAct::HPChange(const ObjRef& launcher, const ObjRef& receiverChar, int change, float changeScale,
                              int skillID, float volumeRatio, const std::string& attMaterialType,
                              const std::string& specify, const ObjRef& ShootArea, const ObjList* allReceviers,
                              float loseHpDamageAddPer, int comboCount, bool isClearCombaCount, bool isCanNotDead,
                              float lowestLifePer, bool IsTriggerCombo, int otherWeaponID, bool isHeavyBlow,
                              const zn::Ref<AreaDetectionCtr>& area, bool replaceDefaultEffect) {
    using namespace Model;
    // ---- Who is hit ----
    CharPartCtr* part = receiverChar ? receiverChar->GetComponent<CharPartCtr>() : nullptr;
    // A body part passes the hit on to its character, which owns the life, the statuses and the
    // death. receiverChar keeps pointing at the part, for the hit point, the sound and the
    // effects.
    const Obj target = part ? part->CharObj : receiverChar;
    if (!target) return;
    CharCtr* ctrl = target->GetComponent<CharCtr>();
    // The controller's own model comes first; the component on the object serves targets without a
    // controller or whose controller has no model.
    CharInstanceModel* holder = ctrl && ctrl->model ? ctrl->model.Get() : target->GetComponent<CharInstanceModel>();
    if (holder) {
        const auto role = holder->RoleStatus;
        if (role && role->SideNum == Entity::CampType::NonStandPoint) return;
        if (holder->IsHaveCurrentStatus(Kind::InvalidHpChange)) return;
        if (holder->IsHaveCurrentStatus(Kind::Invincible) && !holder->IsHaveCurrentStatus(Kind::InvalidInvincible))
            return;
    }
    // A target in coma takes no hit at all, so the hostility list below is not touched either.
    if (IsComa(ctrl)) return;

    // ---- Preparation ----
    const auto skill = Logic::LBase::Get<Entity::ESkills>(skillID);
    // Done before the defences, so a parried or rebounded attack also makes the launcher hostile
    // to this target.
    if (AIContorller* ai = target->GetComponent<AIContorller>(); ai && ai->imNPC)
        ai->imNPC->AddToFightHostilityList(launcher);
    std::string material = attMaterialType;
    if (Has(launcher, Kind::ChangeAttackType)) {
        const std::any changed = Status::TriggerStatusByReturnValue(Kind::ChangeAttackType, launcher, Obj(), {});
        // The pointer form of any_cast gives null for a value of another type instead of throwing;
        // then, or with an empty text, the event's own material stays.
        if (const auto* text = std::any_cast<std::string>(&changed); text && !text->empty()) material = *text;
    }
    Status::GetSkillDamage(launcher, skillID, change, changeScale);
    // Multiplies the scale only; the flat change is not affected by the clone's attack share.
    if (launcher)
        if (const auto* nether = launcher->GetComponent<NetherCharStateCtr>()) changeScale *= nether->m_AttackPer;

    // ---- Damage ----
    const auto targetRole = holder ? holder->RoleStatus : nullptr;
    const auto attackerRole = RoleOf(launcher);
    bool isCritical = false;
    // Negated so that from here on the amount can be added to life: damage of 30 becomes -30. The
    // adjustments below rely on this sign.
    int amount = -Logic::LFight::Damage(launcher, target, attackerRole, targetRole, change, changeScale,
                                        ParseAttackType(material), isCritical, skillID, otherWeaponID);
    if (part) {
        // The part loses the unscaled amount and the character the scaled one: with -100 and a
        // scale of 0.5 the part takes -100 and the character -50. The scale is read after
        // ChangeLife, so whatever that call does to it already counts for this hit.
        part->ChangeLife(amount);
        amount = zn::ToInt(static_cast<float>(amount) * part->CurrentScale);
    }
    // The share of damage that a summoned target takes, applied after the part's scale.
    if (const auto* nether = target->GetComponent<NetherCharStateCtr>())
        amount = zn::ToInt(static_cast<float>(amount) * nether->m_DamagePer);

    // ---- Defences ----
    const bool stunned = Has(target, Kind::Paralysis) || Has(target, Kind::Sleep);
    // A paralysed or sleeping target cannot parry; the same holds for DefendQE below, but not for
    // the knife rebound.
    if (Has(target, Kind::DefendSkill) && !stunned) {
        // A launcher that breaks parries removes the status and the hit goes on. A parry that
        // succeeds is used up as well, but ends the hit; one that fails leaves the status in
        // place.
        if (Has(launcher, Kind::InvalidDefendSkill) || Has(launcher, Kind::InvalidAnyDefSkillAndRebKnife)) {
            Status::ClearCurrentStatusFuncEventList(Kind::DefendSkill, target);
        } else if (Status::DefendSkill(target, launcher, DistanceName(skill))) {
            Status::ClearCurrentStatusFuncEventList(Kind::DefendSkill, target);
            return;
        }
    }
    if (Has(target, Kind::DefendQE) && !stunned && Status::TriggerDefendQE(target, launcher)) return;
    // The trigger stands last in the condition, so it runs only when nothing on the launcher
    // forbids the rebound. DistanceName has raised an error by then if there is no skill row,
    // which is why skill can be used inside without a test.
    if (Has(target, Kind::ReboundKnife) && !Has(launcher, Kind::InvalidReboundKnife) &&
        !Has(launcher, Kind::InvalidAnyDefSkillAndRebKnife) &&
        Status::TriggerReboundKnife(target, launcher, DistanceName(skill))) {
        // Only a far attack is turned back onto its skill: the rebound ends it.
        if (skill->AttackDistance == Entity::AttackDistanceType::Far)
            if (CharCtr* attacker = launcher ? launcher->GetComponent<CharCtr>() : nullptr)
                zn::Deref(attacker->m_CharStatesParams.get(), "attacker's state record").m_EndSkillStatus = true;
        // The marker gets the body part when one was hit, otherwise an empty reference.
        if (auto* marker = target->GetComponentInChildren<TriggerObstacleEffectCtr>(true))
            marker->PlayObstacleEffect(part ? receiverChar : Obj());
        return;
    }

    // ---- Adjustments ----
    amount = Status::TriggerDamageAdd(launcher, target, amount, skillID);
    // Each of these steps takes the result of the one before, so changing their order changes the
    // damage.
    amount = Status::BattleDamageAdd(launcher, target, amount, skillID);
    amount = Status::SpeciesCategoryDamageAdd(launcher, target, amount, skillID);
    Status::RevengeMarker(launcher, target);
    if (Status::IsFuncTypeCanExecute(launcher, Kind::ThrillerInstinct))
        Status::AddStatusToChar(launcher, target, kThrillerStatus);
    if (Status::IsFuncTypeCanExecute(launcher, Kind::RigidVirus))
        Status::AddStatusToChar(launcher, target, kRigidVirusStatus);
    Status::BeAttackedAddBuff(launcher, target, skillID);
    // The amount is negative, so adding a share of it deepens the loss: -100 with 0.5 becomes
    // -150.
    if (loseHpDamageAddPer > 0) amount += zn::ToInt(static_cast<float>(amount) * loseHpDamageAddPer);
    amount = Status::TriggerHPTransformDamage(launcher, amount);
    amount = Status::TriggerTargetLowerHPIncreaseDamage(launcher, target, amount);
    // Comes before the rebound and the steals, which therefore work with what the shield has let
    // through.
    if (Has(target, Kind::Shield)) amount = Status::TriggerCurrentStatusFunc(Kind::Shield, launcher, target, amount);
    if (Has(target, Kind::Rebound) && !Has(target, Kind::InvalidRebound))
        Status::TriggerRebound(launcher, target, DistanceName(skill), amount);
    // Replaces the amount outright, whatever the steps above made of it.
    if (Has(target, Kind::MaxDamage)) amount = -Status::GetMaxDamage(target, launcher);
    if (Has(launcher, Kind::StealMP)) Status::TriggerStealEffect(Kind::StealMP, launcher, target, amount);
    if (Has(launcher, Kind::StealHP)) {
        int stolen = amount;
        // No more life can be stolen than the target has: with 30 left and an amount of -100, the
        // steal works with -30. The hit itself keeps its -100.
        if (targetRole && targetRole->CurHP < std::abs(amount)) stolen = -targetRole->CurHP;
        Status::TriggerStealEffect(Kind::StealHP, launcher, target, stolen);
    }
    // Looked up again after the status calls. A target without a controller or role record has no
    // life to change and leaves here.
    ctrl = target ? target->GetComponent<CharCtr>() : nullptr;
    if (!ctrl || !targetRole) {
        if (Logic::LGame::ShowLogInfo) zn::Log::Info("HP Change Faild!");
        return;
    }
    // A hidden launcher has its damage multiplied by a factor; a hidden target, a few lines below,
    // has its hiding cleared by the hit.
    if (Has(launcher, Kind::Hide))
        amount = zn::ToInt(static_cast<float>(amount) *
                           Status::GetHideEffectPerent(launcher, target, skillID, material, amount));
    amount = Status::TriggerDamageDrate(launcher, target, amount, skillID);
    if (Has(target, Kind::Hide)) Status::ClearHideStatus(target, launcher, material, amount);

    // ---- Bookkeeping ----
    // Held here: the status calls below may give the controller a new state record.
    const std::shared_ptr<CharStatesParams> stateRecord = ctrl->m_CharStatesParams;
    // The reference stays valid to the end of the function because stateRecord keeps the record
    // alive. It also means that later tests read this record even if the controller gets a new
    // one.
    CharStatesParams& state = zn::Deref(stateRecord.get(), "state record");
    // Parried and rebounded hits returned earlier, so they do not count as injuries.
    if (skill) ++InjuryCounter(state, skill->AttackDistance);
    Status::TriggerSpecialInjuredCount(target);
    if (skill && !Has(launcher, Kind::InvalidAnyDefSkillAndRebKnife))
        Status::TriggerInjuredCountToDefend(target, skill->AttackDistance);
    // The defences that build up from lost life rest while the target plays its death skill. They
    // also need the skill row for the distance name.
    if (!state.m_IsInDeadSkill && skill) {
        if (Has(target, Kind::LoseLifeDefend)) Status::TriggerLoseLifeDefend(target, amount, DistanceName(skill));
        if (Has(target, Kind::LoseLifeValueDefend))
            Status::TriggerLoseLifeValueDefend(target, amount, DistanceName(skill));
    }

    // ---- Death tests ----
    const bool wasInDeadSkill = state.m_IsInDeadSkill;
    AIContorller* targetAi = target->GetComponent<AIContorller>();
    // Asks what life would be left without changing it, so that statuses can react before a deadly
    // hit lands. DeadDamage runs in addition to the others; DeadOffset cancels the amount and
    // takes precedence over DeadTagger. Hits that cannot kill skip all of this.
    if (targetRole->GetWillHP(zn::Ref<AIContorller>(targetAi), amount) <= 0 && !isCanNotDead) {
        if (Has(target, Kind::DeadDamage)) Status::TriggerStatus(Kind::DeadDamage, target, target, {amount});
        if (Has(target, Kind::DeadOffset))
            amount = 0;
        else if (Has(target, Kind::DeadTagger))
            Status::TriggerStatus(Kind::DeadTagger, target, target, {amount});
    }
    // Such a target takes no damage here from a hit without another weapon; with an amount of 0,
    // HpFace shows no number either.
    if (otherWeaponID == 0 && target->GetComponent<TeachMonsterObj>()) amount = 0;

    // ---- Triggers ----
    if (Has(launcher, Kind::HitTagger) || Has(launcher, Kind::ComboHitTrigger)) {
        // Both triggers below get the same list: the skill id and the name of the ComboCount kind.
        const Status::Paramets list{skillID, zn::EnumName(Kind::ComboCount)};
        Status::TriggerStatus(Kind::HitTagger, launcher, part ? receiverChar : target, list);
        const bool comboSkill =
            std::find(std::begin(kNoComboSkills), std::end(kNoComboSkills), skillID) == std::end(kNoComboSkills);
        // The bound is inclusive: a comboCount of 2 fires the trigger three times, once for the
        // hit itself and twice for the extra count, and 0 still fires it once.
        if (IsTriggerCombo && comboSkill)
            for (int i = 0; i <= comboCount; ++i) Status::TriggerStatus(Kind::ComboHitTrigger, launcher, target, list);
    }
    if (Has(target, Kind::GetHitTrigger)) Status::TriggerStatus(Kind::GetHitTrigger, launcher, target, {});
    // Set a second time because the steps since the first assignment can have changed the amount.
    if (Has(target, Kind::MaxDamage)) amount = -Status::GetMaxDamage(target, launcher);
    if (Has(launcher, Kind::ContinueJump)) {
        // The flag is set only for a launcher that has already jumped at least once and whose
        // status accepts this skill.
        if (CharCtr* attacker = launcher->GetComponent<CharCtr>()) {
            CharStatesParams& jumper = zn::Deref(attacker->m_CharStatesParams.get(), "attacker's state record");
            if (jumper.m_JumpTimes >= 1 && Status::IsTriggerStatusBySkillID(launcher, Kind::ContinueJump, skillID))
                jumper.m_IsContinueJump = true;
        }
    }
    Status::TriggerMoveAddStatus(launcher);

    // ---- Life change ----
    const int shown = amount;
    // A target that went into its death skill during the triggers loses one point: the death skill plays it out.
    const int applied = !wasInDeadSkill && state.m_IsInDeadSkill ? -1 : amount;
    // Taken before the change, since the floor below must tell a target that was alive from one
    // already at 0.
    const bool hadLife = targetRole->CurHP > 0;
    targetRole->AddCurHP(applied, target);
    const int lifeLimit = zn::Deref(targetRole->FightAttribute.get(), "target's fight attribute").LifeLimit;
    if (isCanNotDead) {
        // A hit that cannot kill leaves a living target alive, whatever share of life the event asks to keep.
        float floor = static_cast<float>(lifeLimit) * lowestLifePer;
        // With a limit of 200 and a share of 0.25 the floor is 50: a target that falls from 60 to
        // 30 is set to 50. With a share of 0 a living target keeps 1, while one that was already
        // at 0 stays there.
        if (hadLife) floor = std::max(floor, 1.0f);
        if (floor >= static_cast<float>(targetRole->CurHP)) targetRole->CurHP = zn::ToInt(floor);
    }
    // Stands between the life change and the kill test, so it can save a target from a deadly hit.
    // The casts keep the division from being done in integers.
    if (Has(target, Kind::Adrenaline) &&
        static_cast<float>(targetRole->CurHP) / static_cast<float>(lifeLimit) < kAdrenalineBelow) {
        const int before = targetRole->CurHP;
        targetRole->CurHP = zn::ToInt(kAdrenalineRestore * static_cast<float>(lifeLimit));
        const auto adrenaline = Status::GetCharStatusInfo(Kind::Adrenaline, target);
        if (!adrenaline.empty()) {
            // The status names the item it came from; only the first matching piece of equipment
            // is taken off.
            const int propID = adrenaline.front()->PropID;
            if (targetRole->EquipmentList)
                for (const auto& item : *targetRole->EquipmentList)
                    if (item && item->PropsID == propID) {
                        // The loop is left right after the removal, so it never continues over a
                        // list that the call may have changed.
                        Logic::LPlayerStatus::DemountEquipment(targetRole, item, false);
                        break;
                    }
            // Kind 3 is the heal number, and it shows the gain: from 15 to 140 gives 125.
            HpFace(3, target->Position(), targetRole->CurHP - before, false, target);
            Effect::PlayEffectByBindObj(kRestoreEffect, target, true, false, std::nullopt, 0, 0, 0, false, false);
        }
    }
    if (isClearCombaCount) Status::ClearCurrentStatusFuncEventList(Kind::ComboCount, target);

    // ---- Kill ----
    // The sound tag, then the effect name: all after the first '#', which may hold more of them.
    const size_t cut = specify.find('#');
    // "Blade#Spark#2" gives the sound tag "Blade" and the effect name "Spark#2", because only the
    // first "#" separates.
    if (cut == std::string::npos) zn::Fail("the hit's sound and effect \"{}\" lack their \"#\"", specify);
    const std::string soundTag = specify.substr(0, cut);
    std::string effectName = specify.substr(cut + 1);
    // A target in its death skill is held at 1 life, so that the skill can finish instead of
    // CharDead being called here.
    if (targetRole->CurHP <= 0 && state.m_IsInDeadSkill) targetRole->CurHP = 1;
    // Entering the death skill counts as a kill too, even though life is 1 by now. The second
    // trigger needs the receiver list, which only area events supply.
    if (targetRole->CurHP <= 0 || state.m_IsInDeadSkill) {
        Status::TriggerKillEnemy(launcher);
        if (allReceviers && !allReceviers->empty())
            Status::TriggerKillEnemyBaseOnTorlence(launcher, target, *allReceviers);
    }
    if (targetRole->CurHP <= 0) {
        // A target caught by a sling does not die here; its death is only noted in the state
        // record.
        if (state.m_IsSlingCatch) {
            state.m_IsSlingCatchDead = true;
        } else if (!state.m_IsInDeadSkill) {
            // The death direction points away from the launcher with an added upward part of 0.5.
            const zn::Vec3 from = launcher ? launcher->Position() : target->Position();
            ctrl->CharDead(launcher, zn::Normalized(target->Position() - from) + zn::Vec3(0, 0.5f, 0), kDeathPush,
                           true);
        }
    }
    // The attacker's life is tested as well, because the hit's status calls, the rebound among
    // them, can act on the launcher. A role record was found only through a present launcher, so
    // launcher needs no test.
    if (attackerRole && attackerRole->CurHP <= 0)
        if (CharCtr* attacker = launcher->GetComponent<CharCtr>()) attacker->CharDead(launcher, zn::Vec3(0), 0, true);

    // ---- Sound, reaction, effects ----
    const std::string attackedMaterial =
        part && part->CharPartEntity ? part->CharPartEntity->MaterialType : RowArmourName(ctrl);
    // A target left with exactly 0 still sounds; one whose life went below 0 does not. The sound
    // takes its material from the part's row or the role row, whereas the effects below use the
    // role record.
    if (targetRole->CurHP >= 0)
        Sound::PlaySoundByTag(soundTag, material, attackedMaterial, receiverChar, volumeRatio, kHitSoundDir);
    // Forced movement and speed are cleared before OnBeHit and SetSuffer, so the reaction starts
    // from a standstill.
    ctrl->CancelForceMove(true, true);
    ctrl->SetVelocity(zn::Vec3(0));
    ctrl->OnBeHit();
    ctrl->SetSuffer();

    HitLook look;
    const std::string effectMaterial = RecordArmourName(targetRole);
    // No effect is wanted, but the damage number still needs a point. Only in this case does the
    // ray mask include the barrier layer.
    if (effectName == "None") {
        look.point = GetHitPoint(launcher, receiverChar, kCharactersPartsAndBarriers, ShootArea);
    } else {
        look.point = GetHitPoint(launcher, receiverChar, kCharactersAndParts, ShootArea);
        if (const auto at = effectName.find("ShootHit<"); at != std::string::npos)
            effectName = effectName.substr(effectName.find('<') + 1);
        // True when the receiver stands level with the launcher or to its right, judged by x
        // alone; also true without a launcher.
        look.forward = !launcher || receiverChar->Position().x >= launcher->Position().x;
        if (!part) {
            if (effectName == "Default")
                Effect::AutoPlayOnHitEffect(material, effectMaterial, look.point, receiverChar, look.forward,
                                            isHeavyBlow);
            else
                PlayNamedOrAutomatic(effectName, replaceDefaultEffect, material, effectMaterial, receiverChar, look,
                                     isHeavyBlow);
        } else if (const auto& row = part->CharPartEntity) {
            // A hit on a part takes its effect from the part's row; the name given by the event is
            // ignored here.
            if (!row->BehitEffect.empty())
                PlayNamedOrAutomatic(row->BehitEffect, replaceDefaultEffect, material, effectMaterial, receiverChar,
                                     look, isHeavyBlow);
            const bool fromCharacterArea =
                area && area->Owner().Parent() && area->Owner().Parent()->GetComponent<CharCtr>() != nullptr;
            // The part's own reaction needs an area that hangs directly under a character. The
            // event sent in the launcher's name needs no such area.
            if (fromCharacterArea && !row->HitSelfSkillID.empty()) RaiseSkillEvent(part->CharObj, row->HitSelfSkillID);
            if (!row->HitTargetSkillID.empty()) RaiseSkillEvent(launcher, row->HitTargetSkillID);
            if (row->HitDestroy) zn::SceneObject::Destroy(*receiverChar);
        }
        Status::TriggerEquipmentEffect(launcher, receiverChar, look.point, look.forward);
        // The extra death effect is for roles whose base record has a dead status id of 0.
        const auto base = Logic::LObjectIndex::GetRoleBaseAttributeByRoleName(ctrl->m_RoleName);
        if (base && base->m_DeadStatusID == 0 && targetRole->CurHP <= 0)
            Effect::AutoPlayOnHitDeadEffect(material, effectMaterial, look.point, receiverChar, look.forward);
    }

    // ---- Display and tasks ----
    if (RowTypeIs(ctrl, Entity::CharType::NPC)) {
        // The strip shows 0 for a dying target too, since one in its death skill is still held at
        // 1 life.
        const bool gone = targetRole->CurHP <= 0 || state.m_IsDead || state.m_IsInDeadSkill;
        EnemyHpUi(gone ? 0.0f : static_cast<float>(targetRole->CurHP), static_cast<float>(lifeLimit),
                  zn::Ref<CharCtr>(ctrl));
    }
    // Shows the computed amount, not the life really lost: a target that slipped into its death
    // skill loses 1 point, yet the full number appears.
    HpFace(isCritical ? 2 : 1, look.point, shown, RowTypeIs(ctrl, Entity::CharType::Player), receiverChar);
    const Obj player = Logic::LPlayerStatus::GetCurrentPlayer();
    // Only hits made by the current player advance these tasks, and they require a skill row. The
    // three sweeps share one context.
    if (player && launcher && player == launcher) {
        if (!skill) zn::Fail("a hit of the player needs its skill row (skill {})", skillID);
        Logic::TaskContext context;
        context.RoleData = Logic::LPlayerStatus::GetCurrentPlayerStatus();
        context.SetParamsValue("skillid", skill->ID);
        context.SetParamsValue("enemyModel", zn::Ref<CharInstanceModel>(holder));
        context.SetParamsValue("enemyChar", zn::Ref<CharCtr>(ctrl));
        using Entity::TaskExcuteType;
        Logic::LPlayerTaskStatus::TaskExcuteSweep(context, TaskExcuteType::PlayerUseSkillHit);
        Logic::LPlayerTaskStatus::TaskExcuteSweep(context, TaskExcuteType::PlayerUseSkillHitWithTargetState);
        Logic::LPlayerTaskStatus::TaskExcuteSweep(context, TaskExcuteType::PlayerUseSkillHitWithTargetDown);
    }
    // Being hit clears the player's progress on tasks that ask for a time without harm. A player
    // who hits himself passes through both blocks.
    if (player && player == target) {
        Logic::TaskContext context;
        Logic::LPlayerTaskStatus::TaskExcuteClearSweep(context, Entity::TaskExcuteType::PlayerNotHurtWithTime);
    }
}

// Each case that shows nothing leaves before a number object is spawned. The sign of HpNumber is
// passed on unchanged.
void SkillEventsAct::HpFace(int i, zn::Vec3 position, int HpNumber, bool isPlayer, const ObjRef& behitObj) {
    if (HpNumber == 0) return;
    if (behitObj && !behitObj->ActiveInHierarchy()) return;
    // Poison numbers stop once the character is dying; the other kinds still appear.
    if (i == kPoisonNumber && behitObj)
        if (const CharCtr* ctrl = behitObj->GetComponent<CharCtr>(); ctrl && ctrl->IsInDeading) return;
    zn::SceneObject* number = MultiObjectManager::Spawn(kNumberTemplate, nullptr);
    if (!number) return;
    number->SetPosition(position);
    if (auto* ctr = number->GetComponent<DamageNumberCtr>())
        ctr->Init(i, position.x, position.y, position.z, HpNumber, isPlayer);
}

void SkillEventsAct::EnemyHpUi(float now, float max, const zn::Ref<CharCtr>& charCtrCtr) {
    const CharCtr* ctrl = charCtrCtr.Get();
    if (!ctrl) return;
    // Wider than the call in HPChange, which asks only for NPC characters; StandNPC strips come
    // from other callers.
    if (!RowTypeIs(ctrl, Model::Entity::CharType::NPC) && !RowTypeIs(ctrl, Model::Entity::CharType::StandNPC)) return;
    Control_MonstersBloodStrip::CreateBloodStripByMonster(ctrl->OwnerRef(), now, max);
}

// Tries three sources in turn, with the zero vector meaning "not found yet". A hit that lies at
// the world's origin therefore counts as none and falls through to the next source. Without a
// targeter the zero vector itself is returned.
zn::Vec3 SkillEventsAct::GetHitPoint(const ObjRef& launcher, const ObjRef& targeter, int layerMask,
                                     const ObjRef& skillArea) {
    zn::Vec3 result(0);
    if (!targeter) return result;
    auto belongs = [&](const zn::RaycastHit& hit) { return hit.object && hit.object == targeter; };
    if (skillArea) {
        // Midpoints of the area's four edges in its local space, turned into world positions, so
        // the rays follow the area's rotation and size.
        const zn::Vec3 left = skillArea->TransformPoint({-0.5f, 0, 0});
        const zn::Vec3 top = skillArea->TransformPoint({0, 0.5f, 0});
        const zn::Vec3 right = skillArea->TransformPoint({0.5f, 0, 0});
        const zn::Vec3 bottom = skillArea->TransformPoint({0, -0.5f, 0});
        // Both midlines are cast in both directions, so the target can be met from either end of
        // each.
        const std::pair<zn::Vec3, zn::Vec3> rays[] = {{left, right}, {right, left}, {top, bottom}, {bottom, top}};
        const zn::Vec3 from = launcher ? launcher->Position() : zn::Vec3(0);
        bool kept = false;
        float best = 0;
        for (const auto& [a, b] : rays) {
            const float length = glm::distance(a, b);
            for (const auto& hit : zn::Physics::RaycastAll(a, b - a, length, layerMask))
                if (belongs(hit)) {
                    const float d = glm::distance(hit.point, from);
                    // Keeps the point nearest to the launcher over all four rays, measured from
                    // the world's origin when there is no launcher; equal distances keep the
                    // earlier point.
                    if (!kept || d < best) {
                        kept = true;
                        best = d;
                        result = hit.point;
                    }
                }
        }
    }
    // Reached without an area, or when none of its rays met the target, as happens when the target
    // touches only a corner of the area.
    if (zn::NearlyEqual(result, zn::Vec3(0)) && launcher) {
        const zn::Vec3 start = AreaDetectionCtr::GetColliderMiddle(launcher);
        const zn::Vec3 end = AreaDetectionCtr::GetRealColliderMiddle(launcher, targeter);
        const zn::Vec3 dir = targeter->Position() - launcher->Position();
        for (const auto& hit : zn::Physics::RaycastAll(start, dir, glm::distance(start, end), layerMask))
            if (belongs(hit)) {
                result = hit.point;
                break;
            }
    }
    // Last resort when no ray found the target, so a hit with a targeter still gets a place for
    // its effect and number.
    if (zn::NearlyEqual(result, zn::Vec3(0))) result = AreaDetectionCtr::GetRealColliderMiddle(launcher, targeter);
    return result;
}
