/*
 * Drives a pushable box through three engine callbacks that share the glide timer, the floating
 * flags and the player's state record. OnFirstFrame sets up collider and body and restores the
 * saved place. OnFrame reads the interaction input, settles the box when a push or pull ends, then
 * lets BoxMove and CancelBoxMove start or stop the move sound. OnStep, on the physics clock, looks
 * for ground, picks the constraints, saves the position and runs the glide that Settle prepared.
 * SetParent ends all this by hanging the box under another object and disabling the component.
 */
#include "world/MoveBoxObj.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Entity/MoveType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/events/LGuide.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/Sound.h"
#include "world/SharedBattleCtr.h"

using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

constexpr int kFreeConstraints = 56;     // position z and the rotations about x and y frozen
// The two masks differ by 2, the bit that freezes x; OnStep switches between them.
constexpr int kRestingConstraints = 58;  // x position frozen too, so a resting box cannot slide
constexpr float kBoxMass = 5e9f;
constexpr const char* kSceneSounds = "SoundClips/Scene/";

// The player's controller with its state record, or none.
CharCtr* CurrentPlayer() {
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    if (!player) return nullptr;
    CharCtr* ctr = player->GetComponent<CharCtr>();
    // A controller without its state record counts as no player, so callers may dereference
    // m_CharStatesParams unchecked.
    return ctr && ctr->m_CharStatesParams ? ctr : nullptr;
}

// A surface without friction, so that a pushed box slides over the ground.
zn::PhysicsMaterial SmoothMaterial() {
    zn::PhysicsMaterial m;
    m.StaticFriction = 0;
    m.DynamicFriction = 0;
    // Under Minimum the smaller friction counts, so the box's zero holds against a rough ground.
    m.FrictionCombine = zn::PhysicsCombine::Minimum;
    return m;
}

// Wipes the very flag that Settle is told about, so a caller has to pass PushBox to Settle before
// calling this.
void ClearPushState(CharStatesParams& s) {
    s.MoveBoxPrepare = 0;
    s.PullBox = false;
    s.PushBox = false;
}

}  // namespace

void MoveBoxObj::OnFirstFrame() {
    zn::SceneObject& self = Owner();
    // Collider and body are taken from the object when it has them and added otherwise; either way
    // they end up with the same material, mass and constraints.
    box_ = self.GetComponent<zn::BoxCollider>();
    if (!box_) box_ = &self.AddComponent<zn::BoxCollider>();
    box_->Material = SmoothMaterial();
    body_ = self.GetComponent<zn::Rigidbody>();
    if (!body_) body_ = &self.AddComponent<zn::Rigidbody>();
    body_->Constraints = kFreeConstraints;
    body_->Mass = kBoxMass;
    body_->AngularDrag = 0;

    if (!LMapStatus::IsHaveObjectStatus(self.Name(), SaveStatus)) return;
    const auto saved = LMapStatus::FindObjectStatus<Model::InstanceModel::IMStageMoveBox>(self.Name(), "");
    if (!saved) return;
    self.SetPosition({static_cast<float>(saved->PositionX), static_cast<float>(saved->PositionY),
                      static_cast<float>(saved->PositionZ)});
    // An empty parent name means the box was left free, so the restored position is all it needs.
    if (saved->ParentName.empty()) return;
    // A missing or inactive parent leaves the component enabled, and the box goes on as a free one
    // at its saved position.
    if (zn::SceneObject* parent = zn::Scene::Find(saved->ParentName); parent && parent->ActiveInHierarchy()) {
        self.SetParent(parent);
        SetEnabled(false);
    } else if (LGame::ShowLogInfo) {
        zn::Log::Info("未找到MoveBox:{}的父节点{}", self.Name(), saved->ParentName);
    }
}

// Only prepares the glide: it stores a time and a velocity, and OnStep applies them. A push that
// ends at x speed 1.5 gives a glide of 3 for half a second. With keepGlide a glide still running
// keeps its time and speed, so it is not doubled again.
void MoveBoxObj::Settle(bool wasPushing, bool keepGlide) {
    if (!body_) return;
    if (!wasPushing) {
        body_->SetVelocity({0, 0, 0});
    } else if (!keepGlide || ExitPushBoxContinueTime <= 0) {
        const zn::Vec3 v = body_->Velocity();
        ExitPushBoxContinueTime = 0.5f;
        ExitPushBoxSD = {v.x * 2, v.y * 2};
    }
}

void MoveBoxObj::OnFrame() {
    if (LGame::IsStop) return;
    CharCtr* player = CurrentPlayer();
    if (!player) return;
    CharStatesParams& s = *player->m_CharStatesParams;

    Model::Logic::LGuide::MeetGuide(zn::Ref<zn::SceneObject>(&Owner()), "PullBox",
                                    Model::Logic::LLanguageInfo::GetValue("PullBox").value_or(""));

    const bool pushesOrPulls = s.PushBox || s.PullBox;
    if (player->NearMoveBox && s.m_FloatPara <= 0) {
        // Re-arms the settling in the outer else branch, which then runs once when she leaves the
        // box or m_FloatPara rises above zero.
        if (pushesOrPulls) clearVelocity = false;
        const bool held = Model::Logic::InputManager::HaveInput(Model::Entity::InputCode::GameInteraction,
                                                                Model::Entity::KeyPressType::Press, true);
        if (!held) {
            // ClearPushState sets this back to 0, so a release is handled in one frame and not
            // again in the frames after it. Settle comes first because it needs the old PushBox.
            if (s.MoveBoxPrepare > 0) {
                Settle(s.PushBox, true);
                ClearPushState(s);
                s.SetMoving(Model::Entity::MoveType::None);
            }
        } else if (s.MoveBoxPrepare != 1) {
            // Marks the grip as taken, so the following frames of the same press skip this branch.
            // Her movement is reset only if no push or pull is already under way.
            s.MoveBoxPrepare = 1;
            player->CharPreXPosition = 0;
            if (!pushesOrPulls) s.SetMoving(Model::Entity::MoveType::None);
        }
    } else {
        // The flag starts out false, so the first frame out of reach settles the box as well;
        // after that nothing more is settled until a push or pull clears it.
        if (!clearVelocity) {
            clearVelocity = true;
            s.SetMoving(Model::Entity::MoveType::None);
            Settle(s.PushBox, false);
        }
        ClearPushState(s);
    }
    // Start comes before stop, and the two conditions exclude each other, so a sound begun in this
    // frame is not cut off at once.
    BoxMove(*player);
    CancelBoxMove(*player);
}

// Needs a player whose state record exists, as CurrentPlayer guarantees. IsPlayMoveSound keeps the
// loop from being restarted every frame.
void MoveBoxObj::BoxMove(CharCtr& player) {
    const CharStatesParams& s = *player.m_CharStatesParams;
    if (!player.NearMoveBox || !(s.PushBox || s.PullBox) || !body_) return;
    if (body_->Velocity() == zn::Vec3(0) || MoveSound.empty() || IsPlayMoveSound) return;
    PlayLoop(MoveSound);
    // Set even if PlayLoop found no clip, which spares a new lookup in each frame of the same
    // push.
    IsPlayMoveSound = true;
}

void MoveBoxObj::CancelBoxMove(CharCtr& player) {
    if (!IsPlayMoveSound) return;
    const CharStatesParams& s = *player.m_CharStatesParams;
    // A box without a body counts as resting, so its sound can still be ended.
    const bool rests = !body_ || body_->Velocity() == zn::Vec3(0);
    if (!rests && player.NearMoveBox && (s.PushBox || s.PullBox)) return;
    StopMoveSound();
}

void MoveBoxObj::OnStep() {
    if (LGame::IsStop || SharedBattleCtr::FixWaitTime > 0) return;
    CharCtr* player = CurrentPlayer();
    if (!player || !body_ || !box_) return;
    const CharStatesParams& s = *player->m_CharStatesParams;
    // Kept from the previous step, because the ray below overwrites IsFloating and landing is the
    // change from true to false.
    const bool wasFloating = IsFloating;

    const zn::Vec3 from = Owner().Position() + zn::Vec3(0, 0.1f, 0);
    // The ray starts 0.1 above the box's position. With a collider height of 2 and a scale of 1 it
    // is 2.2 long and ends 2.1 below that position.
    const float reach = box_->Size.y * Owner().LossyScale().y * 1.1f;
    if (zn::Physics::Raycast(from, {0, -1, 0}, reach, 1)) {
        IsFloating = false;
        // The glide after a push moves the box along x, so x stays free until it has run out.
        const bool moving = s.PushBox || s.PullBox || ExitPushBoxContinueTime > 0;
        body_->Constraints = moving ? kFreeConstraints : kRestingConstraints;
    } else {
        IsFloating = true;
        body_->Constraints = kFreeConstraints;
    }

    // The record built here carries no parent name. SetParent writes that into the stored record
    // and then disables the box.
    if (SaveStatus) {
        auto state = std::make_shared<Model::InstanceModel::IMStageMoveBox>();
        state->Name = Owner().Name();
        const zn::Vec3 p = Owner().Position();
        state->PositionX = p.x;
        state->PositionY = p.y;
        state->PositionZ = p.z;
        LMapStatus::ChangeObjectStatus(state, SaveStatus, "");
    }

    // The sum in the else branch is the time before this step, so the stop happens once. With
    // steps of 0.02, a rest of 0.03 becomes 0.01 and glides, then -0.01 and stops the box; at
    // -0.03 the velocity is left alone.
    ExitPushBoxContinueTime -= zn::Time::Delta();
    if (ExitPushBoxContinueTime > 0)
        body_->SetVelocity({ExitPushBoxSD.x, ExitPushBoxSD.y, 0});
    else if (ExitPushBoxContinueTime + zn::Time::Delta() > 0)
        body_->SetVelocity({0, 0, 0});

    // Fall and landing sounds are skipped while she is near a box; the constraints, the saved
    // position and the glide above are still handled.
    if (player->NearMoveBox) return;
    if (IsFloating) {
        if (!IsFloatingBegin) {
            IsFloatingBegin = true;
            if (!FloatSound.empty()) PlayLoop(FloatSound);
        }
    } else {
        IsFloatingBegin = false;
        if (wasFloating && !LandingSound.empty()) PlayOnce(LandingSound);
    }
}

bool MoveBoxObj::CheckCollisionChar() {
    // Fetched again here, so the check also works before OnFirstFrame has run.
    if (!body_) body_ = Owner().GetComponent<zn::Rigidbody>();
    if (!body_) return false;
    const zn::Vec3 v = body_->Velocity();
    if (std::abs(v.x) <= 0.1f) return false;
    const float x = Owner().Position().x;
    // Walks over a copy, so a change to the contact list during the loop could not invalidate it.
    for (const zn::Ref<zn::SceneObject>& other : std::vector(CollisionObjectList)) {
        if (!other || !other->ActiveInHierarchy()) continue;
        const float d = other->Position().x - x;
        // Only a monster on the side the box is heading for counts. At x speed -2 one at distance
        // -0.8 stops the box, while one at 0.8 lies behind it and is passed over.
        if ((v.x > 0.1f && d > 0.1f) || (v.x < -0.1f && d < -0.1f)) {
            body_->SetVelocity({0, v.y, v.z});
            return true;
        }
    }
    return false;
}

void MoveBoxObj::OnContactEnter(const zn::Contact& contact) {
    const zn::Ref<zn::SceneObject>& other = contact.other;
    if (!other || other->Layer() != 8 || other->Tag() != "NPC") return;
    // Each object is listed once, which lets OnContactExit forget it by erasing a single entry.
    if (std::find(CollisionObjectList.begin(), CollisionObjectList.end(), other) != CollisionObjectList.end()) return;
    CollisionObjectList.push_back(other);
    if (LGame::ShowLogInfo) zn::Log::Info("MoveBox {} touches {}", Owner().Name(), other->Name());
}

void MoveBoxObj::OnContactExit(const zn::Contact& contact) {
    const zn::Ref<zn::SceneObject>& other = contact.other;
    const auto at = std::find(CollisionObjectList.begin(), CollisionObjectList.end(), other);
    if (at == CollisionObjectList.end()) return;
    CollisionObjectList.erase(at);
    if (LGame::ShowLogInfo && other) zn::Log::Info("MoveBox {} leaves {}", Owner().Name(), other->Name());
}

void MoveBoxObj::SetParent(const std::string& parentName) {
    zn::SceneObject* parent = zn::Scene::Find(parentName);
    if (!parent || !parent->ActiveInHierarchy()) {
        if (LGame::ShowLogInfo) zn::Log::Info("未找到MoveBox:{}的父节点{}", Owner().Name(), parentName);
        return;
    }
    Owner().SetParent(parent);
    // The parent's name is kept only if a record for this box is already stored; none is created
    // here.
    if (const auto saved = LMapStatus::FindObjectStatus<Model::InstanceModel::IMStageMoveBox>(Owner().Name(), ""))
        saved->ParentName = parent->Name();
    SetEnabled(false);
    CharCtr* player = CurrentPlayer();
    if (!player) {
        // Nobody pushes it any more, but its move sound must not loop on under its new parent.
        StopMoveSound();
        return;
    }
    // Has to be cleared before CancelBoxMove, which would otherwise rely on the push flags or a
    // zero velocity to end the sound.
    player->NearMoveBox = {};
    CharStatesParams& s = *player->m_CharStatesParams;
    ClearPushState(s);
    s.SetMoving(Model::Entity::MoveType::None);
    CancelBoxMove(*player);
}

// Stops the object's one audio source, which PlayLoop uses for the fall sound too.
void MoveBoxObj::StopMoveSound() {
    IsPlayMoveSound = false;
    if (auto* source = Owner().GetComponent<zn::AudioSource>()) source->Stop();
}

// Without a clip nothing changes, and no audio source is added. Fall and move sounds share one
// source, so starting either replaces the clip of the other.
void MoveBoxObj::PlayLoop(const std::string& soundName) {
    auto clip = Sound::GetAudioClip(kSceneSounds + soundName);
    if (!clip) return;
    auto* source = Owner().GetComponent<zn::AudioSource>();
    if (!source) source = &Owner().AddComponent<zn::AudioSource>();
    source->clip = clip;
    Sound::SetAudioSource(zn::Ref<zn::SceneObject>(&Owner()), soundName, kSceneSounds, true, false, true, 1, false, 0,
                          -1);
}

void MoveBoxObj::PlayOnce(const std::string& soundName) {
    Sound::PlaySoundEffect(soundName, Owner().Position(), true, kSceneSounds);
}
