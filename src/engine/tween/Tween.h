#pragma once
// Tweens: values moved over time along an ease, in unscaled time unless told otherwise (a global default the game
// may change, and a setting per tween). Shortcuts move, rotate and scale scene objects; any float, colour or vector
// goes through a getter and a setter, so that other modules add their own shortcuts (fade, fill) on top of To.
//
//   Tween::Move(door, {0, 3, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   Tween s = Tween::Sequence();
//   s.Append(Tween::MoveX(o, 2, 1)).Join(Tween::Scale(o, 2.f, 1)).AppendInterval(0.5f).AppendCallback(fn);
//
// A tween reads its start value when it starts, after its delay, not when it is made, and nothing runs inside the
// call that makes it. Tweens go on for inactive targets and die, silently, with destroyed ones. Settings are meant
// for the frame a tween is made in; a tween appended to a sequence is run by the sequence from then on.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zn {

class SceneObject;

// clang-format off
#define ZN_EASE(X)                                                                                  \
    X(Linear, 1)                                                                                    \
    X(InSine, 2) X(OutSine, 3) X(InOutSine, 4) X(InQuad, 5) X(OutQuad, 6) X(InOutQuad, 7)           \
    X(InCubic, 8) X(OutCubic, 9) X(InOutCubic, 10) X(InQuart, 11) X(OutQuart, 12) X(InOutQuart, 13) \
    X(InQuint, 14) X(OutQuint, 15) X(InOutQuint, 16) X(InExpo, 17) X(OutExpo, 18) X(InOutExpo, 19)  \
    X(InCirc, 20) X(OutCirc, 21) X(InOutCirc, 22)                                                   \
    X(InElastic, 23) X(OutElastic, 24) X(InOutElastic, 25) X(InBack, 26) X(OutBack, 27)             \
    X(InOutBack, 28) X(InBounce, 29) X(OutBounce, 30) X(InOutBounce, 31)
// clang-format on
ZN_ENUM(Ease, int, ZN_EASE)

// The eased position for t in 0..1: exactly 0 at 0 and 1 at 1; back and elastic eases overshoot in between.
float EaseValue(Ease ease, float t);

// What happens at the end of each loop: start again, go back, or go on from where the loop ended.
#define ZN_LOOP_TYPE(X) X(Restart, 0) X(Yoyo, 1) X(Incremental, 2)
ZN_ENUM(LoopType, int, ZN_LOOP_TYPE)

namespace detail {
struct TweenCore;
}

// A handle to a tween or a sequence. It stays harmless once the tween has ended or been killed; an empty handle
// too.
class Tween {
public:
    Tween() = default;

    // ---- Scene objects (world position and rotation unless "Local") ----
    static Tween Move(SceneObject& object, Vec3 to, float duration);
    static Tween MoveX(SceneObject& object, float to, float duration);
    static Tween MoveY(SceneObject& object, float to, float duration);
    static Tween LocalMove(SceneObject& object, Vec3 to, float duration);
    // Euler degrees. The shortest way round, or by the given turns when relative.
    static Tween Rotate(SceneObject& object, Vec3 euler, float duration);
    static Tween LocalRotate(SceneObject& object, Vec3 euler, float duration);
    static Tween Scale(SceneObject& object, Vec3 to, float duration);
    static Tween Scale(SceneObject& object, float to, float duration);

    // ---- Any value. `target` is what kill and complete by target match, and the tween dies with it ----
    static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                    Ref<Object> target = {});
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration,
                    Ref<Object> target = {});
    static Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration,
                    Ref<Object> target = {});

    // ---- Sequences ----
    static Tween Sequence();
    Tween& Append(const Tween& tween);            // after everything so far
    Tween& Join(const Tween& tween);              // with the last one appended, inserted or joined
    Tween& Insert(float at, const Tween& tween);  // at seconds from the sequence's start
    Tween& AppendInterval(float seconds);         // a wait
    Tween& AppendCallback(std::function<void()> fn);
    Tween& InsertCallback(float at, std::function<void()> fn);

    // ---- Settings ----
    Tween& SetEase(Ease ease);
    Tween& SetEase(std::string_view name);  // an unknown name logs once and keeps the ease
    Tween& SetDelay(float seconds);
    // count -1 loops for ever (not inside a sequence).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetUpdate(bool unscaled);
    // The end value is the start value plus the one given.
    Tween& SetRelative(bool relative = true);
    // Runs from the value given to the value the target has when the tween starts.
    Tween& From();
    Tween& SetTarget(Ref<Object> target);
    Tween& OnStart(std::function<void()> fn);     // once, when the delay is over
    Tween& OnUpdate(std::function<void()> fn);    // after every step that moved it
    Tween& OnComplete(std::function<void()> fn);  // at the end of the last loop

    // ---- Control ----
    void Pause();
    void Play();
    // Jumps to the end (start and complete callbacks run) and ends it. Endless tweens are left alone.
    void Complete();
    // Ends it where it is, unless `complete` asks to jump to the end first.
    void Kill(bool complete = false);
    bool IsActive() const;   // not yet ended or killed
    bool IsPlaying() const;  // active and not paused
    bool IsComplete() const;
    // One loop's length, and the whole length with delay and loops (infinite for endless ones).
    float Duration() const;
    float FullDuration() const;
    bool operator==(const Tween& o) const { return core_ == o.core_; }

    // ---- All tweens. The counts say how many tweens were affected ----
    static int KillTarget(const Ref<Object>& target, bool complete = false);
    static int CompleteTarget(const Ref<Object>& target);
    static int KillAll(bool complete = false);
    // Endless tweens are skipped; tweens that the callbacks add are left to run.
    static int CompleteAll();
    static int ActiveCount();

    // New tweens run in unscaled time unless this is false (it is true at start).
    static void SetDefaultUnscaled(bool unscaled);
    static bool DefaultUnscaled();

    // Moves every playing tween on; the frame calls it after routines.
    static void UpdateAll(float scaledSeconds, float unscaledSeconds);

private:
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    detail::TweenCore* Settable() const;
    detail::TweenCore* Unstarted() const;
    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace zn
