// The saved-game notice, from the shipped window and texts: as wide as sixty times the characters of its text, it
// fades in over 1.2 s, says the game is saved in its last second and is gone after three seconds, in real time.
#include <gtest/gtest.h>

#include <string>

#include "Model/DAL/GameSettingManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "support/ShippedGame.h"
#include "ui/UiRootFixture.h"
#include "ui/pages/GameSaveArchiveTips.h"
#include "utility/ZkrvResource.h"

namespace {

class SaveNotice : public uitest::UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        zn::test::UseShippedContent();
        const auto tmpl = ZkrvResource::Load("Prefabs/UI/Windows/GameSaveArchiveTips");
        ASSERT_NE(tmpl, nullptr);
        notice = zn::SceneObject::Clone(*tmpl, rootObject).GetComponent<GameSaveArchiveTips>();
        ASSERT_NE(notice, nullptr);
        Start();
    }
    void TearDown() override {
        zn::Time::SetScale(1);
        UiRootTest::TearDown();
    }
    float Width() const { return zn::UiRect::Of(notice->Owner()).SizeDelta().x; }
    float Alpha() const { return notice->_CanvasGroup->Alpha(); }
    static void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) zn::Runtime::Frame();
    }

    GameSaveArchiveTips* notice = nullptr;
};

}  // namespace

// Characters, not bytes: the four characters of the Chinese text make a notice of 240.
TEST_F(SaveNotice, ItIsSixtyWideForEachCharacterOfItsText) {
    const struct {
        const char* language;
        const char* text;
        float width;
    } cases[] = {{"en", "Saving", 360}, {"zh_CN", "正在保存", 240}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.language);
        Model::DAL::GameSettingManager::Instance().GameSetting->Language = k.language;
        notice->Show();
        EXPECT_EQ(notice->LbMsg->text, k.text);
        EXPECT_FLOAT_EQ(Width(), k.width);
        EXPECT_FLOAT_EQ(zn::UiRect::Of(notice->Owner()).SizeDelta().y, 72) << "its height kept";
        notice->Hide();
    }
}

TEST_F(SaveNotice, ItFadesInChangesItsTextInItsLastSecondAndIsGoneAfterThreeSecondsOfRealTime) {
    Model::DAL::GameSettingManager::Instance().GameSetting->Language = "en";
    zn::Time::SetScale(0);  // a stopped game: the notice runs on real time
    notice->Show();
    EXPECT_TRUE(notice->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(), 0);
    Seconds(0.6f);
    EXPECT_NEAR(Alpha(), 0.6f, 0.03f) << "fading in";
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(Alpha(), 1) << "in after 1.2 s";
    Seconds(0.65f);
    EXPECT_EQ(notice->LbMsg->text, "Saving") << "at 1.95 s";
    Seconds(0.1f);
    EXPECT_EQ(notice->LbMsg->text, "Saved") << "at 2.05 s";
    EXPECT_LT(Alpha(), 1) << "fading out";
    Seconds(0.9f);
    EXPECT_NEAR(Alpha(), 0, 0.03f);
    Seconds(0.1f);
    EXPECT_FALSE(notice->Owner().ActiveSelf()) << "gone at 3 s";
}
