#pragma once
// One pool of copies of a template. Instances are parked (inactive, under the pool root, far off to the left, on
// a stack) or handed out (in the active list, placed by their user); the pool grows by one instance when it runs
// out and never shrinks. Instance names count up from the template's: Hit_1, Hit_2, ... and are never reused.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zn {
class SceneObject;
}

class ObjectPool {
public:
    using InitCallback = std::function<void(zn::SceneObject&)>;
    // Where parked instances wait, out of every camera's sight.
    static constexpr zn::Vec3 kParkingPosition{-1000000.f, 0.f, 0.f};

    // Copies resObject under poolRoot as the inactive template (named exactly as the source) and makes
    // bufferSize parked instances.
    ObjectPool(int bufferSize, zn::SceneObject& poolRoot, const zn::SceneObject& resObject, InitCallback initAction);

    zn::Ref<zn::SceneObject> TemplateObject;
    std::vector<zn::Ref<zn::SceneObject>> NotActiveObjectStack;  // the top is the back
    std::vector<zn::Ref<zn::SceneObject>> ActiveObjectList;      // in order of handing out
    InitCallback InitAction;
    int BufferSize = 0;
    zn::Ref<zn::SceneObject> PoolRoot;
    int currentIndex = 1;

    // Hands out an instance placed under parent at the template's local pose, still inactive; the manager
    // activates it.
    zn::SceneObject& Spawn(zn::SceneObject* parent);
    // Hands out an instance where it was parked, for the caller to place and activate.
    zn::SceneObject& SpawnNotInit();
    // False when obj is not among the handed-out instances. A handed-out instance that has been destroyed
    // meanwhile leaves the list without being parked, and also answers false.
    bool Despawn(const zn::Ref<zn::SceneObject>& obj);
    // Takes back every handed-out instance; destroyed ones leave the list.
    void DespawnAll();
    // Destroys every instance, parked or handed out, and the template.
    void DestroyAll();
    void AddNew();
    void Init();

    std::vector<zn::Ref<zn::SceneObject>>& ListActiveObject() { return ActiveObjectList; }
    zn::SceneObject* GetTemplate() const { return TemplateObject.Get(); }
    // The template is still there to copy.
    bool HasTemplate() const;

private:
    zn::SceneObject& TakeParked();
};
