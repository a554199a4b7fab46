#include "presentation/Sound.h"

#include <array>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "characters/CharCtr.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/AudioPoolManager.h"
#include "presentation/GlobalSoundSettings.h"
#include "presentation/SoundCtr.h"
#include "utility/Utility.h"
#include "utility/ZkrvResource.h"
#include "world/GateController.h"

using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LWeather;

namespace {

std::shared_ptr<Model::InstanceModel::IMGameSetting> Setting() {
    return Model::DAL::GameSettingManager::Instance().GameSetting;
}

// The roll-off of fast-fading sounds, between 1 and 5 units.
const std::vector<zn::CurveKey>& FastFadingCurve() {
    static const std::vector<zn::CurveKey> keys = {
        {0.f, 1.f, 0.f, 0.f},
        {1.f, 1.f, 0.f, -0.4712389f},
        {2.787f, 0.354f, -0.2268928f, -0.2268928f},
        {3.795f, 0.152f, -0.1396263f, -0.1396263f},
        {5.f, 0.f, -0.005235988f, 0.f},
    };
    return keys;
}

// Motion sounds whose base name takes the ground under the character.
bool IsGroundMotion(const std::string& name) {
    static const std::array<std::string_view, 7> prefixes = {"@Run",  "@RunStop",  "@Walk",   "@Jump",
                                                             "@Fall", "@ClimbEnd", "@Landing"};
    for (std::string_view p : prefixes)
        if (zn::text::StartsWith(name, p)) return true;
    return false;
}

bool IsLadderMotion(const std::string& name) {
    return name == "@ClimbUp1" || name == "@ClimbUp2" || name == "@ClimbDown1" || name == "@ClimbDown2";
}

bool IsVoiceFolder(std::string_view folder) {
    return folder == "Greeting" || folder == "PlotSoundClips" || folder == "Story" || folder == "TelnetDialog";
}

// The last folder of an address ("SoundClips/Story/a" gives "Story"); empty when it has none.
std::string_view LastFolder(std::string_view path) {
    const size_t end = path.find_last_of("/\\");
    if (end == std::string_view::npos) return {};
    const std::string_view folders = path.substr(0, end);
    const size_t start = folders.find_last_of("/\\");
    return start == std::string_view::npos ? folders : folders.substr(start + 1);
}

}  // namespace

zn::SceneObject* Sound::PlaySoundEffect(std::string_view ResName, zn::Vec3 worldpos, bool repeatPlay,
                                        std::string_view lodeAddress, float volumeRatio, float maxDistance,
                                        float minDistance) {
    if (ResName.empty()) return nullptr;
    zn::SceneObject* audio = CreateSoundEffect(std::string(ResName), repeatPlay, std::string(lodeAddress), volumeRatio,
                                               false, false, maxDistance, minDistance);
    if (!audio) return nullptr;
    audio->SetParent(nullptr);
    audio->SetPosition(worldpos);
    return audio;
}

std::string Sound::ResolveSoundName(const std::string& ResName, const zn::SceneObject* obj, bool needCharName) {
    if (!zn::text::StartsWith(ResName, "@")) return ResName;

    std::string firstPart = ResName.substr(0, ResName.find('_'));
    firstPart.erase(0, firstPart.find_first_not_of('@'));
    std::string base = firstPart;
    if (const CharCtr* character = obj ? obj->GetComponent<CharCtr>() : nullptr) {
        if (IsGroundMotion(ResName)) {
            if (zn::text::StartsWith(ResName, "@JumpFromWall"))
                base = "Landing_" + character->CurrentMirrorWallType;
            else
                base = firstPart + "_" + zn::EnumName(character->CurrentGroundType);
        } else if (IsLadderMotion(ResName)) {
            base = firstPart + "_" + zn::EnumName(character->CurrentLadderType);
        }
        if (needCharName) base = character->m_RoleName + "_" + base;
    }

    // "X_a-b...": a whole number from a to b, both included, follows the base name.
    const size_t first = ResName.find('_');
    if (first != std::string::npos) {
        const size_t second = ResName.find('_', first + 1);
        const std::string range =
            ResName.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        const size_t dash = range.find('-');
        if (dash != std::string::npos) {
            const int from = Utility::ToInt(std::string_view(range).substr(0, dash));
            const int to = Utility::ToInt(std::string_view(range).substr(dash + 1));
            base += std::to_string(zn::Random::Range(from, to + 1));
        }
    }
    return base;
}

zn::SceneObject* Sound::PlaySoundEffect(const std::string& ResName, const zn::Ref<zn::SceneObject>& obj,
                                        bool repeatPlay, const std::string& LodeAddress, float x, float y, float z,
                                        float volumeRatio, bool needCharName, bool isLoop, float maxDistance, float) {
    if (ResName.empty()) return nullptr;
    const std::string name = ResolveSoundName(ResName, obj.Get(), needCharName);
    std::string address = LodeAddress;
    // Japanese voices of the heroine's motions live in a folder of their own.
    if (zn::text::EndsWith(address, "/Motion/") && zn::text::StartsWith(name, "SC2")) {
        const auto setting = Setting();
        if (setting && setting->GetLanguageSound() == "ja") address += "JP/";
    }
    zn::SceneObject* audio = CreateSoundEffect(name, repeatPlay, address, volumeRatio, false, isLoop, maxDistance, -1);
    if (!audio) return nullptr;
    audio->SetParent(nullptr);
    audio->SetPosition(obj->Position() + zn::Vec3(x, y, z));
    return audio;
}

zn::SceneObject* Sound::CreateSoundEffect(const std::string& soundName, bool repeatPlay, const std::string& address,
                                          float volumeRatio, bool fastfading, bool isLoop, float maxDistance,
                                          float minDistance) {
    zn::SceneObject* audio = AudioPoolManager::CreateAudio(address, soundName, true);
    if (!audio) return nullptr;
    SetAudioSource(audio, soundName, address, repeatPlay, false, isLoop, volumeRatio, fastfading, maxDistance,
                   minDistance);
    // An object without a clip went straight back to its pool: nothing plays.
    if (AudioPoolManager::AudioPool.IsInPool(audio) || audio->IsDestroyed()) return nullptr;
    return audio;
}

void Sound::SetAudioSource(const zn::Ref<zn::SceneObject>& soundobj, const std::string&, const std::string&,
                           bool repeatPlay, bool, bool isloop, float volumeRatio, bool fastfading, float maxDistance,
                           float minDistance) {
    auto* source = soundobj->GetComponent<zn::AudioSource>();
    if (!source || !source->clip) {
        AudioPoolManager::DestroyAudio(soundobj);
        return;
    }
    GlobalSoundSettings* settings = GlobalSoundSettings::GetSoundSettings();
    if (const auto setting = Setting())
        source->volume =
            static_cast<float>(setting->MainVolume) * static_cast<float>(setting->EffetVolume) * volumeRatio;
    source->panStereo = settings ? settings->StereoPan : 0.f;
    source->pitch = settings ? settings->Pitch : 1.f;

    source->dopplerLevel = 0;
    source->spatialBlend = 1;
    source->minDistance = minDistance == -1 ? 3.f : minDistance;
    source->maxDistance = maxDistance == 0 ? 15.f : maxDistance;
    source->spread = 0;
    source->playOnAwake = false;
    source->loop = isloop;
    if (fastfading) {
        source->minDistance = 1;
        source->maxDistance = 5;
        source->rolloffMode = zn::AudioRolloff::Custom;
        source->rolloffCurve = FastFadingCurve();
    } else {
        source->rolloffMode = zn::AudioRolloff::Linear;
    }

    if (!repeatPlay && settings) {
        const std::string& clipName = source->clip->Name();
        for (const zn::Ref<zn::SceneObject>& playing : settings->GetPlayingSounds()) {
            const auto* other = playing->GetComponent<zn::AudioSource>();
            // Its controller gives this object back in its next frame, as it is not playing.
            if (other && other->clip && other->clip->Name() == clipName) return;
        }
    }
    source->Play();
    if (settings) settings->AddSoundToMgrList(soundobj);
}

void Sound::PlaySoundByTag(const std::string& tag, const std::string& attMaterial, const std::string& beHitMaterial,
                           const zn::Ref<zn::SceneObject>& obj, float volumeRatio, const std::string& soundDir) {
    if (tag == "None") return;
    const std::string hit = "Hit" + attMaterial + "To" + beHitMaterial;
    std::string name;
    if (tag == "Default")
        name = "@" + hit + "_1-3";
    else if (zn::text::StartsWith(tag, "Default"))
        name = "@" + zn::text::ReplaceAll(tag, "Default", hit);
    else
        name = tag;
    PlaySoundEffect(name, obj, true, soundDir, 0, 0, 0, volumeRatio, false, false, 0, -1);
}

zn::SceneObject* Sound::PlayUISoundClip(std::string_view soundName, float, std::string_view address, bool isLoop) {
    zn::SceneObject* audio = AudioPoolManager::CreateAudio(address, soundName, true);
    if (!audio) return nullptr;
    // Without a listener the object, never started, goes back to its pool in its next frame.
    auto* listener = zn::Scene::FindComponent<zn::AudioListener>();
    if (!listener) return nullptr;
    SetAudioSource(audio, std::string(soundName), std::string(address), true, false, isLoop, 1, false, 0, -1);
    if (AudioPoolManager::AudioPool.IsInPool(audio) || audio->IsDestroyed()) return nullptr;

    zn::SceneObject* soundListener = LWeather::SoundListener.Get();
    zn::SceneObject& parent = soundListener && soundListener->ActiveInHierarchy() ? *soundListener : listener->Owner();
    audio->SetParent(&parent);
    audio->SetLocalPosition(zn::Vec3(0));
    if (auto* source = audio->GetComponent<zn::AudioSource>()) source->spatialBlend = 0;
    if (auto* controller = audio->GetComponent<SoundCtr>()) controller->IsUISound = true;
    return audio;
}

std::shared_ptr<zn::AudioClip> Sound::GetAudioClip(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string address = path;
    const std::string language = LGame::CurrentLanguage();
    if (language != "zh_CN" && IsVoiceFolder(LastFolder(path))) address = "SoundClips_" + language + path.substr(10);
    return ZkrvResource::Load<zn::AudioClip>(address);
}

bool Sound::PlayBackGroundMusic(const std::string& resName, float excessiveTime, bool saveStatus) {
    if (!LMapStatus::GateObjController || resName.empty()) return false;
    GlobalSoundSettings* settings = GlobalSoundSettings::GetSoundSettings();
    if (!settings) {
        if (LGame::ShowLogInfo) zn::Log::Info("Find global sound settings failed!");
        return false;
    }
    zn::SceneObject& listener = *LWeather::SoundListener;
    auto* source = listener.GetComponent<zn::AudioSource>();
    if (source && source->clip && source->clip->Name() == resName) return false;

    const std::shared_ptr<zn::AudioClip> clip = GetAudioClip("SoundClips/BackGroundMusic/" + resName);
    if (!clip) {
        if (LGame::ShowLogInfo) zn::Log::Info("Load BackGroundMusic Sound Clip:{} failed!", resName);
        return false;
    }
    const auto setting = Setting();
    if (!source) {
        // The first music of the listener starts at once, without a fade.
        source = &listener.AddComponent<zn::AudioSource>();
        if (setting)
            source->volume = static_cast<float>(setting->MainVolume) * static_cast<float>(setting->MusicVolume);
        source->panStereo = 1;
        source->pitch = settings->Pitch;
        source->loop = true;
        source->dopplerLevel = 0;
        source->spatialBlend = 1;
        source->rolloffMode = zn::AudioRolloff::Linear;
        source->spread = 0;
        source->playOnAwake = false;
        source->clip = clip;
        source->Play();
    } else {
        source->panStereo = 0;
        settings->PlayBackGroundMusic(excessiveTime, clip);
    }
    if (setting && setting->MusicVolume == 0) {
        source->Stop();
        return false;
    }
    settings->CurrentBackGroundMusicClip = clip;
    if (saveStatus) Model::DAL::StatusManager::Instance().GStatus->BackGroundMusic = resName;
    return true;
}

void Sound::SayDrama(const std::string&, const zn::Ref<zn::SceneObject>&) {}
void Sound::SayTips(const std::string&) {}
zn::SceneObject* Sound::SayStory(const std::string&) { return nullptr; }
void Sound::SayTelnet(const std::string&, int) {}
void Sound::SayGreet(const std::string&, const zn::Ref<zn::SceneObject>&) {}
void Sound::NpcSay(const std::string&, const zn::Ref<zn::SceneObject>&, bool, const std::string&) {}

void Sound::CloseSayGreet(const zn::Ref<zn::SceneObject>& obj) {
    if (!obj) return;
    if (zn::SceneObject* greeting = obj->FindChild("GreetingSound")) zn::SceneObject::Destroy(*greeting);
}
