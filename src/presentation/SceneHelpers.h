#pragma once
// Small components that scenes and templates put on objects: turning props, authoring aids that measure
// directions and frame counts, a holder that survives scene loads, start-up clean-up, and the odd empty or
// bookkeeping component. Nothing calls them; they act where a scene holds them.
#include <string>
#include <vector>

#include "Model/Entity/MoveType.h"
#include "engine/core/Math.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Component.h"

// Turns its object about its own x and y axes, m_Speed degrees a second each, in scaled time.
class AutoRotate : public zn::Component {
public:
    float m_Speed = 30;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_Speed", &AutoRotate::m_Speed);
    }
    void OnFrame() override;
};

// Holds the direction that a child CarculateDir measures; does nothing itself.
class CarculateDirResult : public zn::Component {
public:
    zn::Vec3 Result{0};

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("Result", &CarculateDirResult::Result);
    }
};

// An authoring aid: the unit direction from its parent to itself, every frame, also handed to the parent's
// CarculateDirResult when it has one. At the parent's own position it reads zero.
class CarculateDir : public zn::Component {
public:
    zn::Vec3 m_DirResult{0};

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_DirResult", &CarculateDir::m_DirResult);
    }
    void OnFrame() override;
};

// An authoring aid: how many 1/60 s frames a character of the given move power needs to cross the object's
// width (its world scale x). A walk is 0.3 of a run.
class CarculateFrameCount : public zn::Component {
public:
    float MovePower = 2400;
    Model::Entity::MoveType MoveType = Model::Entity::MoveType::Run;
    float NeedFrameCount = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("MovePower", &CarculateFrameCount::MovePower)("MoveType", &CarculateFrameCount::MoveType);
        f("NeedFrameCount", &CarculateFrameCount::NeedFrameCount);
    }
    static float FramesToCross(float width, float movePower, Model::Entity::MoveType type);
    void OnFrame() override;
};

// Keeps its object through scene loads from its first active frame on.
class SharedGameCtr : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void OnFirstFrame() override;
};

// At its first active frame destroys, at once, the objects at the listed paths under its root object; a path
// that leads nowhere is skipped.
class StartDeleteObjects : public zn::Component {
public:
    std::vector<std::string> ObjList;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("ObjList", &StartDeleteObjects::ObjList);
    }
    void OnFirstFrame() override;
};

// A base for components that want an update call of their own and a flag for their enabled state.
class ComponentBase : public zn::Component {
public:
    bool IsEnable = true;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("IsEnable", &ComponentBase::IsEnable);
    }
    virtual void UpdateMe() {}
    void OnEnable() override;
    void OnDisable() override;
};

// Notes the game time whenever a camera is about to draw its object.
class Allow : public zn::RenderWatcher {
public:
    zn::Ref<zn::SceneObject> gualObj;
    zn::Ref<zn::SceneObject> palyer;
    bool isRendering = false;
    float lastTime = 0;
    float curtTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("gualObj", &Allow::gualObj)("palyer", &Allow::palyer)("isRendering", &Allow::isRendering);
        f("lastTime", &Allow::lastTime)("curtTime", &Allow::curtTime);
    }
    void OnWillRenderObject() override;
};

// A component without behaviour, kept where the film player's scenes place it.
class VideoPlayerController : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};
