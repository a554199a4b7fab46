// The registry of playing effects and the pause of particle systems.
#include "presentation/EffectMgr.h"

#include <algorithm>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "presentation/RayLineEffectCtr.h"

using Model::Logic::LGame;

namespace {

template <class T>
std::vector<zn::Ref<T>> ActivePieces(const zn::SceneObject& obj) {
    std::vector<zn::Ref<T>> out;
    for (T* c : obj.GetComponentsInChildren<T>(false)) out.emplace_back(c);
    return out;
}

// Moves a clip player along the real clock. The position is kept per effect, so that it does not depend on the
// clip player's own, scaled advance.
void DriveClip(zn::ClipPlayer& clip, float& progress) {
    const float length = clip.Clip->Length();
    if (length <= 0) return;
    if (progress != 0)
        progress += zn::Time::UnscaledDelta();
    else
        progress = 0.0001f + clip.NormalizedTime() * length;
    clip.SetNormalizedTime(progress / length);
    clip.Sample();
}

}  // namespace

PlayingEffInfo::PlayingEffInfo(int id, const zn::Ref<zn::SceneObject>& obj, bool isScale)
    : ID(id), Obj(obj), IsScale(isScale) {
    if (!obj) return;
    animators = ActivePieces<zn::Animator>(*obj);
    particleSystems = ActivePieces<zn::ParticleSystem>(*obj);
    rayLineEffectCtrs = ActivePieces<RayLineEffectCtr>(*obj);
    animations = ActivePieces<zn::ClipPlayer>(*obj);
}

void EffectMgr::AddEffToManager(const zn::Ref<zn::SceneObject>& obj, bool isScale) {
    m_PlayingEffList.emplace_back(IDCount, obj, isScale);
    ++IDCount;
}

void EffectMgr::RemoveEffFromManager(const zn::Ref<zn::SceneObject>& obj) {
    std::erase_if(m_PlayingEffList, [&](const PlayingEffInfo& e) { return e.Obj == obj; });
}

void EffectMgr::OnFrame() {
    CountDownColorCorrect();
    if (!LGame::IsStop) {
        TimeScale();
        return;
    }
    // Once the game has stopped, the effects follow the game clock for the rest of their use.
    for (PlayingEffInfo& e : m_PlayingEffList) e.IsScale = true;
}

void EffectMgr::TimeScale() {
    const float realStep = zn::Time::UnscaledDelta();
    for (size_t i = 0; i < m_PlayingEffList.size(); ++i) {
        PlayingEffInfo& e = m_PlayingEffList[i];
        if (e.IsScale || !e.Obj || !e.Obj->ActiveSelf()) continue;
        for (const auto& animator : e.animators)
            if (zn::Animator* a = animator.Get()) a->UnscaledTime = true;
        // Held between the steps, so that the system moves by real time only.
        for (const auto& particle : e.particleSystems)
            if (zn::ParticleSystem* p = particle.Get()) {
                p->Pause();
                p->Simulate(realStep);
            }
        for (const auto& line : e.rayLineEffectCtrs)
            if (RayLineEffectCtr* l = line.Get()) l->IsNegativeRealTime = true;
        if (zn::Time::Scale() == 1) continue;
        for (const auto& animation : e.animations)
            if (zn::ClipPlayer* clip = animation.Get(); clip && clip->Clip) DriveClip(*clip, e.ProgressTime);
    }
}

void EffectMgr::AddGameResumeWithPlay(const zn::Ref<zn::ParticleSystem>& particle) {
    if (!particle) return;
    if (std::find(ParticleList.begin(), ParticleList.end(), particle) != ParticleList.end()) return;
    ParticleList.push_back(particle);
}

namespace {

// Acts on the systems whose objects are in the scene, and forgets the ones that are gone.
template <class Act>
void WalkParticles(std::vector<zn::Ref<zn::ParticleSystem>>& list, const Act& act) {
    std::vector<zn::Ref<zn::ParticleSystem>> gone;
    for (const auto& particle : list) {
        zn::ParticleSystem* p = particle.Get();
        if (!p || p->IsDestroyed() || p->Owner().IsDestroyed()) {
            gone.push_back(particle);
            continue;
        }
        if (p->Owner().ActiveInHierarchy()) act(*p);
    }
    for (const auto& g : gone) std::erase(list, g);
}

}  // namespace

void EffectMgr::GamePauseWithPause() {
    WalkParticles(ParticleList, [](zn::ParticleSystem& p) { p.Pause(); });
}

void EffectMgr::GameResumeWithPlay() {
    WalkParticles(ParticleList, [](zn::ParticleSystem& p) { p.Play(); });
}

namespace {

void ShowNegativeColor(bool on) {
    zn::SceneObject* rig = Model::Logic::LWeather::GateCameraObj.Get();
    if (auto* camera = rig ? rig->GetComponent<zn::Camera>() : nullptr) camera->effects.negative = on;
}

}  // namespace

void EffectMgr::PlayColorCorrectEff(float LastTime, bool isRealTime) {
    if (!(LastTime > 0)) return;
    m_ColorCorrectLastTime = LastTime;
    m_ColorCorrectRealTime = isRealTime;
    ShowNegativeColor(true);
}

void EffectMgr::StopColorCorrectEff() {
    m_ColorCorrectLastTime = 0;
    ShowNegativeColor(false);
}

// Counted also while the game is stopped: the game clock then stands still, the real one does not.
void EffectMgr::CountDownColorCorrect() {
    if (m_ColorCorrectLastTime <= 0) return;
    m_ColorCorrectLastTime -= m_ColorCorrectRealTime ? zn::Time::UnscaledDelta() : zn::Time::Delta();
    if (m_ColorCorrectLastTime <= 0) StopColorCorrectEff();
}

// The other negative-colour entry points stay hooks: the game's events reach the effect through the one above.
void EffectMgr::PlayNegativeColor(float, bool) {}
void EffectMgr::StopNegativeColor() {}
void EffectMgr::NegativeColorUpdate() {}
