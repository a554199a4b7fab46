#pragma once
// The animator: runs one controller's state machine on its object. Each frame the animation pass evaluates every
// enabled animator on an active object, in scaled time unless it runs unscaled: a pending play takes effect, the
// state's time moves on and its clip events fire, transitions are taken, hooks run, and the clip poses the object.
//
// Playing a state takes effect at the next evaluation, the last request winning; until then queries give the old
// state. Playing the current state without a time does not restart it; with a time, that exact time shows first.
// A missing state is harmless (logged once per name). The old state's exit hooks run before the new one's enter
// hooks, on plays too. Normalised time keeps growing past 1, looping or not.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace zn {

namespace detail {
class ClipBinding;
}

// What an animator reports of its current state.
struct AnimatorStateInfo {
    int nameHash = 0;          // Animator::StringToHash of the state's name; 0 when there is no state
    float normalizedTime = 0;  // 1 per pass through the clip; goes on growing past 1
    float length = 0;          // seconds of one pass: the clip's length divided by the state's speed
    float speed = 1;           // the state's own speed
    bool loop = false;

    bool IsName(std::string_view name) const;
};

class Animator final : public Component {
public:
    // Declared fields.
    std::shared_ptr<AnimatorController> Controller;
    float Speed = 1;            // of the whole machine; multiplies every state's speed
    bool UnscaledTime = false;  // runs in real time, unaffected by the time scale

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("Controller", &Animator::Controller)("Speed", &Animator::Speed)("UnscaledTime", &Animator::UnscaledTime);
    }

    Animator();
    ~Animator() override;

    // The 32-bit FNV-1a hash of the name's UTF-8 bytes (offset basis 2166136261, prime 16777619), read as a signed
    // number. It is the same on every run and machine, so tables may store it.
    static int StringToHash(std::string_view name);

    // Takes a controller; its default state is entered at the next evaluation. Parameters start at their defaults.
    void SetController(std::shared_ptr<AnimatorController> controller);

    void Play(std::string_view state, std::optional<float> normalizedTime = {});
    void Play(int stateHash, std::optional<float> normalizedTime = {});
    bool HasState(int stateHash) const;

    // Evaluates now without moving time on, as a frame of length 0 would.
    void Evaluate() { Update(0); }
    // Evaluates with `seconds` of time (before the machine's and the state's speed). The animation pass calls it.
    void Update(float seconds);

    AnimatorStateInfo GetCurrentStateInfo() const;
    // The clip the current state plays (null when it has none, or before the first evaluation).
    std::shared_ptr<AnimationClip> CurrentClip() const;

    // Parameters. Unknown names and hashes, and a type that does not match, are ignored; reads answer the type's
    // zero then.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetInt(std::string_view name, int value) { SetInt(StringToHash(name), value); }
    void SetInt(int hash, int value);
    int GetInt(std::string_view name) const { return GetInt(StringToHash(name)); }
    int GetInt(int hash) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    // A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    bool HasParameter(int hash) const;

    // The hook instances of a state (by index in the controller), as this animator keeps them.
    const std::vector<std::shared_ptr<StateHook>>& HooksOf(int stateIndex) const;

private:
    struct Pending {
        int hash;
        std::optional<float> normalizedTime;
        std::string name;  // for the log line when the state is missing; empty when played by hash
    };
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    void Bind();
    bool IsBound() const { return bound_ == Controller.get() && bound_; }
    const AnimatorState* Current() const;
    bool ApplyPlay(const Pending& p);
    void Enter(int state, double normalizedTime);
    void Exit();
    bool Advance(double seconds);
    bool TakeTransition();
    bool Holds(const AnimatorTransition& t) const;
    void PoseCurrent();
    // Runs a hook callback on a copy of the state's list; false when the animator was destroyed or changed state.
    bool RunHooks(int state, void (StateHook::*fn)(Animator&, const AnimatorStateInfo&));
    bool StillOn(uint64_t serial) const;
    Value* FindValue(int hash, AnimatorParameterType type);
    const Value* FindValue(int hash, AnimatorParameterType type) const;

    const AnimatorController* bound_ = nullptr;
    std::shared_ptr<AnimatorController> keep_;  // the bound controller lives while the animator uses it
    std::vector<Value> values_;
    std::vector<std::vector<std::shared_ptr<StateHook>>> hooks_;
    int current_ = -1;
    bool started_ = false;
    double normalizedTime_ = 0;
    uint64_t serial_ = 0;  // grows with every entry, so callbacks can tell that the state changed under them
    bool evaluating_ = false;
    std::optional<Pending> pending_;
    std::unordered_set<int> reportedMissing_;
    std::unique_ptr<detail::ClipBinding> binding_;
};

}  // namespace zn
