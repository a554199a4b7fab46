// The side barrier: its mirror answers, its life and its end.
#include "combat/ObstacleBaseOnSideCtr.h"

#include <algorithm>
#include <exception>

#include "Model/Entity/MissileRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/CollisionDestroyTrigger.h"
#include "combat/GameObjectBase.h"
#include "combat/SkillObjectEvents.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "npc/CharPartCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/Utility.h"

using Model::Entity::StatusFuncType;
using Model::Logic::LGame;
namespace events = SkillObjectEvents;

namespace {

// The SideLayer that lets TriggerEvent answer an attack. It also decides whose missiles are
// cleared: with this value those of casters not tagged Player, with any other those of casters not
// tagged NPC.
constexpr int kPlayerBarrierLayer = 25;
constexpr int kCharacterLayer = 8;
constexpr int kAreaLayer = 9;
constexpr int kBossPartLayer = 12;
constexpr int kPlayerStopLayer = 24;
// The mirror of the heroine's counter keeps its areas while she plays these clips.
constexpr const char* kCounterClip = "CS_Zirireve_10091";
constexpr const char* kCounterEndClip = "CS_Zirireve_10091_End";

bool HasInvalidMirror(const zn::Ref<zn::SceneObject>& obj) {
    auto* model = obj ? obj->GetComponent<CharInstanceModel>() : nullptr;
    return model && model->IsHaveCurrentStatus(StatusFuncType::InvalidMirror);
}

// The character still plays its counter (the state, or its clip, of that name).
bool PlaysCounter(const zn::Ref<zn::SceneObject>& obj) {
    if (!obj) return false;
    auto* ctr = obj->GetComponent<CharCtr>();
    // The animator held by the CharCtr comes first; the object's own one is used when there is no
    // CharCtr or its ref is empty.
    const zn::Animator* animator = ctr && ctr->ani ? ctr->ani.Get() : obj->GetComponent<zn::Animator>();
    if (!animator) return false;
    const zn::AnimatorStateInfo state = animator->GetCurrentStateInfo();
    if (state.IsName(kCounterClip) || state.IsName(kCounterEndClip)) return true;
    // A state may bear another name than the clip it plays, so the clip name is compared as well.
    const std::string clip = Utility::GetAnimatorCurrentStateName(animator, state);
    return clip == kCounterClip || clip == kCounterEndClip;
}

}  // namespace

void ObstacleBaseOnSideCtr::Init(const ObjRef& father, const ObjRef& launcher, float Time, int layer, bool ClearMissle,
                                 bool isMirror, const std::string& frontEvent, const std::string& backEvent,
                                 const std::string& skillIDs, float fCoolTime, float bCoolTime, bool isFollow,
                                 const std::string& destoryEvent) {
    m_Father = father;
    Caster = launcher;
    time = Time;
    SideLayer = layer;
    isClearMissle = ClearMissle;
    m_IsMirror = isMirror;
    MirrorFrontTriggerEvent = frontEvent;
    MirrorBackTriggerEvent = backEvent;
    MirrorTriggerSkillIDs = skillIDs;
    FrontCoolTime = fCoolTime;
    BackCoolTime = bCoolTime;
    isFollowFather = isFollow;
    DestoryEvent = destoryEvent;
    // The facing is read once, here. A launcher that turns round later does not swap the barrier's
    // front and back.
    m_Forward = events::FacesRight(launcher);
}

// Position tests, ignored collisions and the final destruction go by this object, so that the
// parent and everything below it are treated as one barrier.
zn::SceneObject* ObstacleBaseOnSideCtr::Root() const {
    zn::SceneObject* parent = Owner().Parent();
    return parent ? parent : &Owner();
}

bool ObstacleBaseOnSideCtr::IsTriggerSkill(int skillID) const {
    return MirrorTriggerSkillIDs.find(std::to_string(skillID)) != std::string::npos;
}

void ObstacleBaseOnSideCtr::TriggerEvent(int skillID, const ObjRef& launcher) {
    if (SideLayer != kPlayerBarrierLayer || MirrorTriggerSkillIDs.empty() || !IsTriggerSkill(skillID) || !launcher)
        return;
    // With the barrier at x 5 and the attacker at x 2, d is 3: a right-facing barrier is hit from
    // the back, a left-facing one from the front. Equal x counts as d <= 0.
    const float d = Root()->Position().x - launcher->Position().x;
    const bool back = (d > 0 && m_Forward) || (d <= 0 && !m_Forward);
    TriggerMirrorEvent(launcher, back ? MirrorBackTriggerEvent : MirrorFrontTriggerEvent);
}

void ObstacleBaseOnSideCtr::TriggerMirrorEvent(const ObjRef& Launcher, const std::string& eventName) {
    const bool isBack = eventName == MirrorBackTriggerEvent;
    const bool isFront = eventName == MirrorFrontTriggerEvent;
    if (!isBack && !isFront) return;
    // A cooldown running on either side blocks both sides. Zero or less means ready, since OnFrame
    // lets the values sink to -1.
    if (currBackCoolTime > 0 || currFrontCoolTime > 0) return;
    // The area that set off the answer is ended before the answer's own events run, and the ref is
    // cleared so that a later answer does not reach for it again.
    if (targetArea)
        if (auto* area = targetArea->GetComponent<AreaDetectionCtr>()) area->DestoryArea();
    targetArea = {};
    if (m_Father)
        if (auto* missile = m_Father->GetComponent<GameObjectBase>(); missile && missile->ExtraLifeTime == 0) {
            time += 2;
            missile->ExtraLifeTime = 2;
        }
    triggerChar = Launcher;
    // A right-facing barrier turns by 180 degrees for a front answer and stands at 0 for a back
    // answer; a left-facing one does the reverse.
    Owner().SetLocalEuler(isFront == m_Forward ? zn::Vec3(0, 180, 0) : zn::Vec3(0, 0, 0));
    if (eventName.empty()) return;
    const events::EventList* found = events::ActionEvents(Launcher, eventName);
    if (!found || found->empty()) return;
    // This local copy hides the member of the same name. The loop reads the copy while Event
    // appends new areas to the member, so the vector being walked does not grow.
    const events::EventList list = *found;
    for (const EventPtr& info : list)
        if (info) Event(info, info->BaseOnArea, isFront, {}, false, true);
    // Only an answer whose events were found gets this far. It starts the cooldown of its side,
    // and isTrigger then makes OnFrame watch the attacker's counter.
    if (isBack)
        currBackCoolTime = BackCoolTime;
    else
        currFrontCoolTime = FrontCoolTime;
    isTrigger = true;
}

void ObstacleBaseOnSideCtr::Event(const EventPtr& paramsinfo, bool isRange, bool forward,
                                  const std::vector<EventPtr>& paramsInfos, bool isfollow, bool isMirrorEvent) {
    // Run may yield no area; then there is nothing to place or to remember.
    const ObjRef area = events::Run(paramsinfo, isRange, paramsInfos, OwnerRef(), Caster, isfollow);
    if (!area) return;
    if (!isfollow && isMirrorEvent) {
        // The mirror's answer stands half its width to the side the attack came from.
        const zn::Vec3 at = Owner().Position();
        // With the barrier at x 10 and an area 4 wide, a right-facing barrier puts the area of a
        // front answer at 8 and that of a back answer at 12.
        const float half = area->LocalScale().x / 2;
        area->SetPosition(zn::Vec3(forward == m_Forward ? at.x - half : at.x + half, at.y, at.z));
    }
    // The member list is what MirrorCleanUp and EndBarrier hand to EndAll, so an area left out of
    // it would outlive the barrier's own clean-up.
    list.push_back(area);
}

void ObstacleBaseOnSideCtr::MirrorCleanUp() {
    events::EndAll(list);
    currBackCoolTime = 0;
    currFrontCoolTime = 0;
    // This may bring the time to 0 or below. OnFrame has already made its check by then, so the
    // barrier ends on the next frame that is not stopped.
    time -= 2;
    if (m_Father)
        if (auto* missile = m_Father->GetComponent<GameObjectBase>()) missile->ExtraLifeTime = 0;
    // OnFrame tests this flag, so the clean-up does not repeat each frame after the counter is
    // over.
    isDelete = true;
}

void ObstacleBaseOnSideCtr::OnFrame() {
    if (LGame::IsStop) return;
    const float dt = zn::Time::Delta();
    time -= dt;
    if (time <= 0) {
        // The end runs while the barrier still stands, so that its events can act from it.
        EndBarrier();
        zn::SceneObject::Destroy(*Root());
        return;
    }
    // An attacker that is gone or has no animator counts as no longer playing, so the clean-up
    // does not wait for it.
    if (isTrigger && !isDelete && !PlaysCounter(triggerChar)) MirrorCleanUp();
    currFrontCoolTime = std::max(currFrontCoolTime - dt, -1.f);
    currBackCoolTime = std::max(currBackCoolTime - dt, -1.f);
}

void ObstacleBaseOnSideCtr::OnTriggerEnter(const zn::Contact& contact) {
    const ObjRef other = contact.other;
    if (!other) return;
    zn::SceneObject* root = Root();
    const int layer = other->Layer();

    if (layer == kCharacterLayer) {
        // The collider may sit on the character itself or one level below it; in both cases the
        // character is the one paired with the barrier's root.
        zn::SceneObject* character = other->GetComponent<CharCtr>() ? other.Get() : nullptr;
        if (!character && other->Parent() && other->Parent()->GetComponent<CharCtr>()) character = other->Parent();
        if (character) Utility::PhysicsIgnoreCollosion(character, root, true);
    }
    if (layer == kBossPartLayer || layer == kPlayerStopLayer) {
        ObjRef owner;
        if (layer == kBossPartLayer) {
            if (auto* part = other->GetComponent<CharPartCtr>()) owner = part->CharObj;
        } else {
            std::string name = other->Name();
            // A stop collider finds its body part by name among its siblings: "Arm_Obs" loses its
            // last "_Obs" and leads to "Arm", whose part component names the owner.
            if (const auto at = name.rfind("_Obs"); at != std::string::npos) name.erase(at, 4);
            if (zn::SceneObject* parent = other->Parent())
                if (zn::SceneObject* sibling = parent->FindChild(name))
                    if (auto* part = sibling->GetComponent<CharPartCtr>()) owner = part->CharObj;
        }
        if (HasInvalidMirror(owner)) Utility::PhysicsIgnoreCollosion(root, other.Get(), true);
    }

    GameObjectBase* missile = other->GetComponent<GameObjectBase>();
    // A missile's collider may be on a child marked with CollisionDestroyTrigger; the missile
    // itself is then the parent.
    if (!missile && other->GetComponent<CollisionDestroyTrigger>() && other->Parent())
        missile = other->Parent()->GetComponent<GameObjectBase>();
    if (isClearMissle && missile) {
        const ObjRef& caster = missile->SkillCaster;
        // A missile without a caster counts as coming from the other side, whichever side the
        // barrier is on.
        const bool otherSide = SideLayer == kPlayerBarrierLayer ? !(caster && caster->CompareTag("Player"))
                                                                : !(caster && caster->CompareTag("NPC"));
        const auto row = events::MissileRow(*missile);
        // Boomerangs and missiles whose row ignores mirrors pass through. A missile without a row
        // has no such exemption and is cleared.
        if (otherSide && !(row && (row->IsBoomerang || row->IsIgnoreMirror))) {
            Utility::Destroy(missile->OwnerRef());
            return;
        }
    }
    if (!m_IsMirror) return;
    // Missiles of Player casters are not cleared by a barrier on this layer, so they reach this
    // point and can set off the mirror.
    if (missile && SideLayer == kPlayerBarrierLayer && missile->SkillCaster &&
        missile->SkillCaster->CompareTag("Player"))
        TriggerEvent(missile->CastedSkillID, missile->SkillCaster);

    if (layer != kAreaLayer || SideLayer != kPlayerBarrierLayer) return;
    const std::string& name = other->Name();
    if (name.find("Zirireve10091_B") != std::string::npos || name.find("Zirireve10091_1") != std::string::npos) return;
    try {
        auto* area = other->GetComponent<AreaDetectionCtr>();
        if (!area || area->m_FullEventInfoList.empty()) return;
        const ObjRef owner = area->m_Father;
        if (!owner || !owner->CompareTag("Player") || !owner->GetComponent<CharCtr>()) return;
        const float bx = other->Parent() ? other->Parent()->Position().x : other->Position().x;
        const float x = root->Position().x;
        const bool right = events::FacesRight(owner);
        // An area already more than 0.4 past the barrier in its owner's facing is ignored. With
        // the barrier at x 5 and a right-facing owner, 5.5 is too far while 5.3 still counts.
        if ((bx > x + 0.4f && right) || (bx < x - 0.4f && !right)) return;
        // Set before the call because TriggerMirrorEvent ends the area through this ref.
        targetArea = other;
        TriggerEvent(zn::Deref(area->m_FullEventInfoList.front().get(), "area event").SkillID, owner);
    } catch (const std::exception&) {
        events::LogInfo("  name=" + name);
    }
}

void ObstacleBaseOnSideCtr::OnDisable() {
    // A barrier that follows a missile ends with it, also when the missile's pool parks the copy instead of
    // destroying it: left under the parked copy, the barrier would stand again at the copy's next launch.
    if (!isFollowFather || !m_Father || m_Father->IsDestroyed() || m_Father->GetComponent<CharCtr>()) return;
    // While the father is still active, only the barrier was switched off, and it may be switched
    // on again.
    if (m_Father->ActiveInHierarchy()) return;
    // Must be set before EndBarrier, which would otherwise destroy the father that its pool has
    // just parked.
    fatherEnded = true;
    EndBarrier();
    Utility::Destroy(ObjRef(Root()));
}

void ObstacleBaseOnSideCtr::OnDestroy() {
    // Covers a removal that came neither from the timer nor from the father's end; after those,
    // EndBarrier returns at once.
    EndBarrier();
    // The component alone may go (a character's pool strips the scripts below it): its walls go with it.
    Utility::Destroy(ObjRef(Root()));
}

void ObstacleBaseOnSideCtr::EndBarrier() {
    if (ended) return;
    // Set before the events run, so that an event which brings the barrier down cannot start the
    // end a second time.
    ended = true;
    if (!DestoryEvent.empty()) {
        try {
            const events::EventList* found = events::ActionEvents(Caster, DestoryEvent);
            if (!found || found->empty()) return;  // what it spawned ends by its own lives
            const events::EventList list = *found;
            for (const EventPtr& info : list)
                if (info) Event(info, info->BaseOnArea, false, {}, false, false);
        } catch (const std::exception&) {
            events::LogInfo("Mirror 销毁事件出错：" + DestoryEvent + "   发起人：" +
                            (Caster ? Caster->Name() : std::string()));
        }
    }
    events::EndAll(list);
    // A father that has already ended (a parked missile) is left to its pool.
    if (isFollowFather && m_Father && !fatherEnded && !m_Father->GetComponent<CharCtr>()) Utility::Destroy(m_Father);
}
