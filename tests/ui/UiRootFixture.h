#pragma once
// A UI root as the scenes lay it out: a canvas with the root, the page stack and the page holder with its parked
// pages. Pages record every Init and Free they run. The table of inputs ages at the end of every frame, as the
// application object's late step does in the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/Logic/input/TouchManager.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "support/LogWatch.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/SignalObjectManager.h"

namespace uitest {

// Records what the stack did to it.
struct RecordingPage : ContentPage {
    int inits = 0, frees = 0;
    std::vector<bool> newOpens;
    bool throwInInit = false;
    void Init() override {
        ++inits;
        newOpens.push_back(IsNewOpen);
        if (throwInInit) throw std::runtime_error("the page could not build its view");
    }
    void Free() override { ++frees; }
};

// Ages the input table after all per-frame work of the frame.
struct InputAger : zn::Component {
    void OnLateFrame() override { Model::Logic::TouchManager::UpdateTouchState(); }
};

class UiRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        zn::Window::RequestResolution(1920, 1080, false);
        rootObject = &zn::SceneObject::Create("UI Root");
        rootObject->AddComponent<zn::Canvas>();
        root = &rootObject->AddComponent<AppUI>();
        stackObject = &zn::SceneObject::Create("PagesWindow", rootObject);
        Fill(*stackObject);
        stack = &stackObject->AddComponent<PagesWindow>();
        holderObject = &zn::SceneObject::Create("SignalObjectManager", rootObject);
        rootObject->AddComponent<InputAger>();
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
    }

    static void Fill(zn::SceneObject& o) {
        auto& r = zn::UiRect::Of(o);
        r.SetAnchors(zn::Vec2(0), zn::Vec2(1));
        r.SetSizeDelta(zn::Vec2(0));
    }

    // A parked page of that object name; call Start once every page is placed.
    template <class P = RecordingPage>
    P& AddPage(const std::string& name) {
        zn::SceneObject& o = zn::SceneObject::Create(name, holderObject);
        Fill(o);
        return o.AddComponent<P>();
    }
    template <class W>
    W& AddWindow(const std::string& name) {
        zn::SceneObject& o = zn::SceneObject::Create(name, rootObject);
        return o.AddComponent<W>();
    }
    // The holder parks its pages, then the root's first frame registers everything.
    void Start(const std::string& firstPage = "") {
        root->FirstPageName = firstPage;
        holderObject->AddComponent<SignalObjectManager>();
        zn::Runtime::Frame();
    }

    zn::test::LogWatch log;
    zn::SceneObject* rootObject = nullptr;
    zn::SceneObject* stackObject = nullptr;
    zn::SceneObject* holderObject = nullptr;
    AppUI* root = nullptr;
    PagesWindow* stack = nullptr;
};

}  // namespace uitest
