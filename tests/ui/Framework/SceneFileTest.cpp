/*
 * Loads a scene file written by the test and checks that the interface comes up complete: pages
 * registered, references resolved and the first page open. The component types are registered
 * before the load, because the file names them by string. The scene then runs two frames, after
 * which the root is read through its static instance.
 */
#include <gtest/gtest.h>

#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "support/ContentFolder.h"
#include "support/LogWatch.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/RegisterUi.h"
#include "ui/controls/Control_PressToMove.h"

// The layout every scene of the game gives its interface: the holder parks its pages when it is created, and the
// root registers them and opens its first page on its first frame, whatever the order of the objects in the file.
TEST(UiSceneFile, ARootLoadedFromAFileOpensItsFirstPage) {
    zn::test::LogWatch log;
    zn::test::ContentFolder content;
    zn::RegisterEngineComponents();
    RegisterUiComponents();
    // "Page_Logo" stands second among the pages, so its opening has to come from FirstPageName and
    // not from the order in the file. A "ref" is a path of object names from the top of the scene.
    // The trailing commas go beyond strict JSON, so the reader has to accept them.
    content.Write("Scenes/Logo_qv.scene", R"({
        "objects": [
            {"name": "UI Root", "components": [
                {"component": "UiRect"}, {"component": "Canvas"},
                {"component": "AppUI", "FirstPageName": "Page_Logo", "UIBack": {"ref": "UI Root/UIBack"}},
            ], "children": [
                {"name": "UIBack", "active": false, "components": [{"component": "UiRect"}]},
                {"name": "PagesWindow", "components": [{"component": "UiRect"}, {"component": "PagesWindow"}]},
                {"name": "SignalObjectManager", "components": [{"component": "SignalObjectManager"}], "children": [
                    {"name": "Page_Main", "components": [{"component": "UiRect"}, {"component": "ContentPage"}]},
                    {"name": "Page_Logo", "components": [{"component": "UiRect"}, {"component": "ContentPage"}],
                     "children": [
                        {"name": "Menu", "components": [
                            {"component": "UiRect"},
                            {"component": "Control_PressToMove", "ContentObj": {"ref": "UI Root/SignalObjectManager/Page_Logo/Menu"},
                             "ContinuedPress": false},
                        ]},
                    ]},
                ]},
            ]},
        ],
    })");
    // Stops here on failure, since everything below needs the root from this file.
    ASSERT_TRUE(zn::Scene::LoadNow("Logo_qv"));
    zn::Runtime::Frames(2);
    AppUI* root = AppUI::Instance.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->PageList.size(), 2u);
    auto* stack = root->GetWindow<PagesWindow>();
    ASSERT_NE(stack, nullptr);
    // Asserted, not just expected, because the next lines index the list at 0.
    ASSERT_EQ(stack->PageCount(), 1);
    EXPECT_EQ(stack->_PageList[0]->Owner().Name(), "Page_Logo");
    EXPECT_TRUE(stack->_PageList[0]->Owner().ActiveInHierarchy());
    // The page that was not opened stays parked: registered and found, but switched off.
    EXPECT_FALSE(root->GetPage<ContentPage>("Page_Main")->Owner().ActiveSelf());
    EXPECT_EQ(root->UIBack->Name(), "UIBack");
    auto* nav = stack->_PageList[0]->Owner().GetComponentInChildren<Control_PressToMove>();
    ASSERT_NE(nav, nullptr);
    // False is the value written in the file.
    EXPECT_FALSE(nav->ContinuedPress);
    EXPECT_EQ(nav->ContentObj->Name(), "Menu");
    EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
    zn::Runtime::Quit();
}
