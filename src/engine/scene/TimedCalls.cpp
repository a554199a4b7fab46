// Timed calls and messages by name. Timed calls run in scaled time after OnFrame, on inactive objects and disabled
// components too; they end with their component. A call added while the calls run waits for the next frame.
#include <unordered_map>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace zn {
namespace {

// A repeating call that fell far behind catches up this many times in one frame at most.
constexpr int kMaxCatchUp = 64;

// Held by unique_ptr, so its address stays put while calls_ grows, and byOwner_ and Run can use
// plain pointers to it.
struct TimedCall {
    uint64_t id = 0;
    Ref<Component> owner;
    // Serves only as a map key and is not dereferenced: it still finds the entry in byOwner_ once
    // the owner is gone.
    const Component* ownerKey = nullptr;
    std::string name;
    std::function<void()> fn;  // empty: call the operation `name`
    double at = 0;
    float rate = 0;  // 0: once
    bool cancelled = false;
};

// calls_ owns the calls in the order they were added; byOwner_ borrows them for lookup by
// component. Cancel only marks a call and drops it from byOwner_, and Compact frees it later, so a
// callback that cancels cannot free a call that Run is still using.
class TimedCalls {
public:
    static TimedCalls& Get() {
        static TimedCalls* t = new TimedCalls;  // never destroyed, like the scene it serves
        return *t;
    }

    void Add(Component& owner, std::string_view name, std::function<void()> fn, float delay, float rate) {
        auto call = std::make_unique<TimedCall>();
        call->id = ++nextId_;
        call->owner = &owner;
        call->ownerKey = &owner;
        call->name = std::string(name);
        call->fn = std::move(fn);
        call->at = Time::Now() + std::max(0.f, delay);
        // The rate is the time between calls, not a frequency: 0.5 repeats every half unit of
        // Time::Now. Zero or less means once.
        call->rate = rate > 0 ? rate : 0;
        byOwner_[&owner].push_back(call.get());
        calls_.push_back(std::move(call));
    }

    void Cancel(const Component& owner, const std::string_view* name) {
        auto it = byOwner_.find(&owner);
        if (it == byOwner_.end()) return;
        for (TimedCall* c : it->second)
            if (!name || c->name == *name) c->cancelled = true;
        std::erase_if(it->second, [](TimedCall* c) { return c->cancelled; });
        if (it->second.empty()) byOwner_.erase(it);
    }

    // A one-time call is marked cancelled before it runs, so within its own callback it no longer
    // counts as waiting.
    bool Has(const Component& owner, const std::string_view* name) const {
        auto it = byOwner_.find(&owner);
        if (it == byOwner_.end()) return false;
        for (TimedCall* c : it->second)
            if (!c->cancelled && (!name || c->name == *name)) return true;
        return false;
    }

    void Run() {
        if (calls_.empty()) return;
        const size_t n = calls_.size();
        const double now = Time::Now();
        for (size_t i = 0; i < n; ++i) {
            TimedCall* c = calls_[i].get();
            // With rate 0.1, `at` 1.0 and now 1.35, the call runs for 1.0, 1.1, 1.2 and 1.3, then
            // waits for about 1.4. The small margin admits a due time that lies a rounding error
            // past now.
            for (int k = 0; k < kMaxCatchUp && !c->cancelled && c->at <= now + 1e-5; ++k) {
                if (!c->owner) {
                    c->cancelled = true;
                    break;
                }
                // Settled before the call, so a callback may cancel its repeat or queue the same
                // name again without this undoing it. Adding to the due time rather than to now
                // keeps late frames from shifting the rhythm.
                if (c->rate > 0)
                    c->at += c->rate;
                else
                    c->cancelled = true;
                Call(*c);
            }
            // With rate 0.01 and a full 1.0 behind, 64 rounds make up 0.64; the other 0.36 is
            // dropped and the next call is due 0.01 after now.
            if (c->rate > 0 && c->at <= now) c->at = now + c->rate;  // gave up catching up
        }
        Compact();
    }

private:
    static void Call(TimedCall& c) {
        Component* target = c.owner.Get();
        if (!target) return;
        // Copied before the call: the call may cancel itself and the list may grow.
        auto fn = c.fn;
        std::string name = c.name;
        Runtime::Guard("timed call", [&] {
            if (fn)
                fn();
            else if (!target->CallOperation(name))
                Fail("{} has no operation {}", target->Type().Name(), name);
        });
    }

    void Compact() {
        for (auto& c : calls_)
            if (c->cancelled || !c->owner) {
                c->cancelled = true;
                // The plain pointers must leave byOwner_ before the erase below frees the calls.
                // One-time calls that ran, and calls whose owner died, can still be listed there.
                if (auto it = byOwner_.find(c->ownerKey); it != byOwner_.end()) {
                    std::erase(it->second, c.get());
                    if (it->second.empty()) byOwner_.erase(it);
                }
            }
        std::erase_if(calls_, [](const std::unique_ptr<TimedCall>& c) { return c->cancelled; });
    }

    uint64_t nextId_ = 0;
    std::vector<std::unique_ptr<TimedCall>> calls_;
    std::unordered_map<const Component*, std::vector<TimedCall*>> byOwner_;
};

// Checked when the call is queued, so that a wrong name fails at the caller and not later inside
// Run.
void RequireOperation(const Component& c, std::string_view operation) {
    if (!c.Type().FindOperation(operation)) Fail("{} has no operation {}", c.Type().Name(), operation);
}

void RequireLive(const Component& c) {
    if (c.IsDestroyed()) Fail("timed call on a destroyed {}", c.Type().Name());
    if (c.Owner().IsTemplate()) Fail("timed call on {} of a template, which gets no callbacks", c.Type().Name());
}

}  // namespace

namespace detail {
void RunTimedCalls() { TimedCalls::Get().Run(); }
}  // namespace detail

void Component::Invoke(std::string_view operation, float delay) {
    RequireLive(*this);
    RequireOperation(*this, operation);
    TimedCalls::Get().Add(*this, operation, {}, delay, 0);
}

void Component::InvokeRepeating(std::string_view operation, float delay, float rate) {
    RequireLive(*this);
    RequireOperation(*this, operation);
    TimedCalls::Get().Add(*this, operation, {}, delay, rate);
}

// Here the name is a label for CancelInvoke and IsInvoking and need not be a registered operation.
// An empty fn is refused because Call would take it as a request to run the operation of that
// name.
void Component::CallLater(std::string_view name, float delay, std::function<void()> fn, float repeatRate) {
    RequireLive(*this);
    if (!fn) Fail("CallLater needs a callback");
    TimedCalls::Get().Add(*this, name, std::move(fn), delay, repeatRate);
}

void Component::CancelInvoke(std::string_view operation) { TimedCalls::Get().Cancel(*this, &operation); }
void Component::CancelInvoke() { TimedCalls::Get().Cancel(*this, nullptr); }
bool Component::IsInvoking(std::string_view operation) const { return TimedCalls::Get().Has(*this, &operation); }
bool Component::IsInvoking() const { return TimedCalls::Get().Has(*this, nullptr); }

// False means nothing was called: no type, a destroyed component or an unknown name.
bool Component::CallOperation(std::string_view operation, const MessageArg& arg) {
    if (!type_ || IsDestroyed()) return false;
    const ComponentType::Invoker* op = type_->FindOperation(operation);
    if (!op) return false;
    // Copied: the call may register operations and move the table.
    ComponentType::Invoker call = *op;
    call(*this, arg);
    return true;
}

// Messages reach disabled components and inactive objects alike, in component order. A template takes none.
bool SceneObject::SendMessage(std::string_view operation, const MessageArg& arg) {
    if (isTemplate_ || IsDestroyed()) return false;
    // An operation may add or destroy components, so the walk uses a copy: destroyed ones are
    // skipped and added ones miss this message.
    std::vector<Ref<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    bool any = false;
    for (auto& r : comps)
        if (Component* c = r.Get(); c && c->CallOperation(operation, arg)) any = true;
    return any;
}

bool SceneObject::BroadcastMessage(std::string_view operation, const MessageArg& arg) {
    if (isTemplate_ || IsDestroyed()) return false;
    bool any = SendMessage(operation, arg);
    // Listed after this object's own components have answered, so children they added are reached
    // too. The recursive call stands left of `|| any`, or an earlier success would skip it.
    std::vector<Ref<SceneObject>> kids(children_.begin(), children_.end());
    for (auto& k : kids)
        if (SceneObject* c = k.Get()) any = c->BroadcastMessage(operation, arg) || any;
    return any;
}

}  // namespace zn
