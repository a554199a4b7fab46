// The rest menu, the travel page, the world map in both its modes, the block label and the calendar, in English and
// in Chinese, on a 16:9 and a 19.5:9 screen: each reads well (words, not a text key, no label left empty, lines that
// fit and clear each other, every picture in place); on the battle page every text shows words and every key badge
// sits inside its button. Set ZN_SHOT_DIR to keep a picture of each page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "play/PageChecks.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "support/TestWindow.h"
#include "ui/AppUI.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/controls/DatePicker.h"
#include "ui/pages/Control_TouchOperating.h"
#include "ui/pages/Page_MaxMap.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "world/DoorObj.h"

using Model::DAL::StatusManager;
using Model::Logic::LPlayerStatus;

namespace {

using zn::test::PageChecks::Look;

class PagesLook : public ::testing::TestWithParam<Look> {
protected:
    void SetUp() override {
        zn::Window::RequestResolution(GetParam().width, 720, false);
        log.Expect("Materials/");
        ASSERT_TRUE(zn::test::OpenTestWindow(GetParam().width, 720));
        ASSERT_TRUE(zn::test::LoadShippedMainScene(0));
        ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
        StatusManager::Instance().GStatus->GameModel = Model::Entity::GameModelType::Story;
        StatusManager::Instance().GStatus->ID = "SaveGameStatus_Look";
        Model::DAL::GameSettingManager::Instance().GameSetting->Language = GetParam().language;
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
    }

    // The interaction key; a card of a newly found item, which the same key puts away, goes first.
    static void Interact() {
        if (AppUI::PropInfoBoxWindow()->Owner().ActiveInHierarchy()) zn::test::Tap(zn::Key::R, 5);
        zn::test::Tap(zn::Key::R, 5);
    }
    static void Put(float x) {
        LPlayerStatus::GetCurrentPlayer()->SetPosition({x, 0.1f, 0});
        zn::Runtime::Frames(30);
    }
    static bool Lit(const char* door) {
        return zn::test::RunUntil(
            [door] {
                zn::SceneObject* obj = zn::Scene::Find(door);
                return obj && obj->GetComponent<DoorObj>()->CurrentStep == 1;
            },
            600);
    }
    void Shot(const std::string& name) const {
        zn::test::KeepShot(name + "-" + GetParam().language + "-" + std::to_string(GetParam().width) + ".png");
    }
    static zn::SceneObject& PageNamed(const std::string& name) { return *zn::Scene::Find(name); }

    // Every key badge that shows lies inside the button it names the key of, the menu, map and jump buttons'
    // among them.
    static void ExpectBadgesInsideTheirButtons(zn::SceneObject& page) {
        std::vector<std::string> shown;
        for (Control_KeyHints* hint : page.GetComponentsInChildren<Control_KeyHints>()) {
            zn::Image* mark = hint->ImageBg.Get();
            zn::SceneObject* button = hint->Owner().Parent();
            if (!mark || !button || !zn::test::PageChecks::Shown(*mark)) continue;
            shown.push_back(button->Name());
            const zn::Rect badge = zn::UiRect::Of(mark->Owner()).ScreenRect();
            const zn::Rect frame = zn::UiRect::Of(*button).ScreenRect();
            EXPECT_TRUE(zn::test::PageChecks::Inside(badge, frame, 1))
                << button->Name() << "'s key badge " << zn::test::PageChecks::Describe(badge) << " leaves its button "
                << zn::test::PageChecks::Describe(frame);
        }
        for (const char* button : {"OpenUI", "OpenMap", "Jump"})
            EXPECT_NE(std::find(shown.begin(), shown.end(), button), shown.end()) << button << " shows no badge";
    }

    zn::test::UserFolder user;
    zn::test::LogWatch log;
};

TEST_P(PagesLook, EveryPageShowsItsWords) {
    Put(-2.5f);
    ASSERT_TRUE(Lit("rest__1000011"));
    Put(19.2f);
    ASSERT_TRUE(Lit("WarpDoor_CreekLedges"));
    Put(-6);
    ASSERT_TRUE(Lit("WarpDoor_CreekWest"));
    zn::Runtime::Frames(60);
    zn::test::PageChecks::ExpectWords(PageNamed("Page_BattleUI"), "battle page");
    ExpectBadgesInsideTheirButtons(PageNamed("Page_BattleUI"));
    Shot("battle");

    // The teleport map, then the rest menu and its travel page.
    Interact();
    ASSERT_EQ(zn::test::TopPage(), "Page_MaxMap");
    zn::Runtime::Frames(5);
    zn::test::PageChecks::ExpectReadable(PageNamed("Page_MaxMap"), "teleport map");
    Shot("map-teleport");
    zn::test::Tap(zn::Key::Escape, 5);
    Put(-2.5f);
    zn::Runtime::Frames(30);
    Interact();
    ASSERT_EQ(zn::test::TopPage(), "Page_Rest");
    zn::Runtime::Frames(20);
    zn::test::PageChecks::ExpectReadable(PageNamed("Page_Rest"), "rest menu");
    Shot("rest");
    zn::test::TapObject(*zn::Scene::Find("transfer"));
    zn::Runtime::Frames(20);
    ASSERT_EQ(zn::test::TopPage(), "Page_SelectRest");
    zn::test::PageChecks::ExpectReadable(PageNamed("Page_SelectRest"), "travel page");
    Shot("travel");
    zn::test::Tap(zn::Key::Escape, 5);
    zn::test::TapObject(*zn::Scene::Find("exit"));
    zn::Runtime::Frames(5);

    // The map to look at, and its question.
    zn::test::Tap(zn::Key::Tab, 5);
    ASSERT_EQ(zn::test::TopPage(), "Page_MaxMap");
    zn::test::PageChecks::ExpectReadable(PageNamed("Page_MaxMap"), "map");
    Shot("map-view");
    auto* map = AppUI::Instance->GetPage<Page_MaxMap>();
    zn::test::TapObject(map->BtnGetAway->Owner());
    zn::Runtime::Frames(5);
    auto* box = AppUI::Instance->GetWindow<DialogBoxWindow>();
    ASSERT_TRUE(DialogBoxWindow::IsShow);
    zn::test::PageChecks::ExpectReadable(box->Owner(), "get away question");
    Shot("map-getaway");
    zn::test::TapObject(box->BtnCancel->Owner());
    zn::test::Tap(zn::Key::Escape, 5);

    auto* calendar = AppUI::Instance->GetWindow<DatePickerWindow>();
    calendar->Show(zn::Clock::Now(), [](zn::SceneObject&, zn::PointerEvent&) {});
    zn::Runtime::Frames(3);
    zn::test::PageChecks::ExpectReadable(calendar->Owner(), "calendar");
    Shot("calendar");
    calendar->Hide();
}

INSTANTIATE_TEST_SUITE_P(Looks, PagesLook, ::testing::ValuesIn(zn::test::PageChecks::kLooks),
                         zn::test::PageChecks::LookName);

}  // namespace
