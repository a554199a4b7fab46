// Every page of her character menu, the strengthen and chip pages, the rest point's menu with its travel list and
// save slots, the world map in both its modes, the mini map, the calendar and a date field with its list, reached
// in the creek as a player reaches them, in English and in Chinese, on a 16:9 and a 19.5:9 screen: each reads without a
// raw text key, a clipped or spilling line, two labels on top of each other or a missing picture. Set ZN_SHOT_DIR to
// a folder to keep a picture of each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GameEventType.h"
#include "Model/Entity/LicenseCupType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Check.h"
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
#include "ui/PagesWindow.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/controls/DatePicker.h"
#include "ui/pages/Page_MaxMap.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "utility/AddressHelper.h"
#include "world/DoorObj.h"

namespace zn::test {
namespace {

using Model::DAL::StatusManager;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

using zn::test::PageChecks::Look;

// One page: how a player gets there from where the last one left her, the page then on top of the stack, and what
// of the screen is the page looked at.
struct PageVisit {
    const char* name;
    const char* top;
    std::function<void()> open;
    std::function<SceneObject&()> shown;
};

// A missing object fails the test with its name rather than crashing it.
SceneObject& Named(const std::string& name) { return Deref(Scene::Find(name), name.c_str()); }
SceneObject& TopOfStack() {
    const std::string top = TopPage();
    return Deref(AppUI::Instance->GetWindow<PagesWindow>()->Owner().FindChild(top), top.c_str());
}
SceneObject& Under(SceneObject& root, const std::string& path) { return Deref(root.FindChild(path), path.c_str()); }
void Press(SceneObject& obj, int frames = 5) {
    TapObject(obj);
    Runtime::Frames(frames);
}
void PressInTop(const std::string& path) { Press(Under(TopOfStack(), path)); }
void Back() { Tap(Key::Escape, 5); }
SceneObject& Calendar() { return AppUI::Instance->GetWindow<DatePickerWindow>()->Owner(); }

// She stands at `x` on the creek's floor.
void Put(float x) {
    LPlayerStatus::GetCurrentPlayer()->SetPosition({x, 0.1f, 0});
    Runtime::Frames(30);
}
// The interaction key; a card of a newly found item, which the same key puts away, goes first.
void Interact() {
    if (AppUI::PropInfoBoxWindow()->Owner().ActiveInHierarchy()) Tap(Key::R, 5);
    Tap(Key::R, 5);
}
bool Lit(const char* door) {
    return RunUntil(
        [door] {
            SceneObject* obj = Scene::Find(door);
            return obj && obj->GetComponent<DoorObj>()->CurrentStep == 1;
        },
        600);
}
void OpenRestMenu() {
    Put(-2.5f);
    Interact();
    Runtime::Frames(20);
}

class EveryPageReads : public ::testing::TestWithParam<Look> {
protected:
    void SetUp() override {
        log.Expect("Materials/");
        ASSERT_TRUE(OpenTestWindow(GetParam().width, 720));
        ASSERT_TRUE(LoadShippedMainScene(0));
        // The language is chosen before play, as the settings page stores it.
        Model::DAL::GameSettingManager::Instance().GameSetting->Language = GetParam().language;
        ASSERT_TRUE(EnterGateAsNewGame("Silent_Creek"));
        StatusManager::Instance().GStatus->GameModel = Model::Entity::GameModelType::Story;
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        Runtime::Quit();
        Window::Close();
    }
    void Shot(const std::string& name) const {
        EXPECT_TRUE(KeepShot(name + "-" + GetParam().language + "-" + std::to_string(GetParam().width) + ".png"));
    }

    UserFolder user;
    LogWatch log;
};

TEST_P(EveryPageReads, InEveryLanguageAndOnEveryScreen) {
    // Her way through the creek: the rest point and both teleport stones lit, gold to spend and a chip to find.
    Put(-2.5f);
    ASSERT_TRUE(Lit("rest__1000011"));
    Put(19.2f);
    ASSERT_TRUE(Lit("WarpDoor_CreekLedges"));
    Put(-6);
    ASSERT_TRUE(Lit("WarpDoor_CreekWest"));
    Runtime::Frames(60);
    LPlayerStatus::GetCurrentPlayerStatus()->Gold = 2400;

    const std::vector<PageVisit> pages = {
        {"minimap", "Page_BattleUI", [] {}, []() -> SceneObject& { return Under(Named("Page_BattleUI"), "MiniMap"); }},
        {"map", "Page_MaxMap", [] { Tap(Key::Tab, 10); }, TopOfStack},
        {"map_getaway", "Page_MaxMap",
         [] {
             Press(AppUI::Instance->GetPage<Page_MaxMap>()->BtnGetAway->Owner());
             ASSERT_TRUE(DialogBoxWindow::IsShow);
         },
         []() -> SceneObject& { return AppUI::Instance->GetWindow<DialogBoxWindow>()->Owner(); }},
        {"map_teleport", "Page_MaxMap",
         [] {
             Press(AppUI::Instance->GetWindow<DialogBoxWindow>()->BtnCancel->Owner());
             Back();
             Put(-6);
             Interact();
             Runtime::Frames(10);
         },
         TopOfStack},
        {"chip_change", "Page_MchipChage",
         [] {
             Back();
             ASSERT_TRUE(WalkToAndTake("Chip_Power_Creek"));
         },
         TopOfStack},
        {"player_info", "Page_PlayerInfo",
         [] {
             PressInTop("Panel/Honeycomb/Slots/new");
             Runtime::Frames(25);
             Tap(Key::Home, 5);
         },
         TopOfStack},
        {"chip_page", "Page_Mchip",
         [] {
             PressInTop("MenuBar/mchip");
             PressInTop("Honeycomb/Slots/" + LPlayerStatus::GetCurrentPlayerStatus()->ListMChips().front()->ID);
         },
         TopOfStack},
        {"skills", "Page_Skill", [] { PressInTop("MenuBar/skills"); }, TopOfStack},
        {"skill_chosen", "Page_Skill", [] { Press(Under(TopOfStack(), "SkillList/Content").Child(2)); }, TopOfStack},
        {"licences", "Page_License",
         [] {
             // The trainee licence, won with a silver cup and then with a gold one.
             auto licence = std::make_shared<Model::InstanceModel::IMRoleLicense>();
             licence->LicenseID = 1;
             licence->CupType = Model::Entity::LicenseCupType::Silver;
             auto better = std::make_shared<Model::InstanceModel::IMRoleLicense>(*licence);
             better->CupType = Model::Entity::LicenseCupType::Gold;
             LPlayerStatus::GetCurrentPlayerStatus()->LicenseList = {licence, better};
             PressInTop("MenuBar/license");
         },
         TopOfStack},
        {"rest", "Page_Rest",
         [] {
             Back();
             Back();
             OpenRestMenu();
         },
         TopOfStack},
        {"strengthen", "Page_StrengthenDetail", [] { PressInTop("Box/MenuObj/strengthen"); }, TopOfStack},
        {"strengthen_skills", "Page_StrengthenDetail", [] { PressInTop("Menu/Content/skills"); }, TopOfStack},
        {"strengthen_weapons", "Page_StrengthenDetail", [] { PressInTop("Menu/Content/equipmen"); }, TopOfStack},
        {"strengthen_chips", "Page_StrengthenDetail", [] { PressInTop("Menu/Content/mchip"); }, TopOfStack},
        {"travel", "Page_SelectRest",
         [] {
             Back();
             PressInTop("Box/MenuObj/transfer");
         },
         TopOfStack},
        {"slots", "Page_Archive",
         [] {
             Back();
             // A saved game fills the first slot with its time and gold.
             PressInTop("Box/MenuObj/archive");
             const std::string archive = StatusManager::Instance().GStatus->ID;
             // The store runs in the background: wait for it, however busy the machine is.
             ASSERT_TRUE(LMapStatus::WaitForArchiveSave(archive));
             PressInTop("Box/MenuObj/readfile");
             Runtime::Frames(10);
             Under(TopOfStack(), "ArchiveList/" + archive);
         },
         TopOfStack},
        {"chip_choice", "Page_MchipSelectOne",
         [] {
             Back();
             Back();
             // The choice a scripted door offers.
             auto e = std::make_shared<Model::Logic::OneEvent>();
             e->Name = Model::Entity::GameEventType::OpenMchipSelect;
             e->Params = {"700|210|466", "Door_CreekGate"};
             Model::Logic::EventManager::ExcuteEvent(e);
             Runtime::Frames(5);
         },
         TopOfStack},
        // A date field of a page, and the calendar it opens, its year list and its month list.
        {"calendar", "Page_BattleUI",
         [] {
             Back();
             // A field on a page, behind the windows.
             SceneObject& field = SceneObject::Create("DateField", &Named("Page_BattleUI"));
             UiRect::Of(field).SetAnchoredPosition({0, -300});
             UiRect::Of(field).SetSizeDelta({360, 80});
             field.AddComponent<Image>().SetColor({0.11f, 0.13f, 0.22f, 1});
             SceneObject& label = SceneObject::Create("Date", &field);
             UiRect::Of(label).SetAnchors({0, 0}, {1, 1});
             UiRect::Of(label).SetSizeDelta({0, 0});
             Text& date = label.AddComponent<Text>();
             date.fontSize = 40;
             date.alignment = TextAlign::MiddleCenter;
             date.catchesPointer = false;
             field.AddComponent<DatePickerSelectButton>().TimeText = Ref<Text>(&date);
             Runtime::Frames(2);
             Press(field);
         },
         Calendar},
        {"calendar_years", "Page_BattleUI",
         [] { Press(AppUI::Instance->GetWindow<DatePickerWindow>()->YearBtn->Owner()); }, Calendar},
        {"calendar_months", "Page_BattleUI",
         [] { Press(AppUI::Instance->GetWindow<DatePickerWindow>()->MonthBtn->Owner()); }, Calendar},
        // A page's date field of three lists (the time of day hides unless the page asks for it).
        {"date_time_field", "Page_BattleUI",
         [] {
             // The day chosen: the calendar's confirm button closes it.
             Press(AppUI::Instance->GetWindow<DatePickerWindow>()->BtnSubmit->Owner());
             ASSERT_FALSE(Calendar().ActiveSelf());
             SceneObject& field =
                 Deref(AddressHelper::Instantiate("Prefabs/UI/Controls/DateTimeField", &Named("Page_BattleUI")),
                       "date-time field");
             field.SetName("DateTimeField");
         },
         []() -> SceneObject& { return Named("DateTimeField"); }},
        // Its list of days, scrolled to today.
        {"date_time_days", "Page_BattleUI", [] { PressInTop("DateTimeField/Day"); },
         []() -> SceneObject& { return Named("Options"); }},
    };
    for (const PageVisit& page : pages) {
        SCOPED_TRACE(page.name);
        page.open();
        if (::testing::Test::HasFatalFailure()) return;
        Runtime::Frames(5);
        ASSERT_EQ(TopPage(), page.top);
        PageChecks::ExpectReadable(page.shown(), page.name);
        Shot(page.name);
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryPageReads, ::testing::ValuesIn(zn::test::PageChecks::kLooks),
                         zn::test::PageChecks::LookName);

}  // namespace
}  // namespace zn::test
