/*
 * Drives the dialog, hint, notification and detail windows on small hand-built object trees,
 * without a full UI root. The tests hook the parts up while the window's root is inactive and then
 * call Show. From there a button's OnClicked, a pressed key or a run of frames moves the window
 * on, and the checks read the resulting objects directly. Frame counts stand for time at 60 frames
 * a second, so setting the time scale to 0 tells real-time animation from game-time animation.
 * DialogBoxWindow::IsShow is static: the handlers and the page below read it without holding a
 * box.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowStage.h"
#include "engine/core/Time.h"
#include "presentation/SoundStage.h"
#include "support/LogWatch.h"
#include "ui/Windows/DetailPageWindow.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/Windows/NotificationBoxWindow.h"

using namespace zn;
using namespace windowtest;

namespace {

// The dialog box as the scene places it: title, content holder, two buttons, frame, message area and field.
struct Dialog {
    // Must stay the first member: box and messageArea are both built from it, and members are
    // initialised in the order of their declaration.
    SceneObject& root = UiObject("DialogBox", nullptr);
    DialogBoxWindow& box;
    SceneObject& messageArea;
    Dialog() : box(root.AddComponent<DialogBoxWindow>()), messageArea(UiObject("Message", &root)) {
        // Starts hidden, so that an active root later proves that Show turned it on.
        root.SetActive(false);
        box.PageTitle = Part<Text>("Title", &root);
        box.Content = UiObject("Content", &root);
        box.BtnSubmit = Part<Control_TouchTextButton>("Submit", &root);
        box.BtnCancel = Part<Control_TouchTextButton>("Cancel", &root);
        box.BoxContent = UiObject("Frame", &root);
        // The label sits inside the message area but the field beside it, so area, label and field
        // can be switched separately.
        box.LbMsg = Part<Text>("Label", &messageArea);
        box.Field = Part<InputField>("Field", &root);
    }
    bool Shows(const zn::Ref<Control_TouchTextButton>& b) const { return b->Owner().ActiveSelf(); }
};

// A page that answers the back key with a question, unless a box already shows.
struct AsksOnBack : Component {
    DialogBoxWindow* box = nullptr;
    template <class C>
    static void DescribeFields(FieldBuilder<C>&) {}
    void OnFrame() override {
        // The IsShow check keeps the press that closes a box from asking the question again. A
        // cancel handler alone is enough to open the box.
        if (Input::GetKeyDown(Key::Escape) && !DialogBoxWindow::IsShow)
            box->Show("", "", "ui_104", 700, 400, nullptr, [](SceneObject&, PointerEvent&) {});
    }
};

// The clips of the sounds out of the pool.
std::vector<std::string> Playing() {
    std::vector<std::string> names;
    for (const auto& o : AudioPoolManager::AudioPool.ListAllNotDespawnObject())
        names.push_back(o->GetComponent<AudioSource>()->clip->Name());
    return names;
}

}  // namespace

TEST(DialogBox, ShowsOnlyTheButtonsWithHandlersAndRunsTheHandlerBeforeHiding) {
    test::LogWatch watch;
    Dialog d;
    std::vector<std::string> seen;
    auto submit = [&](SceneObject&, PointerEvent&) {
        // Reads the flag at the moment of the call, so the recorded words show whether the handler
        // ran before or after the box was hidden.
        seen.push_back(DialogBoxWindow::IsShow ? "submit while shown" : "submit after hiding");
    };
    auto cancel = [&](SceneObject&, PointerEvent&) { seen.push_back("cancel"); };

    d.box.Show("", "", "ui_101", 700, 400, submit, cancel);
    EXPECT_TRUE(DialogBoxWindow::IsShow);
    EXPECT_TRUE(d.root.ActiveSelf());
    EXPECT_EQ(d.box.LbMsg->text, "ui_101");
    EXPECT_TRUE(d.messageArea.ActiveSelf());
    EXPECT_FALSE(d.box.Field->Owner().ActiveSelf());
    // The size goes to the frame object, not to the root.
    EXPECT_TRUE(NearlyEqual(d.box.BoxContent->GetComponent<UiRect>()->SizeDelta(), Vec2(700, 400)));
    EXPECT_TRUE(d.Shows(d.box.BtnSubmit) && d.Shows(d.box.BtnCancel));

    d.box.BtnSubmit->OnClicked(d.box.BtnSubmit->Owner());
    EXPECT_EQ(seen, (std::vector<std::string>{"submit while shown"}));
    EXPECT_FALSE(DialogBoxWindow::IsShow);
    EXPECT_FALSE(d.root.ActiveSelf());

    // A box without a submit handler, then one with both again.
    d.box.Show("Save", "", "", 500, 300, nullptr, cancel);
    EXPECT_FALSE(d.Shows(d.box.BtnSubmit));
    EXPECT_TRUE(d.Shows(d.box.BtnCancel));
    // An empty message turns off the whole area, not just the label's words.
    EXPECT_FALSE(d.messageArea.ActiveSelf());
    EXPECT_EQ(d.box.PageTitle->text, "Save");
    // Shown over a box that is still open. The buttons are decided anew on each Show, so the
    // submit button hidden by the null handler comes back.
    d.box.Show("", "", "ui_102", 700, 400, submit, cancel);
    EXPECT_TRUE(d.Shows(d.box.BtnSubmit) && d.Shows(d.box.BtnCancel));
    d.box.BtnCancel->OnClicked(d.box.BtnCancel->Owner());
    EXPECT_EQ(seen.back(), "cancel");
    EXPECT_TRUE(watch.Unexpected().empty());
}

TEST(DialogBox, TheBackKeyClosesTheBoxEvenWithoutACancelButtonButNotInTheFrameItOpened) {
    Dialog d;
    int submits = 0, cancels = 0;
    // With a null cancel handler the back key still hides the box, and it must not fall back on
    // the submit handler.
    d.box.Show(
        "", "", "ui_103", 700, 400, [&](SceneObject&, PointerEvent&) { ++submits; }, nullptr);
    EXPECT_FALSE(d.Shows(d.box.BtnCancel));
    PressKey(Key::Escape);
    EXPECT_FALSE(DialogBoxWindow::IsShow);
    EXPECT_EQ(submits, 0);

    d.box.Show("", "", "ui_103", 700, 400, nullptr, [&](SceneObject&, PointerEvent&) { ++cancels; });
    PressKey(Key::Escape);
    EXPECT_EQ(cancels, 1);

    // A page that answers the back key with a question: that same press does not close the new box.
    SceneObject& page = SceneObject::Create("page");
    page.AddComponent<AsksOnBack>().box = &d.box;
    PressKey(Key::Escape);
    EXPECT_TRUE(DialogBoxWindow::IsShow);
    // The next press closes the box, and the page, reading IsShow this frame, does not ask again.
    PressKey(Key::Escape);
    EXPECT_FALSE(DialogBoxWindow::IsShow);
}

TEST(DialogBox, AHostedPageComesFromTheHolderWithItsParametersAndGoesBack) {
    Dialog d;
    DialogPage& ask = ParkedPage<DialogPage>("Page_AskName");
    // The braces hold the page's parameters, read back by position and exact type: 0 is a
    // std::string, 1 an int.
    d.box.Show("", "Page_AskName", "", 700, 400, [](SceneObject&, PointerEvent&) {}, nullptr, {std::string("slot"), 3});
    EXPECT_EQ(ask.Owner().Parent(), d.box.Content.Get());
    EXPECT_TRUE(ask.Owner().ActiveSelf());
    EXPECT_TRUE(ask.IsNewOpen);
    EXPECT_EQ(ask.GetPar<std::string>(0), "slot");
    EXPECT_EQ(ask.GetPar<int>(1), 3);
    d.box.Hide();
    // Hide hands the page back to the holder, inactive and with its parameters dropped, so nothing
    // from this showing stays for the next.
    EXPECT_EQ(ask.Owner().Parent(), &SignalObjectManager::Instance->Owner());
    EXPECT_FALSE(ask.Owner().ActiveSelf());
    EXPECT_TRUE(ask._Pars.empty());
    // The box keeps its reference after Hide, so a set ContentPage does not mean that the page is
    // still hosted.
    EXPECT_EQ(d.box.ContentPage.Get(), &ask);
    // A page the holder does not have is the caller's fault, reported, not followed.
    EXPECT_ANY_THROW(d.box.Show(
        "", "Page_Unknown", "", 700, 400, [](SceneObject&, PointerEvent&) {}, nullptr));
}

TEST(DialogBox, TheImportBoxShowsTheFieldInPlaceOfTheMessage) {
    Dialog d;
    d.box.ShowImportBox(
        "Code", 700, 400, [](SceneObject&, PointerEvent&) {}, nullptr);
    // The area stays on although the message gives way: only the label inside it is turned off.
    EXPECT_TRUE(d.messageArea.ActiveSelf());
    EXPECT_TRUE(d.box.Field->Owner().ActiveSelf());
    EXPECT_FALSE(d.box.LbMsg->Owner().ActiveSelf());
}

TEST(HintBox, IsSixtyUnitsACharacterFadesInRealTimeAndRestartsWhenShownAgain) {
    test::LogWatch watch;
    soundtest::Stage sounds;
    sounds.Template("SoundClips/UISoundClips/", "UI_Error");
    sounds.Pool();
    SceneObject& root = UiObject("HintBox", nullptr);
    root.SetActive(false);
    auto& hint = root.AddComponent<HintBoxWindow>();
    hint.LbMsg = Part<Text>("Label", &root);
    hint._CanvasGroup = root.AddComponent<CanvasGroup>();
    root.GetComponent<UiRect>()->SetSizeDelta({10, 80});

    Time::SetScale(0);
    hint.Show("ui_117 ten", true);
    // Ten characters at 60 units give 600, and the height of 80 set above is kept.
    EXPECT_TRUE(NearlyEqual(root.GetComponent<UiRect>()->SizeDelta(), Vec2(600, 80)));
    EXPECT_FLOAT_EQ(hint._CanvasGroup->Alpha(), 0.5f);
    EXPECT_EQ(Playing(), std::vector<std::string>{"UI_Error"});
    // 15 frames are 0.25 s, which lifts the alpha from 0.5 to 0.75 even with the time scale at 0.
    Runtime::Frames(15);
    EXPECT_NEAR(hint._CanvasGroup->Alpha(), 0.75f, 1e-3);

    Runtime::Frames(45);
    hint.Show("again", false);       // 1 s later: the 2.5 s start over
    EXPECT_TRUE(Playing().empty());  // the error sound has ended and no other came
    // 140 of the new 150 frames leave the hint faint but still active. Without the restart it
    // would have ended 90 frames after the second Show.
    Runtime::Frames(140);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_LT(hint._CanvasGroup->Alpha(), 0.1f);
    // One frame past the 150, so that rounding in the summed frame times cannot leave it active.
    Runtime::Frames(11);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_TRUE(NearlyEqual(root.GetComponent<UiRect>()->SizeDelta(), Vec2(300, 80)));
    EXPECT_TRUE(watch.Unexpected().empty());
}

TEST(NotificationBox, WaitsWhileTheGameStandsAndHideCutsItAtOnce) {
    test::LogWatch watch;
    SceneObject& root = UiObject("BottomNotificationBox", nullptr);
    root.SetActive(false);
    auto& box = root.AddComponent<NotificationBoxWindow>();
    box.LbMsg = Part<Text>("Label", &root);
    box.Icon = Part<Image>("Icon", &root);
    box._CanvasGroup = root.AddComponent<CanvasGroup>();

    box.Show("", "Potion x1");
    EXPECT_FALSE(box.Icon->Owner().ActiveSelf());
    EXPECT_EQ(box._CanvasGroup->Alpha(), 0.f);
    // Nine characters at 60 units give 540.
    EXPECT_TRUE(NearlyEqual(root.GetComponent<UiRect>()->SizeDelta(), Vec2(540, 100)));
    Time::SetScale(0);
    // Five seconds of real time, longer than the box's whole stay, yet neither its fade nor its
    // countdown moves.
    Runtime::Frames(300);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(box._CanvasGroup->Alpha(), 0.f);
    Time::SetScale(1);
    Runtime::Frames(90);
    EXPECT_FLOAT_EQ(box._CanvasGroup->Alpha(), 1.f);  // clamped
    // 181 frames of running game time in all, just over 3 s; the 300 frames spent at scale 0 do
    // not count.
    Runtime::Frames(91);
    EXPECT_FALSE(root.ActiveSelf());

    box.Show("", "Key");
    box.Hide();
    EXPECT_FALSE(root.ActiveSelf());
    // Hide also clears the time left, not only the active state.
    EXPECT_EQ(box._ShowLastTime, 0.f);

    // An icon is an item picture.
    watch.Expect("PropsIcon/Potion");
    box.Show("Potion", "Potion x1");
    EXPECT_TRUE(box.Icon->Owner().ActiveSelf());
}

TEST(DetailWindow, PopsUpAPageAndReportsItsChoiceWhenClosed) {
    SceneObject& root = UiObject("DetailPageWindow", nullptr);
    root.SetActive(false);
    auto& window = root.AddComponent<DetailPageWindow>();
    window.Box = UiObject("Box", &root);
    window.BoxContent = UiObject("BoxContent", window.Box.Get());
    window.BtnClose = Part<Control_TouchTextButton>("Close", window.Box.Get());
    DetailPage& page = ParkedPage<DetailPage>("Page_Detail");

    std::vector<std::string> closed;
    SceneObject* shown = window.Show(
        "Page_Detail", {800, 600}, [&](const std::string& s) { closed.push_back(s); }, std::string("item 466"));
    EXPECT_EQ(shown, &page.Owner());
    EXPECT_EQ(page.Owner().Parent(), window.BoxContent.Get());
    EXPECT_EQ(page.GetPar<std::string>(0), "item 466");
    EXPECT_TRUE(window.IsShow);
    EXPECT_TRUE(NearlyEqual(window.Box->LocalScale(), Vec3(0)));
    // The box still grows to full size within five frames, so a detail window can open while the
    // game is paused.
    Time::SetScale(0);
    Runtime::Frames(5);
    EXPECT_TRUE(NearlyEqual(window.Box->LocalScale(), Vec3(1)));

    // The page's choice is read at closing and passed to the callback given to Show.
    page.SelectedData = "picked";
    window.BtnClose->OnClicked(window.BtnClose->Owner());
    EXPECT_EQ(closed, std::vector<std::string>{"picked"});
    EXPECT_FALSE(window.IsShow);
    EXPECT_EQ(page.Owner().Parent(), &SignalObjectManager::Instance->Owner());
    // The callback has run and the page is back with its holder, but the root stays active for the
    // closing animation, so IsShow and the active state differ for a few frames.
    EXPECT_TRUE(root.ActiveSelf());
    Runtime::Frames(5);
    EXPECT_FALSE(root.ActiveSelf());
    // The scale is back at 1 once the root is off, though the next Show starts again from 0.
    EXPECT_TRUE(NearlyEqual(window.Box->LocalScale(), Vec3(1)));
    EXPECT_ANY_THROW(window.Show("Page_Unknown", {800, 600}, nullptr, std::string()));
}
