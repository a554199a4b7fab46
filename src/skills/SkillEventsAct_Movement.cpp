// Movement and placement events: pushes, forced moves, locks, turns, mass and body size.
#include <algorithm>
#include <cmath>
#include <string>

#include "Model/Entity/DirectionType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SpaceRange.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/OneParamet.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/CollisionDestroyTrigger.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "npc/CharPartCtr.h"
#include "skills/EventKindHelpers.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "utility/Utility.h"

using Model::Logic::LGame;
using ObjRef = SkillEventsAct::ObjRef;
using ObjList = SkillEventsAct::ObjList;
using EventInput = SkillEventsAct::EventInput;

namespace {

using namespace skill_kinds;

// AddForceToTargets pushes receivers on this layer only; a receiver on another layer is skipped
// without a log line.
constexpr int kCharacterLayer = 8;
// A launcher on this layer cannot push itself: AddForceToSelf logs and returns before it touches a
// body.
constexpr int kBossPartLayer = 12;
// Layer given to the falling copy that ChangeMassKind builds.
constexpr int kPlatformLayer = 22;
// All rotations and the depth: what a character's body keeps frozen when no lock runs.
constexpr int kCharacterConstraints = 120;
// Level geometry only, or for the heroine also breakables and player stops.
constexpr int kGroundMask = 1;
// Used instead of kGroundMask when the actor of MoveAroundBackKind is tagged "Player", so more
// layers can block her path than block other characters.
constexpr int kPlayerPathMask = 16785409;
// How far from its target a dash stops, and where a move behind a target lands.
constexpr float kDashStop = 1.5f;
// Distance behind the target when the path is free. The shorter kBlockedOffset applies on the near
// side, when something beyond the target blocks the way.
constexpr float kBehindOffset = 1.5f;
constexpr float kBlockedOffset = 0.8f;
// Passed to AddInterruptInvincibleStatus on both paths of MoveAroundBackKind that really move the
// actor; the early returns grant nothing.
constexpr float kBehindInvincibleTime = 0.7f;
// A turn towards the heroine waits until she is this far away along x.
constexpr float kFacePlayerDeadZone = 0.6f;

// The switch is tested at run time on each call, but the arguments are evaluated by the caller
// even when logging is off, so keep them cheap and free of side effects.
template <class... A>
void InfoLog(fmt::format_string<A...> f, A&&... a) {
    if (LGame::ShowLogInfo) zn::Log::Info(f, std::forward<A>(a)...);
}

const SkillEventAnalysisInfo& Info(const EventInput& in) { return zn::Deref(in.info.get(), "event"); }

// Null for an empty reference as well as for an object without a controller, so one test on the
// result covers both cases.
CharCtr* CtrOf(const ObjRef& obj) { return obj ? obj->GetComponent<CharCtr>() : nullptr; }

zn::Rigidbody* BodyOf(const ObjRef& obj) { return obj ? obj->GetComponent<zn::Rigidbody>() : nullptr; }

// A missing target list reads as an empty one, so loops over it simply do nothing.
ObjList Targets(const EventInput& in) { return in.ReceiveChar.value_or(ObjList{}); }

// The area's targets that have a controller, or the acting character alone.
std::vector<CharCtr*> MovedCharacters(const EventInput& in) {
    // Keeps the order of the target list and does not remove duplicates: a character listed twice
    // is returned twice, and the caller's move is applied to it twice.
    std::vector<CharCtr*> out;
    if (Info(in).BaseOnArea) {
        for (const ObjRef& t : Targets(in))
            if (CharCtr* c = CtrOf(t)) out.push_back(c);
    } else if (CharCtr* c = CtrOf(in.ActChar)) {
        out.push_back(c);
    }
    return out;
}

// Stops a body: through its character controller when it has one.
void StopBody(const ObjRef& obj, zn::Rigidbody& body) {
    if (CharCtr* c = CtrOf(obj))
        c->SetVelocity(zn::Vec3(0));
    else
        body.SetVelocity(zn::Vec3(0));
}

// The "*"-separated offset of a placement; any other text gives no offset.
zn::Vec3 OffsetOf(const SkillEventAnalysisInfo& info, int idx) {
    // Stays empty when the parameter is absent; the parser then gets no text and a zero vector as
    // its default.
    std::optional<std::string> text;
    if (info.HasParam(idx, false)) text = info.GetEventParams<std::string>(idx);
    const auto value = Model::Logic::OneParamet::GetParametValue(text, "vector3", zn::Vec3(0));
    if (const auto* v = std::get_if<zn::Vec3>(&value)) return *v;
    return zn::Vec3(0);
}

// Full height of the box in world units, twice the half size. Without a box it is 0, so a ray that
// uses it starts or ends at the object's own position.
float BoxHeight(const zn::SceneObject& obj) {
    const zn::BoxCollider* box = obj.GetComponent<zn::BoxCollider>();
    return box ? box->WorldHalfSize().y * 2 : 0.f;
}

// The controller that decides where a target faces: a boss part's owner's.
CharCtr* FacingCtrOf(const ObjRef& target) {
    // A part takes its facing from the character that owns it. The result is null when that
    // reference is empty or has no controller, so callers must check it.
    if (const CharPartCtr* part = target->GetComponent<CharPartCtr>()) return CtrOf(part->CharObj);
    return CtrOf(target);
}

void AddForceKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = Info(in);
    if (info.EventParams.empty()) return InfoLog("Invaild AddForceOnHit Params");
    // Parameters 0 to 2 are the direction, 3 is the strength, written as a whole number, and 4 is
    // the word that says what the direction is relative to.
    const zn::Vec3 dir(info.GetEventParams<float>(0), info.GetEventParams<float>(1), info.GetEventParams<float>(2));
    const float force = static_cast<float>(info.GetEventParams<int>(3));
    const std::string relative = info.GetEventParams<std::string>(4);
    // The self push ignores its receiver argument, so an empty reference is enough here.
    if (!info.BaseOnArea) return SkillEventsAct::AddForceToSelf(in.ActChar, ObjRef{}, dir, force, relative);
    for (const ObjRef& t : Targets(in)) {
        if (SkillEventsAct::IsInvincibleAgainst(in.ActChar, t)) return;
        SkillEventsAct::AddForceToTargets(in.ActChar, t, dir, force, relative);
    }
}

void ForceMoveXKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = Info(in);
    const float distance = info.GetEventParams<float>(0);
    const float a = info.GetEventParams<float>(1);
    const float t = info.GetEventParams<float>(2);
    const bool addg = info.GetEventParams<bool>(3);
    const bool disable = Optional(info, 4, false, false);
    for (CharCtr* c : MovedCharacters(in)) c->SetForceMove(distance, a, t, addg, CharForceMoveType::X, disable, false);
}

// The parameter layout differs from ForceMoveXKind: index 3 is the disable flag here, while there
// it is addg and disable sits at index 4. For the vertical move addg is fixed to false.
void ForceMoveYKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = Info(in);
    const float distance = info.GetEventParams<float>(0);
    const float a = info.GetEventParams<float>(1);
    const float t = info.GetEventParams<float>(2);
    const bool disable = Optional(info, 3, false, false);
    for (CharCtr* c : MovedCharacters(in)) c->SetForceMove(distance, a, t, false, CharForceMoveType::Y, disable, false);
}

void CancelForceMoveKind(const EventInput& in) {
    if (CharCtr* c = CtrOf(in.ActChar)) c->CancelForceMove(true, true);
}

void LockPosKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = Info(in);
    if (ParamCount(info) < 2) return InfoLog("Invaild LockPos Params");
    // A lock applies to the acting character alone; an event based on an area is dropped without a
    // log line.
    if (info.BaseOnArea) return;
    SkillEventsAct::LockPos(in.ActChar, info.GetEventParams<std::string>(0), info.GetEventParams<int>(1));
}

// Dashes the actor along x towards the nearest target in the area and, if asked, moves it along y
// to the target's height. All checks on the target come before the first change to the actor, so a
// rejected target leaves facing and motion as they were.
void FindNearestTargetToMoveKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = Info(in);
    if (ParamCount(info) < 3) return InfoLog("Invaild FindNearestTargetToMove Params");
    if (!info.BaseOnArea || !in.ReceiveChar || in.ReceiveChar->empty()) return;
    const float a = info.GetEventParams<float>(0);
    const float t = info.GetEventParams<float>(1);
    const bool addg = info.GetEventParams<bool>(2);
    const std::string direction = Optional(info, 3, std::string("None"));
    Model::Entity::DirectionType unused{};
    // The word is only checked for being a known direction; the side of the dash comes from the
    // positions below. An absent parameter counts as "None".
    if (!zn::ParseEnum(direction, unused)) zn::Fail("'{}' is not a direction", direction);
    const bool disable = Optional(info, 4, false);
    const bool vertical = Optional(info, 5, false);

    CharCtr& actor = zn::Deref(CtrOf(in.ActChar), "character controller");
    const ObjRef target = SkillEventsAct::GetNearestCharObj(in.ActChar, *in.ReceiveChar);
    if (!target) return;
    const CharInstanceModel* holder = CharCtr::GetCharInstanceModel(target);
    // A target without status data or with less than 1 HP ends the event; the next nearest one is
    // not tried.
    if (!holder || !holder->RoleStatus || holder->RoleStatus->CurHP < 1) return;

    const zn::Vec3 d = target->Position() - in.ActChar->Position();
    // The actor turns only if it faces away. Facing right with the target at d.x = -4 it turns
    // left; with d.x = 4 nothing changes.
    const bool right = actor.m_CharStatesParams->IsCharForword;
    if (right && d.x < 0) actor.SetCharForword(false, true, true, true);
    if (!right && d.x > 0) actor.SetCharForword(true, true, true, true);
    // Set after the turn, with the same t as the moves, so that the new facing is held for the
    // length of the dash.
    actor.m_CharStatesParams->m_ForbidChangeForwardTime = t;
    // The distance is passed without a sign, as the actor has already been turned. Target 5 to the
    // right: |5 - 1.5| = 3.5; target 5 to the left: |-5 + 1.5| = 3.5.
    const float distance = d.x > 0 ? std::fabs(d.x - kDashStop) : std::fabs(d.x + kDashStop);
    actor.SetForceMove(distance, a, t, addg, CharForceMoveType::X, disable, false);
    // Unlike the x distance, d.y keeps its sign, so a target below gives a negative move. It
    // shares t with the dash, and its second argument is 0.
    if (vertical) actor.SetForceMove(d.y, 0, t, addg, CharForceMoveType::Y, disable, false);
}

// Logs the caller's message followed by the name when the scene has no such object; callers then
// return without moving anything.
zn::SceneObject* FindNamed(const std::string& name, const char* notFound) {
    zn::SceneObject* obj = zn::Scene::Find(name);
    if (!obj) InfoLog("{}{}", notFound, name);
    return obj;
}

// Moves the actor to a named scene object over time. A plain object is approached at its position
// plus the offset, on both x and y; a character is approached on x only.
void MoveToTargetPositionKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = Info(in);
    const std::string name = info.GetEventParams<std::string>(0);
    if (name.empty()) return;
    zn::SceneObject* obj = FindNamed(name, "没找到TargetPosition的相对目标对象");
    if (!obj) return;
    const zn::Vec3 offset = OffsetOf(info, 1);
    const float t = Optional(info, 2, 0.f, false);
    const float a = Optional(info, 3, 0.f, false);
    // Remains false when parameter 4 is absent.
    bool addg = false;
    if (info.HasParam(4, false)) Utility::TryToBool(info.GetEventParams<std::string>(4), addg);

    CharCtr& actor = zn::Deref(CtrOf(in.ActChar), "character controller");
    const zn::Vec3 from = in.ActChar->Position();
    zn::Vec3 dest = obj->Position() + offset;
    // Beside a character the actor stops short of it, on its own side.
    if (obj->GetComponent<CharCtr>()) {
        // The side follows the actor's facing before the turns below. With the object at x = 10
        // and an offset of 2, an actor facing right heads for 8 and one facing left for 12.
        const float x =
            actor.m_CharStatesParams->IsCharForword ? obj->Position().x - offset.x : obj->Position().x + offset.x;
        // Taking y and z from the actor makes d.y zero, so no vertical move is started for a
        // character.
        dest = zn::Vec3(x, from.y, from.z);
    }
    const zn::Vec3 d = dest - from;
    // An actor already at the right x (d.x = 0) keeps its facing, since neither test holds.
    if (d.x < 0) actor.SetCharForword(false, true, true, true);
    if (d.x > 0) actor.SetCharForword(true, true, true, true);
    actor.m_CharStatesParams->m_ForbidChangeForwardTime = t;
    actor.SetForceMove(std::fabs(d.x), a, t, addg, CharForceMoveType::X, true, false);
    // Reached with a height difference only for plain objects. The sign is kept, so a lower
    // destination gives a negative distance.
    if (d.y != 0) actor.SetForceMove(d.y, 0, t, addg, CharForceMoveType::Y, true, false);
}

// Whether x lies between the two ends, ends included.
bool Between(float x, float a, float b) { return x >= std::min(a, b) && x <= std::max(a, b); }

// Places the actor behind the nearest target in one step, looking at its back. A ray towards the
// landing point decides between three results: the full move, a stop just short of the target, or
// no move at all.
void MoveAroundBackKind(const EventInput& in) {
    if (!Info(in).BaseOnArea || !in.ReceiveChar || in.ReceiveChar->empty()) return;
    const ObjRef target = SkillEventsAct::GetNearestCharObj(in.ActChar, *in.ReceiveChar);
    if (!target) return;
    CharCtr& actor = zn::Deref(CtrOf(in.ActChar), "character controller");
    CharCtr& targetCtr = zn::Deref(FacingCtrOf(target), "character controller");
    // A target still in its run-turn is about to face the other way.
    const bool facing = targetCtr.m_CharStatesParams->IsCharForword != targetCtr.isPlayRurnTurn();

    const zn::Vec3 actorPos = in.ActChar->Position();
    const zn::Vec3 targetPos = target->Position();
    // Behind means opposite to the facing. For a target at x = 10 that is 8.5 when it faces right
    // and 11.5 when it faces left.
    const float destX = facing ? targetPos.x - kBehindOffset : targetPos.x + kBehindOffset;
    // True when the landing point lies on the far side of the target. An actor at 0 with a target
    // at 10 facing left must pass it to reach 11.5; with the target facing right, 8.5 is on the
    // near side.
    const bool crosses = (targetPos.x > actorPos.x && !facing) || (targetPos.x < actorPos.x && facing);
    // Signed so that subtracting it from the target's x gives a point on the actor's side whenever
    // the move would cross the target.
    const float fallback = facing ? -kBlockedOffset : kBlockedOffset;

    // Both ends of the ray are raised by the full box height of their object, so it runs near the
    // top of the bodies rather than along the floor.
    const zn::Vec3 origin = actorPos + zn::Vec3(0, BoxHeight(*in.ActChar), 0);
    const zn::Vec3 aim = zn::Vec3(destX, targetPos.y, targetPos.z) + zn::Vec3(0, BoxHeight(*target), 0);
    const float length = glm::distance(origin, aim);
    const int mask = in.ActChar->CompareTag("Player") ? kPlayerPathMask : kGroundMask;
    zn::RaycastHit hit;
    // The length test comes first because a zero vector cannot be normalized. If it skips the
    // raycast, hit stays unfilled, which is fine as it is read only when blocked is true.
    const bool blocked = length > 0 && zn::Physics::Raycast(origin, glm::normalize(aim - origin), hit, length, mask);

    if (!blocked) {
        // Only a ground character lends its height to the actor. For a boss part or a target that
        // is not on the ground the actor keeps its own y, so it is not lifted into the air.
        const bool groundTarget = !target->GetComponent<CharPartCtr>() && targetCtr.roleEntity &&
                                  targetCtr.roleEntity->ActivityRange == Model::Entity::SpaceRange::Ground;
        // The running forced move and the velocity are cleared before the placement; otherwise the
        // old motion could carry the actor away from its new spot.
        actor.CancelForceMove(true, true);
        actor.SetVelocity(zn::Vec3(0));
        in.ActChar->SetPosition(zn::Vec3(destX, groundTarget ? targetPos.y : actorPos.y, actorPos.z));
        actor.AddInterruptInvincibleStatus(false, kBehindInvincibleTime);
        // The actor takes the target's facing. At 8.5 behind a target at 10 that faces right, it
        // also looks right, towards the target's back.
        actor.SetCharForword(facing, false, false, true);
        return;
    }
    // Blocked: a wall between the two keeps the actor where it is; one beyond the target stops it just short.
    if (!crosses || Between(hit.point.x, actorPos.x, targetPos.x)) return;
    // Actor at 0, target at 10 facing left: a hit at x = 11 is beyond the target, so the actor
    // lands at 10 - 0.8 = 9.2. A hit at x = 4 has already returned above.
    const float x = targetPos.x - fallback;
    actor.CancelForceMove(true, true);
    actor.SetVelocity(zn::Vec3(0));
    // Turns the actor towards the target from the side it landed on; 10 > 9.2 means right.
    actor.SetCharForword(targetPos.x > x, false, false, true);
    in.ActChar->SetPosition(zn::Vec3(x, actorPos.y, actorPos.z));
    actor.AddInterruptInvincibleStatus(false, kBehindInvincibleTime);
}

// Places the actor at once, without a forced move. The meaning of the offset depends on the name:
// a position by itself, a shift from a plain object, or a distance in front of a character.
void ChangePositionKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = Info(in);
    const std::string name = info.GetEventParams<std::string>(0);
    const zn::Vec3 offset = OffsetOf(info, 1);
    zn::SceneObject& actor = zn::Deref(in.ActChar.Get(), "acting object");
    // Without a name the offset itself is the new position, so a missing offset puts the actor at
    // zero.
    if (name.empty()) return actor.SetPosition(offset);
    zn::SceneObject* obj = FindNamed(name, "没找到ChangePosition的相对目标对象");
    if (!obj) return;
    const CharCtr* objCtr = obj->GetComponent<CharCtr>();
    // Here all three axes come from the object and the offset, z included; beside a character the
    // actor keeps its own z.
    if (!objCtr) return actor.SetPosition(obj->Position() + offset);
    // In front of the character, face to face.
    const bool objRight = objCtr->m_CharStatesParams->IsCharForword;
    // Only offset.x counts here. A character at x = 10 facing right with an offset of 2 puts the
    // actor at 12, and the line below turns it left.
    const float x = objRight ? obj->Position().x + offset.x : obj->Position().x - offset.x;
    actor.SetPosition(zn::Vec3(x, obj->Position().y, actor.Position().z));
    if (CharCtr* c = CtrOf(in.ActChar)) c->SetCharForword(!objRight, true, false, true);
}

void TimeShiftKind(const EventInput& in) {
    CharCtr* c = CtrOf(in.ActChar);
    if (!c) return;
    in.ActChar->SetPosition(c->GetVec());
    // The position is read back so that only z changes: the actor returns to the plane z = 0
    // before GetTimeShiftStaus runs.
    const zn::Vec3 p = in.ActChar->Position();
    in.ActChar->SetPosition(zn::Vec3(p.x, p.y, 0));
    c->GetTimeShiftStaus();
}

void SetForwardKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = Info(in);
    CharCtr* c = CtrOf(in.ActChar);
    if (!c) return;
    // Read in both modes, though it decides the facing only when the second parameter is false or
    // absent.
    const bool forward = info.GetEventParams<bool>(0);
    if (!Optional(info, 1, false)) {
        c->SetCharForword(forward, true, true, true);
        return;
    }
    const ObjRef player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    if (!player) return;
    const float px = player->Position().x;
    const float ax = in.ActChar->Position().x;
    // Distances up to 0.6 keep the present facing, which prevents flipping back and forth when the
    // two nearly overlap. Actor at 5: a player at 5.5 changes nothing, a player at 4 turns it
    // left.
    if (std::fabs(ax - px) > kFacePlayerDeadZone) c->SetCharForword(px >= ax, true, true, true);
}

// Writes the same field as the dashes above, so this value replaces whatever time they had left
// there.
void ForbidChangeForwardKind(const EventInput& in) {
    if (CharCtr* c = CtrOf(in.ActChar))
        c->m_CharStatesParams->m_ForbidChangeForwardTime = Info(in).GetEventParams<float>(0);
}

void ClearDisableTimeKind(const EventInput& in) {
    if (CharCtr* c = CtrOf(in.ActChar)) c->m_CharStatesParams->m_DisableLastTime = 0;
}

void EnableOperatingMoveKind(const EventInput& in) {
    // Other characters that run the same event are ignored; an empty acting reference is rejected
    // first, so it cannot match an absent player.
    if (!in.ActChar || in.ActChar != Model::Logic::LPlayerStatus::GetCurrentPlayer()) return;
    if (CharCtr* c = CtrOf(in.ActChar)) c->EnableOperatingMove = Info(in).GetEventParams<bool>(0);
}

void IgnoreCharCollisionKind(const EventInput& in) {
    const float seconds = Info(in).GetEventParams<float>(0);
    for (CharCtr* c : MovedCharacters(in)) c->IgnoreCharCollider(seconds);
}

void ChangeCharMassKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = Info(in);
    if (CharCtr* c = CtrOf(in.ActChar))
        c->ChangeMass(info.GetEventParams<float>(0), static_cast<float>(info.GetEventParams<int>(1)));
}

void BoundingBoxChangeKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = Info(in);
    if (CharCtr* c = CtrOf(in.ActChar)) c->SetBoundingBox(info.GetEventParams<float>(0), info.GetEventParams<float>(1));
}

void WarpGatePlayerGoKind(const EventInput&) { Model::Logic::LMapStatus::WarpGatePlayerGo(); }

// The first contact trigger of a missile in the object or below it.
zn::SceneObject* FindContactTrigger(zn::SceneObject& obj) {
    // Depth first, with the object itself tested before its children. The result is the object
    // that holds the trigger, not the component.
    if (obj.GetComponent<CollisionDestroyTrigger>()) return &obj;
    for (zn::SceneObject* child : obj.Children())
        if (zn::SceneObject* found = FindContactTrigger(*child)) return found;
    return nullptr;
}

// Hangs the acting object under a solid copy of its contact trigger, which then falls as a body of that mass.
void ChangeMassKind(const EventInput& in) {
    const float mass = Info(in).GetEventParams<float>(0);
    if (!in.ActChar) return;
    zn::SceneObject& actor = *in.ActChar;
    zn::SceneObject* triggerObj = FindContactTrigger(actor);
    if (!triggerObj) return;

    std::string name = actor.Name();
    // Cuts out the first "(Clone)", which is 7 characters long: "Bomb(Clone)" becomes
    // "Bomb_Gravity" after the next naming step.
    if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
    zn::SceneObject& copy = zn::SceneObject::Clone(*triggerObj, actor.Position(), zn::Quat(1, 0, 0, 0));
    copy.SetName(name + "_Gravity");
    copy.SetLocalScale(zn::Vec3(1));
    // From here on the actor follows the copy, so the body on the copy moves both.
    actor.SetParent(&copy);

    // The copy must act as a plain solid body, so its contact trigger goes before the collider is
    // made solid.
    if (CollisionDestroyTrigger* copied = copy.GetComponent<CollisionDestroyTrigger>())
        zn::SceneObject::DestroyNow(*copied);
    if (zn::Collider* collider = copy.GetComponent<zn::Collider>()) collider->IsTrigger = false;
    zn::Rigidbody* body = copy.GetComponent<zn::Rigidbody>();
    // A body that came along with the clone is reused; one is added only if there is none. The
    // settings below are applied in both cases.
    if (!body) body = &copy.AddComponent<zn::Rigidbody>();
    body->Mass = mass;
    body->UseGravity = true;
    body->IsKinematic = false;
    copy.SetLayer(kPlatformLayer);
    if (zn::BoxCollider* box = copy.GetComponent<zn::BoxCollider>()) {
        // The copy's own scale is 1, so the size of the original goes into the box instead. A
        // scale of (2, 3, 1) gives a 2 by 3 by 1 box centred at y = 1.5, with its bottom at the
        // copy's origin.
        const zn::Vec3 size = triggerObj->LocalScale();
        box->Size = size;
        box->Center = zn::Vec3(0, size.y * 0.5f, 0);
    }
    triggerObj->SetLocalPosition(zn::Vec3(0));
    // Removed after cloning, so the copy could still take the body over. Leaving it would give the
    // original a second body beside the one that now carries it.
    if (zn::Rigidbody* own = triggerObj->GetComponent<zn::Rigidbody>()) zn::SceneObject::DestroyNow(*own);
}

}  // namespace

// The keys are the event names and must match exactly, including case. Assigning through the index
// replaces an earlier entry of the same name, so a name shared with another group of kinds would
// lose its first handler.
void SkillEventsAct::AddMovementKinds(KindTable& table) {
    table["AddForce"] = AddForceKind;
    table["ForceMoveX"] = ForceMoveXKind;
    table["ForceMoveY"] = ForceMoveYKind;
    table["CancelForceMove"] = CancelForceMoveKind;
    table["LockPos"] = LockPosKind;
    table["FindNearestTargetToMove"] = FindNearestTargetToMoveKind;
    table["MoveToTargetPosition"] = MoveToTargetPositionKind;
    table["MoveAroundBack"] = MoveAroundBackKind;
    table["ChangePosition"] = ChangePositionKind;
    table["TimeShift"] = TimeShiftKind;
    table["SetForward"] = SetForwardKind;
    table["ForbidChangeForward"] = ForbidChangeForwardKind;
    table["ClearDisableTime"] = ClearDisableTimeKind;
    table["EnableOperatingMove"] = EnableOperatingMoveKind;
    table["IgnoreCharCollision"] = IgnoreCharCollisionKind;
    table["ChangeCharMass"] = ChangeCharMassKind;
    table["ChangeMass"] = ChangeMassKind;
    table["BoundingBoxChange"] = BoundingBoxChangeKind;
    table["WarpGatePlayerGo"] = WarpGatePlayerGoKind;
}

// Clears the receiver's motion and then pushes it. The direction is not normalized, so its length
// scales the push: (2, 0, 0) with a force of 100 gives 200 along x.
void SkillEventsAct::AddForceToTargets(const ObjRef& Launcher, const ObjRef& Receiver, zn::Vec3 ForceDir, float Force,
                                       const std::string& RelativeStr) {
    if (!Launcher || !Receiver) return InfoLog("AddForceToTargets has some invalid params");
    if (Receiver->Layer() != kCharacterLayer) return;
    zn::Rigidbody* body = BodyOf(Receiver);
    if (!body) return InfoLog("Can not find Rigidbody in GameObject: {}", Receiver->Name());
    StopBody(Receiver, *body);
    zn::Vec3 dir = ForceDir;
    // Negative when the receiver is left of the launcher. Receiver at 3, launcher at 5: side is
    // -2, so "Forword" turns (1, 0, 0) into (-1, 0, 0), while "Backword" leaves it pointing right.
    // Equal positions count as being on the right.
    const float side = Receiver->Position().x - Launcher->Position().x;
    if (RelativeStr == "Forword") {
        // Away from the launcher.
        if (side < 0) dir.x = -dir.x;
    } else if (RelativeStr == "Backword") {
        // Towards the launcher.
        if (side >= 0) dir.x = -dir.x;
    } else if (RelativeStr != "World") {
        return;
    }
    if (RelativeStr != "World") StopBody(Receiver, *body);
    body->AddForce(dir * Force, zn::ForceMode::Force);
}

void SkillEventsAct::AddForceToSelf(const ObjRef& Launcher, const ObjRef&, zn::Vec3 ForceDir, float Force,
                                    const std::string& RelativeStr) {
    zn::SceneObject& self = zn::Deref(Launcher.Get(), "launcher");
    if (self.Layer() == kBossPartLayer) return InfoLog("can not addforce to self when launcher is a bosspart!");
    zn::Rigidbody* body = BodyOf(Launcher);
    if (!body) return InfoLog("Can not find Rigidbody in GameObject: {}", self.Name());
    zn::Vec3 d = ForceDir;
    // Facing is read from the object's forward axis here, which also works for a launcher without
    // a controller.
    const bool facesLeft = self.Forward().z < 0;
    // Any other word, "World" included, leaves the direction alone and the push still happens;
    // AddForceToTargets returns on unknown words instead.
    if (RelativeStr == "Forword" && facesLeft) d.x = -d.x;
    if (RelativeStr == "Backword" && !facesLeft) d.x = -d.x;
    // Old velocity is cleared before the force, so the push does not add to or fight the earlier
    // motion.
    StopBody(Launcher, *body);
    // A left-facing character always pushes along the mirrored direction, whatever the word.
    if (const CharCtr* c = CtrOf(Launcher); c && !c->m_CharStatesParams->IsCharForword)
        d = zn::Vec3(-ForceDir.x, ForceDir.y, ForceDir.z);
    body->AddForce(d * Force, zn::ForceMode::Force);
}

void SkillEventsAct::LockPos(const ObjRef& ActChar, const std::string& LockDir, int LockLastFream) {
    zn::Rigidbody* body = BodyOf(ActChar);
    CharCtr* c = CtrOf(ActChar);
    if (!body || !c) return InfoLog("LockPosError!");
    // Position flags are added to the usual frozen rotations and depth, so a lock never frees
    // those. An unknown word adds nothing and is logged, but the lines below still run and lift
    // any earlier x or y lock.
    int constraints = kCharacterConstraints;
    if (LockDir == "x")
        constraints |= zn::RigidbodyConstraints::FreezePositionX;
    else if (LockDir == "y")
        constraints |= zn::RigidbodyConstraints::FreezePositionY;
    else if (LockDir == "xy")
        constraints |= zn::RigidbodyConstraints::FreezePositionX | zn::RigidbodyConstraints::FreezePositionY;
    else
        InfoLog("Invalid LockPos Params in GameObject: {}", ActChar->Name());
    // Replaces the whole set rather than adding to it: a "y" lock after an "x" lock leaves only y
    // frozen.
    body->Constraints = constraints;
    // The new count overwrites the one from an earlier lock; the two are not added up.
    c->m_CharStatesParams->m_LockPosLastFream = LockLastFream;
}
