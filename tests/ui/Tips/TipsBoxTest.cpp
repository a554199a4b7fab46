// The interaction tip: its time limit, whose tip a hide takes down, the icon of each kind of tip with the touch
// interact button that follows it, the second line, its place over the heroine, and silence under a menu.
#include <gtest/gtest.h>

#include <optional>

#include "Model/Entity/TipsType.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "support/ShippedGame.h"
#include "ui/UiRootFixture.h"
#include "ui/pages/Control_TouchOperating.h"
#include "ui/pages/Page_BattleUI.h"
#include "ui/pages/TipsBoxWindow.h"
#include "utility/ZkrvResource.h"

using Model::Entity::TipsType;
using Model::Logic::LGame;

namespace {

// Shows and hides the interaction tip on a hand-built window and checks it together with the touch
// interact button on the battle page. Each Show replaces the target, picture, colour and time
// limit of the tip before, and the button takes over the tip's picture and visibility. Frames then
// moves the game on, which runs down the time limit and places the tip over the heroine. The menu
// flag, the time scale and the gate camera are global state that the tests set directly. The last
// test loads the shipped scene instead, to check the real window and its icons.
const zn::Color kWhite{1, 1, 1, 1}, kRed{1, 0, 0, 1};

class TipsBox : public uitest::UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        zn::test::UseShippedContent();  // the icons
        zn::SceneObject& o = zn::SceneObject::Create("TipsBoxWindow", rootObject);
        // Kept inactive while its parts are attached, so the window doesn't wake with empty
        // fields.
        o.SetActive(false);
        zn::UiRect::Of(o);
        tips = &o.AddComponent<TipsBoxWindow>();
        tips->Icon = &zn::SceneObject::Create("Icon", &o).AddComponent<zn::Image>();
        tips->TipsContent = &zn::SceneObject::Create("Content", &o).AddComponent<zn::Text>();
        tips->OtherTipsContent = &zn::SceneObject::Create("OtherContent", &o).AddComponent<zn::Text>();

        // The battle page holds the interact button, parked like every page.
        Page_BattleUI& page = AddPage<Page_BattleUI>("Page_BattleUI");
        zn::SceneObject& touchObject = zn::SceneObject::Create("TouchOperating", &page.Owner());
        touch = &touchObject.AddComponent<Control_TouchOperating>();
        zn::SceneObject& button = zn::SceneObject::Create("PickUp", &touchObject);
        // Starts hidden, so a visible button can only be the work of a tip.
        button.SetActive(false);
        touch->PickUp = &button.AddComponent<zn::Image>();
        page.TouchOperating = touch;
        Start();
        // Tips are reached through AppUI, so it has to find this very window.
        ASSERT_EQ(AppUI::TipsBoxWindow(), tips);
    }

    // Fixes the text and the white colour, which most tests don't care about. Without further
    // arguments the tip has no time limit and no second line.
    void Show(zn::SceneObject* target, TipsType type = TipsType::Dialog, std::optional<float> lastTime = std::nullopt,
              const std::string& other = "") {
        tips->Show(target, type, "Talk", kWhite, lastTime, other);
    }
    bool Shown() const { return tips->Owner().ActiveSelf(); }
    bool ButtonShown() const { return touch->PickUp->Owner().ActiveSelf(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) zn::Runtime::Frame();
    }

    TipsBoxWindow* tips = nullptr;
    Control_TouchOperating* touch = nullptr;
};

}  // namespace

TEST_F(TipsBox, ATimedTipHidesAfterItsGameTimeAndAnUntimedOneStays) {
    Show(nullptr, TipsType::Dialog, 2.f);
    // At 60 frames a second, 118 frames are about 1.97 s, just under the limit, and three more
    // make about 2.02 s, just over it. The margin keeps rounding of the frame time out of the
    // result.
    Frames(118);
    EXPECT_TRUE(Shown());
    Frames(3);
    EXPECT_FALSE(Shown()) << "2 s of game time";
    EXPECT_FALSE(ButtonShown());

    // Game time, not real time: a stopped game keeps the tip up.
    Show(nullptr, TipsType::Dialog, 0.5f);
    zn::Time::SetScale(0);
    // A full second of real time, twice the limit of 0.5 s, while game time stands still.
    Frames(60);
    EXPECT_TRUE(Shown());
    // Game time has to run again, or the 600 frames below would prove nothing about the dropped
    // limit.
    zn::Time::SetScale(1);

    Show(nullptr, TipsType::Dialog);
    EXPECT_FALSE(tips->LastTime.has_value()) << "the new showing drops the old limit";
    // Ten seconds, far beyond the 0.5 s that the replaced tip still had left.
    Frames(600);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(ButtonShown());
}

TEST_F(TipsBox, AHideForAnotherObjectLeavesTheTipAndAHideForNoneTakesAnyTip) {
    zn::SceneObject& door = zn::SceneObject::Create("Door");
    zn::SceneObject& chest = zn::SceneObject::Create("Chest");
    Show(&door, TipsType::OpenDoor);
    EXPECT_EQ(tips->targetObj.Get(), &door);
    // A hide names the object it speaks for. The chest isn't the tip's target, so the door's tip
    // and its button both stay.
    tips->Hide(&chest);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(touch->PickUp->sprite, tips->Icon->sprite);
    tips->Hide(&door);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(ButtonShown());

    // A tip without a target belongs to nobody in particular: only a hide for none takes it down.
    Show(nullptr);
    tips->Hide(&door);
    EXPECT_TRUE(Shown());
    Show(&door);
    // Null as the argument matches any target, here the door.
    tips->Hide(nullptr);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(ButtonShown());
}

TEST_F(TipsBox, ATipAskedForUnderAMenuIsDropped) {
    LGame::IsUIOpen = true;
    Show(nullptr, TipsType::Dialog, 2.f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(ButtonShown());
    // The text is still empty, so the request was turned away before anything was written to the
    // window.
    EXPECT_EQ(tips->TipsContent->text, "");
    // The flag is global and has to be cleared for the tests that follow; the frame after it would
    // bring up a tip that had been kept back.
    LGame::IsUIOpen = false;
    Frames(1);
    EXPECT_FALSE(Shown()) << "not kept for later";
}

TEST_F(TipsBox, EachKindOfTipHasItsIconAndTheInteractButtonShowsIt) {
    // No Hide comes between the cases, so each Show must replace the picture of the one before.
    // TipsType::None comes last and has to switch off an icon and a button that are on.
    const struct {
        TipsType type;
        const char* address;  // null: no icon
    } cases[] = {{TipsType::PickUp, "OtherUI/pickicon"},       {TipsType::Go, "OtherUI/goicon"},
                 {TipsType::OpenDoor, "OtherUI/opendooricon"}, {TipsType::Dialog, "OtherUI/dialogicon"},
                 {TipsType::Rest, "OtherUI/xiuxiicon"},        {TipsType::DressUp, "OtherUI/changeyficon"},
                 {TipsType::OpenBox, "OtherUI/openboxicon"},   {TipsType::None, nullptr}};
    for (const auto& k : cases) {
        Show(nullptr, k.type);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(tips->Icon->Owner().ActiveSelf(), k.address != nullptr) << static_cast<int>(k.type);
        EXPECT_EQ(ButtonShown(), k.address != nullptr) << static_cast<int>(k.type);
        // Without an icon there is no sprite to compare; the tip itself is still shown.
        if (!k.address) continue;
        const auto sprite = ZkrvResource::Load<zn::Sprite>(k.address);
        ASSERT_NE(sprite, nullptr) << k.address;
        EXPECT_EQ(tips->Icon->sprite, sprite) << k.address;
        EXPECT_EQ(touch->PickUp->sprite, sprite) << k.address;
    }

    // A kind the table does not know shows the icon with the picture it already has.
    Show(nullptr, TipsType::Rest);
    const auto rest = tips->Icon->sprite;
    // 42 is in no row of the table. The icon stays visible and keeps the Rest picture, unlike
    // None, which hides it.
    Show(nullptr, static_cast<TipsType>(42));
    EXPECT_TRUE(tips->Icon->Owner().ActiveSelf());
    EXPECT_EQ(tips->Icon->sprite, rest);
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(touch->PickUp->sprite, rest);
}

TEST_F(TipsBox, TheSecondLineShowsInTheTipsColourOnlyWhenThereIsOne) {
    tips->Show(nullptr, TipsType::PickUp, "Pick up", kRed, std::nullopt, "Sell +19");
    EXPECT_EQ(tips->TipsContent->text, "Pick up");
    EXPECT_EQ(tips->TipsContent->GetColor(), kRed);
    EXPECT_TRUE(tips->OtherTipsContent->Owner().ActiveSelf());
    EXPECT_EQ(tips->OtherTipsContent->text, "Sell +19");
    EXPECT_EQ(tips->OtherTipsContent->GetColor(), kRed);
    // An empty string switches the second line off again, and the first line must lose the red of
    // the tip before.
    tips->Show(nullptr, TipsType::PickUp, "Pick up", kWhite, std::nullopt, "");
    EXPECT_FALSE(tips->OtherTipsContent->Owner().ActiveSelf());
    EXPECT_EQ(tips->TipsContent->GetColor(), kWhite);
}

// The heroine's head, seen by the gate camera, scaled from the window's pixels to the 1920 x 1080 layout.
TEST_F(TipsBox, TheTipFollowsTheHeroinesHeadAsTheGateCameraSeesIt) {
    // 1920 / 1280 and 1080 / 720 are both 1.5, so window pixels and layout units differ and a
    // missing conversion would show.
    zn::Window::RequestResolution(1280, 720, false);
    zn::SceneObject& camera = zn::SceneObject::Create("Main Camera");
    camera.SetPosition({0, 0, -10});
    camera.AddComponent<zn::Camera>();
    Model::Logic::LWeather::GateCameraObj = &camera;

    Show(nullptr);
    // Where the tip stands before any frame has run, for comparison with the frame that has no
    // heroine.
    const zn::Vec2 parked = zn::UiRect::Of(tips->Owner()).AnchoredPosition();
    Frames(1);
    EXPECT_EQ(zn::UiRect::Of(tips->Owner()).AnchoredPosition(), parked) << "without the heroine nothing moves";

    // The heroine is found by her object's name, so it must be exactly CurrentPlayer.
    zn::SceneObject& heroine = zn::SceneObject::Create(Model::Logic::LPlayerStatus::CurrentPlayer);
    // The tip aims 2.6 above her position, so -2.6 puts that point at height 0, on the camera's
    // axis. The window's centre, 640 by 360, times 1.5 gives 960 by 540.
    heroine.SetPosition({0, -2.6f, 0});  // her head at the centre of the view
    Frames(1);
    const zn::Vec2 centre = zn::UiRect::Of(tips->Owner()).AnchoredPosition();
    EXPECT_NEAR(centre.x, 960, 0.5f);
    EXPECT_NEAR(centre.y, 540, 0.5f);

    heroine.SetPosition({1, -2.6f, 0});
    Frames(1);
    // The head is now at x 1 and height -2.6 + 2.6 = 0. The camera's own projection supplies the
    // expected pixel, so the test needs no field of view.
    const zn::Vec3 seen = camera.GetComponent<zn::Camera>()->WorldToScreenPoint({1, 0, 0});
    const zn::Vec2 moved = zn::UiRect::Of(tips->Owner()).AnchoredPosition();
    EXPECT_NEAR(moved.x, seen.x * 1920 / 1280, 0.5f);
    // Guards against a tip and a projection that both stayed at the centre.
    EXPECT_GT(moved.x, centre.x);
}

// The shipped tip window has its parts wired and every icon of the table is in the content.
TEST(ShippedTipsBox, HasItsIconTextAndSecondLine) {
    zn::test::LogWatch log;
    // Loading the scene logs these three here, so they are announced before the load; Unexpected()
    // at the end then lists only other messages.
    log.Expect("MissilesPoolManager::LoadToPool");
    log.Expect("MissilesAreaPoolManager::LoadAreaToPool");
    log.Expect("LAntiAddictionSystem::Load");
    ASSERT_TRUE(zn::test::LoadShippedMainScene());
    TipsBoxWindow* tips = AppUI::TipsBoxWindow();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->Icon && tips->TipsContent && tips->OtherTipsContent);
    for (const char* icon :
         {"pickicon", "goicon", "opendooricon", "dialogicon", "xiuxiicon", "changeyficon", "openboxicon"})
        EXPECT_NE(ZkrvResource::Load<zn::Sprite>(std::string("OtherUI/") + icon), nullptr) << icon;
    EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
}
