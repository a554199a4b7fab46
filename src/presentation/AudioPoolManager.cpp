/*
 * Keeps sounds as pooled copies, keyed by address and name joined into one string. LoadAudioToPool
 * has to fill the pools before CreateAudio can find a template, and DestroyAudio takes a copy back
 * and drops it from the list of playing sounds. The pool is static, so all callers share it.
 */
#include "presentation/AudioPoolManager.h"

#include <algorithm>

#include "Model/Logic/gate/LGame.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/GlobalSoundSettings.h"
#include "presentation/SoundCtr.h"
#include "utility/Utility.h"

using Model::Logic::LGame;

void AudioPoolManager::LoadAudioToPool() {
    zn::SceneObject* resources = zn::Scene::Find("AudioResourcePool");
    if (!resources) return;
    zn::SceneObject& root = AudioPool.CreateOrGetPoolManager(AudioPoolName);
    // The parent is read while the resource object still exists; the root becomes its sibling, not
    // its child, and so isn't destroyed along with it.
    root.SetParent(resources->Parent());
    AudioPool.LoadPools(AudioPoolName, AudioPoolSize, resources);
    zn::SceneObject::Destroy(*resources);
}

zn::SceneObject* AudioPoolManager::CreateAudio(std::string_view address, std::string_view name, bool) {
    // No separator is added: "SoundClips/UISoundClips" with "UI_click" would look for
    // "SoundClips/UISoundClipsUI_click", so the address must bring its own closing slash.
    const std::string key = std::string(address) + std::string(name);
    if (!AudioPool.FindPool(key)) {
        if (LGame::ShowLogInfo) zn::Log::Info("audio not  in pool :{}{}", address, name);
        return nullptr;
    }
    zn::SceneObject* audio = AudioPool.SpawnObject(key, nullptr);
    if (!audio) return nullptr;
    if (auto* controller = audio->GetComponent<SoundCtr>()) controller->Init();
    audio->SetLocalPosition(zn::Vec3(0));
    return audio;
}

void AudioPoolManager::DestroyAudio(const zn::Ref<zn::SceneObject>& audioObj) {
    if (AudioPool.IsInPool(audioObj.Get())) return;
    if (GlobalSoundSettings* settings = GlobalSoundSettings::GetSoundSettings()) {
        auto& list = settings->m_PlayingSounds;
        auto it = std::find(list.begin(), list.end(), audioObj);
        if (it != list.end()) list.erase(it);
    }
    if (!AudioPool.DespawnObject(audioObj)) Utility::Destroy(audioObj);
}

void AudioPoolManager::DestroyAll() {
    for (const zn::Ref<zn::SceneObject>& audio : AudioPool.ListAllNotDespawnObject()) DestroyAudio(audio);
}
