#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "presentation/Effect.h"
#include "world/BreakItemCtr.h"

namespace {

constexpr int kWaterLayer = 4;
constexpr int kCharacterLayer = 8;
// Falling slower than this a character slips in without a splash.
constexpr float kSplashFallSpeed = -1;
constexpr int kFramesBetweenSplashes = 10;

// The controller of a character whose body touches the water. Her sensors are children of the body on layers of
// their own: they cross the surface before and after the body does and must not say whether she is in the water.
CharCtr* CharacterOf(const zn::Contact& contact) {
    zn::SceneObject* other = contact.other.Get();
    if (!other || other->Layer() != kCharacterLayer) return nullptr;
    return other->GetComponentInParent<CharCtr>();
}

}  // namespace

void WaterObj::OnFirstFrame() {
    Owner().SetLayer(kWaterLayer);
    if (auto* box = Owner().GetComponent<zn::BoxCollider>()) box->IsTrigger = true;
}

zn::Vec3 WaterObj::SurfaceAt(float x) const { return {x, Owner().Position().y + Owner().LossyScale().y / 2, 0}; }

void WaterObj::OnTriggerEnter(const zn::Contact& contact) { Enter(contact); }
void WaterObj::OnTriggerStay(const zn::Contact& contact) { Enter(contact); }

void WaterObj::Enter(const zn::Contact& contact) {
    CharCtr* ctr = CharacterOf(contact);
    if (!ctr) return;
    ctr->InWater = true;
    zn::SceneObject& body = *contact.other.Get();
    if (body.Layer() != kCharacterLayer || triggerEnterObjs.contains(body.InstanceId())) return;
    const zn::Collider* collider = contact.otherCollider.Get();
    const zn::Rigidbody* rb = collider ? collider->AttachedRigidbody() : nullptr;
    if (rb && rb->Velocity().y > kSplashFallSpeed) return;
    triggerEnterObjs[body.InstanceId()] = {zn::Ref<zn::SceneObject>(&body), zn::Time::FrameCount()};
    Effect::PlayEffectByWorldPos(InWaterEffectName, SurfaceAt(body.Position().x), {}, false, true, 0, 0, false);
}

void WaterObj::OnTriggerExit(const zn::Contact& contact) {
    if (CharCtr* ctr = CharacterOf(contact)) ctr->InWater = false;
    if (zn::SceneObject* body = contact.other.Get()) triggerEnterObjs.erase(body->InstanceId());
}

void WaterObj::OnFrame() {
    const int64_t now = zn::Time::FrameCount();
    for (auto& [id, tracked] : triggerEnterObjs) {
        zn::SceneObject* obj = tracked.Obj.Get();
        CharCtr* ctr = obj ? obj->GetComponentInParent<CharCtr>() : nullptr;
        if (!ctr || !ctr->m_CharStatesParams) continue;
        if (now - tracked.LastJumpFrameCount > kFramesBetweenSplashes && ctr->m_CharStatesParams->m_InJumpping) {
            tracked.LastJumpFrameCount = now;
            Effect::PlayEffectByWorldPos(OutWaterEffectName, SurfaceAt(obj->Position().x), {}, false, true, 0, 0,
                                         false);
        }
    }
}
