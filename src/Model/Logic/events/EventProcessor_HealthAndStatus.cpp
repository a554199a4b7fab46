/*
 * Applies scripted changes to life, energy and statuses, and carries out the deaths and knockbacks
 * that go with them. Handlers find their character by scene name, through the event's sender or
 * through an object passed with the event, then work on the IMRole record held by its
 * CharInstanceModel. The record is changed first, the number on screen follows, and death comes
 * last through CharCtr::CharDead. Active statuses steer the result: they can block a change, scale
 * it, turn energy into life or cancel a deadly loss.
 */
#include "Model/Logic/events/EventProcessor.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "Model/Entity/CampType.h"
#include "Model/Entity/CharType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharHPLock.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "presentation/Effect.h"
#include "skills/SkillEventsAct.h"

namespace Model::Logic {

namespace {

using Entity::StatusFuncType;
using Obj = zn::Ref<zn::SceneObject>;

// These two select the kind of number HpFace shows: losses pass the first, gains the second.
constexpr int kDamageNumber = 1;
constexpr int kHealNumber = 3;
// A status row lasting longer than this never runs out.
constexpr float kEndlessStatus = 100000;

void LogInfo(const std::string& message) {
    if (LGame::ShowLogInfo) zn::Log::Info("{}", message);
}

// The character that the event's first parameter names; logs `missing` and the name when the scene has none.
zn::SceneObject* NamedCharacter(const OneEvent& e, const std::string& missing) {
    const std::string name = e.GetParamsValue<std::string>(0);
    zn::SceneObject* character = zn::Scene::Find(name);
    if (!character) LogInfo(missing + name);
    return character;
}

// Fails when the object has no CharInstanceModel. Some handlers call it for that check alone and
// ignore the result.
CharInstanceModel& HolderOf(const zn::SceneObject& obj) {
    return zn::Deref(obj.GetComponent<CharInstanceModel>(), "status holder");
}

InstanceModel::IMRole& RecordOf(const CharInstanceModel& holder) {
    return zn::Deref(holder.RoleStatus.get(), "role record");
}

// A record read from a damaged save may lack its limits: the event fails rather than the game.
const InstanceModel::IMRoleAttribute& LimitsOf(const InstanceModel::IMRole& record) {
    return zn::Deref(record.FightAttribute.get(), "fight attributes");
}

// The share a character's reply bonus adds to a gain.
float ReplyBonus(const Obj& character) {
    // The pointer form of any_cast gives null instead of throwing when the value is empty or not a
    // float, so such a bonus counts as 0. A share of 0.2 turns a gain of 50 into 60.
    const std::any bonus = Status::TriggerStatusByReturnValue(StatusFuncType::ReplyPropAddPercent, character, {}, {});
    const float* share = std::any_cast<float>(&bonus);
    return share ? *share : 0.f;
}

// Accepts an int as well as a float, unlike ReplyBonus; an empty value or another type gives 0.
float FloatValueOf(StatusFuncType kind, const Obj& character) {
    const std::any value = Status::TriggerStatusByReturnValue(kind, character, {}, {});
    if (const float* f = std::any_cast<float>(&value)) return *f;
    if (const int* i = std::any_cast<int>(&value)) return static_cast<float>(*i);
    return 0;
}

void Die(zn::SceneObject& obj, const Obj& attacker) {
    zn::Deref(obj.GetComponent<CharCtr>(), "character controller").CharDead(attacker, zn::Vec3(0), 0, true);
}

// Sets the character's life to 0 and starts its death.
void KillNow(zn::SceneObject& obj) {
    // Life is set before the death starts, so CharDead already finds the record at its new value.
    // No attacker is named.
    RecordOf(HolderOf(obj)).ChangeCurHP(0, Obj(&obj));
    Die(obj, {});
}

}  // namespace

// Shared by the named and the self variant. The flat value and the share of the life limit are
// summed first, and the sign of that sum alone decides between gain and loss.
void EventProcessor::ChangeHP(const zn::Ref<zn::SceneObject>& obj, const zn::Ref<zn::SceneObject>& sender,
                              float changeValue, float changePer, const std::string& attMaterialType, bool isDead) {
    zn::SceneObject& character = zn::Deref(obj.Get(), "character");
    CharCtr& ctr = zn::Deref(character.GetComponent<CharCtr>(), "character controller");
    CharInstanceModel& holder = HolderOf(character);
    // Invincible stops gains as well as losses, and the IsDead flag is left as it was.
    if (holder.IsHaveCurrentStatus(StatusFuncType::Invincible)) return;
    InstanceModel::IMRole& record = RecordOf(holder);
    // Kept so that the number shown is the change the record really took, not the amount asked
    // for.
    const int before = record.CurHP;
    // The share is a fraction, not a percentage: -20 with a share of 0.1 and a limit of 300 gives
    // -20 + 30 = 10, which is a gain.
    float amount = changeValue + static_cast<float>(LimitsOf(record).LifeLimit) * changePer;
    // Only gains receive the reply bonus. A sum of exactly 0 takes the loss branch.
    if (amount > 0) {
        amount += amount * ReplyBonus(obj);
        record.AddCurHP(zn::ToInt(amount), obj);
        SkillEventsAct::HpFace(kHealNumber, character.Position(), record.CurHP - before, false, obj);
    } else {
        record.AddCurHP(zn::ToInt(amount), obj);
        SkillEventsAct::HpFace(kDamageNumber, character.Position(), record.CurHP - before,
                               character.CompareTag("Player"), obj);
        // The hit effect needs a material; the named variant passes an empty one and so plays
        // none.
        if (!attMaterialType.empty()) ctr.PlayBeHitNormalTrigerEffect(sender, attMaterialType);
    }
    if (!character.CompareTag("Player")) {
        // Scripted life changes never finish a boss: its own fight decides that.
        const auto role = LObjectIndex::GetRoleByRoleName(ctr.m_RoleName);
        // Leaving here also skips the life bar and the IsDead flag, although the life change
        // itself has been made.
        if (role && role->Type == Entity::CharType::Boss) return;
        const Obj player = LPlayerStatus::GetCurrentPlayer();
        const CharInstanceModel* playerHolder = player ? player->GetComponent<CharInstanceModel>() : nullptr;
        // The enemy's life bar appears only while the player holds this status, and only for
        // characters not tagged as the player.
        if (playerHolder && playerHolder->IsHaveCurrentStatus(StatusFuncType::VisiableEneymeHP))
            SkillEventsAct::EnemyHpUi(static_cast<float>(record.CurHP), static_cast<float>(LimitsOf(record).LifeLimit),
                                      zn::Ref<CharCtr>(&ctr));
    }
    // The flag is the caller's value, not worked out from the remaining life. It is written before
    // CharDead so that the death finds it in place.
    record.IsDead = isDead;
    if (record.CurHP == 0) ctr.CharDead({}, zn::Vec3(0), 0, true);
}

void EventProcessor::ChangeHP(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    zn::SceneObject* character = NamedCharacter(e, "ChangeHP Can not find Obj ");
    if (!character) return;
    ChangeHP(Obj(character), e.Sender, e.GetParamsValue<float>(1), e.GetParamsValue<float>(2), "",
             e.GetParamsValue<bool>(3));
}

// The character comes as an object in the other parameters, so the numbers start at 0 here, one
// place earlier than in the variant that begins with a name.
void EventProcessor::SelfChangeHP(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const Obj character = e.GetOtherParamsValue<zn::Ref<zn::SceneObject>>(0);
    // A change timed on a character that has gone since (killed, or left with its gate) has no one to change.
    if (!character) return;
    ChangeHP(character, e.Sender, e.GetParamsValue<float>(0), e.GetParamsValue<float>(1),
             e.GetParamsValue<std::string>(2), false);
}

void EventProcessor::AddStatus(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const int statusID = e.GetParamsValue<int>(0);
    // A positive MasterID names the status on the sender that raised this event; the sender is
    // then required.
    if (e.MasterID > 0) {
        // A status that never runs out keeps the status it adds as its own: they end together.
        HolderOf(zn::Deref(e.Sender.Get(), "sender"));
        const auto owner = Status::GetStatus(e.Sender, e.MasterID);
        const auto row = LBase::Get<Entity::ECharStatusModel>(statusID);
        // The length tested is that of the row being added, and it must exceed the constant:
        // 100000 itself does not count. The owner has room for one id, so a slot already filled is
        // left alone.
        if (owner && row && owner->m_ExtrasStatusID == 0 && row->LastTime > kEndlessStatus)
            owner->m_ExtrasStatusID = statusID;
    }
    // The receiver is passed as its own caster. The player stands in only when the event has no
    // sender.
    const Obj receiver = e.Sender ? e.Sender : LPlayerStatus::GetCurrentPlayer();
    Status::AddStatusToChar(receiver, receiver, statusID, e.GetOtherParamsValue<int>(1), 0, e.GetParamsValue<float>(1),
                            0);
}

// Parameters: 0 is the flat amount, 1 the share of the energy limit, 2 an effect name, 3 the nodes
// to play it on. A sender without a CharInstanceModel is skipped.
void EventProcessor::SelfChangeMP(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    zn::SceneObject& sender = zn::Deref(e.Sender.Get(), "sender");
    const CharInstanceModel* holder = sender.GetComponent<CharInstanceModel>();
    if (!holder) return;
    InstanceModel::IMRole& record = RecordOf(*holder);
    // With 10 flat, a share of 0.25 and a limit of 200 the amount is 60; a reply bonus of 0.1
    // makes it 66. Losses are not scaled.
    float amount =
        e.GetParamsValue<float>(0) + e.GetParamsValue<float>(1) * static_cast<float>(LimitsOf(record).EnergyLimit);
    if (amount > 0) amount += amount * ReplyBonus(e.Sender);

    // The conversion needs an event raised by a status. That status must either have no caster
    // skill and no HitTagger function, or the event must be marked as a prop event.
    if (e.MasterID > 0 && holder->IsHaveCurrentStatus(StatusFuncType::ERChangeIntoLR)) {
        const auto owner = Status::GetStatus(e.Sender, e.MasterID);
        const bool plainStatus =
            owner && owner->CasterSkillID == 0 && !Status::IsHaveCurStatusFunc(StatusFuncType::HitTagger, owner);
        if (plainStatus || e.isPropEvent) {
            // Her energy turns into life instead.
            const float value = FloatValueOf(StatusFuncType::ERChangeIntoLR, e.Sender);
            // A positive value from the converting status replaces the computed amount entirely;
            // otherwise the amount, bonus included, becomes life. The return leaves energy
            // untouched and plays no effect.
            const int gain = zn::ToInt(value > 0 ? value : amount);
            record.AddCurHP(gain, e.Sender);
            SkillEventsAct::HpFace(kHealNumber, sender.Position(), gain, false, e.Sender);
            return;
        }
    }
    record.CurMP += amount;
    // Energy is held between 0 and the limit: 190 plus 30 with a limit of 200 ends at 200.
    record.CurMP = std::min(record.CurMP, static_cast<double>(LimitsOf(record).EnergyLimit));
    record.CurMP = std::max(record.CurMP, 0.0);

    const std::string effect = e.GetParamsValue<std::string>(2);
    if (effect.empty()) return;
    const std::string anchors = e.GetParamsValue<std::string>(3);
    // "a#b" plays the effect once on each node, and empty pieces, as in "a##b", are skipped.
    // Without "#", an empty cell passes no node at all instead of an empty name.
    if (anchors.find('#') != std::string::npos) {
        for (const std::string& node : zn::text::Split(anchors, '#'))
            if (!node.empty()) Effect::PlayEffectByBindObj(effect, e.Sender, true, true, node, 0, 0, 0, false, false);
    } else {
        Effect::PlayEffectByBindObj(effect, e.Sender, true, true,
                                    anchors.empty() ? std::nullopt : std::optional<std::string>(anchors), 0, 0, 0,
                                    false, false);
    }
}

// Works on the player whoever sent the event. Only the remaining time is zeroed, so no entry is
// removed from the list while it is being walked.
void EventProcessor::ClearStatus(const Event&) {
    const Obj player = LPlayerStatus::GetCurrentPlayer();
    CharInstanceModel* holder = player ? player->GetComponent<CharInstanceModel>() : nullptr;
    if (!holder) return;
    // The status engine ends them at its next tick; buffs keep running.
    for (const auto& res : holder->m_CharStatusResList)
        if (res->resModel && !res->resModel->isBuff) res->m_CurLastTime = 0;
}

void EventProcessor::PlayerAddStatus(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    if (const Obj player = LPlayerStatus::GetCurrentPlayer())
        Status::AddStatusToChar(player, player, e.GetParamsValue<int>(0), 0, 0, 0, 0);
}

// The periodic life change of a running status. Parameters: 0 flat amount, 1 share of the status's
// InitDamage, 2 heal or loss, 3 keep alive, 4 the life to keep.
void EventProcessor::StatusHpChange(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    zn::SceneObject& sender = zn::Deref(e.Sender.Get(), "sender");
    CharInstanceModel& holder = HolderOf(sender);
    InstanceModel::IMRole& record = RecordOf(holder);
    // Either condition blocks healing as well as damage.
    if (holder.IsHaveCurrentStatus(StatusFuncType::InvalidHpChange) ||
        record.SideNum == Entity::CampType::NonStandPoint)
        return;
    // The status must still be on the sender, because its initial damage, stack count and caster
    // are all needed below.
    const auto owner = Status::GetStatus(e.Sender, e.MasterID);
    const CharStatusRes& status = zn::Deref(owner.get(), "owning status");
    const bool heal = e.GetParamsValue<bool>(2);
    const bool keepLife = e.GetParamsValue<bool>(3, false);
    const float keptLife = e.Params.size() < 5 ? 1.f : e.GetParamsValue<float>(4);
    // Wide enough for any amount a row can give; beyond what life can hold it counts as the most there is.
    const int64_t wide = static_cast<int64_t>(zn::ToInt(static_cast<float>(e.GetParamsValue<int>(0)) +
                                                        e.GetParamsValue<float>(1) * status.InitDamage)) *
                         status.m_AddBufferCount;
    constexpr int64_t kMost = std::numeric_limits<int>::max();
    // With 5 flat, a share of 0.5, InitDamage 40 and 3 stacks the amount is (5 + 20) * 3 = 75. The
    // range is symmetric so that negating the amount for a loss cannot overflow.
    const int amount = static_cast<int>(std::clamp(wide, -kMost, kMost));
    AIContorller* ai = sender.GetComponent<AIContorller>();

    int change = heal ? amount : -amount;
    if (!heal) {
        // The deadly case is foreseen before life is touched. DeadOffset cancels the loss and
        // takes precedence over DeadTagger, which is only notified while the loss goes ahead. Rows
        // that keep the character alive skip both.
        if (!keepLife && record.GetWillHP(zn::Ref<AIContorller>(ai), change) <= 0) {
            if (holder.IsHaveCurrentStatus(StatusFuncType::DeadOffset))
                change = 0;
            else if (holder.IsHaveCurrentStatus(StatusFuncType::DeadTagger))
                Status::TriggerStatus(StatusFuncType::DeadTagger, e.Sender, {}, {change});
        }
        const CharCtr* ctr = sender.GetComponent<CharCtr>();
        // During the dead skill a loss is always 1, whatever amount was worked out above.
        if (ctr && ctr->GetCharStateParams() && ctr->GetCharStateParams()->m_IsInDeadSkill) change = -1;
        // A cancelled loss ends here with no number shown, and so does a loss row whose amount is
        // negative, which therefore never heals.
        if (change >= 0) return;
    }
    record.AddCurHP(change, e.Sender);
    // Life at or below the kept value is set to it: a loss of 40 from 25 with 10 kept ends at 10.
    // A kept value of 1 or more thus never reaches the death below.
    if (keepLife && keptLife >= static_cast<float>(record.CurHP)) record.CurHP = zn::ToInt(keptLife);
    if (heal)
        SkillEventsAct::HpFace(kHealNumber, sender.Position(), change, false, e.Sender);
    else
        SkillEventsAct::HpFace(kDamageNumber, sender.Position(), change, sender.CompareTag("Player"), e.Sender);

    if (record.CurHP > 0) return;
    if (ai && !ai->HPStepEvents.empty()) {
        // Its life steps run and keep it at 1 life.
        record.ChangeCurHP(-LimitsOf(record).LifeLimit, e.Sender);
        // Leaving here keeps the death from starting while life steps remain.
        return;
    }
    // The status's caster is passed on as the attacker.
    Die(sender, status.StatusCaster);
}

void EventProcessor::LockCharHP(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    zn::SceneObject* character = NamedCharacter(e, "没找到角色对象");
    if (!character) return;
    // The lock is added once; repeating the event adds no second component.
    if (!character->GetComponent<CharHPLock>()) character->AddComponent<CharHPLock>();
}

// Here the controller itself is passed with the event and must still exist, whereas a named
// character that is missing is only logged.
void EventProcessor::TriggerCharDead(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const zn::Ref<CharCtr> ctr = e.GetOtherParamsValue<zn::Ref<CharCtr>>(0);
    KillNow(zn::Deref(ctr.Get(), "character controller").Owner());
}

void EventProcessor::ClearDebufferStatus(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    HolderOf(zn::Deref(e.Sender.Get(), "sender"));
    // True clears all debuffs and leaves the second parameter unread; false clears only the kinds
    // listed there, separated by "|".
    if (e.GetParamsValue<bool>(0)) {
        Status::ClearAllDebuffer(e.Sender);
        return;
    }
    const std::string kinds = e.GetParamsValue<std::string>(1);
    if (kinds.empty()) return;
    for (const std::string& name : zn::text::Split(kinds, '|')) {
        StatusFuncType kind{};
        if (!zn::ParseEnum(name, kind)) zn::Fail("\"{}\" is no status function", name);
        // Statuses whose time is already 0 are passed over.
        for (const auto& res : Status::GetCharStatusInfo(kind, e.Sender))
            if (res->m_CurLastTime > 0) Status::ClearCurrentStatus(res->MoldeID, e.Sender);
    }
}

void EventProcessor::CharDead(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    zn::SceneObject* character = NamedCharacter(e, "没找到角色对象");
    if (!character) return;
    // The flag is set before life drops and the death starts, so both steps run with it in place.
    // TriggerCharDead takes the same path without setting it.
    RecordOf(HolderOf(*character)).IsDead = true;
    KillNow(*character);
}

void EventProcessor::Knockback(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const Obj receiver = e.GetOtherParamsValue<zn::Ref<zn::SceneObject>>(0);
    if (!receiver) return;
    const CharInstanceModel* holder = receiver->GetComponent<CharInstanceModel>();
    if (!holder) return;
    // Invincible alone prevents the knockback; with InvalidInvincible also active it goes through
    // again. The second parameter is always passed as negative or zero, so 3 and -3 in a row both
    // arrive as -3.
    if (holder->IsHaveCurrentStatus(StatusFuncType::InvalidInvincible) ||
        !holder->IsHaveCurrentStatus(StatusFuncType::Invincible))
        SkillEventsAct::Knockback(e.Sender, receiver, e.GetParamsValue<int>(0), -std::abs(e.GetParamsValue<float>(1)),
                                  e.GetParamsValue<float>(2), e.GetParamsValue<float>(4), e.GetParamsValue<bool>(5),
                                  e.GetParamsValue<float>(3), true, e.GetParamsValue<bool>(6), e.GetParamsValue<int>(7),
                                  e.GetParamsValue<int>(8), e.GetParamsValue<std::string>(9));
}

}  // namespace Model::Logic
