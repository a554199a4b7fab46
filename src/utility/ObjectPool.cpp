/*
 * Moves instances between a stack of parked ones and a list of handed-out ones, cloning the
 * template when the stack has none left. Both spawn methods take from the stack through one helper
 * and run InitAction, and Despawn reverses the move. Other code may destroy instances at any time,
 * so entries are tested before they are reused, parked or destroyed.
 */
#include "utility/ObjectPool.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"

namespace {

// Covers an empty reference as well as an object already marked destroyed.
bool IsGone(const zn::Ref<zn::SceneObject>& obj) { return !obj || obj->IsDestroyed(); }

void DestroyIfThere(const zn::Ref<zn::SceneObject>& obj) {
    if (!IsGone(obj)) zn::SceneObject::Destroy(*obj);
}

}  // namespace

ObjectPool::ObjectPool(int bufferSize, zn::SceneObject& poolRoot, const zn::SceneObject& resObject,
                       InitCallback initAction)
    : InitAction(std::move(initAction)), BufferSize(bufferSize), PoolRoot(poolRoot) {
    zn::SceneObject& copy = zn::SceneObject::Clone(resObject, &poolRoot);
    copy.SetName(resObject.Name());
    copy.SetActive(false);
    TemplateObject = copy;
    // With a template named Hit and a size of 3, this parks Hit_1, Hit_2 and Hit_3; the top is the
    // back, so Hit_3 goes out first.
    for (int i = 0; i < BufferSize; ++i) AddNew();
}

bool ObjectPool::HasTemplate() const { return !IsGone(TemplateObject); }

void ObjectPool::AddNew() {
    // Needs a living template, which callers can check with HasTemplate.
    zn::SceneObject& instance = zn::SceneObject::Clone(*TemplateObject, PoolRoot.Get());
    instance.SetName(TemplateObject->Name() + "_" + std::to_string(currentIndex));
    ++currentIndex;
    instance.SetActive(false);
    NotActiveObjectStack.emplace_back(instance);
}

void ObjectPool::Init() {
    // These come on top of the instances the constructor has already parked.
    for (int i = 0; i < BufferSize; ++i) AddNew();
}

// A parked instance destroyed by someone else is dropped, never handed out.
zn::SceneObject& ObjectPool::TakeParked() {
    while (!NotActiveObjectStack.empty() && IsGone(NotActiveObjectStack.back())) NotActiveObjectStack.pop_back();
    if (NotActiveObjectStack.empty()) AddNew();
    zn::Ref<zn::SceneObject> top = NotActiveObjectStack.back();
    NotActiveObjectStack.pop_back();
    ActiveObjectList.push_back(top);
    return *top;
}

zn::SceneObject& ObjectPool::Spawn(zn::SceneObject* parent) {
    zn::SceneObject& instance = TakeParked();
    instance.SetParent(parent, false);
    // The pose is local to the parent, so it is written after the parent is set; it also replaces
    // the parking position left by Despawn.
    instance.SetLocalPosition(TemplateObject->LocalPosition());
    instance.SetLocalRotation(TemplateObject->LocalRotation());
    instance.SetLocalScale(TemplateObject->LocalScale());
    if (InitAction) InitAction(instance);
    return instance;
}

zn::SceneObject& ObjectPool::SpawnNotInit() {
    zn::SceneObject& instance = TakeParked();
    if (InitAction) InitAction(instance);
    return instance;
}

bool ObjectPool::Despawn(const zn::Ref<zn::SceneObject>& obj) {
    auto it = std::find(ActiveObjectList.begin(), ActiveObjectList.end(), obj);
    if (it == ActiveObjectList.end()) return false;
    // The entry goes before the destroyed test, so a dead instance leaves the list even though the
    // answer is false.
    ActiveObjectList.erase(it);
    if (IsGone(obj)) return false;
    obj->SetParent(PoolRoot.Get());
    obj->SetPosition(kParkingPosition);
    obj->SetActive(false);
    NotActiveObjectStack.push_back(obj);
    return true;
}

void ObjectPool::DespawnAll() {
    // A destroyed entry leaves the list and the walk goes on, so that the instances behind it come back too.
    const auto handedOut = ActiveObjectList;
    // Despawn erases from ActiveObjectList, so the loop walks a copy. Instances are parked in
    // handing-out order, which puts the latest one on top for the next spawn.
    for (const auto& obj : handedOut) Despawn(obj);
}

void ObjectPool::DestroyAll() {
    for (const auto& obj : NotActiveObjectStack) DestroyIfThere(obj);
    NotActiveObjectStack.clear();
    for (const auto& obj : ActiveObjectList) DestroyIfThere(obj);
    ActiveObjectList.clear();
    DestroyIfThere(TemplateObject);
}
