/*
 * Each component here does its whole work in one engine callback and shares no state with the
 * others, except that CarculateDir writes its result into a CarculateDirResult on the parent.
 */
#include "presentation/SceneHelpers.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

void AutoRotate::OnFrame() {
    const float step = m_Speed * zn::Time::Delta();
    zn::SceneObject& o = Owner();
    // The step is multiplied on the right, so it turns about the object's own, already turned
    // axes.
    o.SetLocalRotation(o.LocalRotation() * zn::FromEuler({step, step, 0}));
}

void CarculateDir::OnFrame() {
    zn::SceneObject* parent = Owner().Parent();
    if (!parent) return;
    m_DirResult = zn::Normalized(Owner().Position() - parent->Position());
    if (auto* result = parent->GetComponent<CarculateDirResult>()) result->Result = m_DirResult;
}

float CarculateFrameCount::FramesToCross(float width, float movePower, Model::Entity::MoveType type) {
    // With move power 2400 the speed is about 5.21, so a width of 1 takes about 11.5 frames at a
    // run and 38.4 at a walk.
    float speed = movePower / 461.f;
    if (type == Model::Entity::MoveType::Walk) speed *= 0.3f;
    return width / speed * 60.f;
}

void CarculateFrameCount::OnFrame() { NeedFrameCount = FramesToCross(Owner().LossyScale().x, MovePower, MoveType); }

void SharedGameCtr::OnFirstFrame() { Owner().KeepOnLoad(); }

void StartDeleteObjects::OnFirstFrame() {
    zn::SceneObject& root = Owner().Root();
    for (const std::string& path : ObjList)
        if (zn::SceneObject* found = root.FindChild(path)) zn::SceneObject::DestroyNow(*found);
}

void ComponentBase::OnEnable() { IsEnable = true; }
void ComponentBase::OnDisable() { IsEnable = false; }

void Allow::OnWillRenderObject() { curtTime = static_cast<float>(zn::Time::Now()); }
