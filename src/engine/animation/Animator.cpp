/*
 * Binds lazily to a controller and walks its state machine once per Update. A pending play goes
 * first, then the default state if nothing was entered yet; when neither enters a state, Advance
 * moves time and TakeTransition may switch states, and PoseCurrent samples the clip last.
 * current_, values_ and hooks_ are indexed like the bound controller's states and parameters, so
 * they have meaning while IsBound() holds. Hooks and clip events can swap the controller or
 * destroy the object in the middle of this walk, which is why serial_ is compared after them.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <limits>

#include "engine/animation/AnimationPrivate.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace zn {

bool AnimatorStateInfo::IsName(std::string_view name) const { return Animator::StringToHash(name) == nameHash; }

Animator::Animator() : binding_(std::make_unique<detail::ClipBinding>()) {}
Animator::~Animator() = default;

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    // The bytes are read as unsigned char: a sign-extended byte such as 0xC3 would flip the upper
    // 24 bits of the hash too, and the result would depend on the platform's char.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    Controller = std::move(controller);
    // Clearing bound_ forces a fresh Bind even when the same controller is set again. keep_ still
    // holds the old one until then, so callers further up the stack can finish with it.
    bound_ = nullptr;
}

// ---- Binding ----

void Animator::Bind() {
    // IsBound() compares raw pointers. Holding the bound controller keeps its address from being
    // reused, so a new controller assigned straight to the field cannot pass for the old one.
    keep_ = Controller;
    bound_ = Controller.get();
    current_ = -1;
    started_ = false;
    normalizedTime_ = 0;
    // Tells callbacks that are still running from the previous binding that their state is gone.
    ++serial_;
    values_.assign(bound_->Parameters().size(), Value{});
    for (size_t i = 0; i < values_.size(); ++i) {
        const auto& p = bound_->Parameters()[i];
        values_[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    hooks_.clear();
    for (const AnimatorState& s : bound_->States()) {
        auto& list = hooks_.emplace_back();
        // Each animator gets its own instance, made from the controller's prototype, so hooks that
        // keep data do not share it between objects.
        for (auto& proto : s.hooks) list.push_back(std::shared_ptr<StateHook>(proto->Type().make(proto.get())));
    }
    *binding_ = {};
}

// Answers an empty list for an index out of range and while unbound, so also before the first
// evaluation. The reference points into hooks_, which the next Bind clears.
const std::vector<std::shared_ptr<StateHook>>& Animator::HooksOf(int stateIndex) const {
    static const std::vector<std::shared_ptr<StateHook>> kNone;
    if (!IsBound() || stateIndex < 0 || static_cast<size_t>(stateIndex) >= hooks_.size()) return kNone;
    return hooks_[static_cast<size_t>(stateIndex)];
}

// ---- Queries ----

const AnimatorState* Animator::Current() const {
    if (!IsBound() || current_ < 0) return nullptr;
    return &bound_->States()[static_cast<size_t>(current_)];
}

namespace {
AnimatorStateInfo InfoOf(const AnimatorState& s, double normalizedTime) {
    AnimatorStateInfo info;
    info.nameHash = s.hash;
    info.normalizedTime = static_cast<float>(normalizedTime);
    info.speed = s.speed;
    info.loop = s.loop;
    const float clip = s.ClipLength();
    // Speed can be negative or 0: a 2 s clip at speed -0.5 takes 4 s, and at speed 0 its pass
    // never ends. The animator's own Speed is not counted in.
    if (clip <= 0)
        info.length = 0;
    else if (s.speed == 0)
        info.length = std::numeric_limits<float>::infinity();
    else
        info.length = clip / std::fabs(s.speed);
    return info;
}
}  // namespace

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    if (const AnimatorState* s = Current()) return InfoOf(*s, normalizedTime_);
    // Before the first evaluation the machine stands at the start of its default state.
    if (Controller && Controller->DefaultState() >= 0)
        return InfoOf(Controller->States()[static_cast<size_t>(Controller->DefaultState())], 0);
    return {};
}

std::shared_ptr<AnimationClip> Animator::CurrentClip() const {
    const AnimatorState* s = Current();
    return s ? s->clip : nullptr;
}

bool Animator::HasState(int stateHash) const { return Controller && Controller->FindState(stateHash) >= 0; }

// ---- Parameters ----

Animator::Value* Animator::FindValue(int hash, AnimatorParameterType type) {
    return const_cast<Value*>(std::as_const(*this).FindValue(hash, type));
}

const Animator::Value* Animator::FindValue(int hash, AnimatorParameterType type) const {
    if (!IsBound()) {
        // Parameters set before the first evaluation (after adding the component, say) must not be lost.
        if (!Controller) return nullptr;
        // Even a getter may bind, hence the cast. The next Update finds the animator bound and
        // does not bind again, which would put the defaults back over the values set here.
        const_cast<Animator*>(this)->Bind();
    }
    int i = bound_->FindParameter(hash);
    if (i < 0 || bound_->Parameters()[static_cast<size_t>(i)].type != type) return nullptr;
    return &values_[static_cast<size_t>(i)];
}

void Animator::SetFloat(int hash, float value) {
    if (Value* v = FindValue(hash, AnimatorParameterType::Float)) v->f = value;
}
float Animator::GetFloat(int hash) const {
    const Value* v = FindValue(hash, AnimatorParameterType::Float);
    return v ? v->f : 0.f;
}
void Animator::SetInt(int hash, int value) {
    if (Value* v = FindValue(hash, AnimatorParameterType::Int)) v->i = value;
}
int Animator::GetInt(int hash) const {
    const Value* v = FindValue(hash, AnimatorParameterType::Int);
    return v ? v->i : 0;
}
void Animator::SetBool(int hash, bool value) {
    if (Value* v = FindValue(hash, AnimatorParameterType::Bool)) v->b = value;
}
bool Animator::GetBool(int hash) const {
    // Triggers can be read as bools, but SetBool looks up the Bool type alone and leaves a trigger
    // untouched.
    if (const Value* v = FindValue(hash, AnimatorParameterType::Bool)) return v->b;
    const Value* t = FindValue(hash, AnimatorParameterType::Trigger);
    return t && t->b;
}
void Animator::SetTrigger(int hash) {
    if (Value* v = FindValue(hash, AnimatorParameterType::Trigger)) v->b = true;
}
bool Animator::HasParameter(int hash) const { return Controller && Controller->FindParameter(hash) >= 0; }

// ---- Playing ----

void Animator::Play(std::string_view state, std::optional<float> normalizedTime) {
    Play(StringToHash(state), normalizedTime);
    // Must follow the call, which replaces the whole request and leaves the name empty.
    pending_->name = std::string(state);
}

void Animator::Play(int stateHash, std::optional<float> normalizedTime) {
    // A NaN or infinite time counts as no time given, so such a play of the current state does not
    // restart it.
    if (normalizedTime && !std::isfinite(*normalizedTime)) normalizedTime.reset();
    pending_ = Pending{stateHash, normalizedTime, {}};
}

void Animator::Update(float seconds) {
    // A hook or event that evaluates its own animator would re-enter the walk below; its play waits instead.
    if (evaluating_ || !Controller || IsDestroyed()) return;
    if (!IsBound()) Bind();
    evaluating_ = true;
    // Clears the flag on each of the early returns below; left set, it would block every later
    // Update.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{evaluating_};
    const uint64_t serial = serial_;
    bool entered = false;
    if (pending_) {
        Pending p = *pending_;
        pending_.reset();
        entered = ApplyPlay(p);
        if (!StillOn(serial_)) return;
    }
    // A first play that finds its state skips the default state altogether, and the default's
    // enter hooks do not run. A play that names a missing state falls back to it here.
    if (!started_ && !entered) {
        Enter(bound_->DefaultState(), 0);
        entered = true;
        if (IsDestroyed() || !IsBound()) return;
    }
    started_ = true;
    // The evaluation that enters a state through a play or as the default moves no time, so the
    // start pose is shown before the clip runs on.
    if (!entered && serial == serial_) {
        if (!Advance(seconds)) return;
        if (!TakeTransition()) return;
    }
    PoseCurrent();
}

// The serial catches what IsBound() cannot: a hook that sets a controller and then a parameter
// rebinds at once through FindValue, and the animator looks bound again, though to a machine that
// has not started.
bool Animator::StillOn(uint64_t serial) const { return !IsDestroyed() && IsBound() && serial == serial_; }

bool Animator::ApplyPlay(const Pending& p) {
    int index = bound_->FindState(p.hash);
    if (index < 0) {
        if (reportedMissing_.insert(p.hash).second)
            Log::Warn("animator on {} has no state {} in {}", Owner().Path(),
                      p.name.empty() ? std::to_string(p.hash) : p.name, bound_->Address());
        return false;
    }
    // Returning false lets Update advance the state as in an ordinary frame.
    if (index == current_ && started_ && !p.normalizedTime) return false;
    Exit();
    if (IsDestroyed() || !IsBound()) return false;
    Enter(index, p.normalizedTime.value_or(0.f));
    return true;
}

void Animator::Exit() {
    // While the exit hooks run, current_ is still the state being left, so queries made from them
    // describe that one.
    if (current_ < 0 || !started_) return;
    RunHooks(current_, &StateHook::OnStateExit);
}

void Animator::Enter(int state, double normalizedTime) {
    current_ = state;
    started_ = true;
    normalizedTime_ = normalizedTime;
    // Taken before the hooks and events below, so that they can be stopped once another entry or
    // binding raises it.
    const uint64_t serial = ++serial_;
    const AnimatorState& s = bound_->States()[static_cast<size_t>(state)];
    // Bound afresh on every entry, so that children added since (a weapon in hand) are found.
    if (s.clip) binding_->Bind(*s.clip, Owner(), s.clip);
    if (!RunHooks(state, &StateHook::OnStateEnter)) return;
    // Events at the very time the state starts at fire on entry; later ones as time passes them.
    if (s.clip) {
        std::shared_ptr<AnimationClip> clip = s.clip;
        const double at = detail::ClipTimeAt(*clip, s.loop, normalizedTime);
        // The window runs from the nearest double below `at` up to `at`, so it takes in an event
        // at that very time and no earlier one. For 0 the lower end is a tiny negative number.
        detail::FireClipEvents(*clip, false, std::nextafter(at, -1.0), at, Owner(), [&] { return StillOn(serial); });
    }
}

bool Animator::Advance(double seconds) {
    const AnimatorState& s = bound_->States()[static_cast<size_t>(current_)];
    const uint64_t serial = serial_;
    const double length = s.ClipLength();
    const double before = normalizedTime_;
    // With 0.1 s, machine speed 2 and state speed 0.5, scaled is 0.1 s; on a 0.5 s clip that adds
    // 0.2 to the normalised time. A negative product runs it backwards.
    const double scaled = seconds * static_cast<double>(Speed) * static_cast<double>(s.speed);
    // A state without a clip is over as soon as any time passes.
    if (length > 0)
        normalizedTime_ += scaled / length;
    else if (scaled > 0)
        normalizedTime_ = std::max(normalizedTime_, 1.0);
    if (s.clip) {
        std::shared_ptr<AnimationClip> clip = s.clip;
        // Both times are unwrapped seconds: on a 2 s clip, going from 0.9 to 1.1 gives 1.8 to 2.2,
        // which shows that the end was crossed.
        if (!detail::FireClipEvents(*clip, s.loop, before * length, normalizedTime_ * length, Owner(),
                                    [&] { return StillOn(serial); }))
            return false;
    }
    return RunHooks(current_, &StateHook::OnStateUpdate);
}

bool Animator::Holds(const AnimatorTransition& t) const {
    // The time is not wrapped per loop. With exit time 0.75 this holds from 0.75 onwards, at 1.2
    // as well, not once in each pass.
    if (t.hasExitTime && normalizedTime_ < t.exitTime) return false;
    for (const TransitionCondition& c : t.conditions) {
        const auto type = bound_->Parameters()[static_cast<size_t>(c.parameter)].type;
        const Value& v = values_[static_cast<size_t>(c.parameter)];
        const float number = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::True:
                ok = v.b;
                break;
            case ConditionMode::False:
                ok = !v.b;
                break;
            case ConditionMode::Greater:
                ok = number > c.threshold;
                break;
            case ConditionMode::Less:
                ok = number < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = number == c.threshold;
                break;
            case ConditionMode::NotEquals:
                ok = number != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Any-state transitions are tried before the current state's own, each list in file order; one is taken per
// evaluation at most, so that a ring of transitions cannot loop inside a frame.
bool Animator::TakeTransition() {
    const AnimatorTransition* chosen = nullptr;
    for (int pass = 0; pass < 2 && !chosen; ++pass) {
        for (const AnimatorTransition& t : bound_->Transitions()) {
            const bool any = t.from == AnimatorTransition::kAnyState;
            if (pass == 0 ? !any : t.from != current_) continue;
            // Without this, an any-state transition on a bool that stays true would restart its
            // own target at every evaluation.
            if (any && t.to == current_ && !t.toSelf) continue;
            if (Holds(t)) {
                chosen = &t;
                break;
            }
        }
    }
    if (!chosen) return true;
    // Only the triggers of the chosen transition are used up. This comes before the hooks, so a
    // trigger that one of them sets again survives for the next evaluation.
    for (const TransitionCondition& c : chosen->conditions)
        if (bound_->Parameters()[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            values_[static_cast<size_t>(c.parameter)].b = false;
    // Copied out first, because `chosen` points into the controller, which an exit hook may cause
    // to be released.
    const int to = chosen->to;
    const double offset = chosen->offset;
    const uint64_t serial = serial_;
    Exit();
    // After a rebind, `to` would index the states of another binding.
    if (!StillOn(serial)) return false;
    Enter(to, offset);
    return !IsDestroyed() && IsBound();
}

void Animator::PoseCurrent() {
    const AnimatorState* s = Current();
    if (!s || !s->clip) return;
    if (!binding_->IsBoundTo(s->clip.get(), &Owner())) binding_->Bind(*s->clip, Owner(), s->clip);
    binding_->Sample(detail::ClipTimeAt(*s->clip, s->loop, normalizedTime_));
}

bool Animator::RunHooks(int state, void (StateHook::*fn)(Animator&, const AnimatorStateInfo&)) {
    if (state < 0 || static_cast<size_t>(state) >= hooks_.size()) return true;
    // A hook may change the controller or destroy the object; the copy keeps the hooks alive meanwhile.
    const auto hooks = hooks_[static_cast<size_t>(state)];
    if (hooks.empty()) return true;
    const uint64_t serial = serial_;
    const AnimatorController* controller = bound_;
    // Built once, so every hook of this call sees the same snapshot.
    const AnimatorStateInfo info = InfoOf(controller->States()[static_cast<size_t>(state)], normalizedTime_);
    for (auto& h : hooks) {
        Runtime::Guard("state hook", [&] { ((*h).*fn)(*this, info); });
        if (IsDestroyed() || bound_ != controller || serial != serial_) return false;
    }
    return true;
}

}  // namespace zn
