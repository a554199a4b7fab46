#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/render/Texture.h"
#include "ui/MultiObjectManager.h"
#include "ui/UiRootFixture.h"

using uitest::RecordingPage;
using uitest::UiRootTest;

namespace {

// Stand-ins named like the game's own classes: the root tells pages and windows apart by exact type.
struct Page_Main : RecordingPage {};
struct Page_MainSubclass : Page_Main {};
struct Page_BattleUI : RecordingPage {};
struct Page_MaxMap : RecordingPage {};
struct NotificationBoxWindow : WindowBase {};
struct DialogBoxWindow : WindowBase {};
struct SpeakBoxWindow : WindowBase {};

}  // namespace

TEST_F(UiRootTest, PagesAndWindowsAreFoundByExactTypeAndObjectName) {
    auto& renamed = AddPage<Page_Main>("Page_Title");
    auto& sub = AddPage<Page_MainSubclass>("Page_Main");
    auto& bottom = AddWindow<NotificationBoxWindow>("BottomNotificationBox");
    auto& top = AddWindow<NotificationBoxWindow>("TopNotificationBox");
    Start();
    EXPECT_EQ(root->GetPage<Page_Main>("Page_Main"), nullptr);  // no fall-back to the type alone
    EXPECT_EQ(root->GetPage<Page_Main>(""), &renamed);          // parked pages are found too
    EXPECT_EQ(root->GetPage<Page_MainSubclass>("Page_Main"), &sub);
    EXPECT_EQ(root->GetWindow<NotificationBoxWindow>(""), &bottom);
    EXPECT_EQ(root->GetWindow<NotificationBoxWindow>("TopNotificationBox"), &top);
    EXPECT_EQ(root->GetWindow<DialogBoxWindow>(""), nullptr);
}

TEST_F(UiRootTest, OnlyMenuPagesDialogsAndSpeechCountAsAnOpenPage) {
    AddPage<Page_BattleUI>("Page_BattleUI");
    AddPage<Page_MaxMap>("Page_MaxMap");
    AddPage("Page_Strengthen");
    auto& dialog = AddWindow<DialogBoxWindow>("DialogBox");
    auto& speech = AddWindow<SpeakBoxWindow>("SpeakBox");
    auto& notice = AddWindow<NotificationBoxWindow>("TopNotificationBox");
    dialog.Owner().SetActive(false);
    speech.Owner().SetActive(false);
    Start("Page_BattleUI");
    stack->ShowPage("Page_MaxMap", false);
    stack->ClosePage();
    stack->ShowPage("Page_MaxMap", false);
    EXPECT_TRUE(notice.Owner().ActiveInHierarchy());
    EXPECT_FALSE(AppUI::IsHavePageOpen());
    speech.Owner().SetActive(true);
    EXPECT_TRUE(AppUI::IsHavePageOpen());
    speech.Owner().SetActive(false);
    dialog.Owner().SetActive(true);
    EXPECT_TRUE(AppUI::IsHavePageOpen());
    dialog.Owner().SetActive(false);
    stack->ShowPage("Page_Strengthen", false);
    EXPECT_TRUE(AppUI::IsHavePageOpen());
}

TEST_F(UiRootTest, TheParameterBagKeepsValuesByPositionAndChecksTheirType) {
    auto& page = AddPage("Page_Slots");
    Start();
    page.SetPar(0, 5);
    page.SetPar(1, "archive");
    page.SetPar(2, std::any{});  // nothing
    EXPECT_THROW(page.SetPar(0, 6), zn::Error);
    EXPECT_EQ(page.GetPar<int>(0), 5);
    EXPECT_EQ(page.GetPar<std::string>(1), "archive");
    EXPECT_EQ(page.GetPar<std::string>(2), "");
    EXPECT_EQ(page.GetPar<bool>(9), false);
    EXPECT_EQ(page.GetPar<std::string>(9), "");
    EXPECT_THROW(page.GetPar<float>(0), zn::Error);  // an int is no float
    EXPECT_THROW(page.GetPar<int>(2), zn::Error);    // nothing is no number
    page.ExcuteFree();
    EXPECT_TRUE(page._Pars.empty());
}

TEST_F(UiRootTest, TheElementPoolIsBuiltOnceFromTheTemplateParent) {
    Start();
    zn::SceneObject& templates = zn::SceneObject::Create("MultiObjectManager");
    zn::SceneObject& item = zn::SceneObject::Create("SkillItem", &templates);
    item.SetLocalScale(zn::Vec3(0.5f));
    MultiObjectManager::Load(&templates);
    zn::SceneObject::Create("LateTemplate", &templates);
    MultiObjectManager::Load(&templates);
    ASSERT_EQ(MultiObjectManager::UIMultiObjectManager.Pools.size(), 1u);

    zn::SceneObject& list = zn::SceneObject::Create("List", rootObject);
    zn::SceneObject* element = MultiObjectManager::Spawn("SkillItem", &list);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Parent(), &list);
    EXPECT_TRUE(element->ActiveInHierarchy());
    EXPECT_EQ(element->LocalScale(), zn::Vec3(0.5f));
    EXPECT_EQ(MultiObjectManager::Spawn("LateTemplate", &list), nullptr);

    zn::SceneObject& stranger = zn::SceneObject::Create("Stranger", &list);
    MultiObjectManager::Despawn(stranger);
    EXPECT_EQ(stranger.Parent(), &list);
    EXPECT_TRUE(stranger.ActiveSelf());
    MultiObjectManager::Despawn(*element);
    EXPECT_NE(element->Parent(), &list);
}

class ShowImageTest : public UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        userDir =
            std::filesystem::temp_directory_path() / ("zn-user-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(userDir);
        std::filesystem::create_directories(userDir);
        zn::Paths::SetUser(userDir);
        Start();
        image = &zn::SceneObject::Create("Picture", rootObject).AddComponent<zn::Image>();
    }
    void TearDown() override {
        UiRootTest::TearDown();
        std::filesystem::remove_all(userDir);
    }
    void RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) zn::Runtime::Frame();
    }
    std::filesystem::path userDir;
    zn::Image* image = nullptr;
};

TEST_F(ShowImageTest, AFailedRequestKeepsThePictureAndWritesNoLocalCopy) {
    log.Expect("127.0.0.1");
    const auto before = std::make_shared<zn::Sprite>();
    image->sprite = before;
    root->ServiceUrl = "http://127.0.0.1:9/";  // nobody listens there
    root->ShowImage(*image, "share.png");
    RunUntil([&] { return log.Saw("127.0.0.1"); });
    zn::Runtime::Frames(2);
    EXPECT_TRUE(log.Saw("127.0.0.1"));
    EXPECT_EQ(image->sprite, before);
    EXPECT_FALSE(zn::Files::Exists(AppUI::LocalCopyPath("http://127.0.0.1:9/share.png")));
}

TEST_F(ShowImageTest, ALocalCopyIsLoadedInsteadOfTheWeb) {
    const std::string address = "http://127.0.0.1:9/share.png";
    const uint8_t red[4] = {255, 0, 0, 255};
    zn::Files::WriteSafely(AppUI::LocalCopyPath(address), zn::Texture::FromPixels(1, 1, red)->EncodePng());
    root->ShowImage(*image, address);
    RunUntil([&] { return image->sprite != nullptr; });
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->texture->Width(), 1);
    root->ShowImage(*image, "");  // nothing to load
}
