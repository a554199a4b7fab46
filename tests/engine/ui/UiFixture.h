#pragma once
// A canvas on a window of a chosen size, and helpers that place elements and press them with fingers.
#include <gtest/gtest.h>

#include "engine/core/Check.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "support/LogWatch.h"

namespace zn::test {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Window::RequestResolution(1920, 1080, false);
        canvasObject = &SceneObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
    }
    void TearDown() override {
        EXPECT_TRUE(log.Unexpected().empty());
        Runtime::Quit();  // the scene goes before the program's statics do
    }

    // An element by its centre and size in canvas units, anchored at the canvas's lower left.
    static SceneObject& Box(SceneObject& parent, const char* name, Vec2 centre, Vec2 size, bool image = true) {
        SceneObject& o = SceneObject::Create(name, &parent);
        UiRect& r = UiRect::Of(o);
        r.SetAnchors(Vec2(0), Vec2(0));
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(centre);
        if (image) o.AddComponent<Image>();
        return o;
    }
    SceneObject& Box(const char* name, Vec2 centre, Vec2 size, bool image = true) {
        return Box(*canvasObject, name, centre, size, image);
    }

    static void Down(int finger, Vec2 p) {
        Input::InjectTouchDown(finger, p);
        Runtime::Frame();
    }
    static void Move(int finger, Vec2 p) {
        Input::InjectTouchMove(finger, p);
        Runtime::Frame();
    }
    static void Up(int finger, Vec2 p) {
        Input::InjectTouchUp(finger, p);
        Runtime::Frame();
    }
    static void Tap(Vec2 p) {
        Down(1, p);
        Up(1, p);
    }

    LogWatch log;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace zn::test
