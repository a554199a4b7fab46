#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/Entity/InputCode.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/data/LGameSetting.h"
#include "engine/core/Paths.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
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

TEST_F(KeyHints, AHintWithoutAPictureHidesItsImageAndShowsNoText) {
    auto& hint = Make<Control_KeyHints>("Hint");
    hint.ImageBg = SceneObject::Create("Mark", &hint.Owner()).AddComponent<Image>();
    hint.TextKeyName->text = "old";
    // A code without a binding has no mark and so no picture.
    hint.SetInputCode(InputCode::None);
    EXPECT_FALSE(hint.ImageBg->Owner().ActiveSelf());
    EXPECT_EQ(hint.TextKeyName->text, "");
    EXPECT_EQ(UiRect::Of(hint.ImageBg->Owner()).SizeDelta(), Vec2(60, 60));

    // It refreshes when the bindings change.
    hint.TextKeyName->text = "stale";
    Runtime::Frame();
    ++OtherStatusManager::Instance().OtherStatus->UIKeyUpdateSignal;
    hint.TextKeyName->text = "stale";
    Runtime::Frame();
    EXPECT_EQ(hint.TextKeyName->text, "");
    EXPECT_EQ(hint.UIKeyUpdateSignal, OtherStatusManager::Instance().OtherStatus->UIKeyUpdateSignal);
}
