#pragma once
// A sound played by a scene object. Its clock runs in real time (time scale does not touch it) whether or not a
// sound device exists, so a clip ends on time and pools can take the object back. Deactivation stops it.
//
// Loudness is volume x the listener's global volume x the roll-off by distance, blended with the flat 2D sound by
// spatialBlend (0 = 2D, 1 = 3D). Linear roll-off falls from 1 at minDistance to 0 at maxDistance; a keyed roll-off
// reads the gain from a curve over the distance in world units.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace zn {

#define ZN_AUDIO_ROLLOFF(X) X(Logarithmic, 0) X(Linear, 1) X(Custom, 2)
ZN_ENUM(AudioRolloff, int, ZN_AUDIO_ROLLOFF)

// One key of a curve: value at a time, with the slopes on either side (Hermite segments between keys).
struct CurveKey {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("time", &CurveKey::time)("value", &CurveKey::value)("inTangent", &CurveKey::inTangent)("outTangent",
                                                                                                 &CurveKey::outTangent);
    }
};

// The value at `time`; before the first key and after the last the end values hold. No keys: 0.
float EvaluateCurve(const std::vector<CurveKey>& keys, float time);

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;      // speed of playback; at 0 or below the clock stands still
    float panStereo = 0;  // -1 left .. 1 right
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;  // starts at every activation
    float spatialBlend = 0;
    AudioRolloff rolloffMode = AudioRolloff::Logarithmic;
    std::vector<CurveKey> rolloffCurve;  // for Custom
    float minDistance = 1;
    float maxDistance = 500;
    float dopplerLevel = 1;  // kept for scene files; sources do not shift pitch
    float spread = 0;        // kept for scene files

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("clip", &AudioSource::clip)("volume", &AudioSource::volume)("pitch", &AudioSource::pitch)(
            "panStereo", &AudioSource::panStereo)("loop", &AudioSource::loop)("mute", &AudioSource::mute)(
            "playOnAwake", &AudioSource::playOnAwake)("spatialBlend", &AudioSource::spatialBlend)(
            "rolloffMode", &AudioSource::rolloffMode)("rolloffCurve", &AudioSource::rolloffCurve)(
            "minDistance", &AudioSource::minDistance)("maxDistance", &AudioSource::maxDistance)(
            "dopplerLevel", &AudioSource::dopplerLevel)("spread", &AudioSource::spread);
    }

    ~AudioSource() override;

    // Starts the clip from the beginning (or from the time set while stopped). Nothing on an inactive source or
    // without a clip.
    void Play();
    void Stop();
    void Pause();
    // Resumes a paused source; one that was stopped or ended stays silent.
    void UnPause();
    // Plays a clip over whatever plays, at volume x scale; Stop ends it too.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1);

    // True right after Play until the clip ends or is stopped; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

    // The gain the source is heard with now, and its direction in the listener's frame (unit length or zero).
    float HeardGain() const;
    Vec3 HeardDirection() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // One voice of the source: the clip itself or a one-shot. Audio code only.
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0;  // seconds
        float volumeScale = 1;
        bool loop = false;
        uint32_t device = 0;  // device voice, 0 while virtual
    };
    // Moves the clocks on by real seconds and drops voices that ended. Audio code only.
    void Advance(double seconds);
    void UpdateDevice();
    void StartVirtualVoices();
    std::vector<Voice*> Voices();

private:
    void Track(bool on);
    void StartVoice(Voice& v);
    void EndVoice(Voice& v);
    Voice main_;
    std::vector<Voice> shots_;
    bool playing_ = false;
    bool paused_ = false;
    float startTime_ = 0;  // set while stopped: where the next Play starts
    bool tracked_ = false;
};

}  // namespace zn
