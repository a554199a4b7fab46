/*
 * Turns the player's entry into an area volume into a gate change, named after the volume's parent
 * object, and looks up the scene's SceneCtr once on the first frame, logging when it is absent.
 */
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "world/GateController.h"

void GateAreaTrigger::OnTriggerEnter(const zn::Contact& contact) {
    const zn::SceneObject* other = contact.other.Get();
    if (!other || !other->CompareTag("Player") || Model::Logic::LGame::IsStop) return;
    if (const zn::SceneObject* gate = Owner().Parent()) Model::Logic::LMapStatus::ChangeGate(gate->Name());
}

void PlayerSenceTransform::OnFirstFrame() {
    SceneCtr = zn::Scene::Find("SceneCtr");
    if (!SceneCtr && Model::Logic::LGame::ShowLogInfo) zn::Log::Info("Can not find SceneCtr");
}
