/*
 * Plays clips as voices whose clocks advance in software, each with an OpenAL source attached when
 * one can be had. Play and PlayOneShot create a voice and put its owner on the tracked list. Once
 * a frame, audio::Frame advances the tracked sources, sends gain and direction to the device and
 * offers free device voices to voices that have none. A source leaves the list when its last voice
 * ends, at Stop or on destruction. Loudness and direction are worked out here relative to the
 * current listener.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioPrivate.h"
#include "engine/scene/SceneObject.h"

namespace zn {
namespace {

// Sources that have a voice going; the frame moves their clocks. Kept to the very end of the run, as scene
// objects may be torn down after other static state.
std::vector<AudioSource*>& Tracked() {
    static auto* sources = new std::vector<AudioSource*>();
    return *sources;
}

// Not owned; kept in the order of enabling, so the last entry is the current listener.
std::vector<AudioListener*>& Listeners() {
    static auto* listeners = new std::vector<AudioListener*>();
    return *listeners;
}

float Rolloff(const AudioSource& s, float distance) {
    const float lo = std::max(s.minDistance, 0.f), hi = s.maxDistance;
    switch (s.rolloffMode) {
        // Past the first two tests lo < distance < hi, so the divisor is positive even when the
        // limits are given the wrong way round. With limits 2 and 10, distance 4 gives 6 / 8 =
        // 0.75.
        case AudioRolloff::Linear:
            if (distance <= lo) return 1;
            if (distance >= hi) return 0;
            return (hi - distance) / (hi - lo);
        case AudioRolloff::Custom:
            return std::clamp(EvaluateCurve(s.rolloffCurve, distance), 0.f, 1.f);
        case AudioRolloff::Logarithmic:
            // A minimum of 0 would make the quotient 0 at every distance, so it counts as no
            // roll-off. With minimum 1, distance 4 gives 0.25; past hi the gain stays at lo / hi
            // instead of reaching 0.
            if (distance <= lo || lo <= 0) return 1;
            return lo / std::min(distance, std::max(hi, lo));
    }
    return 1;
}

}  // namespace

float EvaluateCurve(const std::vector<CurveKey>& keys, float time) {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The early returns leave time below the last key's, which ends the search inside the list.
    size_t i = 1;
    while (keys[i].time < time) ++i;
    const CurveKey& a = keys[i - 1];
    const CurveKey& b = keys[i];
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // An infinite slope on either side makes the segment a step.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    // Tangents are slopes per unit of time, hence the factor dt. Keys (0, 0) and (2, 1) with flat
    // tangents give 0.5 at time 1; an outTangent of 1 on the first adds 0.125 * 2 = 0.25.
    const float s = (time - a.time) / dt, s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * dt * b.inTangent;
}

// Frame follows the raw pointers in the tracked list, so none may outlive its object.
AudioSource::~AudioSource() { Track(false); }

// Safe to repeat: the search prevents a second entry, which would advance the clocks twice a
// frame.
void AudioSource::Track(bool on) {
    auto& t = Tracked();
    const auto it = std::find(t.begin(), t.end(), this);
    if (on && it == t.end()) t.push_back(this);
    if (!on && it != t.end()) t.erase(it);
    tracked_ = on;
}

// The voice stays virtual (device 0) without a live device, a free source or a device buffer; its
// clock runs all the same and Frame tries again later. The voice must already be among Voices(),
// because UpdateDevice reaches it only that way.
void AudioSource::StartVoice(Voice& v) {
    v.device = 0;
    if (!audio::Live()) return;
    const ALuint src = audio::TakeSource();
    if (!src) return;
    const ALuint buffer = v.clip->DeviceBuffer();
    if (!buffer) {
        // Hand the source back, or the pool would shrink with each failed start.
        audio::GiveSource(src);
        return;
    }
    v.device = src;
    alSourcei(src, AL_BUFFER, static_cast<ALint>(buffer));
    // Positions are directions in the listener's frame, so the device must not apply a listener
    // position of its own.
    alSourcei(src, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(src, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
    // A voice that was virtual joins where its clock stands, not at the beginning.
    alSourcef(src, AL_SEC_OFFSET, static_cast<float>(v.position));
    // Set gain and direction before the first sample is heard.
    UpdateDevice();
    if (paused_)
        alSourcePause(src);
    else
        alSourcePlay(src);
}

// The emptied clip also marks a one-shot for removal in Advance.
void AudioSource::EndVoice(Voice& v) {
    audio::GiveSource(v.device);
    v.device = 0;
    v.clip.reset();
}

// Restarts the main voice and leaves one-shots running.
void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // Must come before main_ is overwritten, as that would lose the device voice's number.
    if (playing_) EndVoice(main_);
    main_ = Voice{clip, std::clamp<double>(startTime_, 0, clip->Length()), 1, loop, 0};
    // The start time serves one Play only.
    startTime_ = 0;
    playing_ = true;
    // Play also lifts a pause, so one-shots halted by it resume. paused_ is cleared before
    // StartVoice, which reads it.
    const bool wasPaused = paused_;
    paused_ = false;
    if (wasPaused)
        for (auto& s : shots_)
            if (s.device) alSourcePlay(s.device);
    Track(true);
    StartVoice(main_);
}

// On a paused source the shot is added but waits for UnPause or Play. The push may move the other
// voices in memory, so pointers from an earlier Voices() call are void.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (!shot || !IsActiveAndEnabled()) return;
    shots_.push_back(Voice{std::move(shot), 0, volumeScale, false, 0});
    Track(true);
    StartVoice(shots_.back());
}

// Also forgets a pause and a start time set by SetTime. It can run twice in a row, as OnDisable
// and OnDestroy both call it.
void AudioSource::Stop() {
    if (playing_) EndVoice(main_);
    for (auto& s : shots_) EndVoice(s);
    shots_.clear();
    playing_ = false;
    paused_ = false;
    main_ = {};
    startTime_ = 0;
    Track(false);
}

void AudioSource::Pause() {
    // A silent source must not become paused, or a later one-shot would start halted.
    if (!playing_ && shots_.empty()) return;
    paused_ = true;
    for (Voice* v : Voices())
        if (v->device) alSourcePause(v->device);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    for (Voice* v : Voices())
        if (v->device) alSourcePlay(v->device);
}

bool AudioSource::IsPlaying() const { return !paused_ && (playing_ || !shots_.empty()); }

float AudioSource::Time() const { return playing_ ? static_cast<float>(main_.position) : startTime_; }

void AudioSource::SetTime(float seconds) {
    if (!std::isfinite(seconds)) return;
    // The playing voice holds its own clip, which may differ from the public field if that was
    // changed since Play.
    const float length = playing_ ? main_.clip->Length() : clip ? clip->Length() : 0.f;
    const float t = std::clamp(seconds, 0.f, length);
    if (!playing_) {
        startTime_ = t;
        return;
    }
    main_.position = t;
    if (main_.device) alSourcef(main_.device, AL_SEC_OFFSET, t);
}

void AudioSource::StartVirtualVoices() {
    for (Voice* v : Voices())
        if (!v->device) StartVoice(*v);
}

// The pointers lead into this object and hold only until shots_ changes.
std::vector<AudioSource::Voice*> AudioSource::Voices() {
    std::vector<Voice*> out;
    if (playing_) out.push_back(&main_);
    for (auto& s : shots_) out.push_back(&s);
    return out;
}

void AudioSource::Advance(double seconds) {
    if (paused_) return;
    const double rate = std::max(pitch, 0.f);
    const auto step = [&](Voice& v) {
        const double length = v.clip->Length();
        v.position += seconds * rate;
        if (v.position < length) return true;
        if (v.loop && length > 0) {
            // Keeps the overshoot: in a 3 s loop, 2.9 s plus 0.5 s lands at 0.4 s. A clip of zero
            // length ends instead, since fmod by 0 gives NaN.
            v.position = std::fmod(v.position, length);
            return true;
        }
        EndVoice(v);
        return false;
    };
    if (playing_) {
        // Read every frame, so clearing loop during play lets the current round finish.
        main_.loop = loop;
        if (!step(main_)) {
            playing_ = false;
            main_ = {};
        }
    }
    // Ended shots are only marked here and erased afterwards, so the vector does not shift during
    // the walk.
    for (auto& v : shots_) step(v);
    std::erase_if(shots_, [](const Voice& v) { return !v.clip; });
    if (!playing_ && shots_.empty()) {
        paused_ = false;
        Track(false);
    }
}

// Without a listener the ear is at the world origin. Volume 0.5, master 1, blend 0.5 and roll-off
// 0.2 give 0.5 * (0.5 + 0.1) = 0.3.
float AudioSource::HeardGain() const {
    if (mute) return 0;
    const float blend = std::clamp(spatialBlend, 0.f, 1.f);
    float distance = 0;
    if (blend > 0) {
        const AudioListener* l = AudioListener::Current();
        const Vec3 ear = l ? l->Owner().Position() : Vec3(0);
        distance = glm::length(Owner().Position() - ear);
    }
    const float attenuation = blend > 0 ? Rolloff(*this, distance) : 1.f;
    return std::max(volume, 0.f) * Audio::MasterVolume() * (1 - blend + blend * attenuation);
}

Vec3 AudioSource::HeardDirection() const {
    const float pan = std::clamp(panStereo, -1.f, 1.f);
    // Puts the pan on a unit arc in front: 0.6 becomes (0.6, 0, 0.8).
    const Vec3 flat(pan, 0, std::sqrt(1 - pan * pan));
    const float blend = std::clamp(spatialBlend, 0.f, 1.f);
    if (blend <= 0) return flat;
    const AudioListener* l = AudioListener::Current();
    Vec3 rel = Owner().Position();
    if (l) rel = glm::inverse(l->Owner().Rotation()) * (rel - l->Owner().Position());
    const float len = glm::length(rel);
    const Vec3 spatial = len > 1e-6f ? rel / len : Vec3(0, 0, 1);
    const Vec3 mixed = flat * (1 - blend) + spatial * blend;
    const float m = glm::length(mixed);
    // Flat and spatial directions can cancel out, as with a source straight behind at blend 0.5;
    // straight ahead is used then.
    return m > 1e-6f ? mixed / m : Vec3(0, 0, 1);
}

void AudioSource::UpdateDevice() {
    const float gain = HeardGain();
    // The device's frame looks along -z; ours along +z.
    const Vec3 d = HeardDirection();
    const float alPitch = std::clamp(pitch, 0.01f, 8.f);
    const auto& dev = audio::Device();
    for (Voice* v : Voices()) {
        if (!v->device) continue;
        alSourcef(v->device, AL_GAIN, gain * std::max(v->volumeScale, 0.f));
        alSourcef(v->device, AL_PITCH, alPitch);
        alSource3f(v->device, AL_POSITION, d.x, d.y, -d.z);
        if (v == &main_) alSourcei(v->device, AL_LOOPING, v->loop ? AL_TRUE : AL_FALSE);
        if (v->clip->Channels() == 2 && dev.stereoAngles) {
            // Stereo clips are not positioned by the device; turning both speakers' angles pans them.
            constexpr float kSpeaker = 3.14159265f / 6;
            // Angles count counterclockwise, so a sound to the right lowers both: at azimuth 30
            // degrees the speakers move from 30 and -30 to 0 and -60.
            const float azimuth = std::atan2(d.x, d.z);
            const ALfloat angles[2] = {kSpeaker - azimuth, -kSpeaker - azimuth};
            alSourcefv(v->device, AL_STEREO_ANGLES, angles);
        }
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioListener::OnEnable() {
    auto& l = Listeners();
    // Enabling again moves the listener to the end without a duplicate.
    std::erase(l, this);
    l.push_back(this);
}

void AudioListener::OnDisable() { std::erase(Listeners(), this); }

AudioListener* AudioListener::Current() {
    auto& l = Listeners();
    return l.empty() ? nullptr : l.back();
}

namespace audio {

// Forgets the device numbers without giving them back. The clocks run on, so Frame can later
// restart each voice at its current position.
void DetachAllVoices() {
    for (AudioSource* s : Tracked())
        for (auto* v : s->Voices()) v->device = 0;
}

int CountVoices(bool real) {
    int n = 0;
    for (AudioSource* s : Tracked())
        for (auto* v : s->Voices()) n += (v->device != 0) == real;
    return n;
}

// The frame: clocks move by real time, device voices follow their sources, and virtual voices take device
// voices as they come free, the loudest first.
void Frame(double seconds) {
    if (Tracked().empty()) return;
    // Advance may take a source off the tracked list, so the walk uses a copy.
    const auto sources = Tracked();
    for (AudioSource* s : sources) s->Advance(seconds);
    if (!Live()) return;
    std::vector<std::pair<float, AudioSource*>> waiting;
    for (AudioSource* s : Tracked()) {
        s->UpdateDevice();
        if (s->IsPaused()) continue;
        for (auto* v : s->Voices())
            if (!v->device) waiting.emplace_back(s->HeardGain() * v->volumeScale, s);
    }
    std::stable_sort(waiting.begin(), waiting.end(), [](auto& a, auto& b) { return a.first > b.first; });
    // A source appears once per waiting voice, but its first turn tries them all, so later turns
    // find only those that failed to start.
    for (auto& [gain, s] : waiting) {
        if (Device().freeSources.empty()) break;
        s->StartVirtualVoices();
    }
}

}  // namespace audio
}  // namespace zn
