// Collisions between characters switched off and on, pass-through platforms, the body box and terrain probes.
#include <algorithm>
#include <limits>

#include "Model/Entity/RoleRecords.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "utility/Utility.h"

using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

namespace {

// Each mask contains the one before it: 8193 is 8192 + 1, 40961 adds 32768, and 565249 adds
// 524288. A ray cast with a later mask therefore hits whatever an earlier one would.
constexpr int kGroundMask = 8193;         // level geometry and breakable objects
constexpr int kWallMask = 40961;          // ... and walls
constexpr int kLineOfSightMask = 565249;  // ... and ledges
constexpr int kPassThroughLayer = 16;
constexpr float kDownProbeLength = 0.3f;
constexpr float kProbeHeight = 0.1f;
// Replaces the whole ray length, the caller's distance included, when there is no box to measure
// from.
constexpr float kProbeWithoutBox = 0.3f;

bool ColliderUsable(const CharCtr& c) {
    const zn::Collider* col = c.charCollider.Get();
    return col && col->Enabled();
}

bool IsListed(const std::vector<std::pair<int, zn::Ref<CharCtr>>>& list, int guid) {
    return std::any_of(list.begin(), list.end(), [guid](const auto& e) { return e.first == guid; });
}

// Prefers the collider the character already holds and looks the component up when that one is
// absent or not a box. The result may be null, and both callers test for it.
const zn::BoxCollider* BoxOf(const CharCtr& c) {
    if (auto* box = dynamic_cast<const zn::BoxCollider*>(c.charCollider.Get())) return box;
    return c.Owner().GetComponent<zn::BoxCollider>();
}

// The shared geometry of the terrain probes: a ray along x from just above the feet, and a short one down from
// its end.
struct Probe {
    zn::Vec3 origin;
    zn::Vec3 direction;
    float length;

    zn::Vec3 End() const { return origin + direction * length; }
    bool Ahead(int mask) const { return zn::Physics::Raycast(origin, direction, length, mask); }
    bool GroundBelowEnd() const {
        return zn::Physics::Raycast(End(), zn::Vec3(0, -1, 0), kDownProbeLength, kGroundMask);
    }
};

Probe MakeProbe(const CharCtr& c, float distance, bool towardsFacing) {
    const zn::BoxCollider* box = BoxOf(c);
    // Half the width is added so that the caller's distance counts from the side of the box: a box
    // 0.8 wide and a distance of 0.5 give a ray of 0.9.
    const float offset = box ? distance + box->Size.x * 0.5f : kProbeWithoutBox;
    // Equal flags give +x and different ones -x: a character whose IsCharForword is false, probing
    // behind itself, looks towards +x.
    const bool plusX = c.m_CharStatesParams->IsCharForword == towardsFacing;
    return {c.Owner().Position() + zn::Vec3(0, kProbeHeight, 0), zn::Vec3(plusX ? 1.f : -1.f, 0, 0), offset};
}

}  // namespace

// Switches collisions off between this character and the NPC and Player objects found now, and
// lists each partner by id so that the cancel can find it. Characters that appear later are not
// covered until the next call.
void CharCtr::IgnoreCharCollider(float lastTime) {
    if (lastTime == 0) {
        CancelIgnoreCharCollider();
        return;
    }
    // Stored before the search, so a repeated call renews the time even when the partners are
    // already listed.
    IgnoreCharColliderLastTime = lastTime;
    std::vector<zn::SceneObject*> others = zn::Scene::FindAllWithTag("NPC");
    for (zn::SceneObject* p : zn::Scene::FindAllWithTag("Player")) others.push_back(p);
    for (zn::SceneObject* other : others) {
        if (other == &Owner()) continue;
        CharCtr* oc = other->GetComponent<CharCtr>();
        if (!oc || IsListed(IgnoreCharColliderList, oc->m_CharGUID)) continue;
        // Checked before the entry is added: a partner skipped here stays unlisted, and a later
        // call can still take it in.
        if (!ColliderUsable(*this) || !ColliderUsable(*oc)) continue;
        if (!Owner().ActiveInHierarchy() || !other->ActiveInHierarchy()) continue;
        IgnoreCharColliderList.emplace_back(oc->m_CharGUID, zn::Ref<CharCtr>(oc));
        Utility::PhysicsIgnoreCollosion(&Owner(), other, true);
    }
}

void CharCtr::CancelIgnoreCharCollider() {
    // A role whose record asks for ignored collisions keeps them: neither the time nor the list is
    // touched.
    if (roleEntity && roleEntity->IgnoreCharCollider) return;
    IgnoreCharColliderLastTime = 0;
    const bool selfIsPlayer = Owner().CompareTag("Player");
    // A monster only hands the heroine back her collisions; monsters keep passing through each other.
    std::vector<std::pair<int, zn::Ref<CharCtr>>> toRestore;
    if (selfIsPlayer) {
        toRestore = IgnoreCharColliderList;
    } else if (const auto player = LPlayerStatus::GetCurrentPlayer()) {
        if (CharCtr* pc = player->GetComponent<CharCtr>()) toRestore.emplace_back(pc->m_CharGUID, zn::Ref<CharCtr>(pc));
    }
    for (const auto& [guid, ref] : toRestore) {
        CharCtr* other = ref.Get();
        if (!other || other->IsDestroyed()) continue;
        // Each side keeps its own list. While the other side still lists this character, the pair
        // is left as it is.
        if (IsListed(other->IgnoreCharColliderList, m_CharGUID)) continue;
        zn::SceneObject& o = other->Owner();
        if (!Owner().GetComponent<zn::Collider>() || !o.GetComponent<zn::Collider>()) continue;
        if (!Owner().ActiveInHierarchy() || !o.ActiveInHierarchy()) continue;
        const bool ignore = !selfIsPlayer && o.CompareTag("Player");
        Utility::PhysicsIgnoreCollosion(&Owner(), &o, ignore);
    }
    // Entries go even when their pair was skipped above, for instance because the partner is
    // destroyed or inactive.
    for (const auto& entry : toRestore) {
        const int guid = entry.first;
        std::erase_if(IgnoreCharColliderList, [guid](const auto& e) { return e.first == guid; });
    }
}

// Acts on changes alone: entering a listed animator state starts the ignoring, leaving it ends it.
// InMotionIgnoreCharCollider remembers the side, so staying in the state does not repeat the
// search.
void CharCtr::CheckInMotionIgnoreCharCollider() {
    const zn::Animator* a = ani.Get();
    if (!a) a = Owner().GetComponent<zn::Animator>();
    if (!a) return;
    const int state = a->GetCurrentStateInfo().nameHash;
    const bool inMotion =
        std::any_of(MotionIgnoreCharColliderList.begin(), MotionIgnoreCharColliderList.end(),
                    [state](const std::string& name) { return zn::Animator::StringToHash(name) == state; });
    if (inMotion && !InMotionIgnoreCharCollider) {
        // The largest float serves as a time without a practical end; the branch below ends the
        // ignoring when the motion changes.
        IgnoreCharCollider(std::numeric_limits<float>::max());
        InMotionIgnoreCharCollider = true;
    } else if (!inMotion && InMotionIgnoreCharCollider) {
        CancelIgnoreCharCollider();
        InMotionIgnoreCharCollider = false;
    }
}

// Answers from this character's list alone, so the same question put to the other one can have a
// different answer.
bool CharCtr::IsIgnoreCharCollision(const ObjRef& charObj) const {
    const CharCtr* other = charObj ? charObj->GetComponent<CharCtr>() : nullptr;
    return other && IsListed(IgnoreCharColliderList, other->m_CharGUID);
}

// The trigger is a child of the platform, whose own collider sits on the parent. The first contact
// switches the collisions off and makes a record; later contacts just renew its frame number,
// which tells how recent the last touch is.
void CharCtr::OnTriggerStay(const zn::Contact& contact) {
    if (LGame::IsStop) return;
    const zn::Collider* trigger = contact.otherCollider.Get();
    if (!trigger || !trigger->IsTrigger || trigger->Owner().Layer() != kPassThroughLayer) return;
    const zn::SceneObject* platformObj = trigger->Owner().Parent();
    zn::Collider* platform = platformObj ? platformObj->GetComponent<zn::Collider>() : nullptr;
    if (!platform) return;
    const zn::Ref<zn::Collider> key(platform);
    const auto frame = static_cast<float>(zn::Time::FrameCount());
    for (auto& [collider, record] : IgnorePlatformColliderDic) {
        if (collider == key) {
            record->CurrentColliderFrame = frame;
            return;
        }
    }
    auto record = std::make_shared<CrossPlatformCollider>();
    record->Collider = key;
    record->CurrentColliderFrame = frame;
    IgnorePlatformColliderDic.emplace_back(key, record);
    // Child colliders are included, since one left out could still stop the character at the
    // platform.
    for (zn::Collider* own : Owner().GetComponentsInChildren<zn::Collider>())
        zn::Physics::IgnoreCollision(*own, *platform, true);
}

void CharCtr::SetBoundingBox(float lastTime, float height) {
    BoundingBoxChangeLastTime = lastTime;
    BoundingBoxChangeHeight = height;
}

void CharCtr::RecoverCollider() {
    auto* box = const_cast<zn::BoxCollider*>(BoxOf(*this));
    if (!box) return;
    box->Center = m_CharNormalColliderCenter;
    box->Size = m_CharNormalColliderSize;
}

zn::Vec3 CharCtr::GetColliderMiddle(const ObjRef& obj) {
    const zn::Collider* c = obj ? obj->GetComponent<zn::Collider>() : nullptr;
    return c ? c->WorldBounds().center : zn::Vec3(0);
}

bool CharCtr::CheckObstacle(const ObjRef& target) { return CheckObstacle(target, kLineOfSightMask); }

bool CharCtr::CheckObstacle(const ObjRef& target, int layerMask) {
    const zn::Vec3 from = GetColliderMiddle(OwnerRef());
    const zn::Vec3 to = GetColliderMiddle(target);
    const zn::Vec3 d = to - from;
    const float length = glm::length(d);
    // Equal centres would mean a division by zero in the direction below, and leave nothing in
    // between to hit.
    if (length <= 0) return false;
    return zn::Physics::Raycast(from, d / length, length, layerMask);
}

bool CharCtr::FrontIsNotCliff(float xfront) {
    // Worked out once a frame: later askers get the first answer whatever distance they pass.
    const int frame = static_cast<int>(zn::Time::FrameCount());
    if (CheckFrontIsNotCliffFrame == frame) return currentFrontIsNotCliff;
    CheckFrontIsNotCliffFrame = frame;
    if (roleEntity && roleEntity->Type == Model::Entity::CharType::Boss) {
        currentFrontIsNotCliff = true;
    } else {
        const Probe p = MakeProbe(*this, xfront, true);
        // Something hit at foot height, such as rising ground, already counts as footing; the
        // downward ray is cast when the way is free.
        currentFrontIsNotCliff = p.Ahead(kGroundMask) || p.GroundBelowEnd();
    }
    return currentFrontIsNotCliff;
}

bool CharCtr::BackIsCliff(float xback) {
    const Probe p = MakeProbe(*this, xback, false);
    // A hit means that the way back is blocked, so no drop is looked for behind it.
    if (p.Ahead(kGroundMask)) return false;
    return !p.GroundBelowEnd();
}

bool CharCtr::BackIsWall(float xback) { return MakeProbe(*this, xback, false).Ahead(kGroundMask); }

// Gives the same answer as BackIsWall or BackIsCliff together, with one probe built instead of
// two.
bool CharCtr::BackIsWallOrCliff(float xback) {
    const Probe p = MakeProbe(*this, xback, false);
    return p.Ahead(kGroundMask) || !p.GroundBelowEnd();
}

// Uses the wider kWallMask, so it can be true where BackIsWall is false.
bool CharCtr::BehindTheWall(float xback) { return MakeProbe(*this, xback, false).Ahead(kWallMask); }
