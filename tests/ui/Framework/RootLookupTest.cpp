/*
 * Checks the interface root on small scenes built in code: how pages and windows are looked up,
 * what counts as an open page, how a page keeps its parameters, how list elements are pooled and
 * how a web picture is fetched and kept. Pages and windows are added to the root before Start, and
 * the tests then drive the root or the page stack and read the result. The picture tests share a
 * fixture with a user folder of its own and pump frames while the request runs on another thread.
 * A small socket server gives the web's answers.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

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
// Being a Page_Main by inheritance, it would satisfy a lookup by dynamic_cast. A lookup by exact
// type has to pass over it.
struct Page_MainSubclass : Page_Main {};
struct Page_BattleUI : RecordingPage {};
struct Page_MaxMap : RecordingPage {};
struct NotificationBoxWindow : WindowBase {};
struct DialogBoxWindow : WindowBase {};
struct SpeakBoxWindow : WindowBase {};

}  // namespace

TEST_F(UiRootTest, PagesAndWindowsAreFoundByExactTypeAndObjectName) {
    // Type and name are crossed on purpose: the plain Page_Main sits on "Page_Title" and the
    // subclass sits on "Page_Main", so asking for Page_Main under "Page_Main" meets each condition
    // on a different object.
    auto& renamed = AddPage<Page_Main>("Page_Title");
    auto& sub = AddPage<Page_MainSubclass>("Page_Main");
    auto& bottom = AddWindow<NotificationBoxWindow>("BottomNotificationBox");
    auto& top = AddWindow<NotificationBoxWindow>("TopNotificationBox");
    Start();
    EXPECT_EQ(root->GetPage<Page_Main>("Page_Main"), nullptr);  // no fall-back to the type alone
    EXPECT_EQ(root->GetPage<Page_Main>(""), &renamed);          // parked pages are found too
    EXPECT_EQ(root->GetPage<Page_MainSubclass>("Page_Main"), &sub);
    // An empty name leaves the type as the sole condition. Two windows match here and the one
    // added first is returned.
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
    // Both boxes go off before the first check, because either one alone turns IsHavePageOpen to
    // true, as the later steps show.
    dialog.Owner().SetActive(false);
    speech.Owner().SetActive(false);
    Start("Page_BattleUI");
    // The map is opened, closed and opened again, so the answer also has to hold for a page that
    // has been shown before.
    stack->ShowPage("Page_MaxMap", false);
    stack->ClosePage();
    stack->ShowPage("Page_MaxMap", false);
    // Proves that the notice really is visible, so that the false below is not owed to a hidden
    // box.
    EXPECT_TRUE(notice.Owner().ActiveInHierarchy());
    EXPECT_FALSE(AppUI::IsHavePageOpen());
    speech.Owner().SetActive(true);
    EXPECT_TRUE(AppUI::IsHavePageOpen());
    speech.Owner().SetActive(false);
    dialog.Owner().SetActive(true);
    EXPECT_TRUE(AppUI::IsHavePageOpen());
    dialog.Owner().SetActive(false);
    // With both boxes off again, this page on top of the map is what changes the answer.
    stack->ShowPage("Page_Strengthen", false);
    EXPECT_TRUE(AppUI::IsHavePageOpen());
}

TEST_F(UiRootTest, TheParameterBagKeepsValuesByPositionAndChecksTheirType) {
    auto& page = AddPage("Page_Slots");
    Start();
    page.SetPar(0, 5);
    page.SetPar(1, "archive");
    page.SetPar(2, std::any{});  // nothing
    // A position takes one value: the second write throws and the 5 stays, as the next read shows.
    EXPECT_THROW(page.SetPar(0, 6), zn::Error);
    EXPECT_EQ(page.GetPar<int>(0), 5);
    EXPECT_EQ(page.GetPar<std::string>(1), "archive");
    EXPECT_EQ(page.GetPar<std::string>(2), "");
    // Position 9 was never set, so the read gives the default of the asked type. That differs from
    // position 2, which holds an empty value: it reads as "" for a string but throws for an int.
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
    // A scale other than 1 shows further down that the spawned element keeps the scale of its
    // template under the new parent.
    item.SetLocalScale(zn::Vec3(0.5f));
    MultiObjectManager::Load(&templates);
    // Added between the two Load calls. The second call must not build pools again, so the count
    // stays 1 and spawning this name gives null.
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

    // No pool handed this object out, so Despawn has to leave its parent and its active flag as
    // they are.
    zn::SceneObject& stranger = zn::SceneObject::Create("Stranger", &list);
    MultiObjectManager::Despawn(stranger);
    EXPECT_EQ(stranger.Parent(), &list);
    EXPECT_TRUE(stranger.ActiveSelf());
    MultiObjectManager::Despawn(*element);
    EXPECT_NE(element->Parent(), &list);
}

// Gives each test a picture to fill and an own user folder, so that no local copy of another test
// can answer for the web.
class ShowImageTest : public UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        // Process id and test name keep parallel runs apart: process 4242 running
        // ALocalCopyIsLoadedInsteadOfTheWeb gets "zn-user-4242-ALocalCopyIsLoadedInsteadOfTheWeb".
        userDir =
            std::filesystem::temp_directory_path() / ("zn-user-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A picture left by an earlier run under the same name would be loaded in place of the
        // web's answer.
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
    // Gives up after 1000 frames with 5 ms of sleep each, about five seconds, and does not report
    // it. Callers check their condition again afterwards.
    void RunUntil(const std::function<bool()>& done) {
        // The request runs on the network thread: give it real time.
        for (int i = 0; i < 1000 && !done(); ++i) {
            zn::Runtime::Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::filesystem::path userDir;
    zn::Image* image = nullptr;
};

TEST_F(ShowImageTest, AFailedRequestKeepsThePictureAndWritesNoLocalCopy) {
    log.Expect("127.0.0.1");
    const auto before = std::make_shared<zn::Sprite>();
    image->sprite = before;
    root->ServiceUrl = "http://127.0.0.1:9/";  // nobody listens there
    // The bare file name is joined to ServiceUrl; the copy path checked below is made from the
    // joined address.
    root->ShowImage(*image, "share.png");
    RunUntil([&] { return log.Saw("127.0.0.1"); });
    // Two further frames give a late change of the sprite the chance to show itself.
    zn::Runtime::Frames(2);
    EXPECT_TRUE(log.Saw("127.0.0.1"));
    EXPECT_EQ(image->sprite, before);
    EXPECT_FALSE(zn::Files::Exists(AppUI::LocalCopyPath("http://127.0.0.1:9/share.png")));
}

namespace {

// Answers one request on a local port with a fixed status and a PNG body, then closes.
class OneAnswerServer {
public:
    // The socket listens before the constructor returns, so a request sent before the thread
    // reaches accept waits in the queue. The thread works on this object, which therefore has to
    // stay in place until the destructor has joined it.
    OneAnswerServer(int status, std::vector<uint8_t> body) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listener_, 1);
        socklen_t len = sizeof a;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
        // The port was left at 0 for bind, so the system chose a free one; getsockname reads it
        // back in network byte order.
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this, status, body = std::move(body)] {
            const int c = ::accept(listener_, nullptr, nullptr);
            if (c < 0) return;
            // The request is read once and not looked at: whatever path is asked for gets the same
            // status and body.
            char buffer[4096];
            (void)::recv(c, buffer, sizeof buffer, 0);
            const std::string head = "HTTP/1.0 " + std::to_string(status) + " X\r\nContent-Type: image/png\r\n" +
                                     "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
            (void)::send(c, head.data(), head.size(), 0);
            (void)::send(c, body.data(), body.size(), 0);
            ::close(c);
        });
    }
    // If no request ever came, the thread still waits in accept. Shutting the listener down wakes
    // it on Linux, accept fails and the thread returns, so join can finish. The descriptor is
    // closed after the join, when the thread no longer uses it.
    ~OneAnswerServer() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    std::string Url(const std::string& file) const { return "http://127.0.0.1:" + std::to_string(port_) + "/" + file; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// One opaque pixel in RGBA order is the smallest picture that still goes through real encoding and
// decoding.
std::vector<uint8_t> RedPixelPng() {
    const uint8_t red[4] = {255, 0, 0, 255};
    return zn::Texture::FromPixels(1, 1, red)->EncodePng();
}

}  // namespace

// An error page that happens to hold a picture is still an error: nothing shows and nothing is kept.
TEST_F(ShowImageTest, AnErrorAnswerIsNeitherShownNorKept) {
    log.Expect("404");
    OneAnswerServer server(404, RedPixelPng());
    const std::string url = server.Url("missing.png");
    root->ShowImage(*image, url);
    RunUntil([&] { return log.Saw("404"); });
    zn::Runtime::Frames(2);
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_FALSE(zn::Files::Exists(AppUI::LocalCopyPath(url)));
}

TEST_F(ShowImageTest, AWebPictureIsShownAndKeptForTheNextCall) {
    OneAnswerServer server(200, RedPixelPng());
    const std::string url = server.Url("share.png");
    root->ShowImage(*image, url);
    RunUntil([&] { return image->sprite != nullptr; });
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_TRUE(zn::Files::Exists(AppUI::LocalCopyPath(url)));
}

TEST_F(ShowImageTest, ALocalCopyIsLoadedInsteadOfTheWeb) {
    // No server answers on this port, so a sprite can come from nowhere but the copy written
    // below.
    const std::string address = "http://127.0.0.1:9/share.png";
    const uint8_t red[4] = {255, 0, 0, 255};
    zn::Files::WriteSafely(AppUI::LocalCopyPath(address), zn::Texture::FromPixels(1, 1, red)->EncodePng());
    root->ShowImage(*image, address);
    RunUntil([&] { return image->sprite != nullptr; });
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->texture->Width(), 1);
    // Passes as long as the call returns without throwing.
    root->ShowImage(*image, "");  // nothing to load
}
