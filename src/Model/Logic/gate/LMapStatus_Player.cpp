#include "Model/Logic/gate/LMapStatus.h"
#include "engine/scene/Component.h"
#include "utility/NotBuilt.h"
#include "world/GateController.h"

namespace Model::Logic {

void LMapStatus::LoadPlayer(GateController&) { NotBuilt("LMapStatus::LoadPlayer"); }

void LMapStatus::CreateMainCamera(GateController&) { NotBuilt("LMapStatus::CreateMainCamera"); }

void LMapStatus::CreateGateSharedObjects(GateController&) { NotBuilt("LMapStatus::CreateGateSharedObjects"); }

void LMapStatus::MountCameraAfterEffects(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("LMapStatus::MountCameraAfterEffects");
}

void LMapStatus::AttrCopy(const zn::Component&, zn::Component&) { NotBuilt("LMapStatus::AttrCopy"); }

void LMapStatus::InitRandomLock() { NotBuilt("LMapStatus::InitRandomLock"); }

}  // namespace Model::Logic
