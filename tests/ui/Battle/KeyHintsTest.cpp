#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/Entity/InputCode.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/data/LGameSetting.h"
#include "Model/Logic/input/TouchManager.h"
#include "engine/core/Paths.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Events.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "platform/PlatformSdk.h"
#include "support/LogWatch.h"
#include "ui/pages/Control_TouchOperating.h"

using namespace zn;
using Model::DAL::OtherStatusManager;
using Model::Entity::InputCode;

namespace {

// The input settings with their default bindings, read into a folder of the test's own.
class KeyHints : public ::testing::Test {
protected:
    void SetUp() override {
        user = std::filesystem::temp_directory_path() / ("zn-keyhints-" + std::to_string(::getpid()));
        std::filesystem::create_directories(user);
        Paths::SetUser(user);
        PlatformSdk::WriteAblePath = user.string() + "/";
        OtherStatusManager::Instance().Read();
        OtherStatusManager::Instance().OtherStatus->SetHandlePlan(0);
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        Runtime::Quit();
        std::filesystem::remove_all(user);
    }
    template <class C>
    C& Make(const char* name) {
        SceneObject& o = SceneObject::Create(name);
        auto& c = o.AddComponent<C>();
        c.TextKeyName = SceneObject::Create("Label", &o).AddComponent<Text>();
        return c;
    }

    std::filesystem::path user;
    test::LogWatch log;
};

}  // namespace

TEST_F(KeyHints, AKeyboardKeyBoxFitsItsName) {
    auto& key = Make<Control_KeyboardKey>("Key");
    const std::string name = Model::Logic::LGameSetting::GetInputKeyboardKey(InputCode::Jump).value_or("");
    ASSERT_FALSE(name.empty());
    key.InputCode = InputCode::Jump;
    Runtime::Frame();
    EXPECT_EQ(key.TextKeyName->text, name);
    const float width = name.size() <= 2 ? 39.f : 11.f * static_cast<float>(name.size());
    EXPECT_EQ(UiRect::Of(key.Owner()).SizeDelta(), Vec2(width, 26));

    // No binding: an empty label in the smallest box.
    key.InputCode = InputCode::None;
    Runtime::Frame();
    EXPECT_EQ(key.TextKeyName->text, "");
    EXPECT_EQ(UiRect::Of(key.Owner()).SizeDelta(), Vec2(39, 26));
}

// A hint over a touch button names the bound key; without a binding it hides. It follows the bindings.
TEST_F(KeyHints, AHintNamesTheBoundKeyAndHidesWithoutOne) {
    auto& hint = Make<Control_KeyHints>("Hint");
    hint.ImageBg = SceneObject::Create("Mark", &hint.Owner()).AddComponent<Image>();
    UiRect::Of(hint.ImageBg->Owner()).SetSizeDelta({60, 60});
    hint.TextKeyName->fontSize = 24;
    const std::string jump = Model::Logic::LGameSetting::GetInputKeyLabel(InputCode::Jump);
    ASSERT_FALSE(jump.empty());
    hint.SetInputCode(InputCode::Jump);
    EXPECT_EQ(hint.TextKeyName->text, jump);
    EXPECT_TRUE(hint.ImageBg->Owner().ActiveSelf());
    EXPECT_EQ(hint.ImageBg->sprite, nullptr) << "the letter, not the button's picture";
    // A long key name widens the mark so that it stays on one line, by two thirds of the font size a letter; one or
    // two letters keep it square at the height the layout gave it.
    const float width = jump.size() <= 2 ? 60.f : std::max(60.f, 16.f * static_cast<float>(jump.size()) + 8.f);
    EXPECT_EQ(UiRect::Of(hint.ImageBg->Owner()).SizeDelta(), Vec2(width, 60));
    hint.SetInputCode(InputCode::Attack1);
    const std::string attack = Model::Logic::LGameSetting::GetInputKeyLabel(InputCode::Attack1);
    ASSERT_EQ(attack.size(), 1u);
    EXPECT_EQ(hint.TextKeyName->text, attack);
    EXPECT_EQ(UiRect::Of(hint.ImageBg->Owner()).SizeDelta(), Vec2(60, 60));

    // A code without a binding has no mark: nothing shows.
    hint.SetInputCode(InputCode::None);
    EXPECT_FALSE(hint.ImageBg->Owner().ActiveSelf());
    EXPECT_EQ(hint.TextKeyName->text, "");

    // It refreshes when the bindings change, and only then.
    hint.SetInputCode(InputCode::Jump);
    Runtime::Frame();
    hint.TextKeyName->text = "stale";
    Runtime::Frame();
    EXPECT_EQ(hint.TextKeyName->text, "stale");
    ++OtherStatusManager::Instance().OtherStatus->UIKeyUpdateSignal;
    Runtime::Frame();
    EXPECT_EQ(hint.TextKeyName->text, jump);
    EXPECT_EQ(hint.UIKeyUpdateSignal, OtherStatusManager::Instance().OtherStatus->UIKeyUpdateSignal);
}

// The layout sizes the mark: a small button's badge keeps the small height it was given, square for one letter and
// wider, not taller, for a long key name.
TEST_F(KeyHints, TheMarkKeepsTheHeightTheLayoutGaveIt) {
    for (const float height : {60.f, 40.f}) {
        SCOPED_TRACE(height);
        auto& hint = Make<Control_KeyHints>("Hint");
        hint.ImageBg = SceneObject::Create("Mark", &hint.Owner()).AddComponent<Image>();
        UiRect::Of(hint.ImageBg->Owner()).SetSizeDelta({height, height});
        hint.TextKeyName->fontSize = static_cast<int>(height * 0.4f);
        hint.SetInputCode(InputCode::Attack1);
        EXPECT_EQ(UiRect::Of(hint.ImageBg->Owner()).SizeDelta(), Vec2(height, height));
        EXPECT_EQ(UiRect::Of(hint.Owner()).SizeDelta(), Vec2(height, height)) << "the hint is the mark's size";
        hint.SetInputCode(InputCode::Jump);
        ASSERT_GT(hint.TextKeyName->text.size(), 2u);
        const Vec2 wide = UiRect::Of(hint.ImageBg->Owner()).SizeDelta();
        EXPECT_EQ(wide.y, height);
        EXPECT_GT(wide.x, height);
    }
}

// The hint is also a touch button for its code: a press on its mark records the code Down, a release Up.
TEST_F(KeyHints, AHintIsATouchButtonForItsCode) {
    auto& hint = Make<Control_KeyHints>("Hint");
    hint.ImageBg = SceneObject::Create("Mark", &hint.Owner()).AddComponent<Image>();
    hint.InputCode = InputCode::Attack2;
    Runtime::Frame();
    auto& listener = EventListener::Get(hint.ImageBg->Owner());
    ASSERT_TRUE(listener.onDown && listener.onUp);
    PointerEvent press;
    listener.onDown(hint.ImageBg->Owner(), press);
    EXPECT_EQ(Model::Logic::TouchManager::GetTouch(InputCode::Attack2), Model::Entity::KeyPressType::Down);
    listener.onUp(hint.ImageBg->Owner(), press);
    EXPECT_EQ(Model::Logic::TouchManager::GetTouch(InputCode::Attack2), Model::Entity::KeyPressType::Up);
    EXPECT_NE(Model::Logic::TouchManager::GetTouch(InputCode::Attack1), Model::Entity::KeyPressType::Down);

    // Hidden with its page while pressed, it lets go of its code; hidden again after that, it writes nothing.
    using Model::Logic::TouchManager;
    listener.onDown(hint.ImageBg->Owner(), press);
    hint.Owner().SetActive(false);
    EXPECT_EQ(TouchManager::GetTouch(InputCode::Attack2), Model::Entity::KeyPressType::Up);
    TouchManager::SetTouch(InputCode::Attack2, Model::Entity::KeyPressType::None);
    hint.Owner().SetActive(true);
    hint.Owner().SetActive(false);
    EXPECT_EQ(TouchManager::GetTouch(InputCode::Attack2), Model::Entity::KeyPressType::None);
}

// On a pad the mark of the map and menu buttons names them only by picture: the label drops "MinMap" and
// "OpenUI", keeps the colour of a lettered button and takes the box of its text.
TEST_F(KeyHints, APadMarkDropsTheMapAndMenuNamesFromItsLabel) {
    OtherStatusManager::Instance().OtherStatus->SetHandlePlan(2);
    // The marks' pictures are not this test's business (this folder has none).
    log.Expect("cannot load Sprite");
    auto& key = Make<Control_HandleKey>("PadKey");
    key.Owner().AddComponent<Image>();
    struct Case {
        InputCode code;
        const char* mark;  // the pad mark bound by default
        const char* text;
        Vec2 size;
    } cases[] = {{InputCode::MiniMap, "MinMap", "", {30, 30}}, {InputCode::UIOpen, "OpenUI", "", {30, 30}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        ASSERT_EQ(Model::Logic::LGameSetting::GetInputKeyLabel(c.code), c.mark);
        key.InputCode = c.code;
        Runtime::Frame();
        EXPECT_EQ(key.TextKeyName->text, c.text);
        EXPECT_EQ(UiRect::Of(key.Owner()).SizeDelta(), c.size);
    }
    // A lettered button keeps its letter in its colour.
    const std::string jump = Model::Logic::LGameSetting::GetInputKeyLabel(InputCode::Jump);
    key.InputCode = InputCode::Jump;
    Runtime::Frame();
    EXPECT_EQ(key.TextKeyName->text, jump);
    EXPECT_EQ(key.TextKeyName->GetColor(), Model::Logic::LGameSetting::GetHandleMarkColor(jump));
    EXPECT_EQ(UiRect::Of(key.Owner()).SizeDelta(), Vec2(39, 26));
}
