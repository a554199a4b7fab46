#pragma once
// A component: behaviour or data attached to a scene object. The scene owns it; hold it through Ref<T>.
//
// Callback order for one component: OnCreate and OnEnable inside the call that adds it to an active object (or at
// its first activation); OnFirstFrame once ever, just before its first frame or step; then OnStep, OnFrame and
// OnLateFrame; OnDisable at every deactivation and before OnDestroy. The loop only calls per-frame callbacks that
// the component's class overrides.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace zn {

class SceneObject;
class Collider;
class ComponentType;

// One contact report. `other` is the other collider's own object, not its body's.
struct Contact {
    Ref<Collider> collider;       // our collider
    Ref<Collider> otherCollider;  // theirs
    Ref<SceneObject> other;
    Vec3 point{0};
    Vec3 normal{0};  // points from them to us
    Vec3 relativeVelocity{0};
};

// An argument of a message or operation called by name.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>>;

class Component : public Object {
public:
    Component();
    ~Component() override;

    SceneObject& Owner() const;
    Ref<SceneObject> OwnerRef() const;
    const ComponentType& Type() const { return *type_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in its hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return !IsAlive() || destroyQueued_; }

    // Lifecycle
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnQuit() {}

    // Contacts, reported to every component of both objects, disabled ones too.
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}

    // Called after the owner's world transform changed, for components that asked with WatchTransform.
    virtual void OnTransformChanged() {}
    void WatchTransform(bool watch);

    // Routines run at once up to their first wait; they die when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Timed calls of an operation by name, in scaled time. They keep running on inactive objects and die with the
    // component. A negative or zero repeat rate calls once.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float rate);
    // The same with a callback; the name is what CancelInvoke and IsInvoking match.
    void CallLater(std::string_view name, float delay, std::function<void()> fn, float repeatRate = 0);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;
    bool IsInvoking() const;

    // Calls a registered operation of this component by name; false when it has none of that name.
    bool CallOperation(std::string_view operation, const MessageArg& arg = {});

    // Scene access for convenience.
    template <class T>
    T* GetComponent() const;
    template <class T>
    Ref<T> GetRef() const;

private:
    friend class SceneObject;
    friend class SceneRuntime;
    friend class SceneFiles;
    SceneObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool firstFrameDone_ = false;
    bool destroyQueued_ = false;
    bool destroying_ = false;
    bool watchesTransform_ = false;
    uint32_t scheduledFlags_ = 0;  // which per-frame lists hold it
};

}  // namespace zn
