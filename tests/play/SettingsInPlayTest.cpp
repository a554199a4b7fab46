// The settings page in play: the character menu's "system" tab opens it, and the keys alone move among its rows
// and change them; the quality sets the size the game renders at, the volumes reach the music and the next sound,
// and the way back stores it all. The page reads well in English and in Chinese on a 16:9 and a 19.5:9 screen,
// from the title and in play, in both editions' dress. Set ZN_SHOT_DIR to keep a picture of each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/OtherStatusManager.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/input/InputManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Visual.h"
#include "platform/PlatformSdk.h"
#include "play/PageChecks.h"
#include "presentation/GlobalSoundSettings.h"
#include "presentation/Sound.h"
#include "support/LogWatch.h"
#include "support/PlayFixture.h"
#include "support/ShippedGame.h"
#include "support/TestWindow.h"
#include "ui/AppUI.h"
#include "ui/Front/Page_Main.h"
#include "ui/PagesWindow.h"
#include "ui/SignalObjectManager.h"
#include "ui/controls/Control_ListViewItem.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TextLanguage.h"
#include "ui/settings/Page_System.h"
#include "ui/settings/SettingsRows.h"

namespace zn::test {
namespace {

using Model::DAL::GameSettingManager;

Model::InstanceModel::IMGameSetting& Settings() { return *GameSettingManager::Instance().GameSetting; }

SceneObject& TopObject() {
    SceneObject* page = AppUI::Instance->GetWindow<PagesWindow>()->Owner().FindChild(TopPage());
    EXPECT_NE(page, nullptr) << TopPage();
    return *page;
}

std::string Focused(SceneObject& page) {
    SceneObject* item = page.GetComponent<Control_PressToMove>()->GetSelectedItem();
    return item ? item->Name() : "";
}

// Holds a key down for that many frames, then lets it go.
void Hold(Key key, int frames) {
    Input::InjectKey(key, true);
    Runtime::Frames(frames);
    Input::InjectKey(key, false);
    Runtime::Frames(2);
}

class SettingsInPlay : public PlayFixture {};

TEST_F(SettingsInPlay, TheSystemTabOpensThePageAndTheKeysAloneChangeAndStoreIt) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    auto& setting = Settings();
    setting.Language = "en";
    setting.GraphicsQuality = 3;
    setting.MusicVolume = 0.5;
    setting.EffetVolume = 1;
    // The gate's music has faded in before the menu stops the clock.
    ASSERT_TRUE(RunUntil([] { return GlobalSoundSettings::shareGlobalSoundSettings->MusicExcessiveTime <= 0; }, 1200));
    Runtime::Frames(2);
    Tap(Key::Home, 5);
    ASSERT_EQ(TopPage(), "Page_PlayerInfo");
    TapObject(*TopObject().FindChild("MenuBar/system"));
    Runtime::Frames(3);
    ASSERT_EQ(TopPage(), "Page_System");
    SceneObject& top = TopObject();
    auto& page = *top.GetComponent<Page_System>();
    ASSERT_TRUE(page.control_Menu);
    for (const char* tab : {"mchip", "skills", "system"})
        EXPECT_EQ(top.FindChild(std::string("MenuBar/") + tab)->GetComponent<Control_ListViewItem>()->IsSelected(),
                  std::string(tab) == "system")
            << tab;
    EXPECT_EQ(Focused(top), "quality") << "the keys start on the first row";
    EXPECT_TRUE(page.quality->SelectedImage->Owner().ActiveSelf());

    // The quality row: each step sets the height the game renders at; no wrap at either end.
    Tap(Key::LeftArrow, 2);
    EXPECT_EQ(setting.GraphicsQuality, 1);
    EXPECT_EQ(page.quality->CurrentText->text, "Fast");
    EXPECT_EQ(Window::Size().y, 540);
    Tap(Key::LeftArrow, 2);
    EXPECT_EQ(setting.GraphicsQuality, 1);
    Tap(Key::D, 2);
    EXPECT_EQ(setting.GraphicsQuality, 3);
    EXPECT_EQ(Window::Size().y, 720);
    Tap(Key::RightArrow, 2);
    Tap(Key::RightArrow, 2);
    EXPECT_EQ(setting.GraphicsQuality, 4) << "Beautiful is the last";
    EXPECT_EQ(Window::Size().y, 720);
    EXPECT_FALSE(page.quality->RightArrow->Owner().ActiveSelf());

    // The music: a step is a tenth, and the music playing follows at once (halved while the menu is open).
    Tap(Key::DownArrow, 2);
    ASSERT_EQ(Focused(top), "musicvolume");
    EXPECT_FALSE(page.quality->SelectedImage->Owner().ActiveSelf());
    Tap(Key::RightArrow, 2);
    EXPECT_NEAR(setting.MusicVolume, 0.6, 1e-6);
    EXPECT_NEAR(page.musicvolume->ProcessVal->Value(), 0.6f, 1e-6f);
    auto* music = Model::Logic::LWeather::SoundListener->GetComponent<AudioSource>();
    const float menu = GlobalSoundSettings::shareGlobalSoundSettings->BackGroundMusicDecrease;
    EXPECT_NEAR(music->volume, setting.MainVolume * 0.6 * menu, 1e-4);
    Tap(Key::A, 2);
    Tap(Key::A, 2);
    EXPECT_NEAR(setting.MusicVolume, 0.4, 1e-6);
    EXPECT_NEAR(music->volume, setting.MainVolume * 0.4 * menu, 1e-4);

    // The effects: holding the key repeats the step, down to the bottom and no further; the next sound is quieter.
    Tap(Key::S, 2);
    ASSERT_EQ(Focused(top), "effectvolume");
    Hold(Key::LeftArrow, 40);
    const double held = setting.EffetVolume;
    EXPECT_LT(held, 0.75) << "the hold repeats";
    EXPECT_GT(held, 0.25) << "but not every frame";
    Hold(Key::LeftArrow, 150);
    EXPECT_DOUBLE_EQ(setting.EffetVolume, 0);
    Tap(Key::RightArrow, 2);
    Tap(Key::RightArrow, 2);
    EXPECT_NEAR(setting.EffetVolume, 0.2, 1e-6);
    SceneObject* click = Sound::PlayUISoundClip("UI_click", 0, "SoundClips/UISoundClips/", false);
    ASSERT_NE(click, nullptr);
    EXPECT_NEAR(click->GetComponent<AudioSource>()->volume, setting.MainVolume * 0.2, 1e-4);

    // The language: the page shows again in Japanese, still on the language row.
    Tap(Key::DownArrow, 2);
    ASSERT_EQ(Focused(top), "language");
    Tap(Key::RightArrow, 2);
    EXPECT_EQ(Model::Logic::LGame::CurrentLanguage(), "ja");
    EXPECT_EQ(top.FindChild("Panel/Heading")->GetComponent<Text>()->text, "設定");
    EXPECT_EQ(page.language->CurrentText->text, "日本語");
    EXPECT_EQ(Focused(top), "language");
    EXPECT_TRUE(page.language->SelectedImage->Owner().ActiveSelf());
    Tap(Key::LeftArrow, 2);
    EXPECT_EQ(Model::Logic::LGame::CurrentLanguage(), "en");

    // The voices, then the bindings row when the game carries that page; Down at the bottom stays.
    Tap(Key::DownArrow, 2);
    ASSERT_EQ(Focused(top), "languageSound");
    const bool keysPage = SignalObjectManager::Instance->Owner().FindChild(Page_System::kKeySettingsPage) != nullptr;
    EXPECT_EQ(top.FindChild("Panel/Rows/Keys")->ActiveSelf(), keysPage);
    Tap(Key::DownArrow, 2);
    Tap(Key::DownArrow, 2);
    EXPECT_EQ(Focused(top), keysPage ? "Keys" : "languageSound");
    if (keysPage) {
        Tap(Key::Return, 3);
        EXPECT_EQ(TopPage(), Page_System::kKeySettingsPage);
        AppUI::Instance->GetWindow<PagesWindow>()->ClosePage();
        Runtime::Frames(3);
        ASSERT_EQ(TopPage(), "Page_System");
        EXPECT_EQ(Focused(top), "Keys") << "back from the bindings on the same row";
    }
    for (int i = 0; i < 6; ++i) Tap(Key::UpArrow, 2);
    EXPECT_EQ(Focused(top), "quality");

    // The way back stores what was chosen, and the next visit starts on the first row again.
    Tap(Key::Escape, 3);
    ASSERT_EQ(TopPage(), "Page_PlayerInfo");
    setting.MusicVolume = 1;
    setting.GraphicsQuality = 0;
    GameSettingManager::Instance().Read();
    EXPECT_NEAR(Settings().MusicVolume, 0.4, 1e-6);
    EXPECT_NEAR(Settings().EffetVolume, 0.2, 1e-6);
    EXPECT_EQ(Settings().GraphicsQuality, 4);
    TapObject(*TopObject().FindChild("MenuBar/system"));
    Runtime::Frames(3);
    ASSERT_EQ(TopPage(), "Page_System");
    EXPECT_EQ(Focused(TopObject()), "quality");
}

TEST_F(SettingsInPlay, TheChinaEditionLocksTheLanguagesAgainstTheKeysToo) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    Settings().Language = "zh_CN";
    PlatformSdk::PlatformType = Model::Entity::PlatformType::torvane;
    Tap(Key::Home, 5);
    TapObject(*TopObject().FindChild("MenuBar/system"));
    Runtime::Frames(3);
    ASSERT_EQ(TopPage(), "Page_System");
    SceneObject& top = TopObject();
    auto& page = *top.GetComponent<Page_System>();
    EXPECT_TRUE(page.Torvane->ActiveSelf());
    EXPECT_FALSE(page.Brimlow->ActiveSelf());
    EXPECT_EQ(page.XY->text, "用户协议");
    for (int i = 0; i < 3; ++i) Tap(Key::DownArrow, 2);
    ASSERT_EQ(Focused(top), "language");
    Tap(Key::RightArrow, 2);
    Tap(Key::LeftArrow, 2);
    EXPECT_EQ(Model::Logic::LGame::CurrentLanguage(), "zh_CN");
    PlatformSdk::PlatformType = Model::Entity::PlatformType::brimlow;
}

// A short push of a stick or the direction pad.
void Push(int pad, PadAxis axis, float value) {
    Input::InjectPadAxis(pad, axis, value);
    Runtime::Frame();
    Input::InjectPadAxis(pad, axis, 0);
    Runtime::Frames(2);
}

TEST_F(SettingsInPlay, APadMovesAmongTheRowsAndStepsThem) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    Settings().MusicVolume = 0.5;
    Settings().GraphicsQuality = 3;
    // The layout of most pads.
    Model::DAL::OtherStatusManager::Instance().OtherStatus->SetHandlePlan(2);
    Model::Logic::InputManager::RefreshKeyCodeCache();
    constexpr int kPad = 3;
    Input::InjectPadAdded(kPad, "pad");
    Runtime::Frames(2);
    Tap(Key::Home, 5);
    TapObject(*TopObject().FindChild("MenuBar/system"));
    Runtime::Frames(3);
    ASSERT_EQ(TopPage(), "Page_System");
    SceneObject& top = TopObject();
    // The direction pad moves and steps; so does the stick sideways, but not a slight tilt.
    Push(kPad, PadAxis::Axis7, -1);
    ASSERT_EQ(Focused(top), "musicvolume");
    Push(kPad, PadAxis::Axis6, 1);
    EXPECT_NEAR(Settings().MusicVolume, 0.6, 1e-6);
    Push(kPad, PadAxis::AxisX, 1);
    EXPECT_NEAR(Settings().MusicVolume, 0.7, 1e-6);
    Push(kPad, PadAxis::AxisX, -0.3f);
    EXPECT_NEAR(Settings().MusicVolume, 0.7, 1e-6);
    Push(kPad, PadAxis::Axis7, 1);
    ASSERT_EQ(Focused(top), "quality");
    Push(kPad, PadAxis::Axis6, -1);
    EXPECT_EQ(Settings().GraphicsQuality, 1);
}

using zn::test::PageChecks::Look;

// The page from the title and in play, with both editions' extras.
class SettingsLook : public ::testing::TestWithParam<Look> {
public:
    void SetUp() override {
        shots = zn::test::ShotDir();
        Window::RequestResolution(GetParam().width, 720, false);
        if (shots) {
            ASSERT_TRUE(OpenTestWindow(GetParam().width, 720));
        }
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        PlatformSdk::PlatformType = Model::Entity::PlatformType::brimlow;
        Runtime::Quit();
        if (shots) Window::Close();
    }
    void Check(const std::string& name) {
        Settings().Language = GetParam().language;
        Control_TextLanguage::ReloadAll();
        TopObject().GetComponent<Page_System>()->ExcuteInit(false);
        Runtime::Frames(5);
        Read(name);
    }
    void Read(const std::string& name) {
        PageChecks::ExpectReadable(TopObject(), name);
        EXPECT_TRUE(
            KeepShot("settings-" + name + "-" + GetParam().language + "-" + std::to_string(GetParam().width) + ".png"));
    }

    const char* shots = nullptr;
    UserFolder user;
    LogWatch log;
};

TEST_P(SettingsLook, ThePageReadsFromTheTitleAndInPlay) {
    ASSERT_TRUE(LoadShippedMainScene());
    Runtime::Frames(60 + 4 * 60 + 10);
    ASSERT_EQ(TopPage(), "Page_Main");
    auto& title = AppUI::Instance->GetPage<Page_Main>("Page_Main")[0];
    TapObject(*title.LoginBtn);
    Runtime::Frames(5);
    TapObject(*title.MenuObj->FindChild("option/Label"));
    Runtime::Frames(3);
    ASSERT_EQ(TopPage(), "Page_StartSystem");
    EXPECT_TRUE(TopObject().FindChild("Panel/Brimlow")->ActiveSelf()) << "the global edition's extras";
    Check("title");
    // A failed share says so under the rows.
    std::filesystem::remove(user.Path() / "cg2.jpg");
    TapObject(*TopObject().FindChild("Panel/Brimlow/Share/Label"));
    ASSERT_TRUE(RunUntil([] { return TopObject().FindChild("Panel/TipsPanel")->ActiveSelf(); }, 60));
    Read("title-share-failed");
    PlatformSdk::PlatformType = Model::Entity::PlatformType::torvane;
    Check("title-china");
    EXPECT_TRUE(TopObject().FindChild("Panel/Torvane")->ActiveSelf());
    PlatformSdk::PlatformType = Model::Entity::PlatformType::brimlow;
    Tap(Key::Escape, 3);
    ASSERT_EQ(TopPage(), "Page_Main");

    ASSERT_TRUE(EnterGateAsNewGame("Silent_Creek"));
    Runtime::Frames(30);
    Tap(Key::Home, 5);
    TapObject(*TopObject().FindChild("MenuBar/system"));
    Runtime::Frames(3);
    ASSERT_EQ(TopPage(), "Page_System");
    Check("play");
}

INSTANTIATE_TEST_SUITE_P(Looks, SettingsLook, ::testing::ValuesIn(zn::test::PageChecks::kLooks),
                         zn::test::PageChecks::LookName);

}  // namespace
}  // namespace zn::test
