#pragma once
// The front end as the main scene holds it, with the game's own page layouts: a persistent host with the
// application object, the weather object and the UI root; under the root the backdrop, the page stack, the dialog
// box and the page holder with the title page and the slot, mode and difficulty pages. Saves go to a user folder
// of the test's own, which the test fills with archives first.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameTable.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "app/App.h"
#include "app/SceneFlow.h"
#include "characters/CharacterComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "engine/io/Assets.h"
#include "engine/render/Window.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "npc/RegisterNpc.h"
#include "platform/PlatformSdk.h"
#include "presentation/RegisterPresentation.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/RegisterUi.h"
#include "ui/SignalObjectManager.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/Windows/RegisterWindows.h"
#include "ui/pages/ArchiveSlots.h"
#include "utility/ZkrvResource.h"
#include "world/RegisterWorld.h"

namespace archivetest {

using Model::InstanceModel::IMGame;
using Model::InstanceModel::IMGameTable;

// Stands in for the title page under the slot pages.
struct TitlePage : ContentPage {
    int inits = 0;
    void Init() override { ++inits; }
};

inline std::string Text(const std::string& key) { return Model::Logic::LLanguageInfo::GetValue(key).value_or(""); }

class ArchiveStage : public ::testing::Test {
protected:
    void SetUp() override {
        user =
            std::filesystem::temp_directory_path() / ("zn-archive-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(user);
        std::filesystem::create_directories(user);
        zn::Paths::SetUser(user);
        zn::Paths::SetContent(std::filesystem::path(ZN_SOURCE_DIR) / "content");
        PlatformSdk::WriteAblePath = user.string() + "/";
        Model::DAL::StatusManager::Instance().WriteAblePath = PlatformSdk::WriteAblePath;
        zn::Window::RequestResolution(1920, 1080, false);
        zn::RegisterEngineComponents();
        RegisterUiComponents();
        RegisterWindowComponents();
        RegisterAppComponents();
        // The first gate's scene holds the game's characters and presentation parts.
        RegisterCharacterComponents();
        RegisterPresentationComponents();
        RegisterNpcComponents();
        RegisterWorldComponents();
        // The content has no gate scenes for these archives: an entry is refused with a note and changes nothing.
        log.Expect("cannot enter gate");
        log.Expect("cannot warp to gate");
        // The shipped content lacks two materials of the material pool.
        log.Expect("Materials/");
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
        std::filesystem::remove_all(user);
    }

    // An archive in the list, and its file with the game status when given.
    static std::shared_ptr<IMGameTable> Entry(const std::string& id, const std::string& map) {
        auto e = std::make_shared<IMGameTable>();
        e->ID = id;
        e->MapName = map;
        e->SaveTime = zn::Clock::ToTicks({2026, 12, 24, 18, 5, 9});
        return e;
    }
    void WriteArchives(const std::vector<std::shared_ptr<IMGameTable>>& entries) {
        Model::InstanceModel::IMGameTableList list;
        list.List = entries;
        PlatformSdk::SaveFile("GameStatusTable", Model::DAL::StoredRecord::ToText(list), false);
    }
    void WriteGame(const IMGame& game) {
        PlatformSdk::SaveFile(game.ID + "_GStatus", Model::DAL::StoredRecord::ToText(game), false);
    }
    bool ArchiveFileExists(const std::string& id) const {
        return std::filesystem::exists(user / "PlayerPrefs" / (id + "_GStatus.prefs"));
    }

    // Builds the front end and opens the title page; the slot pages open from it.
    void Start() {
        host = &zn::SceneObject::Create("GameApp");
        host->KeepOnLoad();
        weather = &zn::SceneObject::Create("Weather", host);
        rootObject = &zn::SceneObject::Create("UI Root", host);
        rootObject->AddComponent<zn::Canvas>();
        Fill(*rootObject);
        root = &rootObject->AddComponent<AppUI>();
        back = &zn::SceneObject::Create("UIBack", rootObject);
        Fill(*back);
        back->SetActive(false);
        root->UIBack = *back;
        zn::SceneObject& stackObject = zn::SceneObject::Create("PagesWindow", rootObject);
        Fill(stackObject);
        stack = &stackObject.AddComponent<PagesWindow>();
        dialog = &MakeDialog();
        holder = &zn::SceneObject::Create("SignalObjectManager", rootObject);
        Fill(zn::SceneObject::Create("Page_Main", holder)).AddComponent<TitlePage>();
        for (const char* name : {"Page_Archive", "Page_TiaoZhanArchive", "Page_SelectModel", "Page_SelectDifficult"})
            zn::SceneObject::Clone(*ZkrvResource::Load("Prefabs/UI/Pages/" + std::string(name)), holder).SetName(name);
        holder->AddComponent<SignalObjectManager>();
        zn::SceneObject& appObject = zn::SceneObject::Create("App", host);
        App& app = appObject.AddComponent<App>();
        app.WeatherObj = *weather;
        root->FirstPageName = "Page_Main";
        zn::Runtime::Frames(2);
    }

    // A tap in the middle of the object, as a finger gives it.
    static void Tap(zn::SceneObject& target) { zn::test::TapObject(target); }
    static void PressKey(zn::Key key) { zn::test::Tap(key, 1); }

    std::string TopPage() const { return stack->PageCount() == 0 ? "" : stack->_PageList.back()->Owner().Name(); }
    template <class P>
    P& Page(const std::string& name) const {
        return *root->GetPage<P>(name);
    }
    Control_ArchiveItem& Slot(int i) const {
        return *Page<Page_Archive>("Page_Archive").ArchiveList->Child(i).GetComponent<Control_ArchiveItem>();
    }

    static zn::SceneObject& Fill(zn::SceneObject& o) {
        auto& r = zn::UiRect::Of(o);
        r.SetAnchors(zn::Vec2(0), zn::Vec2(1));
        r.SetSizeDelta(zn::Vec2(0));
        return o;
    }

    zn::test::LogWatch log;
    std::filesystem::path user;
    zn::SceneObject* host = nullptr;
    zn::SceneObject* weather = nullptr;
    zn::SceneObject* rootObject = nullptr;
    zn::SceneObject* back = nullptr;
    zn::SceneObject* holder = nullptr;
    AppUI* root = nullptr;
    PagesWindow* stack = nullptr;
    DialogBoxWindow* dialog = nullptr;

private:
    DialogBoxWindow& MakeDialog() {
        zn::SceneObject& o = zn::SceneObject::Create("DialogBox", rootObject);
        zn::UiRect::Of(o).SetSizeDelta({700, 400});
        auto& box = o.AddComponent<DialogBoxWindow>();
        o.SetActive(false);
        auto part = [&](const char* name, zn::SceneObject& parent) -> zn::SceneObject& {
            zn::SceneObject& p = zn::SceneObject::Create(name, &parent);
            zn::UiRect::Of(p).SetSizeDelta({300, 100});
            return p;
        };
        box.PageTitle = part("Title", o).AddComponent<zn::Text>();
        box.Content = part("Content", o);
        for (auto [name, button, y] :
             {std::tuple{"Submit", &box.BtnSubmit, -120.f}, {"Cancel", &box.BtnCancel, 120.f}}) {
            zn::SceneObject& b = part(name, o);
            zn::UiRect::Of(b).SetAnchoredPosition({y, -120});
            zn::SceneObject& label = part("Label", b);
            auto& text = label.AddComponent<zn::Text>();
            auto& btn = b.AddComponent<Control_TouchTextButton>();
            btn.text = text;
            *button = btn;
        }
        box.BoxContent = part("Frame", o);
        box.LbMsg = part("Label", part("Message", o)).AddComponent<zn::Text>();
        return box;
    }
};

}  // namespace archivetest
