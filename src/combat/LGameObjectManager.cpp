// Launching missiles: how many, from where, facing which way, and which enemy each may follow.
#include "combat/LGameObjectManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "Model/Entity/AttackForwad.h"
#include "Model/Entity/CampType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/OneParamet.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "characters/PlayerController.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/GameObjectBase.h"
#include "combat/MissilesAreaPoolManager.h"
#include "combat/MissilesPoolManager.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "npc/CharPartCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/Utility.h"

using Model::Entity::CampType;
using Model::Logic::LGame;
using ObjRef = zn::Ref<zn::SceneObject>;

namespace {

constexpr int kGroundMask = 8193;  // level geometry and breakables
// How far from the launch a follow candidate may stand, in whole units.
constexpr int kFollowReach = 11;
// Homing missiles without a target fan out: up, level, down, up, ...
constexpr float kMoveY[3] = {0.5f, 0, -0.5f};
// The most missiles one launch makes in a single frame.
constexpr int kMostMissilesAtOnce = 1000;

// Writes only while LGame::ShowLogInfo is on; with it off, a launch that fails in CreatObjectOne
// is silent.
void LogInfo(const std::string& text) {
    if (LGame::ShowLogInfo) zn::Log::Info("{}", text);
}

// Null both for an empty reference and for an object without a CharCtr, so callers need only one
// test.
CharCtr* CtrOf(const ObjRef& obj) { return obj ? obj->GetComponent<CharCtr>() : nullptr; }

// No value means that there is no side to compare; FollowCandidates then does not count the object
// as an enemy.
std::optional<CampType> SideOf(const ObjRef& obj) {
    auto* model = obj ? obj->GetComponent<CharInstanceModel>() : nullptr;
    if (!model || !model->RoleStatus) return std::nullopt;
    return model->RoleStatus->SideNum;
}

zn::Vec3 Flat(zn::Vec3 v) { return {v.x, v.y, 0}; }

// Depth is ignored and the distance is cut to whole units before the comparison, so 11.9 counts as
// 11 and is in reach, while 12.0 is not.
bool WithinReach(zn::Vec3 a, zn::Vec3 b) { return static_cast<int>(glm::distance(Flat(a), Flat(b))) <= kFollowReach; }

// The launch as the event's parameters give it.
struct LaunchRequest {
    // Looked up by name in the whole scene, whereas pointName is looked up below the missile
    // caster.
    std::string launchObjBind;
    std::string objectName;
    int maxMissileCount = 0;
    float angle = 0;
    float delay = 0;
    std::string areaName;
    bool nearPlayerX = false;
    bool nearPlayerY = false;
    std::string pointName;
    // Parsed as an AttackForwad in CreatObjectOne; this default stands when the event has nine
    // parameters or fewer.
    std::string attackForward = "None";
    zn::Vec3 offset{0};
};

// The first five parameters are read without a look at the count; each later one is read only if
// present and otherwise keeps its default. With 7 entries in EventParams, areaName and nearPlayerX
// are read and nearPlayerY stays false.
LaunchRequest ReadRequest(const SkillEventAnalysisInfo& info) {
    LaunchRequest r;
    r.launchObjBind = info.GetEventParams<std::string>(0);
    r.objectName = info.GetEventParams<std::string>(1);
    r.maxMissileCount = info.GetEventParams<int>(2);
    r.angle = info.GetEventParams<float>(3);
    r.delay = info.GetEventParams<float>(4);
    const size_t n = info.EventParams.size();
    if (n > 5) r.areaName = info.GetEventParams<std::string>(5);
    if (n > 6) r.nearPlayerX = info.GetEventParams<bool>(6);
    if (n > 7) r.nearPlayerY = info.GetEventParams<bool>(7);
    if (n > 8) r.pointName = info.GetEventParams<std::string>(8);
    if (n > 9) r.attackForward = info.GetEventParams<std::string>(9);
    if (n > 10) {
        const auto value =
            Model::Logic::OneParamet::GetParametValue(info.GetEventParams<std::string>(10), "vector3", zn::Vec3(0));
        // The result can hold other types; unless it holds a vector, the offset stays zero.
        if (const auto* v = std::get_if<zn::Vec3>(&value)) r.offset = *v;
    }
    return r;
}

// Where a launch area hangs: on the named point of the caster, on the bound object, or on the caster.
zn::SceneObject* AreaHolder(const LaunchRequest& r, const ObjRef& missileCaster) {
    // A point name decides alone: if no such child is found, or the caster is no character, the
    // area hangs on the caster itself and launchObjBind is not tried.
    if (!r.pointName.empty()) {
        zn::SceneObject* point = CtrOf(missileCaster) ? Utility::FindChild(missileCaster.Get(), r.pointName) : nullptr;
        return point ? point : missileCaster.Get();
    }
    if (r.launchObjBind.empty()) return missileCaster.Get();
    zn::SceneObject* bound = zn::Scene::Find(r.launchObjBind);
    return bound ? bound : missileCaster.Get();
}

// The enemies that the missiles of one launch may follow, in a fixed order.
std::vector<ObjRef> FollowCandidates(const ObjRef& skillCaster, const ObjRef& missileCaster, const ObjRef& area) {
    // The skill caster decides who counts as an enemy, with the missile caster as fallback. The
    // reach is measured from the launch area if there is one, otherwise from that same owner.
    const ObjRef owner = skillCaster ? skillCaster : missileCaster;
    const ObjRef origin = area ? area : owner;
    std::vector<ObjRef> found;
    if (!owner || !origin) return found;
    const auto ownerSide = SideOf(owner);
    std::vector<ObjRef> all;
    // NPC-tagged objects come first and the player last; ChooseFor hands out targets by their
    // place in this order.
    for (zn::SceneObject* npc : zn::Scene::FindAllWithTag("NPC")) all.emplace_back(npc);
    if (const ObjRef player = Model::Logic::LPlayerStatus::GetCurrentPlayer()) all.push_back(player);
    const zn::Vec3 from = origin->Position();
    for (const ObjRef& candidate : all) {
        if (!candidate || candidate == owner) continue;
        const auto side = SideOf(candidate);
        // An enemy needs a known side on both ends, neither of them NonStandPoint, and the two
        // must differ.
        if (!side || !ownerSide || *side == CampType::NonStandPoint || *ownerSide == CampType::NonStandPoint ||
            *side == *ownerSide)
            continue;
        CharCtr* ctr = CtrOf(candidate);
        if (!ctr || !ctr->roleEntity || candidate->Name().find("_Caster") != std::string::npos) continue;
        // A body that can be hit is one candidate, measured at its collider's middle. Otherwise
        // its parts stand in for it: each part within reach with a CurrentScale above 0 is a
        // target of its own, so one enemy can fill several places, and one without such a part
        // fills none.
        if (ctr->roleEntity->MainBodyCanBeHit) {
            if (WithinReach(AreaDetectionCtr::GetColliderMiddle(candidate), from)) found.push_back(candidate);
            continue;
        }
        for (CharPartCtr* part : candidate->GetComponentsInChildren<CharPartCtr>())
            if (WithinReach(part->Owner().Position(), from) && part->CurrentScale > 0)
                found.push_back(part->OwnerRef());
    }
    return found;
}

// Adds the status bonus only if the missile caster is a character. The sum is made in 64 bits and
// then clamped, so two large ints cannot overflow and a negative total becomes 0: 3 asked with a
// bonus of -5 gives no missiles.
int MissileCount(const ObjRef& missileCaster, int asked, int skillID) {
    int64_t count = asked;
    if (CtrOf(missileCaster)) count += Model::Logic::Status::TriggerAddMissileNum(missileCaster, skillID);
    return static_cast<int>(std::clamp<int64_t>(count, 0, std::numeric_limits<int>::max()));
}

// The per-missile choices that both launches make in the same way.
struct MissileChoice {
    // Offset from the area's position. Without an area it stays exactly zero, which CreatObjectOne
    // takes as a launch from the caster.
    zn::Vec3 position{0};
    // Empty when the launch found no candidate.
    ObjRef follow;
    float moveY = 0;
};

MissileChoice ChooseFor(int i, const ObjRef& area, const std::vector<ObjRef>& areaNPCs, int& index) {
    MissileChoice c;
    if (area) {
        // An area of this name is moved onto the player's robatBall before each missile, so a
        // delayed launch keeps up with a moving ball. It has to happen before CreatObjectOne reads
        // the area's position for the same missile.
        if (area->Name().find("Zirireve_1009") != std::string::npos)
            if (auto* player = Model::Logic::LPlayerStatus::GetCurrentPlayerCharCtr().Get())
                if (auto* pc = player->GetComponent<PlayerController>(); pc && pc->robatBall)
                    area->SetPosition(pc->robatBall->Position());
        // The area's world scale serves as its size, and a draw reaches half of it to either side:
        // a scale of 4 gives -2 to 2. An axis with scale 0 gets no spread.
        const zn::Vec3 s = area->LossyScale();
        auto draw = [](float size) { return size == 0 ? 0.f : zn::Random::Range(-0.5f * size, 0.5f * size); };
        c.position = {draw(s.x), draw(s.y), draw(s.z)};
    }
    if (!areaNPCs.empty()) {
        const int n = static_cast<int>(areaNPCs.size());
        // The first n missiles take one candidate each, in order, and the rest draw at random.
        // With 2 candidates and 5 missiles, missiles 0 and 1 are fixed and 2 to 4 are drawn.
        c.follow = areaNPCs[static_cast<size_t>(i < n ? i : zn::Random::Range(0, n))];
    }
    // The counter belongs to the caller and lasts for the whole launch: missiles 0 to 4 get 0.5,
    // 0, -0.5, 0.5 and 0. It moves on even when the missile has a target.
    c.moveY = kMoveY[index];
    index = (index + 1) % 3;
    return c;
}

// Missile i of a launch: its launch point, follow target and height change, then the missile itself.
void MakeMissile(int i, int& index, const std::vector<ObjRef>& areaNPCs, const std::string& launchObjBind,
                 const ObjRef& skillCaster, const ObjRef& missileCaster, const std::string& objectName,
                 const std::shared_ptr<SkillEventAnalysisInfo>& info, float angle, bool nearPlayerX, bool nearPlayerY,
                 zn::Vec3 offset, const ObjRef& target, const ObjRef& missileBronArea, const std::string& pointName,
                 const std::string& attackForward) {
    const MissileChoice c = ChooseFor(i, missileBronArea, areaNPCs, index);
    LGameObjectManager::CreatObjectOne(launchObjBind, skillCaster, missileCaster, objectName, info, c.position, angle,
                                       nearPlayerX, nearPlayerY, offset, target, missileBronArea, c.follow, pointName,
                                       attackForward, 0, c.moveY);
}

}  // namespace

// Reads the event, hangs up the launch area if one is named, then takes one of two paths that both
// build their missiles through MakeMissile: CreateObject at once, or CoroutineCreateObject over
// time. The area is handed to the chosen path, so it must not be used here afterwards.
void LGameObjectManager::CreatObjectMultiple(const ObjRef& skillCaster, const ObjRef& missileCaster,
                                             const std::shared_ptr<SkillEventAnalysisInfo>& info,
                                             const zn::Ref<zn::Component>& behaviour, const ObjRef& target) {
    if (!info) return;
    const LaunchRequest r = ReadRequest(*info);
    ObjRef area;
    if (!r.areaName.empty()) {
        area = MissilesAreaPoolManager::CreateArea(r.areaName);
        // If no area comes back, the launch still goes on, and the missiles start as if the event
        // had named none.
        if (area) {
            zn::SceneObject* holder = missileCaster ? AreaHolder(r, missileCaster) : nullptr;
            area->SetParent(holder, false);
        } else {
            LogInfo("LaunchMissile Invaild MissileBornArea" + r.areaName);
        }
    }
    // The wait needs a behaviour to run on; without one, a launch with a delay still happens, but
    // all in one frame.
    if (r.delay != 0 && behaviour) {
        behaviour->StartRoutine(CoroutineCreateObject(
            r.launchObjBind, r.maxMissileCount, area, r.nearPlayerX, r.nearPlayerY, skillCaster, missileCaster,
            r.objectName, info, r.angle, r.offset, target, r.pointName, r.attackForward, r.delay));
        return;
    }
    CreateObject(r.launchObjBind, r.maxMissileCount, area, r.nearPlayerX, r.nearPlayerY, skillCaster, missileCaster,
                 r.objectName, info, r.angle, r.offset, target, r.pointName, r.attackForward);
}

void LGameObjectManager::CreateObject(const std::string& launchObjBind, int maxMissileCount,
                                      const ObjRef& missileBronArea, bool nearPlayerX, bool nearPlayerY,
                                      const ObjRef& skillCaster, const ObjRef& missileCaster,
                                      const std::string& objectName,
                                      const std::shared_ptr<SkillEventAnalysisInfo>& info, float angle, zn::Vec3 offset,
                                      const ObjRef& target, const std::string& pointName,
                                      const std::string& attackForward) {
    // Gathered once before the first missile, so the whole launch shares one list and its own
    // missiles cannot get into it.
    const std::vector<ObjRef> areaNPCs = FollowCandidates(skillCaster, missileCaster, missileBronArea);
    // All in one frame: a count beyond any volley the game throws would stop the game for good.
    const int count = std::min(MissileCount(missileCaster, maxMissileCount, info->SkillID), kMostMissilesAtOnce);
    int index = 0;
    for (int i = 0; i < count; ++i)
        MakeMissile(i, index, areaNPCs, launchObjBind, skillCaster, missileCaster, objectName, info, angle, nearPlayerX,
                    nearPlayerY, offset, target, missileBronArea, pointName, attackForward);
    // Also when nothing was made: an area left out of the pool would hang on the caster until the gate ends.
    if (missileBronArea) MissilesAreaPoolManager::DestroyArea(missileBronArea);
}

// The parameters are taken by value because the routine outlives the call that started it;
// references to that caller's locals would dangle after the first wait.
zn::Routine LGameObjectManager::CoroutineCreateObject(std::string launchObjBind, int maxMissileCount,
                                                      ObjRef missileBronArea, bool nearPlayerX, bool nearPlayerY,
                                                      ObjRef skillCaster, ObjRef missileCaster, std::string objectName,
                                                      std::shared_ptr<SkillEventAnalysisInfo> info, float angle,
                                                      zn::Vec3 offset, ObjRef target, std::string pointName,
                                                      std::string attackForward, float delay) {
    // Gathered before the first wait and then kept: an enemy that comes into reach later in the
    // volley is not added.
    const std::vector<ObjRef> areaNPCs = FollowCandidates(skillCaster, missileCaster, missileBronArea);
    // kMostMissilesAtOnce is not applied here, as a wait follows each missile.
    const int count = MissileCount(missileCaster, maxMissileCount, info->SkillID);
    int index = 0;
    for (int x = 0; x < count; ++x) {
        MakeMissile(x, index, areaNPCs, launchObjBind, skillCaster, missileCaster, objectName, info, angle, nearPlayerX,
                    nearPlayerY, offset, target, missileBronArea, pointName, attackForward);
        // The first missile comes without a wait and the last is followed by one, so the area
        // outlasts the volley by one delay. Three missiles at 0.5 seconds launch at about 0, 0.5
        // and 1, and the area goes at about 1.5.
        co_await zn::WaitSeconds(delay);
    }
    if (missileBronArea) Utility::Destroy(missileBronArea);
}

// Settles the start in layers, where later ones win: the template's or area's position, the
// player's x and y, the offset, and finally a named point or bound object, which replaces
// everything before it except the offset. Standard exceptions are logged and not passed on, so the
// rest of a volley still launches.
void LGameObjectManager::CreatObjectOne(const std::string& launchObjBind, const ObjRef& skillCaster,
                                        const ObjRef& missileCaster, const std::string& objectName,
                                        const std::shared_ptr<SkillEventAnalysisInfo>& info, zn::Vec3 missilePosition,
                                        float angle, bool nearPlayerX, bool nearPlayerY, zn::Vec3 offset,
                                        const ObjRef& target, const ObjRef& missileBronArea,
                                        const ObjRef& missleFollowTarget, const std::string& pointName,
                                        const std::string& attackForward, int AddInitAngle, float NoTargetMoveY) {
    if (!missileCaster) return LogInfo("This one must be have father");
    try {
        const ObjRef templ = MissilesPoolManager::GetTemplate(objectName);
        if (!templ) return LogInfo("LaunchMissile Invaild MissileObjs " + objectName);

        CharCtr* casterCtr = CtrOf(missileCaster);
        zn::Vec3 position;
        zn::Quat rotation(1, 0, 0, 0);
        // Zero stands for "no draw inside an area"; the template's own local position then serves
        // as the distance from the caster.
        if (missilePosition == zn::Vec3(0)) {
            const zn::Vec3 t = templ->LocalPosition();
            // Facing the other way mirrors that distance: a template at (2, 1, 0) starts 2 to the
            // left of the caster's x instead of 2 to the right, and is turned by 180 degrees about
            // y. A caster without a CharCtr counts as facing forward.
            if (!casterCtr || casterCtr->m_CharStatesParams->IsCharForword) {
                position = missileCaster->Position() + t;
            } else {
                position = missileCaster->Position() + zn::Vec3(-t.x, t.y, t.z);
                rotation = zn::FromEuler(templ->LocalEuler() + zn::Vec3(0, 180, 0));
            }
        } else {
            position = (missileBronArea ? missileBronArea->Position() : missileCaster->Position()) + missilePosition;
        }
        const ObjRef player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
        if (nearPlayerX && player) position.x = player->Position().x;
        if (nearPlayerY && player) {
            // The height is the player's position raised by half the collider's world height, or
            // the bare position if there is no box.
            const auto* box = player->GetComponent<zn::BoxCollider>();
            position.y = player->Position().y + (box ? box->WorldHalfSize().y : 0.f);
        }
        position += offset;

        ObjRef missile;
        try {
            missile = MissilesPoolManager::Create(objectName, position, rotation);
        } catch (const std::exception& e) {
            // Logs the name with the cause, then throws on so that the outer catch ends this
            // launch.
            LogInfo("LaunchMissile Invaild MissileObjs " + objectName + " ex:" + e.what());
            throw;
        }
        if (!missile) return LogInfo("LaunchMissile Invaild MissileObjs " + objectName);
        auto* base = missile->GetComponent<GameObjectBase>();
        if (!base) base = &missile->AddComponent<GameObjectBase>();
        base->SkillCaster = skillCaster ? skillCaster : missileCaster;
        base->MissleCaster = missileCaster;
        base->AttackTarget = target;

        base->BirthAngle = angle;
        // With an area the drawn position stands; pointName and launchObjBind then had their say
        // only in where the area was hung.
        if (!missileBronArea) {
            auto bindTo = [&](const zn::SceneObject& point) {
                // The point's z rotation is added to the launch angle: a point at 90 with an angle
                // of 15 gives 105. The offset has to be added again because SetPosition discards
                // the position that already held it.
                base->BirthAngle = std::fmod(point.Euler().z, 360.f) + angle;
                missile->SetPosition(point.Position() + offset);
            };
            // Both lookups may succeed; the scene object is bound second and so wins over the
            // caster's child point.
            if (!pointName.empty())
                if (zn::SceneObject* point = Utility::FindChild(missileCaster.Get(), pointName)) bindTo(*point);
            if (!launchObjBind.empty())
                if (zn::SceneObject* bound = zn::Scene::Find(launchObjBind)) bindTo(*bound);
        }

        base->FollowTarget = missleFollowTarget;
        base->CastedSkillID = info ? info->SkillID : 0;
        Model::Entity::AttackForwad forward{};
        if (!zn::ParseEnum(attackForward, forward)) throw zn::Error("no facing named \"" + attackForward + "\"");
        base->attackForward = forward;
        base->IsNearPlayerX = nearPlayerX;
        base->AddAngle = AddInitAngle;
        base->FollowY = NoTargetMoveY;
        base->OtherWeaponID = info ? info->OtherWeaponID : 0;
        if (CharCtr* owner = CtrOf(skillCaster)) owner->m_CastedMissileList.push_back(missile);
    } catch (const std::exception& e) {
        LogInfo("弹道" + objectName + "创建失败！" + e.what());
    }
}

// The ray is only as long as the gap between the points, so geometry beyond EndPos does not count.
bool LGameObjectManager::IsHaveBox(zn::Vec3 startpos, zn::Vec3 EndPos) {
    const zn::Vec3 d = EndPos - startpos;
    return zn::Physics::Raycast(startpos, d, glm::length(d), kGroundMask);
}
