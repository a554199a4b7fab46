// One effect's life: its timers, its attached sound, its fade, its emission rates and its return to the pool.
#include "presentation/EffectCtr.h"

#include <algorithm>

#include "Model/Entity/StatusFuncType.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharInstanceModel.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Particles.h"
#include "engine/scene/SceneObject.h"
#include "presentation/Delay.h"
#include "presentation/EffectMgr.h"
#include "presentation/EffectPoolManager.h"
#include "presentation/Sound.h"
#include "presentation/SoundCtr.h"
#include "utility/Utility.h"
#include "world/SharedBattleCtr.h"

using Model::Logic::LGame;

namespace {

constexpr const char* kEffectSoundFolder = "SoundClips/Effect/";
// A looping attached sound outlives its effect by this many seconds.
constexpr float kLoopSoundTail = 0.5f;
// The share of its captured alpha that a fading system loses each frame.
constexpr float kFadeFrames = 2.5f;

// The player's effects run on the real clock while she holds a time stop, so that they go on while the world
// stands still.
bool PlayerInTimeStop() {
    auto player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    if (!player) return false;
    auto* holder = player->GetComponent<CharInstanceModel>();
    return holder && holder->IsHaveCurrentStatus(Model::Entity::StatusFuncType::TimeStop);
}

// Gives the rates of a text to the emitting systems of the effect, in tree order. An empty entry ends the walk
// for every later system; systems beyond the last entry keep their rates.
void ApplyRates(const zn::SceneObject& effect, const std::string& rates, float scale) {
    const std::vector<std::string> entries = zn::text::Split(rates, '|');
    size_t index = 0;
    for (zn::ParticleSystem* system : effect.GetComponentsInChildren<zn::ParticleSystem>(false)) {
        if (!system->emissionEnabled) continue;
        if (index >= entries.size()) return;
        if (entries[index].empty()) continue;
        system->rateOverTime = scale * static_cast<float>(Utility::ToInt(entries[index]));
        ++index;
    }
}

}  // namespace

void EffectCtr::OnCreate() {
    RawLasttime = lasttime;
    RawSoundPlayTime = SoundPlayTime;
}

void EffectCtr::OnEnable() {
    isDestory = false;
    // Every take from the pool plays the effect from its start, as waking a fresh copy would.
    for (zn::ParticleSystem* system : Owner().GetComponentsInChildren<zn::ParticleSystem>(false))
        if (system->playOnAwake) {
            system->Stop(true);
            system->Play();
        }
    SetLayerRateCount();
}

void EffectCtr::OnFirstFrame() {
    if (EffectMgr* registry = SharedBattleCtr::GetSharedEffectMgr())
        for (zn::ParticleSystem* system : Owner().GetComponentsInChildren<zn::ParticleSystem>(true))
            registry->AddGameResumeWithPlay(system);
    SetLayerRateCount();
}

void EffectCtr::Begin() {
    // Each take from the pool is a new use: records of the earlier one no longer match.
    ++PoolTurn;
    lasttime = RawLasttime;
    SoundPlayTime = RawSoundPlayTime;
    SoundIsPlayed = false;
    followPart_ = nullptr;
}

void EffectCtr::OnFrame() {
    if (LGame::IsStop) return;
    if (isFadeOut) {
        if (Particals.empty()) {
            for (zn::ParticleSystem* system : Owner().GetComponentsInChildren<zn::ParticleSystem>(false)) {
                Particals.emplace_back(system);
                StartAList.push_back(system->startColor.a);
            }
            CopyStartAList = StartAList;
        }
        for (size_t i = 0; i < Particals.size() && i < CopyStartAList.size(); ++i) {
            CopyStartAList[i] = std::max(0.f, CopyStartAList[i] - StartAList[i] / kFadeFrames);
            if (zn::ParticleSystem* system = Particals[i].Get()) {
                system->startColor.a = CopyStartAList[i];
                system->Play();
            }
        }
    }
    const float step = isPlayerEffect && PlayerInTimeStop() ? zn::Time::UnscaledDelta() : zn::Time::Delta();
    lasttime = std::max(-1.f, lasttime - step);
    if (lasttime <= 0) DestoryThisEff();
    startTime = static_cast<float>(zn::Time::UnscaledNow());
}

void EffectCtr::OnStep() {
    if (LGame::IsStop || SharedBattleCtr::FixWaitTime > 0) return;
    SoundPlayTime -= zn::Time::Delta();
    if (SoundPath.empty() || SoundIsPlayed || SoundPlayTime > 0) return;
    SoundIsPlayed = true;
    const float ratio = RanMin == RanMax ? RanMin : zn::Random::Range(RanMin, RanMax);
    zn::SceneObject* sound = Sound::PlaySoundEffect(SoundPath, OwnerRef(), !IsLoopSound, kEffectSoundFolder, 0, 0, 0,
                                                    ratio, false, IsLoopSound, 0, -1);
    soundObj = sound;
    if (!sound) return;
    if (auto* controller = sound->GetComponent<SoundCtr>()) soundTurn_ = controller->PoolTurn;
    sound->SetPosition(Owner().Position() + SoundOffsetPosition);
}

void EffectCtr::OnDestroy() { DestroySound(); }

void EffectCtr::SetLayer(int count) {
    currentLayer = count;
    UpdateLayerRateCount(count);
}

void EffectCtr::SetLayerRateCount() {
    LayerToRateList.clear();
    for (const std::string& entry : LayerRateList) {
        if (entry.find('#') == std::string::npos) continue;
        const std::vector<std::string> parts = zn::text::Split(entry, '#');
        LayerToRateList[Utility::ToInt(parts[0])] = parts[1];
    }
}

void EffectCtr::UpdateLayerRateCount(int layer) {
    if (LayerToRateList.empty()) return;
    for (int l = layer; l >= 1; --l) {
        auto it = LayerToRateList.find(l);
        if (it == LayerToRateList.end() || it->second.empty()) continue;
        ApplyRates(Owner(), it->second, ParticleScale);
        return;
    }
}

void EffectCtr::UpdateLayerRateCountOnBone(float per) {
    if (BoneEffectEmissionCount.empty()) return;
    ApplyRates(Owner(), BoneEffectEmissionCount, per);
}

void EffectCtr::SetPlayerEffect(bool b) { isPlayerEffect = b; }

bool EffectCtr::IsPlayerEffect() {
    const zn::SceneObject* parent = Owner().Parent();
    return parent && parent->Name() == "Zirireve_Player";
}

void EffectCtr::DestoryThisEff() {
    EffectMgr* registry = SharedBattleCtr::GetSharedEffectMgr();
    if (!registry) {
        if (LGame::ShowLogInfo) zn::Log::Info("Find EffectMgr in SharedBattleCtr failed!");
        return;
    }
    SoundIsPlayed = false;
    isDestory = true;
    lasttime = RawLasttime;
    SoundPlayTime = RawSoundPlayTime;

    if (!Particals.empty() && isFadeOut) {
        for (size_t i = 0; i < Particals.size() && i < StartAList.size(); ++i)
            if (zn::ParticleSystem* system = Particals[i].Get()) system->startColor.a = StartAList[i];
        CopyStartAList = StartAList;
        isFadeOut = false;
    }

    if (zn::SceneObject* sound = soundObj.Get(); sound && IsLoopSound)
        if (auto* controller = sound->GetComponent<SoundCtr>(); controller && controller->PoolTurn == soundTurn_)
            controller->lasttime = kLoopSoundTail;

    zn::SceneObject& self = Owner();
    for (AreaDetectionCtr* area : self.GetComponentsInChildren<AreaDetectionCtr>(false)) area->DestoryArea();
    for (Delay* piece : self.GetComponentsInChildren<Delay>(true))
        if (!piece->Owner().ActiveInHierarchy()) piece->Owner().SetActive(true);

    // The inner effects are listed before this one leaves the tree it shares with them.
    std::vector<zn::Ref<EffectCtr>> inner;
    for (EffectCtr* other : self.GetComponentsInChildren<EffectCtr>(true))
        if (other != this) inner.emplace_back(other);

    const zn::Ref<zn::SceneObject> selfRef = OwnerRef();
    registry->RemoveEffFromManager(selfRef);
    if (!EffectPoolManager::DestroyEffect(selfRef)) Utility::Destroy(selfRef);

    for (const zn::Ref<EffectCtr>& other : inner)
        if (EffectCtr* ctr = other.Get(); ctr && !ctr->IsDestroyed() && !ctr->isDestory) ctr->DestoryThisEff();
}

void EffectCtr::DestroySound() {
    zn::SceneObject* sound = soundObj.Get();
    if (!sound || !IsLoopSound) return;
    auto* controller = sound->GetComponent<SoundCtr>();
    if (!controller || controller->PoolTurn != soundTurn_) return;
    soundObj = nullptr;
    controller->DestroySelfObject();
}

void EffectCtr::SetParticleSpeedScale(const zn::Ref<zn::SceneObject>&) {}

void EffectCtr::FollowPart(zn::SceneObject& part) {
    followPart_ = &part;
    followTurn_ = PoolTurn;
    Owner().SetPositionAndRotation(part.Position(), part.Rotation());
}

void EffectCtr::OnLateFrame() {
    // A use that has ended, or a part that is gone, leaves the effect where it stands.
    if (PoolTurn != followTurn_) followPart_ = nullptr;
    if (zn::SceneObject* part = followPart_.Get()) Owner().SetPositionAndRotation(part->Position(), part->Rotation());
}
