#pragma once
// The one way the game plays sounds by name: effects at a point or on an object ("@" names are chosen by the
// ground, ladder or wall under the character, with random variants), hit sounds by the materials of attacker and
// target, interface sounds heard the same everywhere, and the gate's music with its cross-fade. Every sound is a
// pooled audio object carrying a SoundCtr.
//
// Addresses: "SoundClips/UISoundClips/", "SoundClips/Scene/", "SoundClips/Motion/", "SoundClips/Effect/",
// "SoundClips/HitSound/", "SoundClips/" and "SoundClips/BackGroundMusic/" (music clips, loaded, not pooled).
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zn {
class AudioClip;
class SceneObject;
}  // namespace zn

class Sound {
public:
    // A sound at a world position; none for an empty name or when nothing could be played.
    static zn::SceneObject* PlaySoundEffect(std::string_view ResName, zn::Vec3 worldpos, bool repeatPlay,
                                            std::string_view lodeAddress, float volumeRatio = 1, float maxDistance = 0,
                                            float minDistance = -1);
    // A sound at an object's position plus an offset; it is not attached to the object. "@" names are resolved
    // on the object's character; minDistance is not used (the default 3 applies).
    static zn::SceneObject* PlaySoundEffect(const std::string& ResName, const zn::Ref<zn::SceneObject>& obj,
                                            bool repeatPlay, const std::string& LodeAddress, float x = 0, float y = 0,
                                            float z = 0, float volumeRatio = 1, bool needCharName = false,
                                            bool isLoop = false, float maxDistance = 0, float minDistance = -1);
    static zn::SceneObject* CreateSoundEffect(const std::string& soundName, bool repeatPlay, const std::string& address,
                                              float volumeRatio, bool fastfading, bool isLoop, float maxDistance,
                                              float minDistance);
    // Sets up and starts the object's audio source; a source without a clip gives the object back. maxDistance 0
    // means 15 and minDistance -1 means 3. Without repeatPlay a clip of the same name that is still listed as
    // playing keeps this one from starting. soundName, address and addSoundCtr are not used.
    static void SetAudioSource(const zn::Ref<zn::SceneObject>& soundobj, const std::string& soundName,
                               const std::string& address, bool repeatPlay, bool addSoundCtr, bool isloop,
                               float volumeRatio, bool fastfading, float maxDistance, float minDistance);
    // The hit sound for a tag: "None" nothing, "Default" "Hit" + attacker + "To" + target with a variant 1 to 3.
    static void PlaySoundByTag(const std::string& tag, const std::string& attMaterial, const std::string& beHitMaterial,
                               const zn::Ref<zn::SceneObject>& obj, float volumeRatio, const std::string& soundDir);
    // An interface sound under the listener, not positional; none without a pooled object or a listener.
    // soundTime is not used: the sound lives until its clip stops.
    static zn::SceneObject* PlayUISoundClip(std::string_view soundName, float soundTime, std::string_view address,
                                            bool isLoop);
    // Switches the gate's music over excessiveTime seconds; true when switched and audible.
    static bool PlayBackGroundMusic(const std::string& resName, float excessiveTime, bool saveStatus);
    // A clip by address; voices come from the current language's folder.
    static std::shared_ptr<zn::AudioClip> GetAudioClip(const std::string& path);

    // Voices: the game ships none, so these play nothing.
    static void SayDrama(const std::string& soundName, const zn::Ref<zn::SceneObject>& obj);
    static void SayTips(const std::string& soundName);
    static zn::SceneObject* SayStory(const std::string& soundName);
    static void SayTelnet(const std::string& soundName, int id);
    static void SayGreet(const std::string& resName, const zn::Ref<zn::SceneObject>& sender);
    static void NpcSay(const std::string& soundName, const zn::Ref<zn::SceneObject>& obj, bool repeatPlay,
                       const std::string& speakerName);
    // Destroys the object's child "GreetingSound", when both exist.
    static void CloseSayGreet(const zn::Ref<zn::SceneObject>& obj);

    // The name a request on `obj` plays: "@" names resolved on its character, with a random variant. Public for
    // the animation hooks' tests and tools.
    static std::string ResolveSoundName(const std::string& ResName, const zn::SceneObject* obj, bool needCharName);
};
