/*
 * Ties a component's switches to the scene's bookkeeping. Enabling or disabling one on a live,
 * active object moves it in or out of the schedule and runs the matching callback, while on a
 * template only the flag changes. Watching the transform is counted on the owner and all its
 * ancestors.
 */
#include "engine/scene/Component.h"

#include "engine/core/Check.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TransformJobs.h"

namespace zn {

Component::Component() = default;
Component::~Component() = default;

SceneObject& Component::Owner() const {
    if (!owner_) Fail("component is not attached to an object");
    return *owner_;
}

Ref<SceneObject> Component::OwnerRef() const { return Ref<SceneObject>(owner_); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy() && !IsDestroyed() && !owner_->IsTemplate();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!owner_ || owner_->IsTemplate() || IsDestroyed()) return;
    auto& rt = SceneRuntime::Get();
    if (enabled && owner_->ActiveInHierarchy() && created_ && !enabledCalled_) {
        // Set before the callback, so an OnEnable that calls SetEnabled(false) is paired with
        // OnDisable at once.
        enabledCalled_ = true;
        rt.Schedule(*this);
        Runtime::Guard("OnEnable", [this] { OnEnable(); });
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        rt.Unschedule(*this);
        Runtime::Guard("OnDisable", [this] { OnDisable(); });
    }
}

void Component::WatchTransform(bool watch) {
    if (watch == watchesTransform_ || !owner_) return;
    if (!owner_->IsTemplate()) TransformJobs::BeforeTransformChange();
    watchesTransform_ = watch;
    int d = watch ? 1 : -1;
    // An owner with two ancestors adds 1 to three counts; unwatching takes the same 1 back.
    for (SceneObject* o = owner_; o; o = o->parent_) o->watchers_ += d;
}

}  // namespace zn
