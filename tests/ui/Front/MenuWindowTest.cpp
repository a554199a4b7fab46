// What a menu window does to play when it opens and closes, and the starter gift page that blocks play.
#include <gtest/gtest.h>

#include <algorithm>

#include "Model/DAL/GameSettingManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformKit.h"
#include "presentation/GlobalSoundSettings.h"
#include "ui/Front/Page_Gift.h"
#include "ui/Front/RegisterFrontPages.h"
#include "ui/RegisterUi.h"
#include "ui/UIUtility.h"
#include "ui/UiRootFixture.h"
#include "ui/Windows/NotificationBoxWindow.h"
#include "ui/Windows/RegisterWindows.h"
#include "ui/pages/Page_BattleUI.h"
#include "world/PropsTrigger.h"

using Model::Logic::LGame;

namespace {

// The application object lets the publisher's service answer once a frame.
struct ServicePump : zn::Component {
    void OnFrame() override { PlatformSdk::Update(); }
};

// Fetched anew on each call, so that the tests read the manager's present settings after Read as
// well.
Model::InstanceModel::IMGameSetting& Settings() { return *Model::DAL::GameSettingManager::Instance().GameSetting; }

// Shared ground for the window and gift tests: the three sets of components are registered once
// the base fixture stands, before any page is added.
class MenuWindow : public uitest::UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        RegisterUiComponents();
        RegisterWindowComponents();
        RegisterFrontPageComponents();
    }

    // Puts in place what opening and closing a window acts on: the backdrop, the two notification
    // boxes, the music, a running heroine and the gate camera. Each starts in the state that the
    // tested call has to change, so that a call without effect is noticed. Called before Start.
    void AddPlayField() {
        back = &zn::SceneObject::Create("UIBack", rootObject);
        back->SetActive(false);
        root->UIBack = back;
        for (const char* name : {"BottomNotificationBox", "TopNotificationBox"}) {
            zn::SceneObject& box = zn::SceneObject::Create(name, rootObject);
            box.AddComponent<NotificationBoxWindow>();
        }
        sound = &zn::SceneObject::Create("Sound").AddComponent<GlobalSoundSettings>();
        // The object has to bear this name, by which the game finds its player.
        zn::SceneObject& player = zn::SceneObject::Create(Model::Logic::LPlayerStatus::CurrentPlayer);
        body = &player.AddComponent<zn::Rigidbody>();
        // Without gravity the velocity changes through the tested calls alone and can be compared
        // exactly.
        body->UseGravity = false;
        heroine = &player.AddComponent<CharCtr>();
        heroine->m_CharStatesParams->SetMoving(Model::Entity::MoveType::Run);
        body->SetVelocity(zn::Vec3(4, 2, 0));
        gateCamera = &zn::SceneObject::Create("Gate Camera").AddComponent<zn::Camera>();
        // Starts off, so that closing a window can be seen to switch it on.
        gateCamera->SetEnabled(false);
        Model::Logic::LWeather::GateCameraObj = gateCamera->Owner();
    }

    zn::SceneObject* back = nullptr;
    GlobalSoundSettings* sound = nullptr;
    zn::Rigidbody* body = nullptr;
    CharCtr* heroine = nullptr;
    zn::Camera* gateCamera = nullptr;
};

TEST_F(MenuWindow, OpeningStopsPlayAndHidesTheBoxesAndClosingResumesIt) {
    AddPlayField();
    Start();
    // The pointers are taken while the boxes are active and kept, because the checks come after
    // the boxes have been hidden.
    const std::vector<zn::SceneObject*> boxes = {zn::Scene::Find("BottomNotificationBox"),
                                                 zn::Scene::Find("TopNotificationBox")};

    // The argument decides about the backdrop: false leaves it hidden, true shows it. Halving the
    // music, stopping the heroine and setting both flags happen without it too.
    UIUtility::OpenWindow(false);
    EXPECT_EQ(sound->BackGroundMusicDecrease, 0.5f);
    EXPECT_FALSE(heroine->m_CharStatesParams->m_IsMoving);
    EXPECT_EQ(body->Velocity(), zn::Vec3(0));
    EXPECT_TRUE(LGame::IsUIOpen);
    EXPECT_TRUE(LGame::IsStop);
    for (zn::SceneObject* box : boxes) EXPECT_FALSE(box->ActiveSelf()) << box->Name();
    EXPECT_FALSE(back->ActiveSelf());
    UIUtility::OpenWindow(true);
    EXPECT_TRUE(back->ActiveSelf());
    EXPECT_FALSE(gateCamera->Enabled());

    // Here the argument decides about the gate camera. With false play resumes, the music is back
    // at 1 and the backdrop goes, but the camera stays off until the call with true.
    UIUtility::CloseWindow(false);
    EXPECT_EQ(sound->BackGroundMusicDecrease, 1.f);
    EXPECT_FALSE(LGame::IsUIOpen);
    EXPECT_FALSE(LGame::IsStop);
    EXPECT_FALSE(back->ActiveSelf());
    EXPECT_FALSE(gateCamera->Enabled());
    UIUtility::CloseWindow(true);
    EXPECT_TRUE(gateCamera->Enabled());
}

// Opens the gift page on top of the battle page, over a small set of tables written by the test.
// The buttons and labels are wired by hand because no layout file is loaded.
class GiftPage : public MenuWindow {
protected:
    void SetUp() override {
        MenuWindow::SetUp();
        // The {0} takes the price: with "en" chosen below, the text "Buy {0}" becomes "Buy
        // HK$0.00" once the store has named it, and "Buy " until then.
        content.Write("csv/LanguageInfo.csv", "ID,Tag,en,zh_CN,zh_TW,ja,ko\n1,ui_1714,Buy {0},{0},{0},{0},{0}\n");
        // The two supplies of the pack, dropped at the heroine's feet.
        content.Write("csv/Props.csv",
                      "ID,Name,Model,Icon,Type,EquippedPart,SignName,Level,IsAutoPickup\n"
                      "462,Ration,Gem,gem,Props,Body,,0,false\n465,Tonic,Gem,gem,Props,Body,,0,false\n");
        content.Write("Prefabs/Props/Gem.object", R"({"name": "Gem", "children": [{"name": "PropIcon"}]})");
        Settings().Language = "en";
        // Without this component on a live object the store's answers would never be delivered.
        rootObject->AddComponent<ServicePump>();
        AddPlayField();
        battle = &AddPage<Page_BattleUI>("Page_BattleUI");
        battle->GitBtn = zn::SceneObject::Create("GitBtn", &battle->Owner()).AddComponent<Control_TouchImageButton>();
        battle->FuHuo = zn::SceneObject::Create("FuHuo", &battle->Owner());
        battle->FuHuoBiNum = zn::SceneObject::Create("Num", battle->FuHuo.Get()).AddComponent<zn::Text>();
        gift = &AddPage<Page_Gift>("Page_Gift");
        zn::SceneObject& buy = zn::SceneObject::Create("Buy", &gift->Owner());
        gift->Btn1 = buy.AddComponent<Control_TouchImageButton>();
        gift->BtnText = zn::SceneObject::Create("Label", &buy).AddComponent<zn::Text>();
        gift->BackObj = zn::SceneObject::Create("Close", &gift->Owner()).AddComponent<Control_TouchImageButton>();
        // The battle page is the first page and the gift page goes on top of it, so each test
        // begins with two pages on the stack.
        Start("Page_BattleUI");
        stack->ShowPage("Page_Gift", false);
    }
    int Purchases() {
        int n = 0;
        // Counts the requests whose text begins with "BuyProduct"; the comparison adds 1 or 0.
        for (const auto& r : kit.Sdk().Requests()) n += r.starts_with("BuyProduct");
        return n;
    }
    // Calls the button's handler directly. No touch handling stands in between, so a guard against
    // a second press has to lie behind the handler.
    void Tap(Control_TouchImageButton& button) { button.OnClicked(button.Owner()); }

    zn::test::PlatformKit kit;
    zn::test::ContentFolder content;
    Page_Gift* gift = nullptr;
    Page_BattleUI* battle = nullptr;
};

TEST_F(GiftPage, ShowsThePriceBlocksPlayAndBuysOnceWhileTheStoreHasNotAnswered) {
    EXPECT_TRUE(LGame::IsStop);
    EXPECT_EQ(sound->BackGroundMusicDecrease, 0.5f);
    EXPECT_EQ(gift->BtnText->text, "Buy ");
    zn::Runtime::Frames(3);
    EXPECT_EQ(gift->BtnText->text, "Buy HK$0.00");

    // The answer is held back for 5 frames, so both taps fall into the wait and the second must
    // not send a request. The 8 frames run afterwards cover the delay.
    kit.Sdk().Settings().DelayFrames = 5;
    Tap(*gift->Btn1);
    Tap(*gift->Btn1);
    EXPECT_EQ(Purchases(), 1);
    zn::Runtime::Frames(8);
    EXPECT_EQ(stack->PageCount(), 1);
    EXPECT_EQ(stack->_PageList.back()->Owner().Name(), "Page_BattleUI");
    EXPECT_EQ(Settings().ResurrectionCoinNum, 10);
    EXPECT_TRUE(Settings().ReceivedGift);
    std::vector<int> dropped;
    for (const PropsTrigger* drop : zn::Scene::FindComponents<PropsTrigger>()) dropped.push_back(drop->PropsID);
    // The order in which the scene returns the drops is not part of the rule, so the ids are
    // sorted before the comparison.
    std::sort(dropped.begin(), dropped.end());
    EXPECT_EQ(dropped, (std::vector<int>{462, 465}));
    // The battle page shows the new coin count and hides the gift button.
    EXPECT_FALSE(battle->GitBtn->Owner().ActiveSelf());
    EXPECT_TRUE(battle->FuHuo->ActiveSelf());
    EXPECT_EQ(battle->FuHuoBiNum->text, "10");
    EXPECT_FALSE(LGame::IsStop);
    EXPECT_EQ(sound->BackGroundMusicDecrease, 1.f);
}

TEST_F(GiftPage, ALateAnswerAfterThePageClosedGrantsThePackButClosesNothing) {
    // The page is closed at once, but the answer needs 20 frames, so it arrives within the 25 run
    // below, when the page is long gone.
    kit.Sdk().Settings().DelayFrames = 20;
    Tap(*gift->Btn1);
    Tap(*gift->BackObj);
    ASSERT_EQ(stack->PageCount(), 1);
    zn::Runtime::Frames(25);
    // Still one page: a handler that closed whatever page is on top would have taken the battle
    // page away here.
    EXPECT_EQ(stack->PageCount(), 1);
    EXPECT_EQ(stack->_PageList.back()->Owner().Name(), "Page_BattleUI");
    EXPECT_TRUE(stack->_PageList.back()->Owner().ActiveSelf());
    EXPECT_EQ(Settings().ResurrectionCoinNum, 10);
    EXPECT_TRUE(Settings().ReceivedGift);
    // The settings were saved with the coins.
    Settings().ResurrectionCoinNum = 0;
    // The count in memory was just set to 0, so the 10 can come back from nowhere but the stored
    // settings.
    Model::DAL::GameSettingManager::Instance().Read();
    EXPECT_EQ(Settings().ResurrectionCoinNum, 10);
}

// After a refusal the page stays open, no coins are added and isclicked falls back to false. That
// flag is what lets the next tap through, hence two requests in all.
TEST_F(GiftPage, ARefusedPurchaseOnlyLetsTheButtonBuyAgain) {
    kit.Sdk().Settings().RefusePurchase = true;
    Tap(*gift->Btn1);
    zn::Runtime::Frames(3);
    EXPECT_EQ(stack->PageCount(), 2);
    EXPECT_EQ(Settings().ResurrectionCoinNum, 0);
    EXPECT_FALSE(gift->isclicked);
    Tap(*gift->Btn1);
    EXPECT_EQ(Purchases(), 2);
}

}  // namespace
