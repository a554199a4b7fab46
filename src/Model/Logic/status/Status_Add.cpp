// Adding statuses: receivers, refreshing, layers, the chance roll, linked times and the side effects of a new
// record; the add-time bonus, layer trigger events, role counters and passive-skill statuses.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Model/Entity/CharType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "npc/CharPartCtr.h"
#include "skills/CharSkillCtr.h"
#include "utility/Utility.h"

namespace Model::Logic {
namespace {

using Entity::StatusFuncType;

constexpr int kCharacterLayer = 8;
constexpr int kBodyPartLayer = 12;
// Statuses that the status table reserves: one only for the heroine, one that bosses never get.
constexpr int kPlayerOnlyStatus = 163;
constexpr int kNeverOnBossStatus = 210;
constexpr const char* kBlindEffect = "eff_status_blind2";

// Turns an empty table cell into an absent value before it reaches the Utility readers, so that
// "no entry" stays distinct from text that has to be read.
OptText Cell(const std::string& text) { return text.empty() ? OptText{} : OptText{text}; }

void LogNoHolder(const Status::Obj& obj) {
    if (LGame::ShowLogInfo) zn::Log::Info("{} has no status holder", obj ? obj->Name() : std::string("(none)"));
}

// A null object, a missing CharCtr and a missing role entity each give false, so callers may ask
// before they know what they hit.
bool IsBoss(const Status::Obj& obj) {
    const auto* ctr = obj ? obj->GetComponent<CharCtr>() : nullptr;
    return ctr && ctr->roleEntity && ctr->roleEntity->Type == Entity::CharType::Boss;
}

bool HasRows(const Status::ResPtr& res, StatusFuncType kind) { return Status::IsHaveCurStatusFuncInEnd(kind, res); }

// The remaining time of the last record, in list order, that hides the character; none when nothing hides it.
std::optional<float> HideTime(const CharInstanceModel& holder) {
    std::optional<float> time;
    // The loop has no break on purpose of the rule above: with hiding records of 8 and then 3
    // seconds the result is 3, not the longer time.
    for (const auto& res : holder.m_CharStatusResList)
        if (Status::IsHaveCurStatusFunc(StatusFuncType::Hide, res)) time = res->m_CurLastTime;
    return time;
}

// The holder must have a role record. Call this after a record or its layer count has changed,
// since the fight attributes are worked out again from the holder as it stands at that moment.
void Recalculate(CharInstanceModel& holder) {
    const auto role = holder.RoleStatus;
    zn::Deref(role.get(), "role record").FightAttribute =
        LPlayerStatus::RecalculateRoleAttribute(role, holder.GetRef<CharInstanceModel>(), 0);
}

void KeepEffectsAlive(const Status::Obj& receiver, const Status::ResPtr& res) {
    if (res->effPositionType == Entity::EffectPlayPositionType::BoneNode)
        Status::UpdateBoneEffect(receiver, res);
    else
        Status::UpdateStatusEffect(receiver, res);
}

// The passive skill is part of a record's identity: the same status given by a skill (passive id
// 0) and by passive skill 7 are two records, and neither is found when looking for the other.
Status::ResPtr FindSame(const CharInstanceModel& holder, int id, int passiveSkillID) {
    for (const auto& res : holder.m_CharStatusResList)
        if (res->MoldeID == id && res->PassiveSkillID == passiveSkillID) return res;
    return nullptr;
}

// Looks at the id alone and returns the first match in list order. The remaining time is not
// checked, so a record whose time is already 0 is still found while it is in the list.
Status::ResPtr FindId(const CharInstanceModel& holder, int id) {
    for (const auto& res : holder.m_CharStatusResList)
        if (res->MoldeID == id) return res;
    return nullptr;
}

// Fills a record from the template but does not append it; the caller can still drop it without
// undoing anything. The record keeps sharing the template through resModel, so a template passed
// in should not be changed or reused for another status afterwards.
Status::ResPtr BuildRecord(const Status::Obj& launcher, const std::shared_ptr<Entity::ECharStatusModel>& model,
                           int passiveSkillID, int skillID, int propsId) {
    auto res = std::make_shared<CharStatusRes>();
    res->MoldeID = model->ID;
    res->PropID = propsId;
    res->m_CurLastTime = model->LastTime;
    res->FightAttribute = model->FightAttribute();
    res->PassiveSkillID = passiveSkillID;
    res->m_CurLastCount = model->LastCount;
    res->m_AddBufferCount = 1;
    res->SuccessScale = model->SuccessScale;
    res->MaxTriggerLayer = model->LayerLimit();
    res->m_IsDerateStatus = model->IsDerateStatus;
    res->m_effectPriority = model->EffectPriority;
    res->effPositionType = model->EffectPlayPosition;
    res->resModel = model;
    res->StatusCaster = launcher;
    res->CasterSkillID = skillID;
    res->m_CurrentAddStatusCoolingTime = model->AddStatusCoolingTime;
    // Groups the function rows by event kind, which is what the HasRows questions about this
    // record rely on. It must happen before the record is handed to any of them.
    for (const auto& row : LObjectIndex::ListStatusFuncByModelID(model->ID))
        if (row) res->statusFuncEventList[row->EventName].push_back(row);
    const auto scales = LBase::ListAll<Entity::EStatusAttributeScale>();
    // Only the first scale row owned by the status is used; further rows with the same owner have
    // no effect.
    for (size_t i = 0; i < scales.size(); ++i)
        if (scales[i].OwnerID == model->ID) {
            res->StatusScale = scales.Shared(i);
            break;
        }
    return res;
}

// A present record is added again: fresh time and charges, and a layer more for an overlying status.
void Refresh(const Status::Obj& launcher, const Status::Obj& receiver, CharInstanceModel& holder,
             const Entity::ECharStatusModel& model, const Status::ResPtr& res) {
    // Restarts the cooldown that the caller checks before refreshing: until it has run down to 0,
    // another add of this status changes neither time nor layers. Caster, casting skill and
    // template remain those of the first add.
    res->m_CurrentAddStatusCoolingTime = model.AddStatusCoolingTime;
    res->m_CurLastCount = model.LastCount;
    if (model.IsOverlying) {
        // A linked status copies the layer count of the status it follows instead of counting its
        // own adds. If that status is not held, the present count is kept.
        if (model.RelatedStatusID > 0) {
            if (const auto related = FindId(holder, model.RelatedStatusID))
                res->m_AddBufferCount = related->m_AddBufferCount;
        } else {
            res->m_AddBufferCount += 1;
        }
        // Caps both ways of setting the count. With a limit of 5, a record at 5 layers goes to 6
        // above and comes back to 5 here. The cap has to precede the recalculation and the layer
        // event, which would otherwise see the excess layer.
        res->m_AddBufferCount = std::min(res->m_AddBufferCount, res->MaxTriggerLayer);
        Recalculate(holder);
        Status::TriggerLayerEvent(receiver, res);
    } else {
        res->m_CountCoolingTime = 0;
    }
    // A status tied to hiding takes over the remaining hide time rather than its own, and gets 0
    // when nothing hides the holder. For other statuses the template time replaces the remaining
    // time; it is not added to it.
    res->m_CurLastTime = model.isRelatedHideStaus ? HideTime(holder).value_or(0.f) : model.LastTime;
    Status::TriggerStatusCasterDamege(launcher, receiver, res);
    KeepEffectsAlive(receiver, res);
}

// Which injured counters an "InjuredCount" row starts from 0.
void ResetInjuredCounters(CharStatesParams& state, const std::string& which) {
    // An empty text resets all four counters, "Far" only the far one, and a text that matches none
    // of the four words resets nothing.
    if (which.empty() || which == "Normal") state.m_NormalDisInjuredCount = 0;
    if (which.empty() || which == "Far") state.m_FarDisInjuredCount = 0;
    if (which.empty() || which == "Near") state.m_NearDisInjuredCount = 0;
    if (which.empty() || which == "Special") state.m_SpecialDisInjuredCount = 0;
}

// The side effects of a record that has just been appended.
void AfterNewRecord(const Status::Obj& launcher, const Status::Obj& receiver, CharInstanceModel& holder,
                    const Entity::ECharStatusModel& model, const Status::ResPtr& res, int skillID) {
    // May be null for a receiver without a CharCtr; below it is only used to name the playing
    // clip, and an empty name stands in for it.
    auto* ctr = receiver->GetComponent<CharCtr>();
    Status::TriggerStatusCasterDamege(launcher, receiver, res);
    Status::TriggerLayerEvent(receiver, res);
    // A scale row that names a skill starts that skill's cast count from 0, so casts made before
    // the status arrived do not count towards it. Only the first matching cast entry is reset.
    if (res->StatusScale && res->StatusScale->SkillID > 0) {
        const auto role = holder.RoleStatus;
        const auto casts = zn::Deref(role.get(), "role record").SkillCastList;
        for (const auto& cast : zn::Deref(casts.get(), "skill casts"))
            if (cast && cast->SkillID == res->StatusScale->SkillID) {
                cast->CastCount = 0;
                break;
            }
    }
    // Comes after the cast count was reset and after the caller appended the record, so both are
    // in place when the attributes are worked out.
    Recalculate(holder);
    // With EyeOfGod held, only the blind effect is left unplayed; the status itself stays on the
    // holder with its time and rows.
    if (!(model.Effects == kBlindEffect && holder.IsHaveCurrentStatus(StatusFuncType::EyeOfGod)))
        Status::PlayStatusEffect(receiver, model.Effects, model.ID, model.EffectPlayPosition, 1, false);
    KeepEffectsAlive(receiver, res);
    Status::ComparePositionEffectPriority(receiver);
    if (HasRows(res, StatusFuncType::EnergyTransform)) Status::TriggerEnergyTransform(receiver);
    if (HasRows(res, StatusFuncType::ReplaceSkill))
        Status::TriggerReplaceSkillWaitingTime(receiver, ctr ? ctr->GetCurrentPlayingAnimationClip() : std::string());
    Status::TriggerEnableSkill(receiver, res);
    // The level-up kind can add further statuses through RoleStatusAdd, which re-enters
    // AddStatusToChar and may grow the holder's list. Do not keep iterators or references into
    // that list across this loop.
    for (const auto kind : {StatusFuncType::LevelUpTrigger, StatusFuncType::AchievementTrigger,
                            StatusFuncType::CharIllustrationTrigger, StatusFuncType::MaterialTrigger})
        Status::RoleStatusAdd(receiver, kind, res);
}

// The add-time rows of one key: the best of the rows met for it.
struct AddTimeRow {
    std::string key;
    StatusFuncType kind{};
    float flat = 0;
    float share = 0;
    int statusID = 0;
};

// Gives a record at most one bonus, guarded by m_IsGetAddTime. The share scales the remaining time
// and the flat part is added unscaled: flat 2, share 0.5 and 10 seconds left give 2 + 1.5 * 10 =
// 17. Returns false for a null record, one already lengthened, or one without the row's kind, so
// the caller can try the next.
bool LengthenOnce(const Status::ResPtr& res, const AddTimeRow& row) {
    if (!res || res->m_IsGetAddTime || !Status::IsHaveCurStatusFunc(row.kind, res)) return false;
    res->m_CurLastTime = row.flat + (1 + row.share) * res->m_CurLastTime;
    res->m_IsGetAddTime = true;
    return true;
}

}  // namespace

// Entry by status id: settles who receives the status, applies the refusals that depend on the id,
// and builds a private template for the overload below. A lastTime of 0 means the time from the
// table.
void Status::AddStatusToChar(const Obj& Launcher, const Obj& Receiver, int ID, int skillID, int PassiveSkillID,
                             float lastTime, int propsId) {
    if (!Receiver || (Receiver->Layer() != kCharacterLayer && Receiver->Layer() != kBodyPartLayer)) return;
    Obj receiver = Receiver;
    // A hit on a body part goes to the character that owns it. This precedes the heroine and boss
    // checks, so they judge the owner and not the part; a part without an owner is treated as the
    // receiver itself.
    if (receiver->Layer() == kBodyPartLayer)
        if (const auto* part = receiver->GetComponent<CharPartCtr>(); part && part->CharObj) receiver = part->CharObj;
    if (ID == kPlayerOnlyStatus && receiver != LPlayerStatus::GetCurrentPlayer()) return;
    // Bosses refuse the whole status if even one of its rows freezes or puts to sleep, including
    // whatever its other rows would do.
    if (IsBoss(receiver))
        for (const auto& row : LObjectIndex::ListStatusFuncByModelID(ID))
            if (row && (row->EventName == StatusFuncType::Frozen || row->EventName == StatusFuncType::Sleep)) return;

    const auto row = LBase::Get<Entity::ECharStatusModel>(ID);
    if (!row) {
        if (LGame::ShowLogInfo) zn::Log::Info("Invalid CharState ID: {}", ID);
        return;
    }
    // The template is copied because the time may be overridden and the new record keeps pointing
    // to it; writing to the table row would change the status for later adds too.
    auto copy = std::make_shared<Entity::ECharStatusModel>();
    row->Copy(copy);
    copy->ID = ID;
    if (lastTime != 0) copy->LastTime = lastTime;
    // The two overloads take the skill ids in opposite order: skill then passive above, passive
    // then skill here. Both are plain ints, so the compiler does not notice a swap.
    AddStatusToChar(Launcher, receiver, copy, PassiveSkillID, skillID, propsId);

    // The heroine's cast-time statuses lengthen what she gives others.
    if (Launcher && Launcher->Name() == LPlayerStatus::CurrentPlayer && Launcher != receiver)
        TriggerCastStatusChangeTime(ID, receiver);
}

// Does the actual work in a fixed order: refusals, refresh of a present record, or the chance roll
// and a new record with its links and side effects, then the add-time bonus.
void Status::AddStatusToChar(const Obj& Launcher, const Obj& Receiver,
                             const std::shared_ptr<Entity::ECharStatusModel>& Model, int PassiveSkillID, int skillID,
                             int propsId) {
    auto* holder = GetOwnHolder(Receiver);
    if (!holder) {
        LogNoHolder(Receiver);
        return;
    }
    const auto& model = zn::Deref(Model.get(), "status template");
    auto* ctr = Receiver->GetComponent<CharCtr>();

    // Buffs skip this block. For other statuses, Invincible on the receiver refuses the add unless
    // the launcher's holder has InvalidInvincible, and a non-empty m_DeadSkill refuses it
    // regardless.
    if (!model.isBuff) {
        const bool shielded = holder->IsHaveCurrentStatus(StatusFuncType::Invincible) &&
                              !IsHaveCurrentStatusFunc(StatusFuncType::InvalidInvincible, GetHolder(Launcher));
        const bool dying = ctr && !zn::Deref(ctr->m_CharStatesParams.get(), "state record").m_DeadSkill.empty();
        if (shielded || dying) return;
    }
    if (!JudgeFoward(Launcher, Receiver, model.isJudgeFoward)) return;

    const auto same = FindSame(*holder, model.ID, PassiveSkillID);
    // Only records outside passive skills with time left count as present. One that has run out
    // but is still listed does not block a new record, and an add from a passive skill goes to the
    // roll each time.
    const bool present = same && PassiveSkillID == 0 && same->m_CurLastTime > 0;
    // A present record still on cooldown is neither refreshed nor doubled: this line skips it and
    // the test below fails on present. A refresh does not depend on the chance roll.
    if (present && same->m_CurrentAddStatusCoolingTime <= 0) Refresh(Launcher, Receiver, *holder, model, same);

    // Drawn on every add that gets this far, even when a refresh makes the result unused. Moving
    // it into the condition would change how many random numbers are consumed.
    const int draw = zn::Random::Range(1, 100);
    if (!present && !(model.ID == kNeverOnBossStatus && IsBoss(Receiver)) && model.AdditionSucceeds(draw)) {
        const auto res = BuildRecord(Launcher, Model, PassiveSkillID, skillID, propsId);
        // A new record may still be dropped by its links; then nothing of it remains, not even the add-time bonus.
        if (HasRows(res, StatusFuncType::TimeStop) && holder->IsHaveCurrentStatus(StatusFuncType::TimeStop)) return;
        // A linked status needs the one it follows and starts with its layers, within its own
        // limit: 7 layers there and a limit of 5 here give 5.
        if (model.RelatedStatusID > 0) {
            const auto related = FindId(*holder, model.RelatedStatusID);
            if (!related) return;
            res->m_AddBufferCount = std::min(related->m_AddBufferCount, model.LayerLimit());
        }
        if (model.isRelatedHideStaus) {
            const auto hide = HideTime(*holder);
            if (!hide) return;
            res->m_CurLastTime = *hide;
        }
        // Runs after the hide link, so when a template has both links the time of the related
        // status wins.
        if (model.RelatedTimeStatusID > 0) {
            const auto related = FindId(*holder, model.RelatedTimeStatusID);
            if (!related) return;
            res->m_CurLastTime = related->m_CurLastTime;
        }
        // Called once the linked times are settled, while the record is not yet in the holder's
        // list.
        TriggerEnergyTransformTime(Receiver, res, skillID);

        // Asked before the record is appended, since afterwards it would find the new record
        // itself. A second counting status therefore leaves the counters of the first running.
        if (!holder->IsHaveCurrentStatus(StatusFuncType::InjuredCount) && ctr)
            for (const auto& row : GetOneStatusFuncEventList(StatusFuncType::InjuredCount, res))
                ResetInjuredCounters(zn::Deref(ctr->m_CharStatesParams.get(), "state record"), row->Paramet4);
        if (!holder->IsHaveCurrentStatus(StatusFuncType::AddHotBarNum) && HasRows(res, StatusFuncType::AddHotBarNum))
            TriggerAddHotBarNum(Receiver);

        // Remembered before the append for the same reason: a skill is broken off only when
        // silence begins, not when another silence joins it.
        const bool wasSilenced = holder->IsHaveCurrentStatus(StatusFuncType::Silence);
        holder->m_CharStatusResList.push_back(res);
        if (!wasSilenced && HasRows(res, StatusFuncType::Silence))
            if (auto* skills = Receiver->GetComponent<CharSkillCtr>();
                skills && IsSilenceSkill(Receiver, skills->GetCurrentSkillID(std::nullopt, false), true)) {
                skills->OnSkillEnds(std::nullopt, false, false, true);
                if (ctr) ctr->PlayAnimator(ASNH::StandBy);
            }

        for (const auto& row :
             GetCurrentStatusFuncEventListForStatusID(StatusFuncType::SelfSkillEmphasis, Receiver, model.ID))
            SelfSkillEmphasis(row, Receiver);
        AfterNewRecord(Launcher, Receiver, *holder, model, res, skillID);
    }
    // Also reached after a refresh, a failed roll or an add held back by cooldown, so a bonus can
    // still reach records the receiver already had.
    GetStatusAddTime(Receiver, skillID);
}

// Takes one more than the highest id in the table, then steps over ids the launcher holds: with
// 900 highest and 901 and 902 held, the result is 903. The id is not reserved, so two calls
// without an add in between give the same one.
int Status::GetNewStatusID(const Obj& Launcher) {
    int id = 0;
    for (const auto& row : LBase::ListAll<Entity::ECharStatusModel>()) id = std::max(id, row.ID);
    ++id;
    if (const auto* holder = GetHolder(Launcher))
        while (FindId(*holder, id)) ++id;
    return id;
}

// Works in two passes: first the best row for each key is chosen, then each chosen row is given to
// one record. Rows with the same key compete and are not summed.
void Status::GetStatusAddTime(const Obj& Launcher, int) {
    auto* holder = GetHolder(Launcher);
    if (!holder || !holder->IsHaveCurrentStatus(StatusFuncType::AddStatusTime)) return;

    std::vector<AddTimeRow> best;  // in the order the keys were first met
    for (const auto& row : GetCurrentStatusFuncEventList(StatusFuncType::AddStatusTime, Launcher)) {
        if (!IsExecuteEvent(row, Launcher) || row->Paramet1.empty()) continue;
        AddTimeRow candidate;
        // The status has landed by now: a row naming no function kind is left out rather than undo the add.
        if (!zn::ParseEnum(row->Paramet1, candidate.kind)) {
            zn::Log::Error("Status row {} names no status function: {}", row->ID, row->Paramet1);
            continue;
        }
        candidate.flat = Utility::ToFloat(Cell(row->Paramet2));
        Utility::TryToFloat(Cell(row->Paramet3), candidate.share);
        Utility::TryToInt(Cell(row->Paramet4), candidate.statusID);
        // Kind and target together form the key, so a general bonus for a kind and one aimed at a
        // single status do not displace each other.
        candidate.key = row->Paramet1 + "_" + std::to_string(candidate.statusID);
        const auto kept =
            std::find_if(best.begin(), best.end(), [&](const AddTimeRow& r) { return r.key == candidate.key; });
        if (kept == best.end())
            best.push_back(candidate);
        else if (candidate.share > kept->share || (candidate.share == kept->share && candidate.flat > kept->flat))
            *kept = candidate;
    }

    for (const auto& row : best) {
        // Without a target, the bonus goes to the first record in list order that has the kind and
        // was not lengthened before; the rest of the list is left alone.
        if (row.statusID < 1) {
            const ResList records = holder->m_CharStatusResList;
            for (const auto& res : records)
                if (LengthenOnce(res, row)) break;
            continue;
        }
        // A bonus aimed at one status ends the pass once it was given.
        if (LengthenOnce(FindId(*holder, row.statusID), row)) return;
    }
}

// Tries the layers from the highest down and stops at the first whose event runs: 4 layers under a
// limit of 3 try 3, 2, 1. LastTriggerLayer is left at the layer that ran, or at 0 if none did.
void Status::TriggerLayerEvent(const Obj& Recevier, const ResPtr& cRes) {
    auto& res = zn::Deref(cRes.get(), "status record");
    res.LastTriggerLayer = std::min(res.m_AddBufferCount, res.MaxTriggerLayer);
    while (res.LastTriggerLayer > 0) {
        if (ExcuteStatusEvent(Entity::ModelType::StatusTrigger, res.MoldeID, Recevier, res.LastTriggerLayer)) return;
        --res.LastTriggerLayer;
    }
}

// Does nothing when the record has no row of the kind, and reads only the first row otherwise. The
// holder and its role record must exist from there on.
void Status::RoleStatusAdd(const Obj& Launcher, StatusFuncType type, const ResPtr& CurrentRes) {
    const auto rows = GetOneStatusFuncEventList(type, CurrentRes);
    if (rows.empty()) return;
    const int ownerID = rows.front()->OwnerID;
    const int id = Utility::ToInt(Cell(rows.front()->Paramet1));
    auto* holder = GetHolder(Launcher);
    const auto role = zn::Deref(holder, "status holder").RoleStatus;
    auto& r = zn::Deref(role.get(), "role record");
    switch (type) {
        case StatusFuncType::AchievementTrigger:
            r.AchievementCount = 0;
            break;
        case StatusFuncType::CharIllustrationTrigger:
            r.CharIllustrationAddCount = 0;
            break;
        case StatusFuncType::MaterialTrigger:
            r.MaterialAddCount = 0;
            break;
        case StatusFuncType::LevelUpTrigger: {
            // Whole division gives one step for every two levels: level 7 makes 3. The counter is
            // stored even when the row names no status or the level is below 2.
            const int n = r.Level / 2;
            r.LevelUpCount = n;
            if (id < 1 || r.Level < 2) break;
            if (const auto held = FindId(*holder, id)) {
                for (int i = 0; i < n - held->m_AddBufferCount; ++i)
                    AddStatusToChar(Launcher, Launcher, id, 0, 0, 0, 0);
                break;
            }
            for (int i = 0; i < n; ++i) AddStatusToChar(Launcher, Launcher, id, 0, 0, 0, 0);
            // The statuses added for the levels end with the status that added them.
            if (ownerID >= 1)
                if (const auto owner = FindId(*holder, ownerID)) owner->m_ExtrasStatusID = id;
            break;
        }
        default:
            break;
    }
}

void Status::AddStatusForPassiveSkill(const Obj& receiver, int passiveSkillID, int propsId) {
    const auto row = LBase::Get<Entity::EPassiveSkills>(passiveSkillID);
    if (!row) return;
    // The receiver is its own caster, and the passive id goes into each record so that the
    // clearing below can find it again. The 0 before propsId keeps the table time.
    for (const int id : row->CharStatusIDList()) AddStatusToChar(receiver, receiver, id, 0, passiveSkillID, 0, propsId);
}

void Status::ClearCharStatusAboutPassiveSkill(const Obj& Receiver, const std::vector<int>& ClearPassiveSkillList) {
    auto* holder = GetHolder(Receiver);
    if (!holder) {
        LogNoHolder(Receiver);
        return;
    }
    // Sets the time to 0 and leaves the records in the list, so the loop does not change what it
    // walks over. The test for a positive id protects statuses from other sources, even if the
    // given list contains 0.
    for (const auto& res : holder->m_CharStatusResList)
        if (res->PassiveSkillID > 0 && std::find(ClearPassiveSkillList.begin(), ClearPassiveSkillList.end(),
                                                 res->PassiveSkillID) != ClearPassiveSkillList.end())
            res->m_CurLastTime = 0;
}

}  // namespace Model::Logic
