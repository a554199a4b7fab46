#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTweens.h"

namespace zn::test {

// Menus animate while the game is stopped, so these shortcuts run in unscaled time and read their start on start.
TEST_F(UiTest, FadesFillsAndTintsRunWhileTheGameIsStopped) {
    Image& image = *Box("Image", {100, 100}, {50, 50}).GetComponent<Image>();
    CanvasGroup& group = canvasObject->AddComponent<CanvasGroup>();
    image.SetAlpha(1);
    image.SetFillAmount(0);
    Time::SetScale(0);
    Fade(image, 0, 0.5f).SetEase(Ease::Linear);
    Fill(image, 1, 0.5f).SetEase(Ease::Linear);
    Fade(group, 0.25f, 0.5f).SetEase(Ease::Linear);
    Runtime::Frames(15);
    EXPECT_NEAR(image.Alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(image.FillAmount(), 0.5f, 0.05f);
    Runtime::Frames(20);
    EXPECT_EQ(image.Alpha(), 0.f);
    EXPECT_EQ(image.FillAmount(), 1.f);
    EXPECT_EQ(group.Alpha(), 0.25f);

    Tint(image, Color(1, 0, 0, 1), 0.2f);
    Runtime::Frames(20);
    EXPECT_EQ(image.GetColor(), Color(1, 0, 0, 1));
}

TEST_F(UiTest, AFadeDiesWithItsElement) {
    SceneObject& box = Box("Image", {100, 100}, {50, 50});
    Fade(*box.GetComponent<Image>(), 0, 1);
    SceneObject::Destroy(box);
    Runtime::Frames(70);  // reaching the end would touch the dead element
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

}  // namespace zn::test
