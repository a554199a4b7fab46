/*
 * Keeps the clip's running time as an unwrapped double and turns it into a pose when asked. The
 * setters only move the time; Sample binds the clip to the owner when needed and poses it, and
 * Advance moves the time, fires the events passed and then samples.
 */
#include "engine/animation/ClipPlayer.h"

#include <cmath>

#include "engine/animation/AnimationPrivate.h"
#include "engine/scene/SceneObject.h"

namespace zn {

ClipPlayer::ClipPlayer() : binding_(std::make_unique<detail::ClipBinding>()) {}
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::SetClip(std::shared_ptr<AnimationClip> clip) {
    Clip = std::move(clip);
    time_ = 0;
}

void ClipPlayer::SetTime(float seconds) {
    if (std::isfinite(seconds)) time_ = seconds;
}

float ClipPlayer::NormalizedTime() const {
    if (!Clip || Clip->Length() <= 0) return 0;
    return static_cast<float>(time_ / Clip->Length());
}

void ClipPlayer::SetNormalizedTime(float normalized) {
    if (Clip && std::isfinite(normalized)) time_ = static_cast<double>(normalized) * Clip->Length();
}

void ClipPlayer::Sample() {
    if (!Clip) return;
    std::shared_ptr<AnimationClip> clip = Clip;
    // The binding is kept between samples and made again only when the clip or the owner differs.
    if (!binding_->IsBoundTo(clip.get(), &Owner())) binding_->Bind(*clip, Owner(), clip);
    const double length = clip->Length();
    // A clip without length is sampled at 0, which avoids dividing by zero.
    binding_->Sample(length > 0 ? detail::ClipTimeAt(*clip, clip->Loop(), time_ / length) : 0.f);
}

void ClipPlayer::Play() { playing_ = true; }
void ClipPlayer::Stop() { playing_ = false; }

void ClipPlayer::OnEnable() {
    if (PlayOnEnable) Play();
}

void ClipPlayer::Advance(float seconds) {
    if (!playing_ || !Clip) return;
    std::shared_ptr<AnimationClip> clip = Clip;
    const double before = time_;
    time_ += static_cast<double>(seconds) * Speed;
    // An event handler may destroy this player or swap its clip, so no member is touched again
    // unless the check still holds.
    Ref<ClipPlayer> self = this;
    if (!detail::FireClipEvents(*clip, clip->Loop(), before, time_, Owner(),
                                [&] { return self && !IsDestroyed() && Clip == clip; }))
        return;
    Sample();
    if (!clip->Loop() && time_ >= clip->Length()) playing_ = false;
}

}  // namespace zn
