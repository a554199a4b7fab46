// Keeping a gate's objects on near the camera and off far from it, switching conditional objects by their
// conditions, and removing objects whose saved state is dead.
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/GateModelType.h"
#include "Model/Entity/GateObjectType.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/ConditionsManager.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "characters/CharCtr.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "skills/CharSkillCtr.h"
#include "utility/Utility.h"
#include "world/GateController.h"
#include "world/MoveBoxObj.h"
#include "world/SmallLevelObjects.h"
#include "world/Spawners.h"

namespace Model::Logic {

namespace {

using ObjList = std::vector<std::pair<std::string, zn::Ref<zn::SceneObject>>>;

// RoleOf tests this layer first; an object on another layer keeps the fixed ranges below even if
// it carries a CharCtr.
constexpr int kCharLayer = 8;
// Ranges are half extents around the camera: with the camera at x = 100, an object from 80 to 120
// is near.
constexpr float kRangeX = 20;
constexpr float kRangeY = 13;
// The sliced routine gives doors this wider reach; the immediate pass has no case for them.
constexpr float kDoorRangeX = 30;
constexpr float kSliceWait = 0.006f;

// A linear search by exact name; with duplicate names the first entry wins, and an unknown name
// gives null.
zn::SceneObject* Lookup(const ObjList& list, const std::string& name) {
    for (const auto& [n, obj] : list)
        if (n == name) return obj.Get();
    return nullptr;
}

// The camera's depth is dropped so that ActiveBreakObj's distance is measured from the z = 0
// plane.
zn::Vec3 CameraPoint(const zn::SceneObject& camera) {
    zn::Vec3 p = camera.Position();
    p.z = 0;
    return p;
}

// The role row of a character on the character layer, or none.
const Entity::ERole* RoleOf(const zn::SceneObject& obj) {
    if (obj.Layer() != kCharLayer) return nullptr;
    const CharCtr* ctr = obj.GetComponent<CharCtr>();
    // The row still belongs to the character, so the pointer is for use at once and must not be
    // kept across a wait.
    return ctr && ctr->roleEntity ? ctr->roleEntity.get() : nullptr;
}

// A box test, not a circle, with the edges counted as inside: for ranges 20 and 13, an offset of
// (20, 13) is near and (0, 14) is not. Depth plays no part.
bool Within(const zn::SceneObject& obj, zn::Vec3 camera, float rangeX, float rangeY) {
    const zn::Vec3 p = obj.Position();
    return std::abs(p.x - camera.x) <= rangeX && std::abs(p.y - camera.y) <= rangeY;
}

// A spawner trigger whose creature still lives below it.
bool SpawnerInUse(const zn::SceneObject& obj) {
    if (!obj.GetComponent<NPCBornTrigger>()) return false;
    // The creatures are children of the trigger, so switching it off would take them out of play
    // too. One whose controller is disabled or whose object is inactive does not hold it.
    for (const AIContorller* ai : obj.GetComponentsInChildren<AIContorller>(false))
        if (ai->Enabled() && ai->Owner().ActiveInHierarchy()) return true;
    return false;
}

// A character about to be switched off stops what it was casting.
void EndSkill(zn::SceneObject& obj) {
    if (auto* skills = obj.GetComponent<CharSkillCtr>()) skills->OnSkillEnds(std::nullopt, false, false, true);
}

// Copies the index's rows into a list of its own; an owner without conditions gives an empty list.
std::vector<std::shared_ptr<Entity::EGameCondition>> ConditionsOf(int rowID) {
    const auto& rows = LObjectIndex::ListGateGameConditionByTypeAndOwnerID(Entity::GateModelType::GateObj, rowID);
    return {rows.begin(), rows.end()};
}

void Switch(zn::SceneObject& obj, bool on, bool isDoor) {
    if (isDoor)
        Utility::EnableObject(&obj, on);
    else
        obj.SetActive(on);
}

}  // namespace

// Handles both row lists within one call. Rows without state go by range alone; rows with state go
// by their conditions, and by range as well where far-disabling applies. An object is touched only
// when its state has to change, so one that is already off does not end its skill again.
void LMapStatus::ActiveReachesConditionalObj(GateController* gateController, const ObjList& allObjList) {
    if (!gateController) return;
    zn::SceneObject* camera = LWeather::GateCameraObj.Get();
    if (!camera) return;
    const zn::Vec3 cam = CameraPoint(*camera);

    // Near by the object's own ranges; a character's horizontal range wanders a little at every test.
    auto isNear = [&](const zn::SceneObject& obj) {
        float rangeX = kRangeX, rangeY = kRangeY;
        if (const Entity::ERole* role = RoleOf(obj)) {
            // With a DisableDistance of 15 the limit falls between 15 and 25, drawn anew for each
            // test, so a character in that band can change from one pass to the next.
            rangeX = zn::Random::Range(role->DisableDistance, role->DisableDistance + 10);
            rangeY = role->DisableDistanceY;
        }
        return Within(obj, cam, rangeX, rangeY);
    };

    // Iterates over a copy, so the loop stays valid should switching an object make the gate
    // change its own list.
    const GateController::Rows noState = gateController->NoStateGateObjList;
    for (const auto& row : noState) {
        if (!row) continue;
        zn::SceneObject* obj = Lookup(allObjList, row->Name);
        if (!obj || obj->IsDestroyed()) continue;
        // Moving boxes and spawners in use are only kept on here: once off, they stay off until
        // they are near again.
        if (isNear(*obj)) {
            if (!obj->ActiveSelf()) obj->SetActive(true);
        } else if (obj->ActiveSelf() && !obj->GetComponent<MoveBoxObj>() && !SpawnerInUse(*obj)) {
            // The skill has to end while the object is still active, hence before SetActive.
            EndSkill(*obj);
            obj->SetActive(false);
        }
    }

    const GateController::Rows withState = gateController->StateGateObjList;
    for (const auto& row : withState) {
        if (!row) continue;
        zn::SceneObject* obj = Lookup(allObjList, row->Name);
        if (!obj || obj->IsDestroyed()) continue;
        bool wanted = ConditionsManager::AllConditionsAgreedEx(ConditionsOf(row->ID), zn::Ref<zn::SceneObject>(obj));
        const ObjStatus* status = obj->GetComponent<ObjStatus>();
        // A status with IsFarDisable unset leaves the range out: the object stays on at any
        // distance while its conditions agree. Otherwise a moving box or a spawner in use counts
        // as near, so here it can also be switched on from afar.
        if (!status || status->IsFarDisable)
            wanted = wanted && (isNear(*obj) || obj->GetComponent<MoveBoxObj>() || SpawnerInUse(*obj));
        if (wanted != obj->ActiveSelf()) {
            if (!wanted) EndSkill(*obj);
            obj->SetActive(wanted);
        }
    }
}

// The same decision spread over many short waits. The arguments are taken by value because the
// routine outlives the call that started it.
zn::Routine LMapStatus::EnumeratorActiveReachesConditionalObj(zn::Ref<GateController> gateController,
                                                              ObjList allObjList) {
    if (!gateController || !LWeather::GateCameraObj) co_return;
    // Measured once: rows reached after later waits are still judged from where the camera stood
    // at the start.
    const zn::Vec3 cam = CameraPoint(*LWeather::GateCameraObj);

    const GateController::Rows noState = gateController->NoStateGateObjList;
    const GateController::Rows withState = gateController->StateGateObjList;
    const int total = static_cast<int>(noState.size() + withState.size());
    // About fifteen slices: 47 rows give slices of 3 and 15 waits, some 0.09 seconds in all. Below
    // 15 rows the slice is 1, which also keeps the remainder below from dividing by zero.
    const int slice = total >= 15 ? total / 15 : 1;

    auto isNear = [&](const zn::SceneObject& obj, const Entity::EGateObject& row) {
        float rangeX = kRangeX, rangeY = kRangeY;
        if (const Entity::ERole* role = RoleOf(obj)) {
            // No random share here, unlike the immediate pass: the role's distance is taken as it
            // is.
            rangeX = role->DisableDistance;
            rangeY = role->DisableDistanceY;
        }
        // Comes after the role's ranges, so a door's width wins over them; its vertical range is
        // left alone.
        if (row.Type == Entity::GateObjectType::Door) rangeX = kDoorRangeX;
        return Within(obj, cam, rangeX, rangeY);
    };

    int count = 0;
    for (const auto& row : noState) {
        if (++count % slice == 0) co_await zn::WaitSeconds(kSliceWait);
        // The gate may have gone during the wait, so its reference is tested again after it; the
        // remaining rows are then passed over.
        if (!row || !gateController) continue;
        zn::SceneObject* obj = Lookup(allObjList, row->Name);
        if (!obj || obj->IsDestroyed()) continue;
        Switch(*obj, isNear(*obj, *row), row->Type == Entity::GateObjectType::Door);
    }
    // The count runs on from the first list, so the slices do not start afresh here.
    for (const auto& row : withState) {
        if (++count % slice == 0) co_await zn::WaitSeconds(kSliceWait);
        if (!row || !gateController) continue;
        zn::SceneObject* obj = Lookup(allObjList, row->Name);
        if (!obj || obj->IsDestroyed()) continue;
        // Mounting gives every such row its ObjStatus; an object without one is held to its conditions and to
        // the camera's range like a far-disabled one.
        ObjStatus* status = obj->GetComponent<ObjStatus>();
        // An object with a status is asked for its own condition list for this row; the index is
        // read only for one without.
        bool wanted =
            status ? ConditionsManager::AllConditionsAgreedEx(status->getConditionList(row->ID),
                                                              zn::Ref<zn::SceneObject>(obj))
                   : ConditionsManager::AllConditionsAgreedEx(ConditionsOf(row->ID), zn::Ref<zn::SceneObject>(obj));
        if (!status || status->IsFarDisable) wanted = wanted && isNear(*obj, *row);
        if (wanted != obj->ActiveSelf()) Switch(*obj, wanted, row->Type == Entity::GateObjectType::Door);
    }
}

// Uses a true distance, the object's depth included, not the box of the other passes. An object 9
// across and 12 up is exactly 15 away and stays on.
void LMapStatus::ActiveBreakObj(GateController* gateController) {
    if (!gateController) return;
    zn::SceneObject* camera = LWeather::GateCameraObj.Get();
    if (!camera) return;
    const zn::Vec3 cam = CameraPoint(*camera);
    const auto breakables = gateController->GateBreakObj;
    for (const auto& ref : breakables) {
        zn::SceneObject* obj = ref.Get();
        if (!obj || obj->IsDestroyed()) continue;
        const bool far = glm::distance(obj->Position(), cam) > 15;
        if (far) {
            if (obj->ActiveInHierarchy()) obj->SetActive(false);
        } else if (!obj->ActiveInHierarchy()) {
            obj->SetActive(true);
        }
    }
}

void LMapStatus::CheckObjectLife(const zn::Ref<zn::SceneObject>& obj, bool saveStatus) {
    if (!obj || !DAL::StatusManager::Instance().Enable || !saveStatus) return;
    // No saved record means the object was never marked dead, and it stays.
    const auto state = FindObjectStatus<InstanceModel::IMObjectBase>(obj->Name(), "");
    if (state && state->IsDead) zn::SceneObject::Destroy(*obj);
}

// The name and suffix together pick the record, so several triggers on one object can each have
// their own. What is destroyed is the component passed in, not the object that carries it.
void LMapStatus::CheckObjectTriggerLife(const zn::Ref<zn::Component>& trigger, const std::string& name, bool saveStatus,
                                        const std::string& suffix) {
    if (!trigger || !DAL::StatusManager::Instance().Enable || !saveStatus) return;
    const auto state = FindObjectStatus<InstanceModel::IMObjectBase>(name, suffix);
    if (state && state->IsDead) zn::SceneObject::DestroyNow(*trigger);
}

}  // namespace Model::Logic
