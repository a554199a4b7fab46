// Hit reactions: staggers, knock-backs, knock-downs, floats, grabs and throws.
#include <algorithm>
#include <cmath>
#include <string>

#include "Model/Entity/AttackForwad.h"
#include "Model/Entity/MoveType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/SpaceRange.h"
#include "Model/Entity/SpeciesType.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "Model/Logic/status/Status.h"
#include "characters/APNH.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/PlayerController.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/ObstacleEffectCtr.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "npc/AIContorller.h"
#include "skills/CharSkillCtr.h"
#include "skills/EventKindHelpers.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "utility/Utility.h"

using Model::Entity::AttackForwad;
using Model::Entity::SpaceRange;
using Model::Entity::SpeciesType;
using Model::Entity::StatusFuncType;
using Model::Logic::LGame;
using Model::Logic::Status;
using ObjRef = SkillEventsAct::ObjRef;
using ObjList = SkillEventsAct::ObjList;
using EventInput = SkillEventsAct::EventInput;

namespace {

using namespace skill_kinds;

// The reactions that take a launcher and a receiver drop a receiver on another layer before
// looking up its components. GraspTheCastBegin does not make this layer test.
constexpr int kCharacterLayer = 8;
// This is a bit mask, not a layer number like the constant above: only bit 24 is set. Only the ray
// in BarrierBetween uses it.
constexpr int kPlayerStopMask = 1 << 24;
// The grab's toughness: a status that only raises the grabber's Tolerance while it holds the target.
constexpr int kGraspTolerance = 10000;
constexpr float kGraspStatusTime = 100000;
// The held character hangs this far below the grip point.
constexpr float kGripDrop = -1.5f;

// The parts of a character that every reaction needs; a reaction of a target without them is skipped.
struct Reactor {
    // These are borrowed pointers and any of them may be null. The helpers below dereference them
    // without a test, so Complete must hold before any helper is called.
    CharCtr* ctr = nullptr;
    zn::Animator* ani = nullptr;
    CharSkillCtr* skills = nullptr;
    CharInstanceModel* holder = nullptr;

    // Gives the live state of the character, not a copy, so writes through it change the character
    // even though the Reactor itself is const.
    CharStatesParams& S() const { return *ctr->m_CharStatesParams; }
    // Reads the animator at the moment of the call. Reactions that choose the next animation by
    // the one the hit met must save this value before they stop the skill or play anything.
    int State() const { return ani->GetCurrentStateInfo().nameHash; }
    bool Has(StatusFuncType kind) const { return holder->IsHaveCurrentStatus(kind); }
    // A character without a role record counts as a ground role, so it can be knocked down, and a
    // float marked as invalid for ground roles passes it over.
    SpaceRange Range() const { return ctr->roleEntity ? ctr->roleEntity->ActivityRange : SpaceRange::Ground; }
    // Plants play the knock reactions and turn, but are not pushed. A character without a role
    // record is not a plant.
    bool IsPlant() const { return ctr->roleEntity && ctr->roleEntity->Species == SpeciesType::Plant; }
    // The tolerance tests of Knockdown and BoundFloat compare m_FloatPara with 0 instead. A value
    // of 0.5 therefore skips the tolerance test there but still gets the ground animation in
    // Knockdown.
    bool InAir() const { return S().m_FloatPara >= 1; }
    // The open range leaves a small margin around the float: 1 is inside it, while 0 and 2 are
    // outside.
    bool Crouching() const { return S().StandbyState > 0.01f && S().StandbyState < 1.01f; }
    void EndSkill() const { skills->OnSkillEnds(std::nullopt, true, false, true); }
    // Ends the skill and the jump: every reaction starts so.
    void Stop() const {
        EndSkill();
        S().SetJumping(false);
        S().m_JumpTimes = 0;
    }
};

// Prefers the references the controller already holds and searches the object only for those that
// are unset. Without a controller it returns at once with all four pointers null, which Complete
// then refuses.
Reactor ReactorOf(const zn::SceneObject& obj) {
    Reactor r;
    r.ctr = obj.GetComponent<CharCtr>();
    if (!r.ctr) return r;
    r.ani = r.ctr->ani ? r.ctr->ani.Get() : obj.GetComponent<zn::Animator>();
    r.skills = r.ctr->skillCtr ? r.ctr->skillCtr.Get() : obj.GetComponent<CharSkillCtr>();
    r.holder = r.ctr->model ? r.ctr->model.Get() : obj.GetComponent<CharInstanceModel>();
    return r;
}

// This must be the first test in a condition that goes on to read r.S() or r.ctr, because the
// short circuit is what keeps null pointers from being used.
bool Complete(const Reactor& r) { return r.ctr && r.ani && r.skills && r.holder; }

// A null reference gives false, so a caller may dereference the object right after this test
// succeeds.
bool OnCharacterLayer(const ObjRef& obj) { return obj && obj->Layer() == kCharacterLayer; }

// The target's records are required here, with no default, while SunderOf counts missing records
// of the launcher as 0.
int ToleranceOf(const CharInstanceModel& holder) {
    const auto& role = zn::Deref(holder.RoleStatus.get(), "role record");
    return zn::Deref(role.FightAttribute.get(), "fight attributes").Tolerance;
}

// The launcher's bonus force; a launcher without a status holder (a missile, a level object) adds none.
int SunderOf(const ObjRef& launcher) {
    const CharInstanceModel* holder = Status::GetOwnHolder(launcher);
    if (!holder || !holder->RoleStatus || !holder->RoleStatus->FightAttribute) return 0;
    return holder->RoleStatus->FightAttribute->Sunder;
}

// Whether the force beats the target's Tolerance; equal is refused. A combo-related force grows with the target's
// combo count and is capped at maxForce, so a cap of 0 moves nobody with a Tolerance of 0 or more.
bool BeatsTolerance(const ObjRef& launcher, const ObjRef& receiver, const CharInstanceModel& target, int force,
                    bool isRelatedCombo, int maxForce, int minForce) {
    const int tolerance = ToleranceOf(target);
    const int sunder = SunderOf(launcher);
    // The plain test adds whole numbers (in a wider type, so that large table values cannot overflow).
    if (!isRelatedCombo) return static_cast<long long>(force) + sunder > tolerance;
    // minForce is not a lower bound but an amount added once per combo hit. With force 10,
    // minForce 5, a combo count of 3 and Sunder 2, the total is 10 + 15 + 2 = 27.
    float total = static_cast<float>(force) + static_cast<float>(minForce * Status::GetCharComboCount(receiver)) +
                  static_cast<float>(sunder);
    // The cap comes last and so limits Sunder too. With maxForce 20, a total of 27 becomes 20,
    // which beats a Tolerance of 19 but not one of 20.
    if (total > static_cast<float>(maxForce)) total = static_cast<float>(maxForce);
    return total > static_cast<float>(tolerance);
}

// The float's force is a float and is added as one.
bool FloatBeatsTolerance(const ObjRef& launcher, const ObjRef& receiver, const CharInstanceModel& target, float force,
                         bool isRelatedCombo, int maxForce, int minForce) {
    // The rules are those of BeatsTolerance: equal is refused, and the combo bonus and the cap
    // count only for a combo-related force.
    const float tolerance = static_cast<float>(ToleranceOf(target));
    const float sunder = static_cast<float>(SunderOf(launcher));
    if (!isRelatedCombo) return force + sunder > tolerance;
    float total = force + static_cast<float>(minForce * Status::GetCharComboCount(receiver)) + sunder;
    if (total > static_cast<float>(maxForce)) total = static_cast<float>(maxForce);
    return total > tolerance;
}

// Statuses that make half of all reactions fail.
bool ShrugsOff(const Reactor& r) { return r.Has(StatusFuncType::InvalidParaAndDel) && zn::Random::Range(0, 100) > 49; }

// What every reaction that lands ends: the target's knife rebound, and a monster's pull on the heroine.
void EndReboundAndPull(const ObjRef& launcher, const ObjRef& receiver, const Reactor& r) {
    Status::ClearCurrentStatusFuncEventList(StatusFuncType::ReboundKnife, receiver);
    // The launcher may be null here, but the receiver must not be; callers have already passed it
    // through the layer test.
    if (launcher && launcher->CompareTag("NPC") && receiver->CompareTag("Player")) r.S().m_GravityLastTime = 0;
}

// Ends the target's sleep; a knock-back or knock-down also frees its facing, a float does not.
void WakeUp(const ObjRef& receiver, const Reactor& r, bool freeFacing) {
    // The test keeps m_ForbidChangeForwardTime untouched for a target that was not asleep.
    if (!r.Has(StatusFuncType::Sleep)) return;
    Status::ClearCurrentStatusFuncEventList(StatusFuncType::Sleep, receiver);
    if (freeFacing) r.S().m_ForbidChangeForwardTime = 0;
}

// An unknown name is reported as a failure and is not read as None. The default for a missing
// parameter is chosen earlier, where the event is read.
AttackForwad ParseForward(const std::string& text) {
    AttackForwad value = AttackForwad::None;
    if (!zn::ParseEnum(text, value)) zn::Fail("'{}' is not an attack direction", text);
    return value;
}

void Face(CharCtr& c, bool right) { c.SetCharForword(right, true, false, true); }

// The knock-back reads "Left" and "Right" by the launcher's facing; a launcher without a controller turns nobody.
void TurnForKnockback(const ObjRef& launcher, CharCtr& receiver, AttackForwad forward) {
    const CharCtr* lc = launcher ? launcher->GetComponent<CharCtr>() : nullptr;
    switch (forward) {
        case AttackForwad::None:
            // Turns the receiver towards the launcher by position: with the launcher at x 5 and
            // the receiver at x 3 it faces right. With equal x it faces left.
            if (launcher) Face(receiver, launcher->Position().x > receiver.Owner().Position().x);
            break;
        case AttackForwad::Left:
            // The receiver takes the launcher's own facing, so both look the same way.
            if (lc) Face(receiver, lc->m_CharStatesParams->IsCharForword);
            break;
        case AttackForwad::Right:
            // The receiver looks the opposite way to the launcher.
            if (lc) Face(receiver, !lc->m_CharStatesParams->IsCharForword);
            break;
    }
}

// The knock-down, the float and the throw: "Left" faces right, "Right" faces left, "None" away from the launcher.
void TurnForThrow(const ObjRef& launcher, CharCtr& receiver, AttackForwad forward) {
    switch (forward) {
        case AttackForwad::None:
            // Only the launcher's facing counts here, not its position: if the launcher faces
            // right, the receiver faces left, whichever side it stands on. Without a controller on
            // the launcher the receiver keeps its facing. Left and Right below need no launcher at
            // all.
            if (const CharCtr* lc = launcher ? launcher->GetComponent<CharCtr>() : nullptr)
                Face(receiver, !lc->m_CharStatesParams->IsCharForword);
            break;
        case AttackForwad::Left:
            Face(receiver, true);
            break;
        case AttackForwad::Right:
            Face(receiver, false);
            break;
    }
}

// ---- Walking the targets of an area reaction ----

enum class HolderRule { OwnOrPartOwner, Own };

// WalkTargets applies this test to the forced list only; the other targets go through the caller's
// own takes test.
bool HasHolder(const ObjRef& obj, HolderRule rule) {
    return rule == HolderRule::OwnOrPartOwner ? CharCtr::GetCharInstanceModel(obj) != nullptr
                                              : Status::GetOwnHolder(obj) != nullptr;
}

// The acting character's enforce status makes the targets under its force react without a tolerance test; the
// rest of the list reacts with it. The first invincible target ends the walk: of the forced list for the forced
// ones, of the whole event for the others.
template <class React, class Takes>
void WalkTargets(const EventInput& in, HolderRule rule, Takes takes, React react) {
    // A missing list counts as empty, so nothing reacts. The walk runs over its own copy and does
    // not depend on the event's list while reactions run.
    const ObjList targets = in.ReceiveChar.value_or(ObjList{});
    ObjList forced;
    if (Status::IsEnforeInterruptOnTorlence(in.ActChar))
        forced = Status::GetEnforeInterruptObjsOnTorlence(in.ActChar, targets);
    // For example, take targets A, B, C, D with A and B forced and B invincible. A reacts without
    // a tolerance test and B ends this loop. C and D are still walked below with the test, unless
    // C is invincible, in which case D is not reached.
    for (const ObjRef& t : forced) {
        if (!HasHolder(t, rule)) continue;
        if (SkillEventsAct::IsInvincibleAgainst(in.ActChar, t)) break;
        react(t, false);
    }
    for (const ObjRef& t : targets) {
        // A forced target is never retried here, even if it did not react above because it had no
        // holder or because the loop had ended before it.
        if (std::find(forced.begin(), forced.end(), t) != forced.end()) continue;
        // This test comes before the invincibility test, so a target that is refused here is only
        // skipped and cannot end the walk.
        if (!takes(t)) continue;
        if (SkillEventsAct::IsInvincibleAgainst(in.ActChar, t)) return;
        react(t, true);
    }
}

void InteruptKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = zn::Deref(in.info.get(), "event");
    // Only parameters 0 and 1 are required. The later ones have defaults, so a short event still
    // works, while one with fewer than two parameters is logged and dropped.
    if (ParamCount(info) < 2) return LogInfo("Invaild Interupt Params");
    if (!info.BaseOnArea) return LogInfo("Interupt must base on area");
    if (!in.ReceiveChar || in.ReceiveChar->empty()) return;
    const int force = info.GetEventParams<int>(0);
    const float disable = info.GetEventParams<float>(1);
    const bool ignoreInvincible = Optional(info, 2, false);
    const bool combo = Optional(info, 3, false);
    // The cap matters only when combo is true. A combo-related event that leaves it out gets the
    // cap 0, not an unlimited force.
    const int maxForce = Optional(info, 4, 0);
    const int minForce = Optional(info, 5, 0);
    // The test for null must come first. Of the area reactions, this is the one whose own test
    // also passes over inactive objects.
    const auto takes = [](const ObjRef& t) {
        return t && t->ActiveInHierarchy() && CharCtr::GetCharInstanceModel(t) != nullptr;
    };
    WalkTargets(in, HolderRule::OwnOrPartOwner, takes, [&](const ObjRef& t, bool judge) {
        SkillEventsAct::Interuption(in.ActChar, t, force, disable, ignoreInvincible, judge, combo, maxForce, minForce);
    });
}

// The parameters that knock-backs and knock-downs share; they differ in two defaults.
struct KnockParams {
    int force = 0;
    float distance = 0, disable = 0, speedChange = 0, moveTime = 0;
    bool ignoreInvincible = false, combo = false;
    int maxForce = 0, minForce = 0;
    std::string forward;
};

// The caller supplies what differs. An absent move time becomes 0.1 for a knock-back but 0 for a
// knock-down, and Knockdown pushes only when the move time is above 0, so a knock-down without
// this parameter falls on the spot. The flag decides how an empty ignoreInvincible value is read.
KnockParams ReadKnock(const SkillEventAnalysisInfo& info, float moveTimeAbsent, bool ignoreEmptyIsAbsent) {
    KnockParams p;
    p.force = info.GetEventParams<int>(0);
    // The sign in the table does not matter: 3 and -3 both become -3.
    p.distance = -std::fabs(info.GetEventParams<float>(1));
    p.disable = info.GetEventParams<float>(2);
    p.speedChange = Optional(info, 3, 0.f, false);
    p.moveTime = Optional(info, 4, moveTimeAbsent, false);
    p.ignoreInvincible = Optional(info, 5, false, ignoreEmptyIsAbsent);
    p.combo = Optional(info, 6, false);
    p.maxForce = Optional(info, 7, 0);
    p.minForce = Optional(info, 8, 0);
    p.forward = Optional(info, 9, std::string("None"));
    return p;
}

// Makes the same test as HolderRule::Own, so knock-backs and knock-downs accept forced and
// ordinary targets by one rule.
bool HasOwnHolder(const ObjRef& t) { return Status::GetOwnHolder(t) != nullptr; }

void KnockbackKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = zn::Deref(in.info.get(), "event");
    // Force, distance and disable time are required; ReadKnock reads these three without a
    // default.
    if (ParamCount(info) < 3) return LogInfo("Invaild Knockback Params");
    if (!info.BaseOnArea) return LogInfo("Knockback must base on area");
    const KnockParams p = ReadKnock(info, 0.1f, false);
    WalkTargets(in, HolderRule::Own, HasOwnHolder, [&](const ObjRef& t, bool judge) {
        SkillEventsAct::Knockback(in.ActChar, t, p.force, p.distance, p.disable, p.moveTime, p.ignoreInvincible,
                                  p.speedChange, judge, p.combo, p.maxForce, p.minForce, p.forward);
    });
}

void KnockdownKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = zn::Deref(in.info.get(), "event");
    if (ParamCount(info) < 3) return LogInfo("Invaild Knockdown Params");
    if (!info.BaseOnArea) return LogInfo("Knockdown must base on area");
    // The move time of 0 and the different reading of an empty value are the two defaults in which
    // this kind differs from the knock-back.
    const KnockParams p = ReadKnock(info, 0, true);
    WalkTargets(in, HolderRule::Own, HasOwnHolder, [&](const ObjRef& t, bool judge) {
        SkillEventsAct::Knockdown(in.ActChar, t, p.force, p.distance, p.disable, p.moveTime, p.ignoreInvincible,
                                  p.speedChange, judge, p.combo, p.maxForce, p.minForce, p.forward);
    });
}

void BoundFloatKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = zn::Deref(in.info.get(), "event");
    // The first five parameters are read without defaults, so all of them must be present.
    if (ParamCount(info) < 5) return LogInfo("Invaild BoundFloat Params");
    if (!info.BaseOnArea) return;
    // The table holds a whole number, but BoundFloat takes a float and tests it with
    // FloatBeatsTolerance.
    const float force = static_cast<float>(info.GetEventParams<int>(0));
    const float height = std::fabs(info.GetEventParams<float>(1));
    const float lastTime = info.GetEventParams<float>(2);
    // The signs are fixed whatever the table holds: the height is never negative and the distance
    // never positive.
    const float distance = -std::fabs(info.GetEventParams<float>(3));
    const float moveTime = info.GetEventParams<float>(4);
    const bool combo = Optional(info, 5, false);
    const int maxForce = Optional(info, 6, 0);
    const int minForce = Optional(info, 7, 0);
    const std::string forward = Optional(info, 8, std::string("None"));
    const bool notGroundNPC = Optional(info, 9, false);
    // Ordinary targets are accepted by layer alone, so one without a status holder of its own
    // still gets as far as BoundFloat, where Complete decides. The speed change is fixed at 0
    // because this event has no parameter for it.
    WalkTargets(in, HolderRule::Own, OnCharacterLayer, [&](const ObjRef& t, bool judge) {
        SkillEventsAct::BoundFloat(in.ActChar, t, force, height, lastTime, distance, moveTime, 0, judge, combo,
                                   maxForce, minForce, forward, notGroundNPC);
    });
}

// Hands the whole list on, but only its first entry can be grabbed. There is no WalkTargets here,
// so neither the forced list nor a tolerance test applies.
void GraspTheCastBeginKind(const EventInput& in) {
    SkillEventsAct::GraspTheCastBegin(in.info, in.ActChar, in.ReceiveChar.value_or(ObjList{}));
}

// The event's target list is not used. The release is a call on the grabber, whose
// GraspTheCastTarget was set by GraspTheCastBegin, so the begin has to come first.
void GraspTheCastEndKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = zn::Deref(in.info.get(), "event");
    CharCtr& grabber = zn::Deref(in.ActChar ? in.ActChar->GetComponent<CharCtr>() : nullptr, "character controller");
    const int force = info.GetEventParams<int>(0);
    const float distance = info.GetEventParams<float>(1);
    const float moveTime = info.GetEventParams<float>(2);
    const std::string motion = info.GetEventParams<std::string>(3);
    const float disable = Optional(info, 4, 0.f);
    const std::string forward = Optional(info, 5, std::string("None"));
    const bool reflect = Optional(info, 6, false);
    // The argument order differs from the parameter order: the motion is parameter 3 but is passed
    // before the force, distance and move time.
    grabber.GraspTheCastEnd(in.ActChar, motion, force, distance, moveTime, disable, forward, reflect);
}

// ---- The grab ----

// A level barrier between the target and the grip point keeps the target where it is.
bool BarrierBetween(const zn::SceneObject& target, const zn::SceneObject& grip) {
    const zn::Vec3 from = target.Position();
    const zn::Vec3 to = grip.Position();
    const float length = std::fabs(to.x - from.x);
    const zn::Vec3 dir = glm::normalize(zn::Vec3(to.x - from.x, to.y - from.y, 0));
    // With equal x there is no horizontal way to cover, and this counts as no barrier. The finite
    // test catches a direction that could not be normalised, as when both points coincide.
    if (length <= 0 || !std::isfinite(dir.x)) return false;
    zn::RaycastHit hit;
    if (!zn::Physics::Raycast(from, dir, hit, length, kPlayerStopMask)) return false;
    // Hitting something in the mask is not enough: only an object that carries an
    // ObstacleEffectCtr stops the grab.
    return hit.object && hit.object->GetComponent<ObstacleEffectCtr>() != nullptr;
}

// Switches the held character's own control, body and colliders off until the release gives them back.
void TakeOutOfPlay(zn::SceneObject& target, const Reactor& r, const zn::SceneObject& grabber, int motion) {
    // A target may be driven by the player or by the AI, so each controller is looked up and
    // switched off only if it is present. Left on, it would go on steering a character that hangs
    // from the grabber.
    if (auto* player = target.GetComponent<PlayerController>()) player->SetEnabled(false);
    if (auto* npc = target.GetComponent<AIContorller>()) npc->SetEnabled(false);
    CharStatesParams& s = r.S();
    s.SetMoving(Model::Entity::MoveType::None);
    r.ctr->SetVelocity(zn::Vec3(0));
    // A kinematic body is no longer moved by forces or gravity, so physics does not pull the held
    // character away from the grip point.
    if (zn::Rigidbody* body = r.ctr->body ? r.ctr->body.Get() : target.GetComponent<zn::Rigidbody>())
        body->IsKinematic = true;
    r.ctr->IsStatic = true;
    s.TimeOutPlayStandBy = false;
    s.TimeOut = true;
    r.skills->OnSkillEnds(std::nullopt, false, false, true);
    s.m_IsDisable = true;
    // Turns the target towards the grabber: with the target at x 4 and the grabber at x 2 the
    // comparison is true, its negation is false, and the target faces left. With equal x it faces
    // right.
    r.ctr->SetCharForword(!(target.Position().x > grabber.Position().x), true, true, true);
    for (zn::Collider* c : target.GetComponentsInChildren<zn::Collider>(true)) c->SetEnabled(false);
    r.ctr->PlayAnimator(motion);
    // From here on, Interuption, Knockback, Knockdown, BoundFloat and a second grab all refuse
    // this character. GraspTheCast does not look at the flag.
    r.ctr->IsGrasped = true;
}

// The status that makes the grabber hard to interrupt while it holds someone.
void AddGraspToughness(const ObjRef& grabber, CharCtr& grabberCtr) {
    // A grabber without a status holder of its own still holds the target, but gets no extra
    // Tolerance, and its GraspStatusID stays as it was.
    CharInstanceModel* holder = Status::GetOwnHolder(grabber);
    if (!holder) return;
    auto res = std::make_shared<Model::Logic::CharStatusRes>();
    res->MoldeID = Status::GetNewStatusID(grabber);
    res->m_AddBufferCount = 1;
    res->m_CurLastTime = kGraspStatusTime;
    res->SuccessScale = 100;
    res->MaxTriggerLayer = 1;
    res->FightAttribute = std::make_shared<Model::Entity::EStatusFightAttribute>();
    res->FightAttribute->Tolerance = kGraspTolerance;
    // The status must be in the list before the recalculation below, which works from the holder.
    // ToleranceOf reads the FightAttribute that the recalculation stores, not the status list.
    holder->m_CharStatusResList.push_back(res);
    if (holder->RoleStatus)
        holder->RoleStatus->FightAttribute =
            Model::Logic::LPlayerStatus::RecalculateRoleAttribute(holder->RoleStatus, holder, 0);
    // The id is kept on the grabber so that this one status can be found again among the others in
    // the list.
    grabberCtr.GraspStatusID = res->MoldeID;
}

}  // namespace

// The keys are the event names as the data spells them, so "Interupt" must keep this spelling or
// its events find no handler.
void SkillEventsAct::AddReactionKinds(KindTable& table) {
    table["Interupt"] = InteruptKind;
    table["Knockback"] = KnockbackKind;
    table["Knockdown"] = KnockdownKind;
    table["BoundFloat"] = BoundFloatKind;
    table["GraspTheCastBegin"] = GraspTheCastBeginKind;
    table["GraspTheCastEnd"] = GraspTheCastEndKind;
}

// Works in stages: refusals that hold everywhere, the tolerance test, the fall from a ladder, the
// protections, then one of three endings for a target in the air, crouching or standing. Only the
// standing ending cancels a running push and fires InterruptTrigger.
void SkillEventsAct::Interuption(const ObjRef& Launcher, const ObjRef& Receiver, int InteruptForce, float DisableTime,
                                 bool isIgnoreInvincible, bool isJudgeTorlence, bool isRelatedCombo, int MaxForce,
                                 int MinForce) {
    if (!OnCharacterLayer(Receiver)) return;
    const Reactor r = ReactorOf(*Receiver);
    if (!Complete(r)) return LogInfo("Interuption faild!");
    CharStatesParams& s = r.S();
    // Saved now because the staggers below alternate by what was playing when the hit came.
    const int state = r.State();
    if (r.ctr->IsGrasped || state == ASNH::RunTurn02 || s.m_IsInDeadSkill) return;
    if (isJudgeTorlence &&
        !BeatsTolerance(Launcher, Receiver, *r.holder, InteruptForce, isRelatedCombo, MaxForce, MinForce))
        return;

    // Knocked off a ladder: falls away from it, whatever protects it on the ground.
    if (s.m_ClimbingPara != 0) {
        // This ending sets no disable time, grants no invincibility and fires no trigger. The
        // tolerance test above still applies to a climbing target.
        r.ctr->SetForceMove(-1, 0, 0.2f, true, CharForceMoveType::X, true, false);
        r.ctr->IgnoreCharCollider(0.2f);
        r.Stop();
        s.m_ClimbingPara = 0;
        r.ctr->PlayAnimator(ASNH::Knockdown);
        return;
    }
    // A hit stopped here leaves the target's knife rebound and the pull untouched, since those end
    // only on the next line.
    if (r.Has(StatusFuncType::InvalidInterrupt) || ShrugsOff(r) || !s.m_CurrentDefendSkill.empty()) return;
    EndReboundAndPull(Launcher, Receiver, r);

    if (r.InAir()) {
        r.Stop();
        r.ctr->PlayAnimator(ASNH::FloatInterupt);
        // Ends the remaining hang time of a float, so that a juggled target does not keep hovering
        // after the hit.
        s.m_BoundFloatLastTime = 0;
        AddDisableToChar(Receiver, DisableTime);
        if (!isIgnoreInvincible) r.ctr->AddInterruptInvincibleStatus(false, 0);
        return;
    }
    if (r.Crouching()) {
        r.Stop();
        r.ctr->PlayAnimator(ASNH::CrouchInterupt);
        AddDisableToChar(Receiver, DisableTime);
        // Unlike the other two endings, a crouching target gets no interrupt invincibility, even
        // if isIgnoreInvincible is false.
        s.m_StartInterupt = true;
        r.ctr->SetVelocity(zn::Vec3(0));
        return;
    }

    r.Stop();
    // The staggers alternate; a fall in progress lands; a get-up goes on.
    int next = ASNH::Interupt0;
    // Repeated hits show as Interupt0, Interupt1, Interupt0 and so on: only a target already in
    // Interupt0 gets Interupt1, and any state not named here gets Interupt0.
    if (state == ASNH::Interupt0)
        next = ASNH::Interupt1;
    else if (state == ASNH::Knockdown || state == ASNH::FloatKnockdownEnd)
        next = ASNH::FloatKnockdownEnd;
    else if (state == ASNH::FloatKnockdown)
        next = s.m_ClimbMovingPara == 1 ? ASNH::Interupt0 : ASNH::FloatKnockdownEnd;
    else if (state == ASNH::Getup)
        next = 0;
    // Zero means that nothing new is played, so a get-up runs on while the rest of the
    // interruption still takes effect.
    if (next != 0) r.ctr->PlayAnimator(next);

    AddDisableToChar(Receiver, DisableTime);
    // Cancelling a running push also gives the control back at once.
    r.ctr->CancelForceMove(true, true);
    s.m_StartInterupt = true;
    r.ctr->SetVelocity(zn::Vec3(0));
    s.SetMoving(Model::Entity::MoveType::None);
    if (!isIgnoreInvincible) r.ctr->AddInterruptInvincibleStatus(false, 0);
    Status::TriggerStatus(StatusFuncType::InterruptTrigger, Launcher, Receiver, {});
}

// Follows the same stages as Interuption, but then turns the target, pushes it along X and locks
// its facing for the disable time. Knockdown and BoundFloat send flying roles here.
void SkillEventsAct::Knockback(const ObjRef& Launcher, const ObjRef& Receiver, int InteruptForce, float Distance,
                               float DisableTime, float MoveTime, bool isIgnoreInvincible, float SpeedChange,
                               bool isJudgeTorlence, bool isRelatedCombo, int MaxForce, int MinForce,
                               const std::string& attackForward) {
    if (!OnCharacterLayer(Receiver)) return;
    const Reactor r = ReactorOf(*Receiver);
    if (!Complete(r)) return LogInfo("Knockback faild!");
    // Such a character only staggers: the force, the disable time and the tolerance settings are
    // passed on, while distance, move time, speed change and direction are dropped.
    if (r.ctr->m_IsIngoreBackAndDown)
        return Interuption(Launcher, Receiver, InteruptForce, DisableTime, isIgnoreInvincible, isJudgeTorlence,
                           isRelatedCombo, MaxForce, MinForce);
    CharStatesParams& s = r.S();
    const int state = r.State();
    if (r.ctr->IsGrasped || state == ASNH::RunTurn02 || s.m_IsInDeadSkill) return;
    if (isJudgeTorlence) {
        // Without a status holder the launcher's plain knock-back always lands.
        const bool plainWithoutHolder = !isRelatedCombo && !Status::GetOwnHolder(Launcher);
        // A combo-related force is tested even without a holder. A missile with force 0 and no
        // combo flag therefore moves a target with Tolerance 500, while the same missile with the
        // flag must beat that Tolerance.
        if (!plainWithoutHolder &&
            !BeatsTolerance(Launcher, Receiver, *r.holder, InteruptForce, isRelatedCombo, MaxForce, MinForce))
            return;
    }
    if (r.Has(StatusFuncType::InvalidKnockback) || ShrugsOff(r)) return;
    // The target wakes before the defence is checked, so a defended hit still ends its sleep
    // although no knock-back follows.
    WakeUp(Receiver, r, true);
    if (!s.m_CurrentDefendSkill.empty()) return;
    EndReboundAndPull(Launcher, Receiver, r);

    r.Stop();
    // A climbing target does not count as airborne here, whatever m_FloatPara says; it takes one
    // of the branches below, which also take it off the ladder.
    if (r.InAir() && s.m_ClimbingPara == 0) {
        r.ctr->PlayAnimator(ASNH::FloatInterupt);
    } else if (r.Crouching()) {
        s.m_ClimbingPara = 0;
        r.ctr->PlayAnimator(ASNH::CrouchInterupt);
    } else {
        s.m_ClimbingPara = 0;
        int next = zn::Random::Range(0, 2) == 0 ? ASNH::Knockback0 : ASNH::Knockback1;
        // The end states count together with their start states, so a second hit shows the other
        // animation even late in the first. The random choice stands only for a target that was in
        // none of the states named here.
        if (state == ASNH::Knockback0 || state == ASNH::KnockbackEnd0)
            next = ASNH::Knockback1;
        else if (state == ASNH::Knockback1 || state == ASNH::KnockbackEnd1)
            next = ASNH::Knockback0;
        else if (state == ASNH::Knockdown || state == ASNH::FloatKnockdown || state == ASNH::FloatKnockdownEnd)
            next = ASNH::FloatKnockdownEnd;
        else if (state == ASNH::Getup)
            next = 0;
        if (next != 0) r.ctr->PlayAnimator(next);
    }

    TurnForKnockback(Launcher, *r.ctr, ParseForward(attackForward));
    s.m_ForbidChangeForwardTime = DisableTime;
    // A push still running from an earlier hit is removed before the new one is set, so that the
    // two do not add up.
    r.ctr->CancelForceMove(true, true);
    // A target getting up, or a plant, has been stopped and turned by now, but it gets no push, no
    // disable time, no invincibility and no trigger.
    if (state == ASNH::Getup || r.IsPlant()) return;

    r.ctr->SetVelocity(zn::Vec3(0));
    // Both values must be non-zero: without a move time or a distance the target reacts on the
    // spot but is still disabled.
    if (MoveTime > 0 && Distance != 0)
        r.ctr->SetForceMove(Distance, SpeedChange, MoveTime, r.Range() != SpaceRange::Air, CharForceMoveType::X, false,
                            true);
    s.m_DisableLastTime = DisableTime;
    s.m_IsDisable = true;
    if (!isIgnoreInvincible) r.ctr->AddInterruptInvincibleStatus(false, 0);
    Status::TriggerStatus(StatusFuncType::KnockbackTrigger, Launcher, Receiver, {});
}

void SkillEventsAct::Knockdown(const ObjRef& Launcher, const ObjRef& Receiver, int InteruptForce, float Distance,
                               float DisableTime, float MoveTime, bool isIgnoreInvincible, float SpeedChange,
                               bool isJudgeTorlence, bool isRelatedCombo, int MaxForce, int MinForce,
                               const std::string& attackForward) {
    if (!OnCharacterLayer(Receiver)) return;
    const Reactor r = ReactorOf(*Receiver);
    // Complete has to stand first, since the other two tests read through pointers that it has
    // checked.
    if (!Complete(r) || r.S().m_IsInDeadSkill || r.ctr->IsGrasped) return LogInfo("Knockdown faild!");
    if (r.ctr->m_IsIngoreBackAndDown)
        return Interuption(Launcher, Receiver, InteruptForce, DisableTime, false, isJudgeTorlence, isRelatedCombo,
                           MaxForce, MinForce);
    // A flying role cannot fall down: it is knocked back instead.
    if (r.Range() == SpaceRange::Air)
        return Knockback(Launcher, Receiver, InteruptForce, Distance, DisableTime, MoveTime, isIgnoreInvincible,
                         SpeedChange, isJudgeTorlence, isRelatedCombo, MaxForce, MinForce, attackForward);
    CharStatesParams& s = r.S();
    // A target already off the ground is not tested, so once it floats, any force knocks it down.
    if (isJudgeTorlence && s.m_FloatPara == 0 &&
        !BeatsTolerance(Launcher, Receiver, *r.holder, InteruptForce, isRelatedCombo, MaxForce, MinForce))
        return;
    if (r.Has(StatusFuncType::InvalidKnockdown) || ShrugsOff(r)) return;
    WakeUp(Receiver, r, true);
    if (r.Has(StatusFuncType::Sleep)) Status::ClearCurrentStatusFuncEventList(StatusFuncType::Sleep, Receiver);
    EndReboundAndPull(Launcher, Receiver, r);

    // Read before Stop and PlayAnimator, because both the choice of animation and the push below
    // depend on the state the hit met.
    const int state = r.State();
    r.Stop();
    // An airborne target gets the falling version. One that is already falling or lying goes
    // straight to the landing instead of starting the fall again.
    if (r.InAir() && s.m_ClimbingPara == 0)
        r.ctr->PlayAnimator(ASNH::FloatKnockdown);
    else if (state == ASNH::Knockdown || state == ASNH::FloatKnockdown || state == ASNH::FloatKnockdownEnd)
        r.ctr->PlayAnimator(ASNH::FloatKnockdownEnd);
    else
        r.ctr->PlayAnimator(ASNH::Knockdown);

    TurnForThrow(Launcher, *r.ctr, ParseForward(attackForward));
    s.m_ForbidChangeForwardTime = DisableTime;
    r.ctr->SetVelocity(zn::Vec3(0));
    // A target getting up and a plant lose only the push here. They are still disabled and the
    // trigger still fires, whereas Knockback leaves early for both.
    if (MoveTime > 0 && Distance != 0 && state != ASNH::Getup && !r.IsPlant())
        r.ctr->SetForceMove(Distance, SpeedChange, MoveTime, true, CharForceMoveType::X, false, true);
    s.m_DisableLastTime = DisableTime;
    s.m_IsDisable = true;
    if (!isIgnoreInvincible) r.ctr->AddInterruptInvincibleStatus(true, 0);
    Status::TriggerStatus(StatusFuncType::KnockdownTrigger, Launcher, Receiver, {});
}

void SkillEventsAct::BoundFloat(const ObjRef& Launcher, const ObjRef& Receiver, float FloatForce, float Height,
                                float LastTime, float Distance, float MoveTime, float SpeedChange, bool IsJudgeTorlence,
                                bool isRelatedCombo, int MaxForce, int MinForce, const std::string& attackForward,
                                bool isInvalidOfGroundNPC) {
    if (!OnCharacterLayer(Receiver)) return;
    const Reactor r = ReactorOf(*Receiver);
    if (!Complete(r) || r.ctr->IsGrasped || r.S().m_IsInDeadSkill) return LogInfo("BoundFloat faild!");
    // The hang time becomes the knock-back's disable time. The force goes through ToInt because
    // Knockback tests whole numbers, and the true argument means that no interrupt invincibility
    // is granted.
    if (r.Range() == SpaceRange::Air)
        return Knockback(Launcher, Receiver, zn::ToInt(FloatForce), Distance, LastTime, MoveTime, true, SpeedChange,
                         IsJudgeTorlence, isRelatedCombo, MaxForce, MinForce, attackForward);
    CharStatesParams& s = r.S();
    // With the flag set, a ground role standing on the ground is left alone, but one that already
    // floats can be lifted again.
    if (isInvalidOfGroundNPC && r.Range() == SpaceRange::Ground && s.m_FloatPara == 0) return;
    // As in Knockdown, a target already off the ground is lifted whatever its Tolerance, which
    // lets a juggle go on.
    if (IsJudgeTorlence && s.m_FloatPara == 0 &&
        !FloatBeatsTolerance(Launcher, Receiver, *r.holder, FloatForce, isRelatedCombo, MaxForce, MinForce))
        return;
    if (ShrugsOff(r)) return;
    WakeUp(Receiver, r, false);
    EndReboundAndPull(Launcher, Receiver, r);
    TurnForThrow(Launcher, *r.ctr, ParseForward(attackForward));

    r.Stop();
    // A paralysed target keeps its pose, but it is still lifted and pushed by the lines below.
    if (!r.Has(StatusFuncType::Paralysis)) r.ctr->PlayAnimator(ASNH::BoundFloat);
    s.m_BoundFloatLastTime = LastTime;
    // This is an absolute height, taken before the lift starts: a target at y 2 with Height 3 aims
    // for y 5.
    s.m_BoundFloatTargetHeight = Receiver->Position().y + Height;
    r.ani->SetBool(APNH::BoundFloat, true);
    // The rise and the horizontal push are two separate moves on different axes. The rise takes a
    // fixed 0.1, while the push lasts for MoveTime.
    r.ctr->SetForceMove(Height, 0, 0.1f, false, CharForceMoveType::Y, true, false);
    r.ctr->SetForceMove(Distance, SpeedChange, MoveTime, false, CharForceMoveType::X, true, true);
    Status::TriggerStatus(StatusFuncType::BoundFloatTrigger, Launcher, Receiver, {});
}

// The throw itself. It tests neither IsGrasped nor invincibility nor any protecting status, so a
// target that has been held can be thrown.
void SkillEventsAct::GraspTheCast(const ObjRef& launcher, const ObjRef& receiver, const std::string& motionName,
                                  int /*interuptForce: a throw has no tolerance test*/, float distance, float moveTime,
                                  float disableTime, const std::string& attForward, bool isReflectForward,
                                  float speedChange) {
    if (!OnCharacterLayer(receiver)) return;
    const Reactor r = ReactorOf(*receiver);
    if (!Complete(r)) return;
    r.Stop();
    r.ctr->PlayAnimator(zn::Animator::StringToHash(motionName), 0, 0);
    TurnForThrow(launcher, *r.ctr, ParseForward(attForward));
    // Reads the facing that the line above has just set, so the order matters. "Left" faces the
    // target right, and the reflection then faces it left.
    if (isReflectForward) Face(*r.ctr, !r.S().IsCharForword);
    CharStatesParams& s = r.S();
    s.m_DisableLastTime = disableTime;
    s.m_IsDisable = true;
    // The distance is used with the sign the caller gives, unlike the knock events, which force it
    // to be negative.
    r.ctr->SetForceMove(distance, speedChange, moveTime, true, CharForceMoveType::X, true, false);
}

// Every refusal comes before the first change, so a failed grab leaves both characters as they
// were. After that the grabber's skill changes, the target is taken out of play, the grab is
// recorded, and last the target is hung on the grip point.
void SkillEventsAct::GraspTheCastBegin(const EventPtr& info, const ObjRef& actChar, const ObjList& ReceiveChar) {
    if (ReceiveChar.empty() || !actChar) return;
    const ObjRef target = ReceiveChar.front();
    if (!target) return;
    const Reactor r = ReactorOf(*target);
    CharCtr* grabber = actChar->GetComponent<CharCtr>();
    if (!Complete(r) || !grabber) return;
    // A character held by someone else or on a ladder cannot be grabbed.
    if (IsInvincibleAgainst(actChar, target) || r.ctr->IsGrasped || r.S().m_ClimbingPara > 0) return;
    // The grip point is optional: without it the barrier test is skipped and the grab still goes
    // ahead.
    zn::SceneObject* grip = Utility::FindChild(actChar.Get(), "GripPoint");
    if (grip && BarrierBetween(*target, *grip)) return;

    const SkillEventAnalysisInfo& e = zn::Deref(info.get(), "event");
    const int skillID = e.GetEventParams<int>(0);
    const std::string motion = e.GetEventParams<std::string>(1);
    if (CharSkillCtr* skills = grabber->skillCtr ? grabber->skillCtr.Get() : actChar->GetComponent<CharSkillCtr>())
        skills->SkillBreak(skillID, grabber->m_CharStatesParams->IsCharForword, 0, false, false, false, 0, false,
                           false);
    TakeOutOfPlay(*target, r, *actChar, zn::Animator::StringToHash(motion));

    // The grab is recorded with or without a grip point, so that the release always finds the target.
    r.ctr->GraspTheCastBeforeParent = ObjRef(target->Parent());
    grabber->GraspTheCastTarget = target;
    const auto skill = Model::Logic::LBase::Get<Model::Entity::ESkills>(skillID);
    // If no skill has this id, the name is left empty and the grab goes on.
    grabber->GraspTheCastSkillName = skill ? skill->ClipName : std::string();
    // Without a grip point the target is held where it stands.
    if (!grip) return;
    const float depth = target->Position().z;
    target->SetParent(grip);
    target->SetLocalPosition(zn::Vec3(0, kGripDrop, depth));
    // Reached only when there is a grip point, so a grabber without one gets no extra Tolerance.
    AddGraspToughness(actChar, *grabber);
}

// Overwrites the remaining time instead of adding to it: a hit with 0.5 on a target with 2 left
// shortens it to 0.5. It does not set m_IsDisable, which Knockback and Knockdown do themselves.
void SkillEventsAct::AddDisableToChar(const ObjRef& tar, float DisableTime) {
    if (!tar) return;
    if (CharCtr* c = tar->GetComponent<CharCtr>()) c->m_CharStatesParams->m_DisableLastTime = DisableTime;
}

void SkillEventsAct::DeadBodyExecuteEvent(const EventPtr& info, const ObjRef& actChar, const ObjList& deadBodyList) {
    const SkillEventAnalysisInfo& e = zn::Deref(info.get(), "event");
    // Other events leave a dead body where it lies.
    if (e.EventName != "Knockback" && e.EventName != "Knockdown") return;
    zn::Vec3 dir(0.4f, 1, 0);
    // The push follows the facing of the acting character. Without a controller it goes to the
    // right.
    if (const CharCtr* c = actChar ? actChar->GetComponent<CharCtr>() : nullptr)
        if (!c->m_CharStatesParams->IsCharForword) dir.x = -dir.x;
    // With a distance parameter of 3 the factor is 60, so the force is (24, 60, 0), or (-24, 60,
    // 0) when the acting character faces left.
    const zn::Vec3 force = dir * (e.GetEventParams<float>(1) * 20.f);
    e.GetEventParams<float>(2);  // read as the knock events read it; a dead body has no lost-control time
    for (const ObjRef& body : deadBodyList) {
        if (!body) continue;
        // Each rigid body found gets the full force, not a share of it, so a body made of several
        // parts receives more in total than one with a single part.
        for (zn::Rigidbody* rb : body->GetComponentsInChildren<zn::Rigidbody>(false)) {
            // Continuous detection keeps a fast part from passing through thin colliders between
            // two physics steps, so it is set before the force is added.
            rb->ContinuousDetection = true;
            rb->AddForce(force, zn::ForceMode::Force);
        }
    }
}
