/*
 * Checks how LGameSetting and LGame turn the stored settings into key bindings, pad marks, window
 * size, sound volume and language. The two records belong to the singletons OtherStatusManager and
 * GameSettingManager, so a test edits them in place, calls the logic, then looks at the same
 * records, at the engine state or at the stored file. Where saving matters, the test checks that
 * the file exists or reads it again, because a change in memory alone does not prove that it was
 * stored.
 */
#include <gtest/gtest.h>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/OtherStatusManager.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/data/LGameSetting.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Saves/SaveFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "utility/Utility.h"

using namespace Model::InstanceModel;
using Model::DAL::GameSettingManager;
using Model::DAL::OtherStatusManager;
using Model::Entity::InputCode;
using Model::Logic::LGameSetting;

namespace {

class Settings : public zn::test::SaveFixture {
protected:
    // The base fixture is set up first and the other-status record is read after it, so a test
    // starts from a record that has just been read.
    void SetUp() override {
        SaveFixture::SetUp();
        OtherStatusManager::Instance().Read();
    }
    // The manager's pointer is followed anew at each call, so a record replaced by Read() is
    // picked up. The pointer must not be null, which rules this accessor out after
    // OtherStatus.reset().
    static IMOtherStatus& Other() { return *OtherStatusManager::Instance().OtherStatus; }
    static IMGameSetting& Setting() { return *GameSettingManager::Instance().GameSetting; }
    // Gives the first input of the first mapping with this code, by reference, so a later call
    // shows what a rebinding did. The mapping's InputList must not be empty.
    static InputItem& Settable(InputCode code) {
        for (auto& m : Other().KeyCodeList)
            if (m->Code == code) return *m->InputList->front();
        // This call must not return, since no value follows it.
        zn::Fail("no mapping");
    }
};

}  // namespace

TEST_F(Settings, ARebindingChangesTheKeyWithItsName) {
    Other().SetHandlePlan(0);
    // Kept as a starting value because the test is about the step of one, not the absolute count.
    const int signal = Other().UIKeyUpdateSignal;
    // The digit is turned into a keypad name: "7" is kept as "Keypad7", in the live binding as
    // well as in Plan0Mapping. The same call raises the signal and writes the file.
    LGameSetting::SetKeyboardKey(InputCode::Attack1, "7");
    EXPECT_EQ(Settable(InputCode::Attack1).Name, "Keypad7");
    EXPECT_EQ(Settable(InputCode::Attack1).KeyCode, zn::Key::Keypad7);
    EXPECT_EQ(Other().UIKeyUpdateSignal, signal + 1);
    EXPECT_EQ(*Other().Plan0Mapping.Find(InputCode::Attack1), "Keypad7");
    EXPECT_TRUE(std::filesystem::exists(Stored("OtherStatus")));

    LGameSetting::SetKeyboardKey(InputCode::Jump, "F");
    EXPECT_EQ(Settable(InputCode::Jump).KeyCode, zn::Key::F);
    // A name that is no key changes nothing.
    EXPECT_THROW(LGameSetting::SetKeyboardKey(InputCode::Jump, "Nothing"), zn::Error);
    // Name and key code have to stay a pair: after the throw both still say F, so neither may be
    // overwritten before the new name is known to be a key.
    EXPECT_EQ(Settable(InputCode::Jump).Name, "F");
    EXPECT_EQ(Settable(InputCode::Jump).KeyCode, zn::Key::F);
}

TEST_F(Settings, ACodeWithoutASettableBindingIsNotRebound) {
    Other().SetHandlePlan(0);
    const int signal = Other().UIKeyUpdateSignal;
    LGameSetting::SetKeyboardKey(InputCode::UIEnter, "F");  // fixed keys only
    LGameSetting::SetKeyboardKey(InputCode::None, "F");     // no mapping
    // An ignored rebinding must neither raise the signal nor write the file. The missing file also
    // shows that choosing plan 0 stores nothing by itself.
    EXPECT_EQ(Other().UIKeyUpdateSignal, signal);
    EXPECT_FALSE(std::filesystem::exists(Stored("OtherStatus")));
    // Storing pad keys saves and raises the signal even though no binding has changed.
    LGameSetting::SaveHandleKey();
    EXPECT_EQ(Other().UIKeyUpdateSignal, signal + 1);
    EXPECT_TRUE(std::filesystem::exists(Stored("OtherStatus")));
}

TEST_F(Settings, StoringPadKeysBeforeTheRecordIsReadDoesNothing) {
    OtherStatusManager::Instance().OtherStatus.reset();
    EXPECT_NO_THROW(LGameSetting::SaveHandleKey());
    EXPECT_FALSE(std::filesystem::exists(Stored("OtherStatus")));
}

TEST_F(Settings, PadMarksFollowTheLayout) {
    struct Case {
        int plan;
        std::string name;
        std::string mark;
        zn::Color colour;
    };
    const zn::Color white = zn::Color::White();
    // The mark depends on plan and name together: JoystickButton2 is "〇" in plan 1 and "X" in plan
    // 2. A name without a mark stands for itself, less its "-invert" ending, so "Axis8-invert"
    // gives "Axis8".
    const Case cases[] = {
        {1, "JoystickButton2", "〇", Utility::ConvertToColor(218, 130, 133, 1)},
        {2, "JoystickButton2", "X", Utility::ConvertToColor(67, 187, 244, 1)},
        {1, "Axis3-invert", "R", white},
        {2, "Axis3-invert", "LT", white},
        {2, "Axis3", "RT", white},
        {1, "Axis4", "Axis4", white},
        {2, "Axis8-invert", "Axis8", white},
        {2, "JoystickButton10", "JoystickButton10", white},
        {2, "JoystickButton8", "JoystickButton8", white},
        {1, "JoystickButton8", "SHARE", white},
        {0, "JoystickButton1", "B", white},
        {0, "Space", "Space", white},
        {1, "JoystickButton0", "□", Utility::ConvertToColor(198, 137, 188, 1)},
        {2, "JoystickButton1", "B", Utility::ConvertToColor(250, 4, 32, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " in plan " + std::to_string(c.plan));
        Other().HandlePlan = c.plan;
        EXPECT_EQ(LGameSetting::GetHandleMark(c.name), c.mark);
        // The colour is looked up by mark, not by input name, and also depends on the plan: "B" is
        // white in plan 0 but coloured in plan 2.
        EXPECT_EQ(LGameSetting::GetHandleMarkColor(c.mark), c.colour);
    }
}

TEST_F(Settings, MarkBoxesAndIcons) {
    Other().HandlePlan = 1;
    EXPECT_EQ(LGameSetting::GetHandleMarkSize("L"), zn::Vec2(41, 37));
    EXPECT_EQ(LGameSetting::GetHandleMarkSize(""), zn::Vec2(30, 30));
    EXPECT_EQ(LGameSetting::GetHandleMarkSize("〇"), zn::Vec2(39, 26));
    EXPECT_EQ(LGameSetting::GetHandleMarkSize("L1"), zn::Vec2(39, 26));
    EXPECT_EQ(LGameSetting::GetHandleMarkSize("OPTIONS"), zn::Vec2(84, 26));
    Other().HandlePlan = 0;
    // The same "L" that measures 41 by 37 in plan 1 falls back to 39 by 26 here, so the size
    // depends on the plan too.
    EXPECT_EQ(LGameSetting::GetHandleMarkSize("L"), zn::Vec2(39, 26));
    EXPECT_EQ(LGameSetting::GetHandleMarkSprite("Q"), nullptr);
    EXPECT_EQ(LGameSetting::GetHandleMarkSprite("LB"), nullptr);
    // A code without bindings has no key and no labels.
    EXPECT_EQ(LGameSetting::GetInputKeyboardKey(InputCode::None), std::nullopt);
    EXPECT_EQ(LGameSetting::GetInputKeyLabel(InputCode::None), "");
    EXPECT_EQ(LGameSetting::GetHandleLabel(InputCode::None), "");
}

TEST_F(Settings, ApplyingSetsTheScreenVerticalSyncAndTheMusic) {
    zn::Window::RequestResolution(2340, 1080, false);
    Setting().GraphicsQuality = 4;
    Setting().FullScreen = false;
    LGameSetting::ReadSetting();
    // The width follows the height at the window's own ratio: 2340 * 720 / 1080 = 1560. Quality 2
    // gives a height of 540 and so a width of 1170.
    EXPECT_EQ(zn::Window::Size(), zn::IVec2(1560, 720));
    Setting().GraphicsQuality = 2;
    LGameSetting::ReadSetting();
    EXPECT_EQ(zn::Window::Size(), zn::IVec2(1170, 540));
    EXPECT_FALSE(zn::Window::VSync());
    Setting().isVBlank = true;
    LGameSetting::ReadSetting();
    EXPECT_TRUE(zn::Window::VSync());

    auto& listener = zn::SceneObject::Create("music");
    auto& source = listener.AddComponent<zn::AudioSource>();
    // ReadSetting reaches the audio source through this pointer, so it has to be set before the
    // call below.
    Model::Logic::LWeather::SoundListener = &listener;
    Setting().MainVolume = 0.8;
    Setting().MusicVolume = 0.5;
    LGameSetting::ReadSetting();
    // Main and music volume are multiplied: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(source.volume, 0.4f);
}

TEST_F(Settings, ThePlatformLanguageIsTakenOnlyWhenItChanges) {
    Setting().PlatformLanguage = "en";
    Setting().Language = "ja";  // chosen on the settings page
    // The platform still reports the language already noted, so the player's "ja" stays and no
    // file is written.
    LGameSetting::SetPlatformLanguage("en");
    EXPECT_EQ(Setting().Language, "ja");
    EXPECT_FALSE(std::filesystem::exists(Stored("GameSetting")));
    LGameSetting::SetPlatformLanguage("zh_TW");
    EXPECT_EQ(Setting().Language, "zh_TW");
    EXPECT_EQ(Setting().PlatformLanguage, "zh_TW");
    // Reading again replaces the values in memory, so "zh_TW" can only come from the file that
    // SetPlatformLanguage wrote.
    GameSettingManager::Instance().Read();
    EXPECT_EQ(Setting().Language, "zh_TW");
}

TEST_F(Settings, TheCurrentLanguageFallsBackToTheConfiguredOne) {
    Model::Logic::LConfig::Language = "ko";
    Setting().Language.reset();
    EXPECT_EQ(Model::Logic::LGame::CurrentLanguage(), "ko");
    // The fallback is also written into the setting, so asking for the language changes the
    // record.
    EXPECT_EQ(Setting().Language, "ko");
    // An empty language counts as none, just like an absent one, and the configured "zh_CN" is
    // used.
    Setting().Language = "";
    Model::Logic::LConfig::Language = "zh_CN";
    EXPECT_TRUE(Model::Logic::LGame::CurrentLanguageIsChinese());
    Setting().Language = "ja";
    EXPECT_EQ(Model::Logic::LGame::CurrentLanguage(), "ja");
}

TEST_F(Settings, MissingOrDamagedSettingsReadAsTheDefaults) {
    Setting().MusicVolume = 0.1;
    ASSERT_TRUE(GameSettingManager::Instance().Save());
    GameSettingManager::Instance().Read();
    EXPECT_EQ(Setting().MusicVolume, 0.1);
    // A boolean where a number belongs spoils the record, and the volume comes back as the default
    // 0.5 instead of the 0.1 saved before.
    WriteRecordText("GameSetting", "{\"MusicVolume\":true}");
    GameSettingManager::Instance().Read();
    EXPECT_EQ(Setting().MusicVolume, 0.5);
    std::filesystem::remove(Stored("GameSetting"));
    // Set to a value other than the default, so that 0.5 afterwards proves that Read() does not
    // keep the old record when the file is gone.
    Setting().MusicVolume = 0.2;
    GameSettingManager::Instance().Read();
    EXPECT_EQ(Setting().MusicVolume, 0.5);
}
