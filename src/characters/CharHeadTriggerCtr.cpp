// The head sensor: fitted above the box, it stops an upward move that hits level geometry.
#include "characters/CharHeadTriggerCtr.h"

#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "characters/SensorSupport.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

using Model::Logic::LGame;

namespace {
constexpr int kLevelLayer = 0;
constexpr float kAboveBox = 0.1f;
}  // namespace

// The sensor has to be a direct child of the character, since the parent is taken as the character
// and the fitting below works in local space.
void CharHeadTriggerCtr::OnFirstFrame() {
    charObj = Owner().Parent();
    sensors::PutOnSensorLayer(Owner(), sensors::Layer::GroundSensor);
}

void CharHeadTriggerCtr::OnFrame() {
    const zn::SceneObject* character = charObj.Get();
    const auto* box = character ? character->GetComponent<zn::BoxCollider>() : nullptr;
    if (!box) return;
    // With a box centre at y 1 and a height of 2, the sensor sits at 1 + 1 + 0.1 = 2.1.
    Owner().SetLocalPosition(zn::Vec3(0, box->Center.y + 0.5f * box->Size.y + kAboveBox, 0));
    // The sensor is slightly narrower than the box, so a wall the character is merely standing
    // against does not count as a hit overhead.
    Owner().SetLocalScale(zn::Vec3(box->Size.x - 0.02f, 0.2f, 1));
}

void CharHeadTriggerCtr::OnTriggerEnter(const zn::Contact& contact) {
    if (LGame::IsStop || !Enabled() || !contact.other || contact.other->Layer() != kLevelLayer) return;
    zn::SceneObject* character = charObj.Get();
    zn::Rigidbody* body = character ? character->GetComponent<zn::Rigidbody>() : nullptr;
    if (!body) return;
    // Only the horizontal speed survives: (3, 8, 0) becomes (3, 0, 0). The downward force is added
    // afterwards, so the reset does not cancel it.
    const zn::Vec3 v(body->Velocity().x, 0, 0);
    if (CharCtr* c = character->GetComponent<CharCtr>()) {
        c->SetVelocity(v);
    } else {
        body->SetVelocity(v);
    }
    body->AddForce(zn::Vec3(0, -5, 0));
    if (LGame::ShowLogInfo) zn::Log::Info("头顶上碰到了东西，向下移动下");
}
