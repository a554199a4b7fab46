/*
 * Registers the audio components by name, exposes four playback calls of AudioSource as named
 * operations and ties the sound file extensions to AudioClip.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Assets.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/EngineComponents.h"

namespace zn {
void RegisterAudioComponents() {
    ComponentType::Register<AudioSource>("AudioSource")
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause);
    ComponentType::Register<AudioListener>("AudioListener");
    // One loader serves all three extensions, so Decode gets the address along with the bytes.
    Assets::RegisterLoader<AudioClip>({".ogg", ".wav", ".flac"},
                                      [](const AssetFile& f) { return AudioClip::Decode(f.bytes, f.address); });
}
}  // namespace zn
