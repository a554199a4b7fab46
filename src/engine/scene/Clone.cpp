// Cloning a template or a live subtree. The copy is built whole while switched off, so that no callback sees it
// half made; references inside the subtree then point at the copies, and only then does it wake.
#include "engine/core/Check.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TransformJobs.h"

namespace zn {
namespace {

// Runs over the whole subtree before anything is built, so a component without a factory stops the
// clone while no copy exists yet. Destroyed components and children are passed over, because
// CopyTree leaves them out too.
void CheckCopyable(const SceneObject& o) {
    for (auto& c : o.Components())
        if (!c->IsDestroyed() && !c->Type().CanCreate())
            Fail("cannot clone {}: component {} cannot be created by type", o.Name(), c->Type().Name());
    for (SceneObject* k : o.Children())
        if (!k->IsDestroyed()) CheckCopyable(*k);
}

}  // namespace

// Copies objects parent first and makes components with default values, noting each pair in
// `fields` instead of copying values at once. A field may refer to an object further down the
// tree, which has no entry in `map` until the walk is over.
SceneObject& SceneObject::CopyTree(const SceneObject& source, SceneObject* parent, bool asTemplate, CloneMap& map,
                                   std::vector<std::pair<Component*, const Component*>>& fields) {
    auto& rt = SceneRuntime::Get();
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(source.name_, asTemplate));
    SceneObject& o = *owned;
    rt.owned.emplace(&o, std::move(owned));
    o.tag_ = source.tag_;
    o.layer_ = source.layer_;
    o.activeSelf_ = source.activeSelf_;
    o.activeInHierarchy_ = false;  // woken by the caller once whole
    o.localPosition_ = source.localPosition_;
    o.localRotation_ = source.localRotation_;
    o.localScale_ = source.localScale_;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    }
    map.Add(&source, &o);
    for (auto& sc : source.components_) {
        if (sc->IsDestroyed()) continue;
        const ComponentType& type = sc->Type();
        auto copy = type.Create();
        Component* c = copy.get();
        // Of the state flags only this one is carried over. created_ and the other lifecycle flags
        // keep their defaults, so a copy of a running component still gets its own OnCreate.
        c->enabled_ = sc->enabled_;
        c->owner_ = &o;
        c->type_ = &type;
        o.components_.push_back(std::move(copy));
        map.Add(sc.get(), c);
        fields.emplace_back(c, sc.get());
    }
    for (SceneObject* k : source.children_)
        if (!k->IsDestroyed()) CopyTree(*k, &o, asTemplate, map, fields);
    return o;
}

void SceneObject::Wake(SceneObject& root) {
    // Joins the scene's indexes and lists; the caller activates it.
    auto& rt = SceneRuntime::Get();
    // Until this is cleared, IsActiveAndEnabled is false and SetEnabled does no more than store
    // its flag.
    root.isTemplate_ = false;
    root.activeInHierarchy_ = false;
    rt.Register(root);
    for (auto& c : root.components_) rt.IndexComponent(*c);
    for (SceneObject* k : root.children_) Wake(*k);
}

SceneObject& SceneObject::CopySubtree(const SceneObject& source, SceneObject* parent, bool asTemplate) {
    if (!source.IsAlive() || source.destroyQueued_) Fail("cannot clone destroyed object {}", source.name_);
    CheckCopyable(source);
    // A live subtree's transforms are read, and a live parent gains a child.
    if (!source.isTemplate_ || (parent && !parent->isTemplate_)) TransformJobs::BeforeTransformChange();
    CloneMap map;
    std::vector<std::pair<Component*, const Component*>> fields;
    // The root is built without a parent, so a live parent does not list it until its fields are
    // filled in.
    SceneObject& root = CopyTree(source, nullptr, asTemplate, map, fields);
    for (auto& [to, from] : fields) to->Type().Fields().Copy(to, from, &map);
    // A parentless template copy joins no list here. Clone asks for a template copy, so it adds
    // the root to the scene's roots itself after Wake.
    if (parent) {
        root.parent_ = parent;
        parent->children_.push_back(&root);
    } else if (!asTemplate) {
        SceneRuntime::Get().roots.push_back(&root);
    }
    return root;
}

SceneObject& SceneObject::FinishClone(SceneObject& root) {
    // A clone switched on under an inactive parent stays asleep: activeSelf_ true and the parent's
    // activeInHierarchy_ false give false. Both Clone overloads set the pose first, so OnCreate
    // and OnEnable already see it.
    bool active = root.activeSelf_ && (!root.parent_ || root.parent_->activeInHierarchy_);
    if (active) root.Activate(true);
    return root;
}

SceneObject& SceneObject::Clone(const SceneObject& source, SceneObject* parent, bool keepWorld) {
    if (parent && parent->IsTemplate()) Fail("cannot clone {} into template {}", source.name_, parent->name_);
    Vec3 worldPosition = source.Position();
    Quat worldRotation = source.Rotation();
    Vec3 worldScale = source.LossyScale();
    SceneObject& root = CopySubtree(source, parent, true);
    root.name_ += "(Clone)";
    Wake(root);
    // With keepWorld false the copied local pose stands, now read relative to the new parent.
    if (keepWorld) {
        // The source's world pose, expressed under the new parent.
        if (parent) {
            root.localPosition_ = parent->InverseTransformPoint(worldPosition);
            root.localRotation_ = glm::normalize(glm::inverse(parent->Rotation()) * worldRotation);
            Vec3 ps = parent->LossyScale();
            // Divides per axis: world scale 6 under a parent scale of 2 gives 3. An axis where the
            // parent's scale is 0 gets 0 rather than a division by zero.
            root.localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                ps.z != 0 ? worldScale.z / ps.z : 0};
        } else {
            root.localPosition_ = worldPosition;
            root.localRotation_ = worldRotation;
            root.localScale_ = worldScale;
        }
    }
    if (!parent) SceneRuntime::Get().roots.push_back(&root);
    root.worldDirty_ = false;
    root.MarkTransformDirty();
    return FinishClone(root);
}

// Replaces the source's position and rotation but keeps its local scale, so local scale 1 under a
// parent scaled by 2 appears at 2.
SceneObject& SceneObject::Clone(const SceneObject& source, Vec3 position, Quat rotation, SceneObject* parent) {
    if (parent && parent->IsTemplate()) Fail("cannot clone {} into template {}", source.name_, parent->name_);
    SceneObject& root = CopySubtree(source, parent, true);
    root.name_ += "(Clone)";
    Wake(root);
    if (!parent) SceneRuntime::Get().roots.push_back(&root);
    root.worldDirty_ = false;
    root.SetPositionAndRotation(position, rotation);
    return FinishClone(root);
}

}  // namespace zn
