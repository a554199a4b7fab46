// The skill event interpreter: the table of kinds and the shared helpers of its handlers.
#include "skills/SkillEventsAct.h"

#include <cmath>

#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMRole.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/LifeTimeCtr.h"
#include "engine/core/Check.h"
#include "engine/scene/Component.h"
#include "npc/CharPartCtr.h"
#include "skills/CharActionCallBacks.h"
#include "skills/SkillEventAnalysisInfo.h"

using Model::Entity::StatusFuncType;

namespace {

// Ghost copies of characters run no skill events.
constexpr int kGhostLayer = 10;

// An object without a status holder simply lacks the status, so callers need no test of their own
// for it.
bool HasStatusOfKind(const zn::Ref<zn::SceneObject>& obj, StatusFuncType kind) {
    const CharInstanceModel* holder = CharCtr::GetCharInstanceModel(obj);
    return holder && holder->IsHaveCurrentStatus(kind);
}

// A receiver that the nearest-target search passes over: a body part out of play, or a character whose main
// body cannot be hit, that is invincible or that is being moved by force.
bool CannotBeApproached(zn::SceneObject& receiver) {
    // Only a scale of exactly 0 rules a part out here; a part with any other scale still goes
    // through the character tests below.
    if (const auto* part = receiver.GetComponent<CharPartCtr>(); part && part->CurrentScale == 0) return true;
    const auto* charCtr = receiver.GetComponent<CharCtr>();
    // Without a controller there is nothing more to test, so plain objects and parts still in play
    // stay eligible.
    if (!charCtr) return false;
    if (charCtr->roleEntity && !charCtr->roleEntity->MainBodyCanBeHit) return true;
    if (HasStatusOfKind(&receiver, StatusFuncType::Invincible)) return true;
    return charCtr->m_CharStatesParams && charCtr->m_CharStatesParams->MoveState.HaveMoveState();
}

}  // namespace

// The actor is tested before the record is touched, so an event whose actor is gone ends quietly
// whatever its record holds. The six inputs are then bundled into a temporary EventInput that
// lives until the handler returns; a handler that starts a routine must copy what it needs from
// it.
void SkillEventsAct::ExecuteEvent(const EventPtr& info, std::optional<ObjList> ReceiveChar, const ObjRef& ActChar,
                                  const zn::Ref<zn::Component>& behaviour, const ObjRef& skillCaster,
                                  const ObjRef& collider) {
    zn::SceneObject* actor = ActChar.Get();
    if (!actor || actor->IsDestroyed()) return;
    if (actor->Layer() == kGhostLayer) return;
    const auto& kinds = Kinds();
    // The match is exact, including case; a misspelt kind is dropped without a message.
    const auto it = kinds.find(zn::Deref(info.get(), "skill event").EventName);
    if (it == kinds.end()) return;
    // The handler is held by the table for the whole run, so re-entering the interpreter from it is safe.
    it->second(EventInput{info, std::move(ReceiveChar), ActChar, behaviour, skillCaster, collider});
}

// The first call fills the table and later calls return the same one. The quiet kinds go in last
// and by assignment, so a name that also stood in an earlier family would turn into a no-op.
const SkillEventsAct::KindTable& SkillEventsAct::Kinds() {
    static const KindTable table = [] {
        KindTable t;
        AddHitKinds(t);
        AddLifeKinds(t);
        AddReactionKinds(t);
        AddMovementKinds(t);
        AddSkillControlKinds(t);
        AddStatusKinds(t);
        AddLookKinds(t);
        AddScreenKinds(t);
        AddWorldObjectKinds(t);
        AddMissileKinds(t);
        AddQuietKinds(t);
        return t;
    }();
    return table;
}

// For ExecuteEvent a quiet kind and an unknown one end alike, but these names can be found by code
// that looks a kind up in Kinds().
void SkillEventsAct::AddQuietKinds(KindTable& table) {
    for (const char* name :
         {"InvisiableShader", "Occoecatio", "Flicker", "DialogTrigger", "BreakObject", "SkillCooldown"})
        table[name] = [](const EventInput&) {};
}

// ActChar must be present. The result is empty when the list is empty or every receiver is passed
// over. With distances 5, 3 and 3 the second receiver wins: 3 < 5 replaces the first, while 3 < 3
// is false for the third.
SkillEventsAct::ObjRef SkillEventsAct::GetNearestCharObj(const ObjRef& ActChar, const ObjList& ReceiveChar) {
    const zn::Vec3 from = ActChar->Position();
    ObjRef nearest;
    float nearestDistance = 0;
    for (const ObjRef& ref : ReceiveChar) {
        zn::SceneObject* receiver = ref.Get();
        if (!receiver || CannotBeApproached(*receiver)) continue;
        const float distance = glm::distance(from, receiver->Position());
        if (!nearest || distance < nearestDistance) {
            nearest = ref;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The launcher needs a controller, a status holder and a role record. The proxy stands at the
// middle of the launcher's collider and takes over its role name and facing.
SkillEventsAct::ObjRef SkillEventsAct::GetCasterObj(const ObjRef& launcher, const std::string& objectName, float time) {
    zn::SceneObject& source = launcher.Checked();
    const auto* sourceHolder = source.GetComponent<CharInstanceModel>();
    const auto& sourceCtr = zn::Deref(source.GetComponent<CharCtr>(), "character controller");

    zn::SceneObject& proxy = zn::SceneObject::Create(objectName);
    proxy.SetPosition(AreaDetectionCtr::GetColliderMiddle(launcher));

    auto& holder = proxy.AddComponent<CharInstanceModel>();
    // The proxy works on a copy of the role record, so giving it the proxy's name leaves the
    // launcher's own record as it was.
    holder.RoleStatus = zn::Deref(zn::Deref(sourceHolder, "status holder").RoleStatus.get(), "role record").Copy();
    holder.RoleStatus->Name = proxy.Name();

    auto& charCtr = proxy.AddComponent<CharCtr>();
    charCtr.m_RoleName = sourceCtr.m_RoleName;
    charCtr.IsStatic = true;
    charCtr.m_CharStatesParams->IsCharForword = sourceCtr.m_CharStatesParams->IsCharForword;

    proxy.AddComponent<LifeTimeCtr>().m_LifeTime = time;
    proxy.AddComponent<CharActionCallBacks>();
    return &proxy;
}

bool SkillEventsAct::IsInvincibleAgainst(const ObjRef& ActChar, const ObjRef& target) {
    return HasStatusOfKind(target, StatusFuncType::Invincible) &&
           !HasStatusOfKind(ActChar, StatusFuncType::InvalidInvincible);
}

// 2.5 has fraction 0.5 and becomes 3; 2.4 becomes 2. A negative value has a fraction of 0 or less,
// so it takes the floor: -2.1 becomes -3, and -2.0 stays -2.
int SkillEventsAct::FloatToInt(float value) {
    const float fraction = value - std::trunc(value);
    return zn::ToInt(fraction >= 0.5f ? std::ceil(value) : std::floor(value));
}
