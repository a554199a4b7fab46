// The settings page in the shipped game: reached from the title, its changes act at once and are kept once the
// page is left by its way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Model/DAL/GameSettingManager.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/Logic/gate/LGame.h"
#include "engine/input/Input.h"
#include "engine/io/Device.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "platform/BuildSettings.h"
#include "platform/PlatformKit.h"
#include "platform/PlatformSdk.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "ui/AppUI.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/Front/Page_Main.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/settings/Page_System.h"
#include "ui/settings/SettingsRows.h"

using Model::DAL::GameSettingManager;
using zn::test::TopPage;

namespace {

// Drives the settings page of the shipped main scene by taps, keys and direct row calls, and reads
// the shared GameSetting object to see what changed. The fixture runs the scene up to the title
// and opens its menu, and Open() goes on from there to the page. A moved row writes to GameSetting
// in memory at once, while storage changes only when the page is left by its back label or Escape.
// To tell the two apart, the tests put another value in memory and call Read(), so what they then
// see must come from storage. PlatformType is static and selects the edition, so the tests that
// change it set it back.
Model::InstanceModel::IMGameSetting& Settings() { return *GameSettingManager::Instance().GameSetting; }

class SettingsPagePlay : public ::testing::Test {
protected:
    // The fatal checks stop the set-up before `title` is read from a page that isn't there. After
    // such a failure the test body is skipped, but TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(zn::test::LoadShippedMainScene());
        // 310 frames in all, after which the title has to be the top page.
        zn::Runtime::Frames(60 + 4 * 60 + 10);
        ASSERT_EQ(TopPage(), "Page_Main");
        title = &AppUI::Instance.Checked().GetPage<Page_Main>("Page_Main")[0];
        // The login button brings up MenuObj, the menu in which Open() looks for its entry.
        zn::test::TapObject(*title->LoginBtn);
        zn::Runtime::Frames(5);
        ASSERT_TRUE(title->MenuObj->ActiveInHierarchy());
    }
    // The log is checked before Quit, so messages written while the runtime shuts down don't
    // count.
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
    }
    // Opens the page by the title's settings entry, as a player does.
    Page_System& Open() {
        zn::SceneObject* entry = title->MenuObj->FindChild("option");
        // EXPECT, because the ASSERT macros can only be used in functions that return void.
        EXPECT_TRUE(entry && entry->ActiveSelf()) << "the title offers its settings";
        zn::test::TapObject(*entry->FindChild("Label"));
        zn::Runtime::Frames(2);
        EXPECT_EQ(TopPage(), "Page_StartSystem");
        return AppUI::Instance.Checked().GetPage<Page_System>("Page_StartSystem")[0];
    }

    // Its own user folder keeps the stored settings of the test apart.
    zn::test::PlatformKit kit;
    // Built with the fixture, before SetUp runs, so it also catches what loading the scene logs.
    zn::test::LogWatch log;
    const Page_Main* title = nullptr;
};

TEST_F(SettingsPagePlay, JapaneseRelabelsThePageAtOnceAndSurvivesARestart) {
    // Set before the page opens, so the labels start out in English whatever was stored.
    Settings().Language = "en";
    Page_System& page = Open();
    zn::SceneObject& heading = *page.Owner().FindChild("Panel/Heading");
    EXPECT_EQ(heading.GetComponent<zn::Text>()->text, "Settings");
    Control_SetTableRowEnum& language = *page.language;
    EXPECT_EQ(language.CurrentText->text, "English");
    zn::test::TapObject(language.RightArrow->Owner());
    zn::Runtime::Frames(2);
    EXPECT_EQ(Model::Logic::LGame::CurrentLanguage(), "ja");
    EXPECT_EQ(heading.GetComponent<zn::Text>()->text, "設定") << "the live labels read the new language at once";
    EXPECT_EQ(language.CurrentText->text, "日本語");
    // Compared through the key: currentTag stays the same in every language, and only the text
    // looked up for it changes.
    EXPECT_EQ(page.quality->CurrentText->text, FrontPageKit::Text(page.quality->currentTag));
    EXPECT_TRUE(language.LeftArrow->Owner().ActiveSelf() && language.RightArrow->Owner().ActiveSelf())
        << "the rows stay open outside the China edition";
    // One arrow is enough here, because the voice language may stand at an end of its list, where
    // the arrow on that side is hidden.
    EXPECT_TRUE(page.languageSound->RightArrow->Owner().ActiveSelf() ||
                page.languageSound->LeftArrow->Owner().ActiveSelf());

    zn::test::TapObject(*page.BackObj->Owner().FindChild("Label"));
    zn::Runtime::Frames(2);
    EXPECT_EQ(TopPage(), "Page_Main");
    // Overwrites the choice in memory, so the "ja" after Read() can only come from storage.
    Settings().Language = "en";
    GameSettingManager::Instance().Read();
    EXPECT_EQ(Settings().Language, std::optional<std::string>("ja")) << "the way back stored the choice";
}

TEST_F(SettingsPagePlay, VolumesAndQualityActAtOnceAndOnlyTheWayBackStoresThem) {
    // Saved as a known baseline: a later Read() that gives 0.5 again shows that nothing was stored
    // in between.
    Settings().MusicVolume = 0.5;
    Settings().GraphicsQuality = 3;
    GameSettingManager::Instance().Save();
    Page_System& page = Open();
    EXPECT_EQ(page.quality->currentTag, "ui_Good");
    zn::Slider& music = *page.musicvolume->ProcessVal;
    EXPECT_FLOAT_EQ(music.Value(), 0.5f);
    music.SetValue(0.2f);
    // The slider works in float and the setting is a double. 0.2f widened is about 0.200000003, so
    // a comparison with the literal 0.2 would fail.
    EXPECT_DOUBLE_EQ(Settings().MusicVolume, static_cast<double>(0.2f));
    page.effectvolume->ProcessVal->SetValue(0.4f);
    EXPECT_DOUBLE_EQ(Settings().EffetVolume, static_cast<double>(0.4f));
    // One step left from ui_Good, level 3, lands on ui_Fast, level 1. Level 2 is passed over
    // because the row doesn't offer it.
    page.quality->StepLeft();
    EXPECT_EQ(Settings().GraphicsQuality, 1) << "Fast";

    // Another row of the same kind under another name changes nothing.
    zn::SceneObject& stray = zn::SceneObject::Create("brightness");
    // The page tells its rows apart by the sender's name. Both values differ from the current
    // ones, so a handler that ignored the name would show up below.
    page.OnNumberChanged(stray, 0.9f);
    page.OnTextChanged(stray, "ui_Beautiful");
    EXPECT_DOUBLE_EQ(Settings().MusicVolume, static_cast<double>(0.2f));
    EXPECT_EQ(Settings().GraphicsQuality, 1);

    // Nothing is stored before the page is closed by its way back.
    GameSettingManager::Instance().Read();
    // Read() also discards the 0.2 that was held in memory.
    EXPECT_DOUBLE_EQ(Settings().MusicVolume, 0.5);
    // Read() changed the settings behind the page's back, so the page is bound again before the
    // next move.
    page.Bind();
    page.musicvolume->ProcessVal->SetValue(0.3f);
    zn::test::Tap(zn::Key::Escape, 2);
    EXPECT_EQ(TopPage(), "Page_Main");
    // Neither the stored 0.3 nor the old 0.5, so the last check can't pass on a value left in
    // memory.
    Settings().MusicVolume = 1;
    GameSettingManager::Instance().Read();
    EXPECT_DOUBLE_EQ(Settings().MusicVolume, static_cast<double>(0.3f));
}

TEST_F(SettingsPagePlay, TheChinaEditionShowsTheLanguagesWithoutArrows) {
    Page_System& page = Open();
    PlatformSdk::PlatformType = Model::Entity::PlatformType::torvane;
    // The edition changed after the page had opened, so Init() has to run again for the rows to
    // take it up.
    page.Init();
    for (Control_SetTableRowEnum* row : {page.language.Get(), page.languageSound.Get()}) {
        EXPECT_FALSE(row->LeftArrow->Owner().ActiveSelf() || row->RightArrow->Owner().ActiveSelf())
            << row->Owner().Name();
        EXPECT_FALSE(row->CurrentText->text.empty()) << row->Owner().Name();
    }
    EXPECT_TRUE(page.quality->RightArrow->Owner().ActiveSelf()) << "the quality stays open";
    // Going back to the other edition checks that the arrows return, and leaves the static value
    // as the later tests expect it.
    PlatformSdk::PlatformType = Model::Entity::PlatformType::brimlow;
    page.Init();
    EXPECT_TRUE(page.language->LeftArrow->Owner().ActiveSelf() || page.language->RightArrow->Owner().ActiveSelf());
}

TEST_F(SettingsPagePlay, TheGlobalEditionsButtonsReachTheirServices) {
    Page_System& page = Open();
    ASSERT_TRUE(page.Brimlow->ActiveInHierarchy());
    EXPECT_FALSE(page.Torvane->ActiveInHierarchy());
    // The tap goes to the button's Label child, and two frames let the click take effect.
    const auto press = [](Control_TouchTextButton& button) {
        zn::test::TapObject(*button.Owner().FindChild("Label"));
        zn::Runtime::Frames(2);
    };

    // The community page opens in the browser at the link the build names.
    const std::filesystem::path opened = kit.User() / "opened";
    // A shell script stands in for the browser and writes its first argument to `opened`. printf
    // adds no newline, so the file holds exactly the link that was passed.
    const std::filesystem::path opener = kit.User() / "opener";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << opened.string() << "\"\n";
    // The script is started as a program, so it needs the execute permission.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    zn::Device::SetLinkOpener(opener.string());
    BuildSettings::Current().communityLink = "https://example.org/zintel/community";
    press(*page.BBSBtn);
    // The opener runs as a process of its own, so the test polls for its file for up to 100 times
    // 20 ms, about two seconds.
    for (int i = 0; i < 100 && !std::filesystem::exists(opened); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The shell creates the file before printf fills it; this pause keeps the test from reading it
    // while it is still empty.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(opened);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "https://example.org/zintel/community");

    press(*page.FeedbackBtn);
    const auto& asked = kit.Sdk().Requests();
    // Searched for, not compared as a whole list, so other requests to the kit don't matter.
    EXPECT_NE(std::find(asked.begin(), asked.end(), "FeedbackPage"), asked.end());

    // Sharing posts the picture kept in the player's folder: without it the tips say so, with it they go.
    zn::SceneObject& tipsPanel = *page.Tips->Owner().Parent();
    EXPECT_FALSE(tipsPanel.ActiveSelf());
    zn::SceneObject& share = *page.Owner().FindChild("Panel/Brimlow/Share/Label");
    // Makes sure the first attempt finds no picture. A file that doesn't exist is no error for
    // remove, and copy_file below needs the target to be absent.
    std::filesystem::remove(kit.User() / "cg2.jpg");
    zn::test::TapObject(share);
    EXPECT_TRUE(zn::test::RunUntil([&] { return tipsPanel.ActiveSelf(); }, 60));
    EXPECT_EQ(page.Tips->text, "Sharing failed");
    std::filesystem::copy_file(std::filesystem::path(ZN_SOURCE_DIR) / "content/cg2.jpg", kit.User() / "cg2.jpg");
    zn::test::TapObject(share);
    // The panel is still up from the failed attempt, so its hiding and the emptied text both come
    // from the second one.
    EXPECT_TRUE(zn::test::RunUntil([&] { return !tipsPanel.ActiveSelf(); }, 60));
    EXPECT_EQ(page.Tips->text, "");
}

TEST_F(SettingsPagePlay, TheChinaEditionsLinksOpenTheAgreementAndThePolicy) {
    // Set before Open(), so the page is built for this edition from the start and needs no second
    // Init().
    PlatformSdk::PlatformType = Model::Entity::PlatformType::torvane;
    Page_System& page = Open();
    ASSERT_TRUE(page.Torvane->ActiveInHierarchy());
    EXPECT_FALSE(page.Brimlow->ActiveInHierarchy());
    EXPECT_TRUE(page.XY->Owner().ActiveInHierarchy() && page.YS->Owner().ActiveInHierarchy());
    EXPECT_EQ(page.XY->text, "User Agreement");
    EXPECT_EQ(page.YS->text, "Privacy Policy");
    PlatformSdk::PlatformType = Model::Entity::PlatformType::brimlow;
}

// The two functions aren't strict inverses over the offered values: level 2 has a key although the
// row lacks it. A key is matched whole, so "Beautiful" without its prefix gives -1, as an unknown
// key does.
TEST(SettingsPageRules, StoredQualityLevelsAndTheirKeys) {
    EXPECT_EQ(Page_System::QualityKey(1), "ui_Fast");
    EXPECT_EQ(Page_System::QualityKey(3), "ui_Good");
    EXPECT_EQ(Page_System::QualityKey(4), "ui_Beautiful");
    EXPECT_EQ(Page_System::QualityKey(2), "ui_Simple") << "a level the row does not offer shows its own key";
    EXPECT_EQ(Page_System::QualityOfKey("ui_Beautiful"), 4);
    EXPECT_EQ(Page_System::QualityOfKey("Beautiful"), -1);
    EXPECT_EQ(Page_System::QualityOfKey("ui_Splendid"), -1);
}

}  // namespace
