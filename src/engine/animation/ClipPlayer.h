#pragma once
// A simple clip player: one clip on its object, set to a time and sampled by hand (the game scrubs clips this way),
// or played by the animation pass in scaled time unless it runs unscaled. While playing, the clip's events fire as
// time passes them; setting the time by hand fires none.
#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace zn {

namespace detail {
class ClipBinding;
}

class ClipPlayer final : public Component {
public:
    // Declared fields.
    std::shared_ptr<AnimationClip> Clip;
    float Speed = 1;
    bool UnscaledTime = false;
    bool PlayOnEnable = false;

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("Clip", &ClipPlayer::Clip)("Speed", &ClipPlayer::Speed)("UnscaledTime", &ClipPlayer::UnscaledTime);
        f("PlayOnEnable", &ClipPlayer::PlayOnEnable);
    }

    ClipPlayer();
    ~ClipPlayer() override;

    void SetClip(std::shared_ptr<AnimationClip> clip);
    // Seconds into the clip; they keep growing while a looping clip plays, and the pose wraps.
    float Time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);
    float NormalizedTime() const;
    void SetNormalizedTime(float normalized);
    // Poses the object at the current time now.
    void Sample();

    void Play();  // from the current time
    void Stop();  // holds the pose; the time stays
    bool IsPlaying() const { return playing_; }

    // Called by the animation pass while playing: moves the time on, fires events, poses.
    void Advance(float seconds);

    void OnEnable() override;

private:
    std::unique_ptr<detail::ClipBinding> binding_;
    double time_ = 0;
    bool playing_ = false;
};

}  // namespace zn
