// How an attack area collects its targets: sides, line of sight, contacts and the order of the nearest first.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "Model/Entity/CampType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/GameObjectBase.h"
#include "combat/ObstacleBaseOnSideCtr.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "npc/CharPartCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/Utility.h"
#include "world/BreakItemCtr.h"

using Model::Entity::CampType;
using Model::Logic::LGame;

namespace {

using ObjRef = AreaDetectionCtr::ObjRef;
using ObjList = AreaDetectionCtr::ObjList;

constexpr int kCharacterLayer = 8;
constexpr int kBossPartLayer = 12;
constexpr int kBreakableLayer = 13;
constexpr int kDeadBodyLayer = 14;
// Blockers of the player's attacks (layer 26), side barriers (layer 25), and level geometry, boss body parts,
// breakables, walls and edges (layers 0, 12, 13, 15 and 19).
constexpr int kPlayerBlockerMask = 1 << 26;
constexpr int kSideBarrierMask = 1 << 25;
constexpr int kSightMask = 569345;

using zn::ListHas;

// Sensors of characters that are not their bodies.
bool IsSensor(const std::string& name) {
    return name == "LandingTrigger1" || name == "LandingTrigger2" || name == "CharColliderTriggerCtr" ||
           name.find("ClimbTrigger") != std::string::npos;
}

bool IsCharacterObject(const zn::SceneObject& o) {
    return o.Layer() == kCharacterLayer && (o.CompareTag("NPC") || o.CompareTag("Player"));
}

// The side of a character's status holder; none when it has no holder or role record.
std::optional<CampType> SideOf(const ObjRef& obj) {
    if (!obj) return std::nullopt;
    auto* model = obj->GetComponent<CharInstanceModel>();
    if (!model || !model->RoleStatus) return std::nullopt;
    return model->RoleStatus->SideNum;
}

bool Remove(ObjList& list, const ObjRef& obj) {
    auto it = std::find(list.begin(), list.end(), obj);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

constexpr int kSideBarrierLayer = 25;

// The heroine's mirror barrier answers the skills it lists: those blows stop at it.
bool MirrorTakes(const AreaDetectionCtr& area, const zn::RaycastHit& hit) {
    const auto* barrier = hit.object ? hit.object->GetComponent<ObstacleBaseOnSideCtr>() : nullptr;
    if (!barrier || !barrier->m_IsMirror || area.m_FullEventInfoList.empty()) return false;
    const auto& first = area.m_FullEventInfoList.front();
    return first && barrier->IsTriggerSkill(first->SkillID);
}

}  // namespace

zn::Vec3 AreaDetectionCtr::GetColliderMiddle(const ObjRef& obj) {
    if (auto* collider = obj->GetComponent<zn::Collider>()) return collider->WorldBounds().center;
    return obj->Position();
}

zn::Vec3 AreaDetectionCtr::GetRealColliderMiddle(const ObjRef&, const ObjRef& target) {
    if (target)
        if (auto* collider = target->GetComponent<zn::Collider>()) return collider->WorldBounds().center;
    return zn::Vec3(0, 0, 0);
}

void AreaDetectionCtr::SortObjectListAndTake(ObjList& list, int num) {
    std::stable_sort(list.begin(), list.end(),
                     [this](const ObjRef& a, const ObjRef& b) { return SortObjectComparer(a, b) < 0; });
    const size_t keep = num > 0 ? static_cast<size_t>(num) : 0;
    if (list.size() > keep) list.resize(keep);
}

// An owner that is gone keeps the order as it is rather than failing the tick.
int AreaDetectionCtr::SortObjectComparer(const ObjRef& a, const ObjRef& b) {
    if (!m_Father || !a || !b) return 0;
    const zn::Vec3 from = m_Father->Position();
    const float da = glm::length(a->Position() - from);
    const float db = glm::length(b->Position() - from);
    if (da > db) return 1;
    if (da < db) return -1;
    return 0;
}

namespace {

// The line of sight from the owner (or from the missile the area hangs under) to a candidate. Blockers of the
// player's attacks stop the player's blows; side barriers stop those of monsters, and of the heroine's only the
// skills that the nearest barrier mirrors; level geometry stops everyone's. One ray answers all three: its hits come
// nearest first, so the first side barrier among them is the one a blow meets.
bool InSight(const AreaDetectionCtr& area, const ObjRef& candidate) {
    const ObjRef& owner = area.m_Father;
    zn::SceneObject* parent = area.Owner().Parent();
    const zn::Vec3 from = parent && parent->GetComponent<GameObjectBase>() ? AreaDetectionCtr::GetColliderMiddle(parent)
                                                                           : AreaDetectionCtr::GetColliderMiddle(owner);
    const zn::Vec3 to = AreaDetectionCtr::GetColliderMiddle(candidate);
    const bool player = !area.m_IsIgnoreMirror && owner->CompareTag("Player");
    const bool npc = !area.m_IsIgnoreMirror && owner->CompareTag("NPC");
    int mask = kSightMask;
    if (player) mask |= kPlayerBlockerMask | kSideBarrierMask;
    if (npc) mask |= kSideBarrierMask;
    const zn::Vec3 delta = to - from;
    bool barrierMet = false;
    for (const zn::RaycastHit& hit : zn::Physics::RaycastAll(from, delta, glm::length(delta), mask)) {
        if (!hit.object || hit.object->Layer() != kSideBarrierLayer) return false;  // a blocker or the level
        if (barrierMet) continue;
        barrierMet = true;
        if (npc || MirrorTakes(area, hit)) return false;
    }
    return true;
}

void CollectCharacter(AreaDetectionCtr& area, const ObjRef& candidate) {
    if (!candidate) return;
    // A character listed already stays as it is: every physics step brings its contact again.
    if (ListHas(area.m_IsFriendlyEvent ? area.m_InAreaFriendlyChar : area.m_InAreaChar, candidate)) return;
    auto* ctr = candidate->GetComponent<CharCtr>();
    if (!ctr || !ctr->roleEntity) return;
    const ObjRef& owner = area.m_Father;
    if (candidate == owner) return;
    const std::optional<CampType> ownerSide = area.m_FatherCharCtr ? SideOf(owner) : std::nullopt;
    const std::optional<CampType> side = SideOf(candidate);
    if (!ownerSide || !side) return;
    if (*ownerSide == CampType::NonStandPoint || *side == CampType::NonStandPoint) return;
    if (!area.m_IsFriendlyEvent) {
        if (!ctr->roleEntity->MainBodyCanBeHit || ListHas(area.m_InAreaChar, candidate)) return;
        if (*ownerSide == *side) return;
        if (area.m_NeedRayJudge && !InSight(area, candidate)) return;
        area.m_InAreaChar.push_back(candidate);
    } else {
        if (ListHas(area.m_InAreaFriendlyChar, candidate) || *ownerSide != *side) return;
        area.m_InAreaFriendlyChar.push_back(candidate);
    }
}

void CollectBossPart(AreaDetectionCtr& area, const ObjRef& part) {
    if (ListHas(area.m_InAreaBossPart, part)) return;
    auto* partCtr = part->GetComponent<CharPartCtr>();
    if (!partCtr || partCtr->CharObj == area.m_Father) return;
    const std::optional<CampType> ownerSide = area.m_FatherCharCtr ? SideOf(area.m_Father) : std::nullopt;
    const std::optional<CampType> partSide = SideOf(partCtr->CharObj);
    if (!ownerSide || !partSide) return;
    if (*ownerSide == CampType::NonStandPoint || *partSide == CampType::NonStandPoint) return;
    if (!area.m_IsFriendlyEvent) {
        if (*ownerSide != *partSide) area.m_InAreaBossPart.push_back(part);
    } else if (*ownerSide == *partSide && !ListHas(area.m_InAreaFriendlyChar, partCtr->CharObj)) {
        area.m_InAreaFriendlyChar.push_back(partCtr->CharObj);
    }
}

bool HasHitEvent(const AreaDetectionCtr& area) {
    return std::any_of(area.m_FullEventInfoList.begin(), area.m_FullEventInfoList.end(),
                       [](const auto& info) { return info && info->EventName == "HPChange"; });
}

// Breakables answer only the player's areas: items up to the area's breakable level break at the next tick; with
// no level a hit only shakes them, once per area.
void CollectBreakable(AreaDetectionCtr& area, const ObjRef& obj) {
    if (!area.m_Father || area.m_Father != Model::Logic::LPlayerStatus::GetCurrentPlayer()) return;
    if (auto* breakObject = obj->GetComponent<BreakObject>(); breakObject && area.m_SceneBreakID != 0) {
        // Contacts come every physics step: the object is listed once, so it is broken once per tick.
        const zn::Ref<BreakObject> ref(breakObject);
        if (std::find(area.m_InAreaBreakObject.begin(), area.m_InAreaBreakObject.end(), ref) ==
            area.m_InAreaBreakObject.end())
            area.m_InAreaBreakObject.push_back(ref);
    }
    auto* item = obj->GetComponent<BreakItemCtr>();
    if (!item || ListHas(area.m_InAreaItem, obj)) return;
    if (area.m_SceneBreakID != 0) {
        const std::vector<std::string> pieces = zn::text::Split(obj->Name(), '_');
        int level = 0;
        if (pieces.size() >= 2 && pieces[0] == "BreakItem" && Utility::TryToInt(pieces[1], level) &&
            level <= area.m_SceneBreakID)
            area.m_InAreaItem.push_back(obj);
        return;
    }
    const zn::Ref<BreakItemCtr> ref(item);
    if (!HasHitEvent(area) || std::find(area.HaveTriggeredBreakItem.begin(), area.HaveTriggeredBreakItem.end(), ref) !=
                                  area.HaveTriggeredBreakItem.end())
        return;
    area.HaveTriggeredBreakItem.push_back(ref);
    item->SetShake();
}

}  // namespace

void AreaDetectionCtr::AreaTriggerStay(const zn::Contact& contact) {
    if (LGame::IsStop) return;
    const ObjRef other = contact.other;
    if (!other || !m_Father || IsSensor(other->Name())) return;
    if (IsCharacterObject(*other)) {
        auto* ctr = other->GetComponent<CharCtr>();
        if (!ctr || !other->GetComponent<CharInstanceModel>()) {
            if (LGame::ShowLogInfo) zn::Log::Info("name :{}", other->Name());
            return;
        }
        if (ctr->IsInDeading) return;
        const ObjRef held = ctr->GraspTheCastTarget;
        CollectCharacter(*this, other);
        CollectCharacter(*this, held);
        return;
    }
    switch (other->Layer()) {
        case kBossPartLayer:
            CollectBossPart(*this, other);
            break;
        case kBreakableLayer:
            CollectBreakable(*this, other);
            break;
        case kDeadBodyLayer:
            if (other != m_Father && !ListHas(m_InAreaDeadBody, other)) m_InAreaDeadBody.push_back(other);
            break;
        default:
            break;
    }
}

void AreaDetectionCtr::AreaTriggerExit(const zn::Contact& contact) {
    if (LGame::IsStop) return;
    const ObjRef other = contact.other;
    if (!other || IsSensor(other->Name())) return;
    if (IsCharacterObject(*other)) {
        ObjList& list = m_IsFriendlyEvent ? m_InAreaFriendlyChar : m_InAreaChar;
        if (other != m_Father) Remove(list, other);
        if (auto* ctr = other->GetComponent<CharCtr>())
            if (const ObjRef held = ctr->GraspTheCastTarget; held && held != m_Father) Remove(list, held);
        return;
    }
    switch (other->Layer()) {
        case kBossPartLayer:
            if (!m_Father) {
                if (LGame::ShowLogInfo) zn::Log::Info("error:{}  father name:{}", Owner().Name(), initName);
            } else if (m_Father->Layer() != kBossPartLayer) {
                Remove(m_InAreaBossPart, other);
            }
            break;
        case kBreakableLayer:
            Remove(m_InAreaItem, other);
            break;
        case kDeadBodyLayer:
            Remove(m_InAreaDeadBody, other);
            break;
        default:
            break;
    }
}

void AreaDetectionCtr::OnTriggerStay(const zn::Contact& contact) { AreaTriggerStay(contact); }

void AreaDetectionCtr::OnTriggerExit(const zn::Contact& contact) { AreaTriggerExit(contact); }

void AreaChildCtr::OnTriggerStay(const zn::Contact& contact) {
    if (!_areaDetectionCtr)
        if (zn::SceneObject* parent = Owner().Parent()) _areaDetectionCtr = parent->GetComponent<AreaDetectionCtr>();
    if (AreaDetectionCtr* area = _areaDetectionCtr.Get()) area->AreaTriggerStay(contact);
}

void AreaChildCtr::OnTriggerExit(const zn::Contact& contact) {
    if (!_areaDetectionCtr)
        if (zn::SceneObject* parent = Owner().Parent()) _areaDetectionCtr = parent->GetComponent<AreaDetectionCtr>();
    if (AreaDetectionCtr* area = _areaDetectionCtr.Get()) area->AreaTriggerExit(contact);
}
