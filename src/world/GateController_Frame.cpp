/*
 * Drives the gate while it is played: each running frame may advance the boss clock, and every
 * twentieth starts a refresh of the gate's objects. The refresh starts two routines and does the
 * breakables and the distance culling directly.
 */
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "engine/core/Time.h"
#include "world/GateController.h"
#include "world/Spawners.h"

using Model::Logic::LGame;
using Model::Logic::LMapStatus;

void GateController::OnFrame() {
    if (LGame::IsStop || !Model::Logic::LWeather::GateCameraObj) return;
    auto* game = Model::DAL::StatusManager::Instance().GStatus.get();
    // Time spent in drama or story scenes does not count toward the fight.
    if (game && game->InBoosBattle && !LGame::InDrama && !LGame::InStory) game->BossBattleTime += zn::Time::Delta();
    if (IsAllLoadComplated && zn::Time::FrameCount() % 20 == 0) UpdateActiveObjects();
}

void GateController::UpdateActiveObjects() {
    StartRoutine(LMapStatus::EnumeratorActiveReachesConditionalObj(zn::Ref<GateController>(this), allObjList));
    LMapStatus::ActiveBreakObj(this);
    StartRoutine(SpawnerPass());
    CullByDistance();
}

zn::Routine GateController::SpawnerPass() {
    // A copy: the mount may add spawners while the pass waits.
    const std::vector<zn::Ref<NPCBorn>> spawners = NPCBornList;
    const int total = static_cast<int>(spawners.size());
    // With 100 spawners the step is 5, so a wait follows indexes 0, 5, 10 and so on. Below 20 the
    // division would give 0, and the modulo in the loop would then divide by zero.
    const int step = total < 20 ? 1 : total / 20;
    for (int i = 0; i < total; ++i) {
        if (NPCBorn* spawner = spawners[static_cast<size_t>(i)].Get()) spawner->CheckRange();
        if (i % step == 0) co_await zn::WaitSeconds(0.016f);
    }
}

void GateController::CullByDistance() {
    const zn::SceneObject* camera = Model::Logic::LWeather::GateCameraObj.Get();
    if (!camera) return;
    const zn::Vec3 c = camera->Position();
    const zn::Vec3 at{c.x, c.y, 0};
    auto apply = [&at](zn::SceneObject* obj, zn::Vec3 from, float range) {
        if (!obj || obj->IsDestroyed()) return;
        const bool near = glm::distance(from, at) <= range;
        if (obj->ActiveSelf() != near) obj->SetActive(near);
    };
    // These plants are measured where they are now, the two groups below at the position stored
    // when they were collected.
    for (const auto& plant : dynamicPlant)
        if (zn::SceneObject* obj = plant.Get()) apply(obj, obj->Position(), 13);
    for (const StaticObject& plant : animatorPlant) apply(plant.obj.Get(), plant.position, 30);
    for (const StaticObject& trigger : allPropsTrigger) apply(trigger.obj.Get(), trigger.position, 16);
}
