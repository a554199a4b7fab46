// Breakable items and objects: hits, shakes, pieces, drops and their saved states.
#include <algorithm>
#include <cmath>

#include "Model/Entity/GateModelType.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "presentation/Effect.h"
#include "presentation/Sound.h"
#include "skills/SkillEventsAct.h"
#include "world/BreakItemCtr.h"

using Model::Logic::LGame;
using Model::Logic::LMapStatus;

namespace {

constexpr const char* kSceneSounds = "SoundClips/Scene/";
constexpr const char* kHitEffect = "HitBladeToShield";
constexpr int kHitPointMask = 4352;  // character bodies and breakables
// Given to child colliders by items with IsIgnoreCharCollider set.
constexpr int kIgnoreCharLayer = 23;
constexpr int kBreakObjectLayer = 13;
// The pieces fly for a moment before the item runs its events and goes.
constexpr float kEventsAfterBreak = 0.1f;

void PlayAt(const std::string& sound, zn::Vec3 at) {
    if (!sound.empty()) Sound::PlaySoundEffect(sound, at, true, kSceneSounds);
}

void PlayHitEffect(const zn::Ref<zn::SceneObject>& launcher, zn::SceneObject& target,
                   const zn::Ref<zn::SceneObject>& shootArea) {
    const zn::Ref<zn::SceneObject> self(&target);
    const zn::Vec3 at = SkillEventsAct::GetHitPoint(launcher, self, kHitPointMask, shootArea);
    Effect::PlayEffectByWorldPos(kHitEffect, at, self, false, true, 0, 0, false);
}

}  // namespace

// ---- Prepared pieces ----

void FractureMesh::Explode(zn::Vec3 origin, float force, float radius) {
    // One falloff applies to the whole mesh, measured from its own position. With radius 3, a
    // distance of 1.5 gives 0.5, and from 2.25 on it stays at 0.25. A radius of 0 or less means
    // full speed and avoids the division. A breaking item passes its own position, so the default
    // force of 20000 gives 20000 * 0.0004 = 8.
    const zn::Vec3 centre = Owner().Position();
    const float d = glm::length(centre - origin);
    const float falloff = radius > 0 ? std::clamp(1 - d / radius, 0.25f, 1.f) : 1.f;
    zn::Fracture::Break(Owner(), Pieces, force * SpeedPerForce * falloff, PieceLifetime);
}

// ---- Breakable item ----

void BreakItemCtr::OnFirstFrame() {
    zn::SceneObject& self = Owner();
    if (LMapStatus::IsHaveObjectStatus(self.Name(), SaveStatus)) {
        if (const auto saved = LMapStatus::FindObjectStatus<Model::InstanceModel::IMObjectBase>(self.Name(), "")) {
            // Tag holds the hits left, as ExplodeBreak stored them. An item already broken is
            // removed silently, with no pieces and no events; without a saved state HP keeps its
            // configured value.
            HP = saved->Tag;
            if (HP < 1) {
                zn::SceneObject::Destroy(self);
                return;
            }
        }
    }
    if (!IsIgnoreCharCollider) return;
    for (zn::Collider* c : self.GetComponentsInChildren<zn::Collider>(true))
        if (&c->Owner() != &self) c->Owner().SetLayer(kIgnoreCharLayer);
}

// Without a FractureMesh the hit is not counted at all. With HP 3, the first two hits leave 2 and
// 1 and shake the item, and the third reaches 0 and breaks it.
void BreakItemCtr::ExplodeBreak(const zn::Ref<zn::SceneObject>& launcher, const zn::Ref<zn::SceneObject>& shootArea) {
    zn::SceneObject& self = Owner();
    FractureMesh* mesh = self.GetComponent<FractureMesh>();
    if (!mesh) {
        if (LGame::ShowLogInfo) zn::Log::Info("Break Item Faild!");
        return;
    }
    HP -= 1;
    PlayAt(BreakSound, self.Position());
    PlayHitEffect(launcher, self, shootArea);

    // Saved before the break is handled, so the final 0 is recorded too and OnFirstFrame can
    // remove the item on a later load.
    auto state = std::make_shared<Model::InstanceModel::IMObjectBase>();
    state->Name = self.Name();
    state->Tag = HP;
    LMapStatus::ChangeObjectStatus(state, SaveStatus, "");

    if (HP < 1) {
        mesh->Explode(self.Position(), BreakPow, BreakRadius);
        // Starts the clock in OnFrame; OnLateFrame then runs the events and destroys the item.
        m_HasBeenBreak = true;
        return;
    }
    SetShake();
    // Trailing bars are cut before the split, so "a|b|" offers the same two names as "a|b".
    std::string_view names = HitSound;
    while (!names.empty() && names.back() == '|') names.remove_suffix(1);
    const auto choices = zn::text::Split(names, '|');
    const std::string& pick = choices[static_cast<size_t>(zn::Random::Range(0, static_cast<int>(choices.size())))];
    PlayAt(pick, self.Position());
}

void BreakItemCtr::SetShake() {
    // During a shake the item may stand off its resting place, and storing that position as
    // ShakePrePos would make it drift.
    if (CurShakeTime > 0) return;
    CurShakeTime = ShakeTime;
    CurShakeRange = ShakeRange;
    ShakePrePos = Owner().Position();
    if (EffectName && !EffectName->empty())
        Effect::PlayEffectByBindObj(*EffectName, zn::Ref<zn::SceneObject>(&Owner()), false, false, std::nullopt, 0, 0,
                                    0, false, false);
}

void BreakItemCtr::OnFrame() {
    if (LGame::IsStop) return;
    if (m_HasBeenBreak) TimeAfterBreak += zn::Time::Delta();
    CurShakeTime -= zn::Time::Delta();
    zn::SceneObject& self = Owner();
    if (CurShakeTime <= 0) {
        // Ends the shake at the resting place even if the last frame was an offset one. Zero
        // stands for "never shaken"; after a shake the item is put back here every idle frame, so
        // moving it by other means has no lasting effect.
        if (ShakePrePos != zn::Vec3(0)) self.SetPosition(ShakePrePos);
        return;
    }
    // One frame out, one frame back at rest, the range shrinking with every offset.
    if (ShakeDeltaPos == zn::Vec3(0)) {
        const float r = CurShakeRange;
        ShakeDeltaPos = {zn::Random::Range(-r, r), zn::Random::Range(-r, r), zn::Random::Range(-r, r)};
        self.SetPosition(self.Position() + ShakeDeltaPos);
        // With a range of 0.4 and ShakeLostParam 0.5, successive offsets reach at most 0.4, 0.2
        // and 0.1 on each axis.
        CurShakeRange *= ShakeLostParam;
    } else {
        self.SetPosition(ShakePrePos);
        ShakeDeltaPos = zn::Vec3(0);
    }
}

void BreakItemCtr::OnLateFrame() {
    // TimeAfterBreak stays 0 until the item breaks, so this test also holds back unbroken items.
    // eventsRun_ keeps the events from running twice should another late frame come before the
    // object is gone.
    if (LGame::IsStop || eventsRun_ || TimeAfterBreak <= kEventsAfterBreak) return;
    eventsRun_ = true;
    const auto& rows =
        Model::Logic::LObjectIndex::ListGateGameEventByTypeAndOwnerID(Model::Entity::GateModelType::GateObj, EntityID);
    // Runs before Destroy because the events receive the item itself.
    Model::Logic::EventManager::ExcuteAllEvent(rows, zn::Ref<zn::SceneObject>(&Owner()));
    zn::SceneObject::Destroy(Owner());
}

// ---- Breakable object ----

void BreakObject::OnFirstFrame() {
    zn::SceneObject& self = Owner();
    self.SetLayer(kBreakObjectLayer);
    if (!LMapStatus::IsHaveObjectStatus(self.Name(), SaveStatus)) return;
    const auto saved = LMapStatus::FindObjectStatus<Model::InstanceModel::IMObjectBase>(self.Name(), "");
    // Removed without sound, effects or drops, which were given when it broke.
    if (saved && saved->IsDead) zn::SceneObject::Destroy(self);
}

void BreakObject::ExplodeBreak(const zn::Ref<zn::SceneObject>& launcher, const zn::Ref<zn::SceneObject>& shootArea) {
    // An object that plays a break animation stays in the scene and can be hit again; this keeps
    // it from dropping its items twice.
    if (HasBeenBreak) return;
    zn::SceneObject& self = Owner();
    const zn::Ref<zn::SceneObject> selfRef(&self);
    PlayAt(BreakSound, self.Position());
    if (!BreakEffectName.empty())
        Effect::PlayEffectByWorldPos(BreakEffectName, self.Position(), {}, false, true, 0, 0, false);
    PlayHitEffect(launcher, self, shootArea);
    if (!DropModelName.empty()) {
        const auto drops = Model::Logic::LPlayerStatus::OneModelDropProps(DropModelName);
        Model::Logic::LPlayerStatus::CreatDropProps(selfRef, drops, true, DropModelName);
    }
    HasBeenBreak = true;
    auto state = std::make_shared<Model::InstanceModel::IMObjectBase>();
    state->Name = self.Name();
    // This kind of object has no hit count, so the record carries IsDead, which OnFirstFrame reads
    // back, where a BreakItemCtr uses Tag.
    state->IsDead = true;
    LMapStatus::ChangeObjectStatus(state, SaveStatus, "");

    // Comes last because the steps above still use the object. With both a state name and an
    // animator it stays and plays that state; lacking either, it is destroyed.
    zn::Animator* animator = self.GetComponent<zn::Animator>();
    if (!BreakAnimationName.empty() && animator)
        animator->Play(BreakAnimationName);
    else
        zn::SceneObject::Destroy(self);
}
