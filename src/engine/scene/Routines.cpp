// Routine scheduling. Each started routine is an entry that remembers the innermost routine it waits in; the
// scheduler resumes that one and climbs back to the awaiting routine when it ends. A routine may stop itself (by
// destroying its object, say) while it runs, so frames are only freed once control is back here.
#include <unordered_map>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace zn {

class RoutineRunner {
public:
    struct Entry {
        uint64_t id = 0;
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
        Routine::Handle top;
        Routine::Handle leaf;   // the routine that is waiting
        int64_t waitFrame = 0;  // the frame in which the wait began; it ends in a later one
        bool running = false;
        bool dead = false;
    };

    static RoutineRunner& Get() {
        // Never destroyed: a routine frame freed at exit could touch objects that are gone.
        static RoutineRunner* r = new RoutineRunner;
        return *r;
    }

    uint64_t Start(Component& owner, Routine::Handle h) {
        auto e = std::make_unique<Entry>();
        e->id = ++nextId_;
        e->owner = &owner;
        e->ownerKey = &owner;
        e->top = e->leaf = h;
        Entry* raw = e.get();
        entries_.emplace(raw->id, std::move(e));
        order_.push_back(raw->id);
        byOwner_[&owner].push_back(raw->id);
        // A routine that ends without waiting is freed inside Step, so the id is read first.
        const uint64_t id = raw->id;
        Step(*raw);
        return id;
    }

    bool IsRunning(uint64_t id) const {
        auto it = entries_.find(id);
        return it != entries_.end() && !it->second->dead;
    }

    void Stop(uint64_t id, const Component* owner) {
        auto it = entries_.find(id);
        if (it == entries_.end() || (owner && it->second->ownerKey != owner)) return;
        Kill(*it->second);
    }

    void StopAll(const Component& owner) {
        auto it = byOwner_.find(&owner);
        if (it == byOwner_.end()) return;
        auto ids = std::move(it->second);
        byOwner_.erase(it);
        for (uint64_t id : ids) {
            auto e = entries_.find(id);
            if (e != entries_.end()) Kill(*e->second);
        }
    }

    void RunFrame() {
        if (order_.empty()) return;
        // Routines started during this pass run at once in StartRoutine and wait for a later frame.
        const size_t n = order_.size();
        for (size_t i = 0; i < n && i < order_.size(); ++i) {
            auto it = entries_.find(order_[i]);
            if (it == entries_.end()) continue;
            Entry& e = *it->second;
            if (e.dead || e.running) continue;
            if (!e.owner) {
                Kill(e);
                continue;
            }
            const uint64_t id = e.id;
            if (!IsDue(e)) continue;
            if (auto again = entries_.find(id); again != entries_.end() && !again->second->dead) Step(*again->second);
        }
        std::erase_if(order_, [this](uint64_t id) { return !entries_.contains(id); });
    }

private:
    static RoutineWait& WaitOf(Routine::Handle h) { return h.promise().wait; }

    bool IsDue(Entry& e) {
        RoutineWait& w = WaitOf(e.leaf);
        if (Time::FrameCount() <= e.waitFrame) return false;
        switch (w.kind) {
            case RoutineWait::Kind::Seconds:
                return Time::Now() + 1e-5 >= w.until;
            case RoutineWait::Kind::UnscaledSeconds:
                return Time::UnscaledNow() + 1e-5 >= w.until;
            case RoutineWait::Kind::Until: {
                // The condition belongs to the routine and may read its frame: the entry counts as running, so
                // that a condition that destroys the owner frees the frame only once it returned.
                bool ready = false;
                bool failed = true;
                e.running = true;
                Runtime::Guard("routine condition", [&] {
                    ready = w.condition && w.condition();
                    failed = false;
                });
                e.running = false;
                if (e.dead) {
                    Free(e.id);
                    return false;
                }
                if (failed) {
                    Kill(e);
                    return false;
                }
                return ready;
            }
            case RoutineWait::Kind::Request:
                return !w.request || w.request->IsDone();
            default:
                return true;
        }
    }

    // Resumes the waiting routine and follows nested starts and ends until something waits again.
    void Step(Entry& e) {
        const uint64_t id = e.id;
        for (;;) {
            Routine::Handle h = e.leaf;
            WaitOf(h) = RoutineWait{};
            e.running = true;
            h.resume();
            e.running = false;
            if (e.dead) break;
            if (h.done()) {
                auto parent = h.promise().parent;
                if (parent) {
                    // The awaiting routine picks up the child's error, if any, in await_resume.
                    e.leaf = Routine::Handle::from_address(parent.address());
                    continue;
                }
                if (auto error = h.promise().error)
                    Runtime::Guard("routine", [error] { std::rethrow_exception(error); });
                e.dead = true;
                break;
            }
            RoutineWait& w = WaitOf(h);
            if (w.kind == RoutineWait::Kind::Routine) {
                e.leaf = Routine::Handle::from_address(w.child.address());
                continue;
            }
            e.waitFrame = Time::FrameCount();
            return;
        }
        Free(id);
    }

    void Kill(Entry& e) {
        if (e.dead && !e.running) {
            Free(e.id);
            return;
        }
        e.dead = true;
        if (!e.running) Free(e.id);
    }

    void Free(uint64_t id) {
        auto it = entries_.find(id);
        if (it == entries_.end()) return;
        auto entry = std::move(it->second);
        entries_.erase(it);
        if (auto o = byOwner_.find(entry->ownerKey); o != byOwner_.end()) {
            std::erase(o->second, id);
            if (o->second.empty()) byOwner_.erase(o);
        }
        // The outermost frame holds the nested routines it awaits; freeing it frees them.
        if (entry->top) entry->top.destroy();
    }

    uint64_t nextId_ = 0;
    std::unordered_map<uint64_t, std::unique_ptr<Entry>> entries_;
    std::vector<uint64_t> order_;
    std::unordered_map<const Component*, std::vector<uint64_t>> byOwner_;
};

namespace detail {
double ScaledNow() { return Time::Now(); }
double UnscaledNow() { return Time::UnscaledNow(); }
void RunRoutines() { RoutineRunner::Get().RunFrame(); }
}  // namespace detail

void Routine::await_resume() {
    if (handle_ && handle_.done() && handle_.promise().error) {
        auto error = handle_.promise().error;
        handle_.promise().error = nullptr;
        std::rethrow_exception(error);
    }
}

bool RoutineHandle::IsRunning() const { return id_ != 0 && RoutineRunner::Get().IsRunning(id_); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.Valid()) Fail("empty routine");
    if (!IsAlive() || IsDestroyed() || !owner_ || !owner_->ActiveInHierarchy() || owner_->IsTemplate())
        Fail("a routine cannot start on {}: the object is inactive or destroyed", owner_ ? owner_->Name() : "nothing");
    RoutineHandle h;
    h.id_ = RoutineRunner::Get().Start(*this, routine.Release());
    return h;
}

void Component::StopRoutine(const RoutineHandle& handle) { RoutineRunner::Get().Stop(handle.id_, this); }

void Component::StopAllRoutines() { RoutineRunner::Get().StopAll(*this); }

}  // namespace zn
