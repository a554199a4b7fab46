#pragma once
// Handles. Scene objects and components belong to the scene; everyone else holds a Ref<T>: a slot and a
// generation that reads as false once its target is destroyed. Refs compare and hash by identity.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace zn {

class Object;

namespace detail {
Object* ResolveSlot(uint32_t slot, uint32_t generation);
[[noreturn]] void ThrowDeadRef(const char* type);
}  // namespace detail

// Base of everything a Ref can point to. Not copyable: identity matters.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t RefSlot() const { return slot_; }
    uint32_t RefGeneration() const { return generation_; }
    // False once destroyed, although the memory may live on until the frame ends.
    bool IsAlive() const { return alive_; }
    // A number unique for the run, like an instance id.
    int InstanceId() const { return instanceId_; }

protected:
    // Makes every Ref to this object read as false. Called by the owner when it destroys the object.
    void Retire();

private:
    uint32_t slot_;
    uint32_t generation_;
    int instanceId_;
    bool alive_ = true;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {  // NOLINT: implicit on purpose, a pointer in hand becomes a handle
        if (p) {
            slot_ = static_cast<const Object*>(p)->RefSlot();
            generation_ = static_cast<const Object*>(p)->RefGeneration();
        }
    }
    Ref(T& p) : Ref(&p) {}
    template <class U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>) Ref(const Ref<U>& other)
        : slot_(other.RawSlot()), generation_(other.RawGeneration()) {}

    // The target, or null once it is gone.
    T* Get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(detail::ResolveSlot(slot_, generation_));
    }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    T& Checked() const {
        T* p = Get();
        if (!p) detail::ThrowDeadRef(typeid(T).name());
        return *p;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }
    // Identity: a dead handle still equals the other handles of the same target.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return slot_ == o.RawSlot() && generation_ == o.RawGeneration();
    }

    // Checked down-cast: null when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    uint32_t RawSlot() const { return slot_; }
    uint32_t RawGeneration() const { return generation_; }
    void Reset() { slot_ = generation_ = 0; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace zn

template <class T>
struct std::hash<zn::Ref<T>> {
    size_t operator()(const zn::Ref<T>& r) const noexcept {
        return std::hash<uint64_t>()((static_cast<uint64_t>(r.RawSlot()) << 32) | r.RawGeneration());
    }
};
