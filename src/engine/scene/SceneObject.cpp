/*
 * Keeps the tree of scene objects and the state that flows down it: world transforms, activity and
 * component callbacks. Transform setters write local values and mark the subtree dirty, and world
 * matrices are rebuilt only when read. Activity changes first mark every affected object and then
 * run callbacks, which may change the tree again. SceneRuntime holds the shared state: ownership,
 * the root list, the find indexes and the destroy queues. Template objects use the same tree but
 * stay out of the indexes and run no callbacks. TransformJobs is consulted before transforms are
 * read or changed, since jobs may be writing them.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TransformJobs.h"

namespace zn {

SceneObject::SceneObject(std::string name, bool isTemplate) : name_(std::move(name)), isTemplate_(isTemplate) {}

SceneObject::~SceneObject() = default;

// A child takes its template flag from its parent, so a template tree never mixes with scene
// objects. The parent check comes before anything is allocated or listed, and a parent merely
// queued for destruction is refused too.
SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    auto& rt = SceneRuntime::Get();
    if (parent && parent->IsDestroyed()) Fail("cannot create {} under destroyed {}", name, parent->name_);
    bool isTemplate = parent && parent->isTemplate_;
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), isTemplate));
    SceneObject& o = *owned;
    // The map owns the object. The parent, children and root lists hold plain pointers to it.
    rt.owned.emplace(&o, std::move(owned));
    if (parent) {
        if (!isTemplate) TransformJobs::BeforeTransformChange();
        o.parent_ = parent;
        parent->children_.push_back(&o);
        // A child created under an inactive parent starts inactive, though its own activeSelf_ is
        // true.
        o.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        rt.roots.push_back(&o);
    }
    if (!o.isTemplate_) rt.Register(o);
    return o;
}

void SceneObject::SetName(std::string name) {
    if (name == name_) return;
    std::string old = std::move(name_);
    name_ = std::move(name);
    // The index update runs after name_ has changed, so the object carries the new name and the
    // old one is passed along.
    if (!isTemplate_ && IsAlive()) SceneRuntime::Get().IndexName(*this, old);
}

void SceneObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    if (!isTemplate_ && IsAlive()) SceneRuntime::Get().IndexTag(*this, old);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) Fail("layer {} out of range 0..31", layer);
    if (layer == layer_) return;
    layer_ = layer;
    // Physics reads the layer when it filters contacts; tell the colliders.
    for (auto& c : components_)
        if (c->watchesTransform_ && !c->IsDestroyed()) c->OnTransformChanged();
}

std::string SceneObject::Path() const {
    if (!parent_) return name_;
    return parent_->Path() + "/" + name_;
}

SceneObject& SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

SceneObject& SceneObject::Child(int index) const { return *At(children_, index); }

int SceneObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : SceneRuntime::Get().roots;
    auto it = std::find(list.begin(), list.end(), this);
    // An object found in neither list reports 0, the same as a first child.
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!isTemplate_) TransformJobs::BeforeTransformChange();
    auto& list = parent_ ? parent_->children_ : SceneRuntime::Get().roots;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so the index is the final position. In [a, b, c], moving a to 2
    // leaves [b, c] with size 2 and gives [b, c, a]; 9 gives the same result, and -1 puts it
    // first.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* o = this;
    // A direct child whose own name holds "/" wins over reading the text as a path.
    for (SceneObject* c : children_)
        if (c->name_ == path && !c->IsDestroyed()) return c;
    size_t start = 0;
    // Takes one name per round: for "arm/hand", start 0 and end 3 give "arm", then start 4 and end
    // 8 give "hand". The first match is final: if two children are called "arm" and the first has
    // no "hand", the result is null. A trailing "/" asks for a child with an empty name.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        SceneObject* next = nullptr;
        for (SceneObject* c : o->children_)
            if (c->name_ == part && !c->IsDestroyed()) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        o = next;
        start = end + 1;
        if (end == path.size()) break;
    }
    return o == this ? nullptr : const_cast<SceneObject*>(o);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    TransformJobs::BeforeTransformChange();
    if (parent == parent_) return;
    // IsChildOf counts the object itself, so this also refuses making it its own parent. All
    // refusals come before the first change to the tree.
    if (parent && parent->IsChildOf(*this)) Fail("{} cannot become a child of its own descendant", name_);
    if (!parent && isTemplate_) Fail("{} cannot move from a template into the scene", name_);
    if (parent && parent->isTemplate_ != isTemplate_) Fail("{} cannot move between a template and the scene", name_);
    if (parent && parent->IsDestroyed()) Fail("{} cannot move under destroyed {}", name_, parent->name_);
    auto& rt = SceneRuntime::Get();
    // The world pose must be read while the old parent is still linked, since all three values are
    // computed through parent_.
    Vec3 wp = Position();
    Quat wr = Rotation();
    Vec3 ws = LossyScale();
    if (parent_) {
        std::erase(parent_->children_, this);
        // Every ancestor's watchers_ includes this whole subtree, so the count leaves the old
        // chain here and joins the new one below. A subtree with 2 watchers takes 2 from each old
        // ancestor and adds 2 to each new one.
        for (SceneObject* p = parent_; p; p = p->parent_) p->watchers_ -= watchers_;
    } else {
        rt.RemoveRoot(*this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        for (SceneObject* p = parent_; p; p = p->parent_) p->watchers_ += watchers_;
    } else {
        rt.roots.push_back(this);
    }
    // With keepWorld false the local values stay as they are, and the world pose follows the new
    // parent.
    if (keepWorld) {
        if (parent_) {
            Quat pr = parent_->Rotation();
            Vec3 ps = parent_->LossyScale();
            localPosition_ = parent_->InverseTransformPoint(wp);
            localRotation_ = glm::normalize(glm::inverse(pr) * wr);
            // A world scale of 6 under a parent scale of 2 becomes a local 3. An axis where the
            // parent's scale is 0 gets 0 instead of a division by zero.
            localScale_ = {ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0};
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    worldDirty_ = false;  // force the walk so that the subtree and its watchers hear of it
    MarkTransformDirty();
    // Moving between active and inactive parents can switch the subtree, with callbacks, although
    // activeSelf_ does not change.
    bool shouldBeActive = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (shouldBeActive != activeInHierarchy_) SetActiveInHierarchy(shouldBeActive);
}

// ---- Transform ----

void SceneObject::MarkTransformDirty() {
    TransformJobs::BeforeTransformChange();
    // The early return needs both conditions: watchers must hear of each change, even when nobody
    // has read the matrix since the last one.
    if (worldDirty_ && watchers_ == 0) return;  // a dirty object has dirty descendants already
    worldDirty_ = true;
    if (watchers_ > 0) {
        // Watchers such as physics colliders are not safe to call from a job: they hear of it on the main thread.
        if (Jobs::OnJobThread()) {
            for (auto& c : components_)
                if (c->watchesTransform_ && !c->IsDestroyed()) {
                    // One deferral covers the object, however many of its components watch.
                    TransformJobs::DeferWatchers(*this);
                    break;
                }
        } else {
            for (auto& c : components_)
                if (c->watchesTransform_ && !c->IsDestroyed()) c->OnTransformChanged();
        }
    }
    for (SceneObject* c : children_) c->MarkTransformDirty();
}

void SceneObject::UpdateWorld() const {
    TransformJobs::BeforeTransformRead();
    if (!worldDirty_) return;
    Mat4 local = Compose(localPosition_, localRotation_, localScale_);
    // Reading the parent's matrix first cleans every ancestor. A clean object therefore never sits
    // under a dirty one, which is what lets MarkTransformDirty stop early at a dirty object.
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    worldDirty_ = false;
}

const Mat4& SceneObject::LocalToWorld() const {
    // A clean object may sit under a parent that moved since; the invariant is that dirtiness flows down.
    UpdateWorld();
    return world_;
}

Mat4 SceneObject::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

void SceneObject::SetLocalPosition(Vec3 p) {
    // Must come before the write. The same call inside MarkTransformDirty happens only after the
    // field has changed.
    TransformJobs::BeforeTransformChange();
    localPosition_ = p;
    MarkTransformDirty();
}
void SceneObject::SetLocalRotation(Quat q) {
    TransformJobs::BeforeTransformChange();
    localRotation_ = glm::normalize(q);
    MarkTransformDirty();
}
void SceneObject::SetLocalPositionAndRotation(Vec3 p, Quat q) {
    TransformJobs::BeforeTransformChange();
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    MarkTransformDirty();
}
void SceneObject::SetLocalScale(Vec3 s) {
    TransformJobs::BeforeTransformChange();
    localScale_ = s;
    MarkTransformDirty();
}

Vec3 SceneObject::Position() const { return Vec3(LocalToWorld()[3]); }
// Multiplies the local rotations up the chain instead of taking the rotation out of the world
// matrix, so scale does not disturb it.
Quat SceneObject::Rotation() const {
    TransformJobs::BeforeTransformRead();
    Quat q = localRotation_;
    for (SceneObject* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return glm::normalize(q);
}
// Multiplies scales axis by axis and ignores rotation: 2 above 3 gives 6. With a rotated child
// under an uneven scale this only approximates the true world matrix, which then holds shear.
Vec3 SceneObject::LossyScale() const {
    TransformJobs::BeforeTransformRead();
    Vec3 s = localScale_;
    for (SceneObject* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void SceneObject::SetPosition(Vec3 p) {
    TransformJobs::BeforeTransformChange();
    // Under an unrotated parent at x = 10 with scale 2, a world x of 16 is stored as local 3.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkTransformDirty();
}
void SceneObject::SetRotation(Quat q) {
    TransformJobs::BeforeTransformChange();
    // Chosen so that the parent's rotation times the local one gives q again.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * q) : glm::normalize(q);
    MarkTransformDirty();
}
// Sets both values before a single dirty walk, so watchers are told once and not twice.
void SceneObject::SetPositionAndRotation(Vec3 p, Quat q) {
    TransformJobs::BeforeTransformChange();
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * q) : glm::normalize(q);
    MarkTransformDirty();
}

Vec3 SceneObject::TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }
// Applies rotation only, so position and scale have no effect and the vector keeps its length.
Vec3 SceneObject::TransformDirection(Vec3 local) const { return Rotation() * local; }

// ---- Activity ----

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    // Under an inactive parent only activeSelf_ changes. The object wakes later, when MarkActive
    // comes down from that parent.
    bool shouldBeActive = active && (!parent_ || parent_->activeInHierarchy_);
    if (shouldBeActive != activeInHierarchy_) SetActiveInHierarchy(shouldBeActive);
}

void SceneObject::SetActiveInHierarchy(bool active) {
    if (isTemplate_) {
        activeInHierarchy_ = active;
        // Templates only have their flags updated. Children switched off themselves are left out,
        // as in MarkActive.
        for (SceneObject* c : children_)
            if (c->activeSelf_) c->SetActiveInHierarchy(active);
        return;
    }
    Activate(active);
}

// Walks the subtree that changes state. Callbacks may change the tree, so children are walked over a copy.
void SceneObject::Activate(bool active) { ActivateAll({this}, active); }

// Every object of the subtrees reads its new state, and can be found, before any of their callbacks run; then the
// callbacks run depth first, self first. A callback may switch objects again: later ones check their state.
void SceneObject::ActivateAll(const std::vector<SceneObject*>& roots, bool active) {
    // Held as Ref and tested for null before use, because an earlier callback may destroy an
    // object later in the list.
    std::vector<Ref<SceneObject>> changed;
    for (SceneObject* r : roots)
        if (r && r->activeInHierarchy_ != active) r->MarkActive(active, changed);
    for (auto& ref : changed) {
        SceneObject* o = ref.Get();
        if (o && o->activeInHierarchy_ == active) o->RunActivationCallbacks(active);
    }
}

void SceneObject::MarkActive(bool active, std::vector<Ref<SceneObject>>& changed) {
    // A destroyed or queued object is not woken, nor is anything below it, but it can still be
    // switched off.
    if (IsDestroyed() && active) return;
    activeInHierarchy_ = active;
    SceneRuntime::Get().SetFindable(*this, active);
    changed.emplace_back(this);
    for (SceneObject* c : children_)
        if (c->activeSelf_ && c->activeInHierarchy_ != active) c->MarkActive(active, changed);
}

void SceneObject::RunActivationCallbacks(bool active) {
    auto& rt = SceneRuntime::Get();
    std::vector<Component*> comps;
    comps.reserve(components_.size());
    // Iterates over a copy because a callback may add components, and growing components_ would
    // invalidate the loop. A component added meanwhile gets its callbacks from Attach.
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (!c->IsAlive() || c->destroyQueued_) continue;
        if (active) {
            if (!activeInHierarchy_) break;  // a callback switched us off again
            if (!c->created_) {
                // Set before the call, so that a callback which switches the object off and on
                // again does not run OnCreate twice.
                c->created_ = true;
                Runtime::Guard("OnCreate", [c] { c->OnCreate(); });
            }
            // Checked after OnCreate, which may have disabled the component or switched the object
            // off. enabledCalled_ keeps OnEnable and OnDisable in pairs.
            if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
                c->enabledCalled_ = true;
                rt.Schedule(*c);
                Runtime::Guard("OnEnable", [c] { c->OnEnable(); });
            }
        } else {
            if (activeInHierarchy_) break;  // a callback switched us on again
            // Routines die with activity, also those of a disabled component.
            c->StopAllRoutines();
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                rt.Unschedule(*c);
                Runtime::Guard("OnDisable", [c] { c->OnDisable(); });
            }
        }
    }
}

// ---- Components ----

void SceneObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    if (IsDestroyed()) Fail("cannot add {} to destroyed object {}", type.Name(), name_);
    if (!isTemplate_) TransformJobs::BeforeTransformChange();
    Component* c = component.get();
    // Owner and type are set before indexing and before OnCreate, so both can rely on them.
    c->owner_ = this;
    c->type_ = &type;
    components_.push_back(std::move(component));
    if (isTemplate_) return;
    auto& rt = SceneRuntime::Get();
    rt.IndexComponent(*c);
    // On an inactive object OnCreate waits for the first activation, where RunActivationCallbacks
    // finds created_ still false.
    if (activeInHierarchy_) {
        c->created_ = true;
        Runtime::Guard("OnCreate", [c] { c->OnCreate(); });
        // OnCreate may have destroyed or disabled the component, or switched the object. If it
        // went off and on again, OnEnable has already run, and enabledCalled_ prevents a second
        // call.
        if (c->IsAlive() && !c->destroyQueued_ && c->enabled_ && activeInHierarchy_ && !c->enabledCalled_) {
            c->enabledCalled_ = true;
            rt.Schedule(*c);
            Runtime::Guard("OnEnable", [c] { c->OnEnable(); });
        }
    }
}

Component& SceneObject::AddComponent(const ComponentType& type, const Component* fieldsFrom) {
    if (!type.CanCreate()) Fail("component {} cannot be created by type", type.Name());
    auto c = type.Create();
    Component& ref = *c;
    if (fieldsFrom) {
        // Another type's fields would be read at the wrong offsets.
        if (&fieldsFrom->Type() != &type)
            Fail("cannot give {} the fields of a {}", type.Name(), fieldsFrom->Type().Name());
        // Copied before Attach, so OnCreate already sees the given values.
        type.Fields().Copy(&ref, fieldsFrom);
    }
    Attach(std::move(c), type);
    return ref;
}

Component* SceneObject::GetComponent(const ComponentType& type) const {
    for (auto& c : components_)
        if (!c->IsDestroyed() && &c->Type() == &type) return c.get();
    return nullptr;
}

// ---- Destruction ----

void SceneObject::Destroy(SceneObject& o, float delay) {
    auto& rt = SceneRuntime::Get();
    if (o.isTemplate_) Fail("templates are not destroyed: {}", o.name_);
    if (delay > 0) {
        // Until the time comes the object is not marked and behaves as usual: a delay of 2 at time
        // 10 is stored as 12. A zero or negative delay queues it at once.
        rt.delayedDestroys.push_back({Ref<SceneObject>(&o), Time::Now() + delay});
        return;
    }
    if (o.destroyQueued_ || !o.IsAlive()) return;
    // From here IsDestroyed() is true, so FindChild and GetComponent skip the object or its
    // components while it is still in the tree. The flag also keeps it from being queued twice.
    o.destroyQueued_ = true;
    rt.destroyQueue.push_back(&o);
}

void SceneObject::Destroy(Component& c) {
    if (c.destroyQueued_ || !c.IsAlive()) return;
    // Jobs writing transforms ask whether a watching component is destroyed.
    if (c.owner_ && !c.owner_->IsTemplate()) TransformJobs::BeforeTransformChange();
    c.destroyQueued_ = true;
    SceneRuntime::Get().componentDestroyQueue.push_back(&c);
}

void SceneObject::DestroyNow(SceneObject& o) {
    // Only tests IsAlive(), so an object already waiting in the destroy queue can still be
    // destroyed at once.
    if (!o.IsAlive()) return;
    if (o.isTemplate_) Fail("templates are not destroyed: {}", o.name_);
    SceneRuntime::Get().DestroyObjectNow(o);
}

void SceneObject::DestroyNow(Component& c) {
    if (!c.IsAlive()) return;
    SceneRuntime::Get().DestroyComponentNow(c);
}

void SceneObject::KeepOnLoad() {
    // The mark goes on the root, so calling this on a child keeps the whole tree. KeptOnLoad()
    // reads only the object's own flag, so ask the root.
    SceneObject& root = Root();
    root.keepOnLoad_ = true;
}

}  // namespace zn
