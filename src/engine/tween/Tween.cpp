/*
 * Runs tweens and sequences: handles share a TweenCore, and one list holds the cores that the
 * frame has to move. UpdateAll adds the frame's time to each top-level core and calls GoTo, which
 * turns elapsed time into a loop and a position in it, then writes the value or lets
 * RenderSequence call GoTo for the children. Killing only sets a flag, and UpdateAll drops flagged
 * cores from the list at its end. Callbacks may make, change or kill tweens at nearly every step,
 * so the code looks at the flags again after running them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace zn {
namespace detail {

// One tween or sequence. Times are doubles so that long endless loops keep their phase.
struct TweenCore {
    // Settings
    double duration = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = true;
    bool relative = false;
    bool from = false;
    Ref<Object> target;
    // Tells a tween that never had a target from one whose target was destroyed; the handle alone
    // is empty in both cases.
    bool hasTarget = false;
    std::function<void()> onStart, onUpdate, onComplete;

    // A value tween: `capture` reads the start value and works out the end; `apply` writes the value at an eased
    // position, `loop` loops on for incremental loops.
    std::function<void(const TweenCore&)> capture;
    std::function<void(float eased, int loop)> apply;

    // A sequence.
    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
    };
    bool isSequence = false;
    std::vector<Item> items;
    double lastStart = 0;      // where Join puts the next one
    double lastPosition = -1;  // sequence time shown last; -1 before the start
    // The loop drawn last; a different number makes RenderSequence rewind the children, except in
    // a yoyo.
    int lastLoop = 0;

    // State
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    // Set once a sequence has taken the tween in. From then on UpdateAll and the kill and complete
    // calls pass it by, and only the sequence moves it.
    bool inSequence = false;
    double elapsed = 0;

    bool Endless() const { return loops < 0; }
    // The delay counts once, not per loop: a delay of 0.5, a duration of 2 and 3 loops give 6.5.
    double Full() const {
        if (Endless()) return std::numeric_limits<double>::infinity();
        return delay + duration * loops;
    }
    bool TargetGone() const { return hasTarget && !target; }
};

namespace {

struct TweenWorld {
    // Holds each new tween until the end of an UpdateAll finds it killed or adopted by a sequence.
    std::vector<std::shared_ptr<TweenCore>> active;
    bool defaultUnscaled = true;
};

TweenWorld& World() {
    static TweenWorld w;
    return w;
}

void Call(const std::function<void()>& fn) {
    if (!fn) return;
    auto copy = fn;  // the callback may replace itself
    Runtime::Guard("tween callback", copy);
}

// Declared early because GoTo and RenderSequence call each other for nested sequences.
void GoTo(TweenCore& t, double elapsed);

// Shows a started tween's start again without running its callbacks, latest children first, so that a sequence's
// next loop runs everything once more.
void Rewind(TweenCore& t) {
    // A child that has not started has captured no start value, so there is nothing to show again.
    if (!t.started) return;
    if (t.isSequence) {
        // With two children on one value the earliest must write last. If one moves it from 0 to 1
        // and the next from 1 to 3, going backwards writes 1, then 0; the other order would leave
        // 1.
        for (auto it = t.items.rbegin(); it != t.items.rend(); ++it)
            if (it->tween) Rewind(*it->tween);
        // Below 0, so that callbacks at time 0 count as not yet passed and run again.
        t.lastPosition = -1;
        t.lastLoop = 0;
    } else if (t.apply && !t.TargetGone()) {
        t.apply(0, 0);
    }
    // `started` stays set, so the next run keeps the captured ends and does not call onStart
    // again, while onComplete may run once more.
    t.completed = false;
    t.elapsed = 0;
}

// Shows a sequence at `position` within one loop. Moving forward runs the children in the order
// they were added and the callbacks passed on the way; moving back, as a yoyo does, takes the
// children in reverse and runs none of the sequence's own callbacks.
void RenderSequence(TweenCore& s, double position, int loop) {
    if (loop != s.lastLoop && s.loopType != LoopType::Yoyo) {
        for (auto it = s.items.rbegin(); it != s.items.rend(); ++it)
            if (it->tween) Rewind(*it->tween);
        s.lastPosition = -1;
    }
    s.lastLoop = loop;
    const double before = s.lastPosition;
    s.lastPosition = position;
    if (position >= before) {
        for (auto& item : s.items) {
            // Any child or callback before this one may have killed the sequence, and the rest
            // must then not run.
            if (s.killed) return;
            if (item.tween) {
                // Children already past their end are shown it again at each step; their
                // `completed` flag keeps onComplete from repeating.
                if (position >= item.at) GoTo(*item.tween, position - item.at);
            } else if (item.at > before && item.at <= position) {
                // The span leaves out its beginning and includes its end: a step from 0.9 to 1
                // runs a callback at 1, and the step from 1 to 1.1 does not run it again.
                Call(item.callback);
            }
        }
    } else {
        for (auto it = s.items.rbegin(); it != s.items.rend(); ++it) {
            if (s.killed) return;
            if (it->tween && it->tween->started) {
                // A child whose start lies ahead of the position is held at its own time 0 rather
                // than given a negative time.
                GoTo(*it->tween, std::max(0.0, position - it->at));
                // Back before its end, the child may complete again when the sequence next moves
                // forward.
                if (position < it->at + it->tween->Full()) it->tween->completed = false;
            }
        }
    }
}

// Shows the tween at `elapsed` seconds of its own time (delay included). Callbacks may kill it or anything else.
void GoTo(TweenCore& t, double elapsed) {
    // Capped so that time past the end does not pile up; for an endless tween the cap is infinite.
    t.elapsed = std::min(elapsed, t.Full());
    if (elapsed < t.delay) {
        // Only a sequence going back brings a started child here: it shows its start again.
        if (t.started) Rewind(t);
        return;
    }
    if (!t.started) {
        // Set before onStart runs, so that the callback can no longer change the timeline settings
        // through a handle.
        t.started = true;
        if (t.capture && !t.TargetGone()) t.capture(t);
        Call(t.onStart);
        if (t.killed) return;
    }
    const double local = elapsed - t.delay;
    // A duration of 0 is done on the first step after the delay, and an endless tween never is.
    const bool done = !t.Endless() && local >= t.duration * t.loops;
    int loop = 0;
    double within = 0;
    if (done) {
        // The end belongs to the last loop at its full length. With a duration of 2 and 3 loops,
        // time 6 is loop 2 at 2; plain division would give loop 3 at 0 and show a start.
        loop = t.loops - 1;
        within = t.duration;
    } else if (t.duration > 0) {
        // With a duration of 2, a local time of 5 gives 2 whole loops and 1 second within the
        // third.
        double whole = std::floor(local / t.duration);
        within = local - whole * t.duration;
        // Past a billion loops the number would in time not fit an int, so it stops growing but
        // stays even or odd as the true count is, which is what a yoyo's direction depends on.
        loop =
            whole > 1e9 ? 1000000000 - (static_cast<int>(std::fmod(whole, 2.0)) == 0 ? 0 : 1) : static_cast<int>(whole);
    }
    // Without a duration there is nothing to divide by, and the end is shown.
    double fraction = t.duration > 0 ? within / t.duration : 1;
    // Odd loops run backwards, so a yoyo with 2 loops finishes on its start value.
    if (t.loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    if (t.isSequence) {
        // The position goes on without easing: a sequence's own ease has no effect, only those of
        // its children.
        RenderSequence(t, fraction * t.duration, loop);
    } else if (t.apply && !t.TargetGone()) {
        t.apply(EaseValue(t.ease, static_cast<float>(fraction)), t.loopType == LoopType::Incremental ? loop : 0);
    }
    if (t.killed) return;
    Call(t.onUpdate);
    if (done && !t.completed && !t.killed) {
        // Set before the callback, so that completing the tween again from inside onComplete does
        // nothing.
        t.completed = true;
        Call(t.onComplete);
    }
}

std::shared_ptr<TweenCore> Make() {
    auto& w = World();
    auto t = std::make_shared<TweenCore>();
    // Copied when the tween is made, so a later change of the default leaves existing tweens on
    // their clock.
    t->unscaled = w.defaultUnscaled;
    t->ease = Ease::OutQuad;  // the ease of every new tween until it sets its own
    w.active.push_back(t);
    return t;
}

// The arithmetic of tweened values; colours have no operators of their own.
template <class V>
V Add(V a, V b) {
    return a + b;
}
template <class V>
V Sub(V a, V b) {
    return a - b;
}
template <class V>
V Mul(V a, float k) {
    return a * k;
}
// Channels are not clamped, alpha included, so an overshooting ease can hand the setter values
// below 0 or above 1.
template <>
Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
template <>
Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
template <>
Color Mul(Color a, float k) {
    return {a.r * k, a.g * k, a.b * k, a.a * k};
}

// A value tween: the start is read when it starts.
template <class V, class Get, class Set>
std::shared_ptr<TweenCore> MakeValue(Get get, Set set, V to, float duration, Ref<Object> target) {
    if (!get || !set) Fail("a tween needs a getter and a setter");
    auto t = Make();
    // A negative, infinite or NaN duration becomes 0, and the tween then ends on its first step
    // after the delay.
    t->duration = std::isfinite(duration) ? std::max(0.f, duration) : 0.f;
    t->target = target;
    t->hasTarget = static_cast<bool>(target);
    struct Ends {
        V start{}, end{};
    };
    // Shared by both closures: capture fills in the ends that apply later reads.
    auto ends = std::make_shared<Ends>();
    t->capture = [ends, get, to](const TweenCore& core) {
        V now = get();
        // With a value of 5 and 3 given, a relative tween runs from 5 to 8, and with From it runs
        // from 8 to 5.
        V given = core.relative ? Add(now, to) : to;
        if (core.from) {
            ends->start = given;
            ends->end = now;
        } else {
            ends->start = now;
            ends->end = given;
        }
    };
    // Each incremental loop moves the base on by the whole change: from 0 to 10, loop 2 at an
    // eased 0.5 gives 20 + 5 = 25.
    t->apply = [ends, set](float eased, int loop) {
        V change = Sub(ends->end, ends->start);
        V base = Add(ends->start, Mul(change, static_cast<float>(loop)));
        set(Add(base, Mul(change, eased)));
    };
    return t;
}

}  // namespace
}  // namespace detail

using detail::TweenCore;

// ---- Making tweens ----

Tween Tween::To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                Ref<Object> target) {
    return Tween(detail::MakeValue<float>(std::move(get), std::move(set), to, duration, target));
}

Tween Tween::To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration,
                Ref<Object> target) {
    return Tween(detail::MakeValue<Color>(std::move(get), std::move(set), to, duration, target));
}

Tween Tween::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration, Ref<Object> target) {
    return Tween(detail::MakeValue<Vec3>(std::move(get), std::move(set), to, duration, target));
}

namespace {
// Getters and setters over a handle, so that a destroyed object is never touched.
template <class V, class Get, class Set>
Tween OnObject(SceneObject& object, V to, float duration, Get get, Set set) {
    Ref<SceneObject> o = &object;
    // GoTo's own check looks at the tween's target, which SetTarget can change to another object,
    // so the closures also test the handle they use.
    return Tween::To([o, get] { return o ? get(*o) : V{}; },
                     [o, set](V v) {
                         if (SceneObject* p = o.Get()) set(*p, v);
                     },
                     to, duration, o);
}
}  // namespace

Tween Tween::Move(SceneObject& object, Vec3 to, float duration) {
    return OnObject<Vec3>(
        object, to, duration, [](SceneObject& o) { return o.Position(); },
        [](SceneObject& o, Vec3 v) { o.SetPosition(v); });
}

Tween Tween::MoveX(SceneObject& object, float to, float duration) {
    return OnObject<float>(
        object, to, duration, [](SceneObject& o) { return o.Position().x; },
        [](SceneObject& o, float x) {
            // Reads the other axes afresh at each step, so that MoveX and MoveY can run on one
            // object together.
            Vec3 p = o.Position();
            o.SetPosition({x, p.y, p.z});
        });
}

Tween Tween::MoveY(SceneObject& object, float to, float duration) {
    return OnObject<float>(
        object, to, duration, [](SceneObject& o) { return o.Position().y; },
        [](SceneObject& o, float y) {
            Vec3 p = o.Position();
            o.SetPosition({p.x, y, p.z});
        });
}

Tween Tween::LocalMove(SceneObject& object, Vec3 to, float duration) {
    return OnObject<Vec3>(
        object, to, duration, [](SceneObject& o) { return o.LocalPosition(); },
        [](SceneObject& o, Vec3 v) { o.SetLocalPosition(v); });
}

Tween Tween::Scale(SceneObject& object, Vec3 to, float duration) {
    return OnObject<Vec3>(
        object, to, duration, [](SceneObject& o) { return o.LocalScale(); },
        [](SceneObject& o, Vec3 v) { o.SetLocalScale(v); });
}

Tween Tween::Scale(SceneObject& object, float to, float duration) { return Scale(object, Vec3(to), duration); }

namespace {
// Rotations: the shortest way between two orientations, or Euler turns added up when relative.
std::shared_ptr<TweenCore> RotateOn(SceneObject& object, Vec3 euler, float duration, bool local) {
    Ref<SceneObject> o = &object;
    auto t = detail::Make();
    t->duration = std::isfinite(duration) ? std::max(0.f, duration) : 0.f;
    t->target = o;
    t->hasTarget = true;
    struct Ends {
        Quat start{1, 0, 0, 0}, end{1, 0, 0, 0};
        Vec3 startEuler{0}, turn{0};
        bool byTurns = false;
    };
    auto ends = std::make_shared<Ends>();
    t->capture = [ends, o, local, euler](const TweenCore& core) {
        Quat now = local ? o->LocalRotation() : o->Rotation();
        ends->byTurns = core.relative;
        if (core.relative) {
            // From swaps the direction: at 30 degrees with 90 given, it starts at 120 and turns by
            // -90, back to 30.
            ends->startEuler = ToEuler(now) + (core.from ? euler : Vec3(0));
            ends->turn = core.from ? -euler : euler;
        } else if (core.from) {
            ends->start = FromEuler(euler);
            ends->end = now;
        } else {
            ends->start = now;
            ends->end = FromEuler(euler);
        }
    };
    t->apply = [ends, o, local](float eased, int loop) {
        SceneObject* p = o.Get();
        if (!p) return;
        // Added turns can go round fully: a relative 360 spins once, while Slerp between equal
        // orientations would stand still. Only turns take the loop into account, so a relative 90
        // in loop 2 at 0.5 has added 225 degrees.
        Quat q = ends->byTurns ? FromEuler(ends->startEuler + ends->turn * (static_cast<float>(loop) + eased))
                               : Slerp(ends->start, ends->end, eased);
        if (local)
            p->SetLocalRotation(q);
        else
            p->SetRotation(q);
    };
    return t;
}
}  // namespace

Tween Tween::Rotate(SceneObject& object, Vec3 euler, float duration) {
    return Tween(RotateOn(object, euler, duration, false));
}

Tween Tween::LocalRotate(SceneObject& object, Vec3 euler, float duration) {
    return Tween(RotateOn(object, euler, duration, true));
}

Tween Tween::Sequence() {
    auto t = detail::Make();
    t->isSequence = true;
    return Tween(t);
}

// ---- Settings ----

// Callbacks, the target and the clock reach any live tween. Settings of the timeline only reach one that has not
// started; later changes would tear it.
TweenCore* Tween::Settable() const {
    // Null for an empty handle too, which turns the setters into no-ops that still return the
    // handle for chaining.
    if (!core_ || core_->killed || core_->completed) return nullptr;
    return core_.get();
}

TweenCore* Tween::Unstarted() const {
    TweenCore* t = Settable();
    return t && !t->started ? t : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* t = Unstarted()) t->ease = ease;
    return *this;
}

Tween& Tween::SetEase(std::string_view name) {
    Ease e;
    if (ParseEnum(name, e)) return SetEase(e);
    static std::vector<std::string> reported;
    if (std::find(reported.begin(), reported.end(), name) == reported.end()) {
        reported.emplace_back(name);
        Log::Warn("no ease named {}", name);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // An infinite or NaN delay is ignored and a negative one becomes 0.
    if (auto* t = Unstarted(); t && std::isfinite(seconds)) t->delay = std::max(0.f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto* t = Unstarted()) {
        // Any negative count means endless, and 0 means one loop.
        t->loops = count < 0 ? -1 : std::max(1, count);
        t->loopType = type;
        // A sequence has no increment of its own: its loops start again.
        if (t->isSequence && type == LoopType::Incremental) t->loopType = LoopType::Restart;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    // Has no effect on a sequence's child, which moves on the clock of the outermost sequence.
    if (auto* t = Settable()) t->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* t = Unstarted()) t->relative = relative;
    return *this;
}

Tween& Tween::From() {
    if (auto* t = Unstarted()) t->from = true;
    return *this;
}

Tween& Tween::SetTarget(Ref<Object> target) {
    if (auto* t = Settable()) {
        t->target = target;
        // An empty target unbinds the tween, so that it no longer dies with an object.
        t->hasTarget = static_cast<bool>(target);
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (auto* t = Settable()) t->onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto* t = Settable()) t->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* t = Settable()) t->onComplete = std::move(fn);
    return *this;
}

// ---- Sequences ----

namespace {
// Takes a child in only if it has not started and no other sequence has it, since one core keeps a
// single elapsed time and cannot follow two timelines.
bool Adopt(TweenCore& s, const std::shared_ptr<TweenCore>& child) {
    if (!child || child.get() == &s || child->killed || child->inSequence || child->started) return false;
    // An endless child would make the sequence's duration infinite, and no position could be
    // worked out from that.
    if (child->Endless()) {
        Log::Warn("an endless tween cannot join a sequence; it runs once there");
        child->loops = 1;
    }
    child->inSequence = true;
    return true;
}

void AddItem(TweenCore& s, double at, std::shared_ptr<TweenCore> child, std::function<void()> callback) {
    // Worked out before the move below empties `child`. The length is fixed here, so a delay or
    // loops set on the child later do not make the sequence longer.
    const double end = at + (child ? child->Full() : 0);
    s.items.push_back({at, std::move(child), std::move(callback)});
    // An item in the middle must not shorten the sequence: a 1 second child inserted at 0.5 into a
    // 2 second sequence leaves it at 2.
    s.duration = std::max(s.duration, end);
}
}  // namespace

Tween& Tween::Append(const Tween& tween) {
    auto* s = Settable();
    if (s && s->isSequence && !s->started && Adopt(*s, tween.core_)) {
        // Noted before AddItem makes the sequence longer, so that a following Join starts with
        // this tween and not after it.
        s->lastStart = s->duration;
        AddItem(*s, s->duration, tween.core_, {});
    }
    return *this;
}

Tween& Tween::Join(const Tween& tween) {
    auto* s = Settable();
    if (s && s->isSequence && !s->started && Adopt(*s, tween.core_)) AddItem(*s, s->lastStart, tween.core_, {});
    return *this;
}

Tween& Tween::Insert(float at, const Tween& tween) {
    auto* s = Settable();
    if (s && s->isSequence && !s->started && std::isfinite(at) && Adopt(*s, tween.core_)) {
        s->lastStart = std::max(0.f, at);
        AddItem(*s, s->lastStart, tween.core_, {});
    }
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    auto* s = Settable();
    // Adds no item and leaves lastStart alone: a Join after a wait still goes with the tween
    // before the wait.
    if (s && s->isSequence && !s->started && std::isfinite(seconds)) s->duration += std::max(0.f, seconds);
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> fn) {
    auto* s = Settable();
    if (s && s->isSequence && !s->started) AddItem(*s, s->duration, nullptr, std::move(fn));
    return *this;
}

Tween& Tween::InsertCallback(float at, std::function<void()> fn) {
    auto* s = Settable();
    if (s && s->isSequence && !s->started && std::isfinite(at)) AddItem(*s, std::max(0.f, at), nullptr, std::move(fn));
    return *this;
}

// ---- Control ----

void Tween::Pause() {
    // Only UpdateAll looks at this flag, so it holds a top-level tween or a whole sequence, not a
    // single child of one.
    if (core_) core_->paused = true;
}

void Tween::Play() {
    if (core_) core_->paused = false;
}

namespace {
bool CompleteCore(const std::shared_ptr<TweenCore>& t) {
    // A child is left to its sequence, and an endless tween has no end to jump to.
    if (t->killed || t->completed || t->Endless() || t->inSequence) return false;
    if (t->TargetGone()) {
        t->killed = true;
        return false;
    }
    // Also works on a tween that is paused or still in its delay, which first captures its start
    // value and runs onStart.
    detail::GoTo(*t, t->Full());
    // Only after GoTo, which stops short of the later callbacks once it sees the tween killed.
    t->killed = true;
    return true;
}

void KillCore(const std::shared_ptr<TweenCore>& t, bool complete) {
    if (t->killed || t->inSequence) return;
    if (complete) CompleteCore(t);
    // Set even where CompleteCore declined, so an endless tween stops where it is.
    t->killed = true;
}
}  // namespace

void Tween::Complete() {
    if (core_) CompleteCore(core_);
}

void Tween::Kill(bool complete) {
    if (core_) KillCore(core_, complete);
}

bool Tween::IsActive() const { return core_ && !core_->killed && !core_->completed && !core_->TargetGone(); }
bool Tween::IsPlaying() const { return IsActive() && !core_->paused; }
bool Tween::IsComplete() const { return core_ && core_->completed; }
float Tween::Duration() const { return core_ ? static_cast<float>(core_->duration) : 0.f; }
float Tween::FullDuration() const { return core_ ? static_cast<float>(core_->Full()) : 0.f; }

// ---- All tweens ----

namespace {
// A snapshot of the top-level tweens, so that callbacks may add and kill while the walk goes on.
std::vector<std::shared_ptr<TweenCore>> Snapshot() {
    // Holds shared pointers, so the cores live on even if a callback drops the last handle.
    std::vector<std::shared_ptr<TweenCore>> out;
    for (auto& t : detail::World().active)
        if (!t->killed && !t->inSequence) out.push_back(t);
    return out;
}

// The top-level tweens of one target, taken before any of them is touched. Only those are copied: objects that end
// (a floating number each time one fades) ask this of hundreds of running tweens every frame.
template <class Fn>
int ForTarget(const Ref<Object>& target, Fn fn) {
    std::vector<std::shared_ptr<TweenCore>> own;
    for (auto& t : detail::World().active)
        if (!t->killed && !t->inSequence && t->hasTarget && t->target == target) own.push_back(t);
    int n = 0;
    // Looks again at flag and target, as the callbacks of an earlier tween may have killed this
    // one or given it another target.
    for (auto& t : own)
        if (!t->killed && t->target == target) n += fn(t) ? 1 : 0;
    return n;
}
}  // namespace

int Tween::KillTarget(const Ref<Object>& target, bool complete) {
    return ForTarget(target, [complete](auto& t) {
        KillCore(t, complete);
        return true;
    });
}

int Tween::CompleteTarget(const Ref<Object>& target) {
    return ForTarget(target, [](auto& t) { return CompleteCore(t); });
}

int Tween::KillAll(bool complete) {
    int n = 0;
    // Tweens made by callbacks during the walk are not in the snapshot and go on running.
    for (auto& t : Snapshot())
        if (!t->killed) {
            KillCore(t, complete);
            ++n;
        }
    return n;
}

int Tween::CompleteAll() {
    int n = 0;
    for (auto& t : Snapshot()) n += CompleteCore(t) ? 1 : 0;
    return n;
}

int Tween::ActiveCount() {
    int n = 0;
    // Paused tweens and those still in their delay count too.
    for (auto& t : detail::World().active) n += !t->killed && !t->inSequence && !t->TargetGone();
    return n;
}

void Tween::SetDefaultUnscaled(bool unscaled) { detail::World().defaultUnscaled = unscaled; }
bool Tween::DefaultUnscaled() { return detail::World().defaultUnscaled; }

void Tween::UpdateAll(float scaledSeconds, float unscaledSeconds) {
    auto& w = detail::World();
    // Tweens made by callbacks during this walk wait for the next frame.
    const size_t count = w.active.size();
    // The second bound matters if a callback calls UpdateAll itself, as the list shrinks nowhere
    // else.
    for (size_t i = 0; i < count && i < w.active.size(); ++i) {
        // A copy, not a reference: a callback that makes a tween can reallocate the list.
        std::shared_ptr<TweenCore> t = w.active[i];
        if (t->killed || t->inSequence || t->paused) continue;
        if (t->TargetGone()) {
            t->killed = true;
            continue;
        }
        const double dt = t->unscaled ? unscaledSeconds : scaledSeconds;
        // A getter or setter that throws ends its own tween, not the frame's others.
        bool ok = false;
        Runtime::Guard("tween", [&] {
            // A negative or NaN frame time counts as 0, so the clock of a top-level tween never
            // runs back.
            detail::GoTo(*t, t->elapsed + std::max(0.0, dt));
            ok = true;
        });
        if (t->completed || !ok) t->killed = true;
    }
    // Adopted children leave the list here as well, and their sequence's items keep them alive.
    std::erase_if(w.active, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->inSequence; });
}

}  // namespace zn
