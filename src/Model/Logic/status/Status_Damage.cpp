// Damage modifiers, parry, blade rebound, rebound, energy saving, emphasis, area widening and percent bonuses.
// The hit code asks them in a fixed order for one hit; the damage values are HP changes, negative for damage,
// and every share is single precision, cut toward zero when it becomes a whole number.
#include <algorithm>
#include <cmath>

#include "Model/Entity/CharType.h"
#include "Model/Entity/EquipmentSlot.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Entity/UniquenessType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/skills/LCharSkillExecutor.h"
#include "Model/Logic/status/Status.h"
#include "Model/Logic/status/StatusRowReading.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "npc/CharPartCtr.h"
#include "skills/CharActionCallBacks.h"
#include "skills/CharSkillCtr.h"
#include "skills/SkillEventsAct.h"

namespace Model::Logic {

namespace {

using Entity::StatusFuncType;
using namespace StatusRowReading;

// A missing role row counts as not a boss, so callers may pass the result of a failed lookup.
bool IsBoss(const std::shared_ptr<Entity::ERole>& row) { return row && row->Type == Entity::CharType::Boss; }

// The first equipment worn in the weapon slot, or none.
std::shared_ptr<InstanceModel::IMRoleEquipment> WeaponOf(const Status::Obj& obj) {
    // A character without a role record or an equipment list is treated as unarmed. Empty entries
    // in the list are skipped, and the first weapon found wins, so list order matters if two
    // entries share the slot.
    const auto role = RoleOf(obj);
    if (!role || !role->EquipmentList) return nullptr;
    for (const auto& e : *role->EquipmentList)
        if (e && e->Slot == Entity::EquipmentSlot::Weapon) return e;
    return nullptr;
}

// Answers true, meaning forward, when the object is null or has no character controller, so a
// counter skill can still be given a direction.
bool Facing(const Status::Obj& obj) {
    const CharCtr* ctr = obj ? obj->GetComponent<CharCtr>() : nullptr;
    return ctr ? zn::Deref(ctr->m_CharStatesParams.get(), "character state record").IsCharForword : true;
}

// Skill ids 1 and 2 are the plain attack commands, never a counter skill.
bool IsCounterSkill(int id) { return id >= 1 && id != 1 && id != 2; }

// Runs a skill-event list for the character: with its callbacks, role name, emphasis 0, frame 1, its weapon.
void RunSkillEvents(const Status::Obj& obj, const std::string& listName) {
    // obj must not be null here. The controller may be missing: the list then runs with an empty
    // role name and weapon id 0.
    const CharCtr* ctr = obj->GetComponent<CharCtr>();
    LCharSkillExecutor::Executor(zn::Ref<CharActionCallBacks>(obj->GetComponent<CharActionCallBacks>()),
                                 ctr ? ctr->m_RoleName : std::string(), listName, 0, 1, ctr ? ctr->OtherWeaponID : 0);
}

// Starts the defender's counter skill and records it as its defence skill; false when it did not start.
bool BreakIntoCounter(const Status::Obj& obj, int skillID) {
    // Success is decided by SkillBreak alone. The defence skill is written after it succeeds, so a
    // refused counter leaves the previous m_CurrentDefendSkill in place.
    auto* skills = obj->GetComponent<CharSkillCtr>();
    if (!skills || !skills->SkillBreak(skillID, Facing(obj), 0, false, false, true, 0, false, false)) return false;
    if (auto* ctr = obj->GetComponent<CharCtr>()) {
        // A skill id with no table row still counts as a started counter; the recorded clip name
        // is then empty.
        const auto skill = LBase::Get<Entity::ESkills>(skillID);
        zn::Deref(ctr->m_CharStatesParams.get(), "character state record").m_CurrentDefendSkill =
            skill ? skill->ClipName : std::string();
    }
    return true;
}

// Reads the full cooldown from the status template, not the time still running in
// m_CountCoolingTime. A status without a template gets 0, so it is ready again at once.
float CooldownOf(const Status::ResPtr& res) { return res->resModel ? res->resModel->CountCoolingTime : 0.0f; }

}  // namespace

// Picks the emphasis with the highest Level among those the active rows name for this skill. The
// comparison is strict, so on equal levels the earlier row stays. With levels 2, 5 and 5 the
// second row's ID is returned; 0 means no emphasis applies.
int Status::GetSkillEmphasisID(const Obj& Recevier, int skillID) {
    const CharInstanceModel* holder = GetHolder(Recevier);
    if (!holder || !holder->IsHaveCurrentStatus(StatusFuncType::SelfSkillEmphasis)) return 0;
    std::shared_ptr<Entity::ESkillEmphasis> chosen;
    for (const auto& row : GetCurrentStatusFuncEventList(StatusFuncType::SelfSkillEmphasis, Recevier)) {
        const auto emphasis = LBase::Get<Entity::ESkillEmphasis>(Int(row->Paramet1));
        if (!emphasis || emphasis->SkillID != skillID) continue;
        if (!chosen || emphasis->Level > chosen->Level) chosen = emphasis;
    }
    return chosen ? chosen->ID : 0;
}

// Judges one hit against the receiver's first DefendSkill row; further rows are not looked at. The
// return value tells whether a counter skill started, not whether the defence took effect: the
// attacker may have been stopped and the cooldown started although the answer is false.
bool Status::DefendSkill(const Obj& Recevier, const Obj& Launcher, const std::string& attackType) {
    const Rows rows = GetCurrentStatusFuncEventList(StatusFuncType::DefendSkill, Recevier);
    if (rows.empty()) return false;
    const RowPtr& row = rows.front();
    if (!IsExecuteEvent(row, Recevier)) return false;

    // The facing condition is waived for a boss attacker and for rows whose Paramet3 reads false.
    // An attacker without a role row is not a boss, so it still has to pass.
    const auto attackerRow = RoleRowOf(Launcher);
    if (Bool(row->Paramet3, true) && !IsBoss(attackerRow) &&
        !JudgeFoward(Launcher, Recevier, Entity::DirectionType::Forward))
        return false;
    // Paramet4 is searched as text for the attack type, so one cell can hold several types. An
    // empty cell accepts every type.
    if (!row->Paramet4.empty() && row->Paramet4.find(attackType) == std::string::npos) return false;

    const ResPtr res = GetCurrentCharStatusInfo(row, Recevier);
    if (!res) return false;
    // While the delay or the cooldown is still running the hit is not defended, but m_isTrigger is
    // set on the status record. The attacker is left alone, since this return comes before the
    // stop below.
    if (res->TriggerDelayTime > 0 || res->m_CountCoolingTime > 0) {
        res->m_isTrigger = true;
        return false;
    }

    // The attacker stops where it stands.
    auto* attacker = Launcher->GetComponent<CharCtr>();
    if (attacker && zn::Deref(attacker->m_CharStatesParams.get(), "character state record").MoveState.HaveMoveXState())
        attacker->CancelForceMove(true, true);
    // Bosses keep their running skill and animation; they lose at most their forced movement
    // above. An attacker with no role row is spared as well, because its kind is unknown.
    if (attackerRow && !IsBoss(attackerRow)) {
        if (auto* skills = Launcher->GetComponent<CharSkillCtr>()) skills->OnSkillEnds(std::nullopt, true, false, true);
        if (attacker) attacker->PlayAnimator(ASNH::StandBy);
    }

    // The event list in Paramet1 does not depend on the counter skill: it runs even when Paramet2
    // names none or the counter is silenced.
    if (!row->Paramet1.empty()) RunSkillEvents(Recevier, row->Paramet1);

    bool parried = false;
    const int counter = LenientInt(row->Paramet2);
    if (IsCounterSkill(counter) && !IsSilenceSkill(Recevier, counter, false))
        parried = BreakIntoCounter(Recevier, counter);

    // Reached whether or not a counter started, so a defence that merely stopped the attacker uses
    // up the cooldown and fires its trigger events too.
    res->m_CountCoolingTime = CooldownOf(res);
    ExcuteStatusTriggerEvent(StatusFuncType::DefendSkill, Recevier);
    return parried;
}

// Here the Launcher holds the ReboundKnife status and the Recevier is the one thrown off balance,
// the reverse of DefendSkill. Only the first row is used, and true means the rebound applies.
bool Status::TriggerReboundKnife(const Obj& Launcher, const Obj& Recevier, const std::string& type) {
    const Rows rows = GetCurrentStatusFuncEventList(StatusFuncType::ReboundKnife, Launcher);
    if (rows.empty() || !IsExecuteEvent(rows.front(), Launcher)) return false;
    const RowPtr& row = rows.front();
    if (Bool(row->Paramet2, true) && !JudgeFoward(Launcher, Recevier, Entity::DirectionType::Forward)) return false;
    // For types other than "Near" the rebound is just reported to the caller: nobody is staggered
    // and no trigger events run.
    if (type != "Near") return true;

    // The stagger is limited to objects tagged "Player". The running skill and forced movement end
    // first, then the state named in Paramet1 plays, or "Ukemi" when that cell is empty. Other
    // objects skip this block, but the trigger events below still run.
    if (Recevier && Recevier->CompareTag("Player")) {
        if (auto* skills = Recevier->GetComponent<CharSkillCtr>())
            skills->OnSkillEnds(std::nullopt, false, false, true);
        if (auto* attacker = Recevier->GetComponent<CharCtr>()) {
            attacker->CancelForceMove(true, true);
            const std::string state = row->Paramet1.empty() ? std::string("Ukemi") : row->Paramet1;
            attacker->PlayAnimator(zn::Animator::StringToHash(state));
        }
    }
    ExcuteStatusTriggerEvent(StatusFuncType::ReboundKnife, Launcher);
    return true;
}

float Status::GetSkillEnergyDeratePerent(const Obj& Recevier, int currentSkillID) {
    const Rows rows = GetCurrentStatusFuncEventList(StatusFuncType::SkillEnergyDerate, Recevier);
    const auto role = RoleOf(Recevier);

    // The command slots whose skills a slot-bound row serves.
    const auto inCommandSlot = [&] {
        // The first cast entry with this skill id decides. A second entry for the same skill in
        // one of the listed slots is not considered.
        if (!role || !role->SkillCastList) return false;
        for (const auto& cast : *role->SkillCastList) {
            if (!cast || cast->SkillID != currentSkillID) continue;
            const int c = cast->CommandID;
            return c == 3 || c == 4 || c == 9 || c == 12;
        }
        return false;
    }();

    Rows selected;
    for (const auto& row : rows) {
        // Rows flagged in Paramet3 ignore Paramet1 and depend on the command slot alone. The
        // others name a skill id, where 0 stands for every skill.
        if (LenientBool(row->Paramet3)) {
            if (inCommandSlot && std::find(selected.begin(), selected.end(), row) == selected.end())
                selected.push_back(row);
        } else {
            const int skill = Int(row->Paramet1);
            if (skill == 0 || skill == currentSkillID) selected.push_back(row);
        }
    }

    std::vector<float> singles;
    float sum = 0;
    for (const auto& row : selected) {
        const ResPtr res = GetCurrentCharStatusInfo(row, Recevier);
        if (!res) continue;
        // The roll is made per row and starts at 1, so a SuccessScale of 0 fails every time.
        // Because of the roll, two calls with the same arguments can differ; a caller that needs
        // one consistent value should keep the result.
        if (zn::Random::Range(1, 100) > res->SuccessScale) continue;
        const float reduction = res->StatusScale ? res->StatusScale->EnergyConsumeDeratePerent : 0.0f;
        // Rows marked in Paramet2 stack with each other, while the rest compete and the largest
        // wins.
        if (Bool(row->Paramet2, false))
            sum += reduction;
        else
            singles.push_back(reduction);
    }
    // The stacked sum enters the contest as one more candidate. With single reductions 0.2 and 0.3
    // and stacked ones 0.25 and 0.25, the candidates are 0.2, 0.3 and 0.5, and the answer is 0.5.
    if (sum > 0) singles.push_back(sum);
    float answer = singles.empty() ? sum : *std::max_element(singles.begin(), singles.end());
    // The reduction is held to 0.95, so stacking cannot make a skill free.
    return std::min(answer, 0.95f);
}

float Status::GetHideEffectPerent(const Obj& launcher, const Obj& Recevier, int currentSkillID, const std::string&,
                                  float) {
    // A factor of 1 is the neutral answer, given when the direction test fails or no Hide row is
    // active.
    if (!IsJudgeForward(StatusFuncType::Hide, launcher, Recevier)) return 1;
    const Rows rows = GetCurrentStatusFuncEventList(StatusFuncType::Hide, launcher);
    if (rows.empty()) return 1;

    // A row with a factor for one skill answers for that skill.
    for (const auto& row : rows) {
        if (!IsExecuteEvent(row, launcher)) continue;
        if (!IsSet(row->Paramet2) || !IsSet(row->Paramet3)) continue;
        const int skill = Int(row->Paramet1);
        // Returns at the first match, so a skill's own factor in Paramet3 beats a larger general
        // factor in Paramet2.
        if (skill >= 1 && skill == currentSkillID) return Float(row->Paramet3);
    }
    float factor = 0;
    for (const auto& row : rows) {
        if (!IsExecuteEvent(row, launcher)) continue;
        // The general pass takes the largest Paramet2 and does not look at the skill id. A row
        // that leaves the cell unset counts as 1.
        const float value = IsSet(row->Paramet2) ? Float(row->Paramet2) : 1.0f;
        factor = std::max(factor, value);
    }
    return factor;
}

// Raises the damage through the attacker's rows. Shares from both status kinds are added before
// multiplying, so they do not compound: for damage -200, a share of 0.25 with two stacks plus an
// armour share of 0.25 gives 0.75, a change of -150 and a result of -350.
int Status::TriggerDamageAdd(const Obj& Launcher, const Obj& Recevier, int damage, int skillID) {
    // One kind passing the direction test is enough; after that the rows of both kinds are read.
    if (!IsJudgeForward(StatusFuncType::DamageAdd, Launcher, Recevier) &&
        !IsJudgeForward(StatusFuncType::DamageAddBaseOnArmorType, Launcher, Recevier))
        return damage;

    float skillShare = 0;
    for (const auto& row : GetCurrentStatusFuncEventList(StatusFuncType::DamageAdd, Launcher)) {
        if (!IsExecuteEvent(row, Launcher)) continue;
        const float share = Float(row->Paramet2);
        // Positive and negative shares live under the same status kind. The negative ones are
        // skipped here because TriggerDamageDrate applies them from the receiver's side.
        if (!(share > 0)) continue;
        const int skill = row->Paramet1 == "None" ? 0 : Int(row->Paramet1);
        if (skill != 0 && skill != skillID) continue;
        const ResPtr res = GetCurrentCharStatusInfo(row, Launcher);
        if (!res) continue;
        skillShare += share * static_cast<float>(res->m_AddBufferCount);
    }

    float armourShare = 0;
    const Rows armourRows = GetCurrentStatusFuncEventList(StatusFuncType::DamageAddBaseOnArmorType, Launcher);
    if (!armourRows.empty()) {
        const auto target = RoleOf(Recevier);
        const auto attr = target ? target->FightAttribute : nullptr;
        // The armour type is compared by its enum name, so renaming an enumerator would stop
        // matching the table text. A target without attributes is reached just by rows whose
        // Paramet1 is empty or "0".
        const std::string armour = attr ? zn::EnumName(attr->ArmorType) : std::string();
        for (const auto& row : armourRows) {
            if (row->Paramet1.empty() || row->Paramet1 == "0" || (attr && row->Paramet1 == armour))
                armourShare += Float(row->Paramet2);
        }
    }
    return damage + zn::ToInt((armourShare + skillShare) * static_cast<float>(damage));
}

// Lowers the damage through the receiver's own rows, which is why the two characters are swapped
// in the direction test. A share of -0.25 with two stacks turns -200 into -100.
int Status::TriggerDamageDrate(const Obj& Launcher, const Obj& Recevier, int damage, int skillID) {
    if (!IsJudgeForward(StatusFuncType::DamageAdd, Recevier, Launcher)) return damage;
    float share = 0;
    for (const auto& row : GetCurrentStatusFuncEventList(StatusFuncType::DamageAdd, Recevier)) {
        if (!IsExecuteEvent(row, Recevier)) continue;
        const float value = Float(row->Paramet2);
        if (!(value < 0)) continue;
        const int skill = row->Paramet1 == "None" ? 0 : Int(row->Paramet1);
        if (skill != 0 && skill != skillID) continue;
        const ResPtr res = GetCurrentCharStatusInfo(row, Recevier);
        if (!res) continue;
        share += value * static_cast<float>(res->m_AddBufferCount);
    }
    // Damage is cut by at most 99 %.
    if (std::fabs(share) > 0.99f) share = -0.99f;
    // A negative share times negative damage is positive, which moves the result toward zero. At
    // the limit, -200 gains 198 and becomes -2.
    return damage + zn::ToInt(share * static_cast<float>(damage));
}

// Takes the largest Paramet1 among rows that pass their execution test. The search starts at 0, so
// negative rows have no effect and no rows give 0.
float Status::GetMaxPercent(const Obj& Launcher, Entity::StatusFuncType type) {
    float best = 0;
    for (const auto& row : GetCurrentStatusFuncEventList(type, Launcher)) {
        if (!IsExecuteEvent(row, Launcher)) continue;
        float v = 0;
        Utility::TryToFloat(row->Paramet1, v);
        if (v > best) best = v;
    }
    return best;
}

// Adds the rows up where GetMaxPercent picks one, so negative values lower the total.
float Status::GetAddPercent(const Obj& Recevier, Entity::StatusFuncType type) {
    float sum = 0;
    for (const auto& row : GetCurrentStatusFuncEventList(type, Recevier)) {
        float v = 0;
        Utility::TryToFloat(row->Paramet1, v);
        sum += v;
    }
    return sum;
}

// The smallest cap wins: rows of 500, 300 and 400 give 300. The answer is 0 when no row applies.
int Status::GetMaxDamage(const Obj& Launcher, const Obj&) {
    int cap = 0;
    for (const auto& row : GetCurrentStatusFuncEventList(StatusFuncType::MaxDamage, Launcher)) {
        if (!IsExecuteEvent(row, Launcher)) continue;
        const int value = Int(row->Paramet1);
        if (cap == 0 || cap > value) cap = value;
    }
    return cap;
}

// Changes the passed object and returns the same one. The widening is added to its current scale,
// so a second call on the same object widens it again.
Status::Obj Status::GetNewAreaObj(const Obj& areaObj, const Holder& charModel) {
    if (!areaObj || !charModel) return areaObj;
    const Obj owner(&charModel->Owner());
    const std::string& name = areaObj->Name();
    int widening = 0;
    for (const auto& row : GetCurrentStatusFuncEventList(StatusFuncType::ExpandSkillRange, owner)) {
        if (!IsExecuteEvent(row, owner)) continue;
        // The object may carry the plain name from the table or that name with the "(Clone)"
        // suffix of a spawned copy.
        if (row->Paramet1 != name && row->Paramet1 + "(Clone)" != name) continue;
        widening = std::max(widening, Int(row->Paramet2));
    }
    if (widening > 0) {
        // The largest widening is added to the x scale, not multiplied: a scale of 1.5 with a
        // widening of 2 becomes 3.5.
        zn::Vec3 scale = areaObj->LocalScale();
        scale.x += static_cast<float>(widening);
        areaObj->SetLocalScale(scale);
    }
    return areaObj;
}

std::optional<std::string> Status::GetAttackType(const Obj& launcher) {
    const Rows rows = GetCurrentStatusFuncEventList(StatusFuncType::ChangeAttackType, launcher);
    if (rows.empty()) return std::nullopt;
    // A single row decides alone, with no weapon needed. With several rows, the worn weapon has to
    // settle the choice, and no answer is given if its item is not of the AttackType kind.
    if (rows.size() == 1) return rows.front()->Paramet1;
    const auto weapon = WeaponOf(launcher);
    if (!weapon) return std::nullopt;
    const auto item = LBase::Get<Entity::EProps>(weapon->PropsID);
    if (!item || item->UniqueType != Entity::UniquenessType::AttackType) return std::nullopt;
    return GetChangAttackType(weapon, rows);
}

void Status::ClearAllDebuffer(const Obj& receiver) {
    for (const auto& res : GetStatusForType(receiver, true)) ClearCurrentStatus(res->MoldeID, receiver);
}

// The Recevier was hit and holds the Rebound status; the Launcher attacked and loses the life.
// That is why the direction test and the row lookups use the Recevier.
void Status::TriggerRebound(const Obj& Launcher, const Obj& Recevier, const std::string& type, int attackDamage) {
    if (!IsJudgeForward(StatusFuncType::Rebound, Recevier, Launcher)) return;
    const Rows rows = GetCurrentStatusFuncEventList(StatusFuncType::Rebound, Recevier);
    if (rows.empty()) return;

    float sum = 0;
    for (const auto& row : rows) {
        if (!IsExecuteEvent(row, Recevier)) continue;
        // A row flagged in Paramet3 returns the weapon's attack value and skips the attack type
        // filter. Without a weapon it adds nothing.
        if (LenientBool(row->Paramet3)) {
            if (const auto weapon = WeaponOf(Recevier)) sum += static_cast<float>(weapon->GetAttackValue());
        } else if (row->Paramet2.empty() || row->Paramet2.find(type) != std::string::npos) {
            sum += Float(row->Paramet1) + Float(row->Paramet4) * static_cast<float>(attackDamage);
        }
    }
    // Leaving here keeps a zero from being applied and shown. An invincible attacker is left out
    // next, before its life is touched.
    if (sum == 0) return;
    const CharInstanceModel* attackerHolder = GetHolder(Launcher);
    if (attackerHolder && attackerHolder->IsHaveCurrentStatus(StatusFuncType::Invincible)) return;
    const auto attacker = RoleOf(Launcher);
    if (!attacker) return;

    // The summed shares are cut once, after adding, so fractions of several rows can still make up
    // a whole point: 10.5 and 20.5 give a change of -31.
    const int change = zn::ToInt(-sum);
    attacker->AddCurHP(change, Launcher);

    // The number shows over the attacker's first live body part, else over the middle of its box.
    zn::Vec3 at = Launcher->Position();
    bool onPart = false;
    for (auto* part : Launcher->GetComponentsInChildren<CharPartCtr>(true)) {
        // The attacker's own object is passed over, as are parts whose CurrentScale is 0 or less.
        if (&part->Owner() == Launcher.Get() || part->CurrentScale <= 0) continue;
        at = part->Owner().Position();
        onPart = true;
        break;
    }
    if (!onPart) {
        if (const auto* box = Launcher->GetComponent<zn::BoxCollider>()) at.y += box->WorldHalfSize().y;
    }
    SkillEventsAct::HpFace(1, at, change, Launcher->CompareTag("Player"), Launcher);
}

}  // namespace Model::Logic
