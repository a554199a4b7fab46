#pragma once
// A scene object: name, tag, layer, own active flag, ordered children, transform and components. The scene owns
// it; hold it through Ref<SceneObject>. Names may change, need not be unique and may hold "/".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/TransformJobs.h"

namespace zn {

class SceneObject : public Object {
public:
    // Creates an object at the root of the current scene (active, layer 0, no tag).
    static SceneObject& Create(std::string name = "Object", SceneObject* parent = nullptr);
    ~SceneObject() override;

    // ---- Identity ----
    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31
    // The path from the root, names joined by "/".
    std::string Path() const;

    // ---- Activity ----
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return !IsAlive() || destroyQueued_; }
    // A template loaded as an asset lives outside the scene: no callbacks, never found.
    bool IsTemplate() const { return isTemplate_; }

    // ---- Hierarchy ----
    SceneObject* Parent() const { return parent_; }
    SceneObject& Root();
    const std::vector<SceneObject*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const;  // throws when out of range
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Re-parenting keeps the world pose unless keepWorld is false. Null puts it at the scene root.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    bool IsChildOf(const SceneObject& ancestor) const;  // self counts
    // A child by name, or a path "a/b/c" of child names; sees inactive ones.
    SceneObject* FindChild(std::string_view nameOrPath) const;

    // ---- Transform ----
    // Like every transform read, these wait for jobs that may be writing transforms between frames.
    Vec3 LocalPosition() const {
        TransformJobs::BeforeTransformRead();
        return localPosition_;
    }
    Quat LocalRotation() const {
        TransformJobs::BeforeTransformRead();
        return localRotation_;
    }
    Vec3 LocalScale() const {
        TransformJobs::BeforeTransformRead();
        return localScale_;
    }
    Vec3 LocalEuler() const { return ToEuler(LocalRotation()); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 s);
    // Both at once: one change for the subtree and its watchers.
    void SetLocalPositionAndRotation(Vec3 p, Quat q);

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 LossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(Vec3 p, Quat q);
    void Translate(Vec3 delta) { SetPosition(Position() + delta); }

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 Right() const { return TransformDirection({1, 0, 0}); }
    Vec3 Up() const { return TransformDirection({0, 1, 0}); }
    Vec3 Forward() const { return TransformDirection({0, 0, 1}); }

    // ---- Components ----
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c), ComponentType::Of<T>());
        return ref;
    }
    // By run-time type, as scene files and copies do; `fieldsFrom` gives it another's declared fields first.
    Component& AddComponent(const ComponentType& type, const Component* fieldsFrom = nullptr);

    // Exact type or a base type, first in order; null when none.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, self first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    Component* GetComponent(const ComponentType& type) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Sends a message by name to every component that takes it. False when none did.
    bool SendMessage(std::string_view operation, const MessageArg& arg = {});
    bool BroadcastMessage(std::string_view operation, const MessageArg& arg = {});  // self and descendants

    // ---- Destruction ----
    // Deferred to the frame's end; takes the children it has then.
    static void Destroy(SceneObject& object, float delay = 0);
    static void Destroy(Component& component);
    // At once, safe inside the victim's own callbacks: the memory lives until the frame ends.
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);

    // Marked roots survive scene loads with their children.
    void KeepOnLoad();
    bool KeptOnLoad() const { return keepOnLoad_; }

    // Copies a template or a live subtree: declared fields only, references inside remapped, "(Clone)" added.
    static SceneObject& Clone(const SceneObject& source, SceneObject* parent = nullptr, bool keepWorld = false);
    static SceneObject& Clone(const SceneObject& source, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

    // Inside the engine: the scene that holds it, and the raw component list.
    void Attach(std::unique_ptr<Component> component, const ComponentType& type);

private:
    friend class SceneRuntime;
    friend class SceneFiles;
    friend class Component;
    SceneObject(std::string name, bool isTemplate);
    void MarkTransformDirty();
    void UpdateWorld() const;
    void SetActiveInHierarchy(bool active);
    void Activate(bool active);
    static void ActivateAll(const std::vector<SceneObject*>& roots, bool active);
    void MarkActive(bool active, std::vector<Ref<SceneObject>>& changed);
    void RunActivationCallbacks(bool active);
    // Copies of subtrees: built switched off and outside the indexes, then woken whole.
    static SceneObject& CopyTree(const SceneObject& source, SceneObject* parent, bool asTemplate, CloneMap& map,
                                 std::vector<std::pair<Component*, const Component*>>& fields);
    static SceneObject& CopySubtree(const SceneObject& source, SceneObject* parent, bool asTemplate);
    static void Wake(SceneObject& root);
    static SceneObject& FinishClone(SceneObject& root);

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool keepOnLoad_ = false;
    bool isTemplate_ = false;
    bool destroying_ = false;  // inside DestroyObjectNow, which callbacks may re-enter
    bool indexed_ = false;     // in the find indexes: live and active in its hierarchy
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    mutable bool worldDirty_ = true;
    int watchers_ = 0;  // components below that watch transform changes
};

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (SceneObject* c : children_)
        if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (SceneObject* c : children_)
        for (T* t : c->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return Owner().GetComponent<T>();
}
template <class T>
Ref<T> Component::GetRef() const {
    return Ref<T>(Owner().GetComponent<T>());
}

}  // namespace zn
