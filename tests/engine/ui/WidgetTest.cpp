/*
 * Drives sliders, toggles, input fields, dropdowns, scroll views and buttons through their setters
 * and through injected touches, keys and wheel turns, then checks their state and the events they
 * sent. The fixture's Down, Move, Up and Tap run a frame after each injected touch, so a widget
 * has handled it when the call returns. On the fixture's 1920 x 1080 canvas, touch positions and
 * canvas units agree, which lets the tests work out from Box's centre and size where to press.
 * Listeners append to local lists, so order and repeats of events are checked too.
 */
#include "UiFixture.h"
#include "engine/core/Text.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

using namespace zn;
using test::UiTest;

namespace {

// Logs its calls as strings in the order they arrive, so a test can check which operation ran,
// with what argument and how often.
struct Receiver : Component {
    std::vector<std::string> got;
    void Start() { got.push_back("start"); }
    void Level(int n) { got.push_back("level " + std::to_string(n)); }
    // std::to_string writes six decimals, so 0.5 is logged as "volume 0.500000".
    void Volume(float v) { got.push_back("volume " + std::to_string(v)); }
};

}  // namespace

TEST_F(UiTest, SettingTheSliderFiresItsChangeWithTheClampedValue) {
    SceneObject& o = Box("slider", {500, 500}, {400, 40});
    auto& s = o.AddComponent<Slider>();
    s.SetMinValue(0);
    s.SetMaxValue(10);
    std::vector<float> seen;
    s.onChange.Listen([&](float v) { seen.push_back(v); });
    s.SetValue(4);
    s.SetValue(4);  // no change, no event
    s.SetValue(25);
    // Moves the value without telling listeners, so 3 is missing from the expected list.
    s.SetValueQuietly(3);
    s.SetWholeNumbers(true);
    // Rounded to 7 before it is stored and reported.
    s.SetValue(6.6f);
    // Compared before the presses below, which change the value again.
    EXPECT_EQ(seen, (std::vector<float>{4, 10, 7}));
    EXPECT_FLOAT_EQ(s.NormalizedValue(), 0.7f);

    // A press sets the value from where it lands; a drag follows.
    Down(1, {400, 500});  // a quarter along
    // The track runs from x 300 to 700, so 400 gives 2.5, which whole numbers round up to 3.
    EXPECT_FLOAT_EQ(s.Value(), 3);
    Move(1, {700, 500});
    EXPECT_FLOAT_EQ(s.Value(), 10);
    Up(1, {700, 500});
}

TEST_F(UiTest, SliderMovesItsFillAndHandle) {
    SceneObject& o = Box("slider", {500, 500}, {400, 40}, false);
    auto& s = o.AddComponent<Slider>();
    SceneObject& fill = SceneObject::Create("fill", &o);
    SceneObject& handle = SceneObject::Create("handle", &o);
    s.fillRect = &UiRect::Of(fill);
    s.handleRect = &UiRect::Of(handle);
    s.SetDirection(SliderDirection::RightToLeft);
    s.SetValue(0.25f);
    // Running right to left, a quarter filled covers the rightmost quarter of the track, from 0.75
    // to 1; the handle sits at its moving edge.
    EXPECT_TRUE(NearlyEqual(s.fillRect->AnchorMin(), {0.75f, 0}));
    EXPECT_TRUE(NearlyEqual(s.fillRect->AnchorMax(), {1, 1}));
    EXPECT_TRUE(NearlyEqual(s.handleRect->AnchorMin(), {0.75f, 0}));
}

TEST_F(UiTest, ToggleGroupKeepsOneOn) {
    auto& group = canvasObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    for (int i = 0; i < 3; ++i) {
        auto& toggle = Box("t", {200.f + 200.f * static_cast<float>(i), 200}, {100, 100}).AddComponent<Toggle>();
        toggle.SetGroup(&group);
        t.push_back(&toggle);
    }
    std::vector<std::string> seen;
    // Listening starts after the toggles have joined the group, so nothing from the setup is
    // recorded. Each lambda copies i to keep its own index.
    for (int i = 0; i < 3; ++i)
        t[static_cast<size_t>(i)]->onChange.Listen(
            [&seen, i](bool on) { seen.push_back(std::to_string(i) + (on ? "on" : "off")); });
    t[0]->SetIsOn(true);
    Tap({400, 200});  // the second
    EXPECT_FALSE(t[0]->IsOn());
    EXPECT_TRUE(t[1]->IsOn());
    Tap({400, 200});  // clicking the one that is on keeps it on
    EXPECT_TRUE(t[1]->IsOn());
    // The old toggle reports off before the new one reports on, and the second tap on the same
    // toggle reports nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"0on", "0off", "1on"}));
    // With this set, a tap on the toggle that is on may leave the group with none on.
    group.allowSwitchOff = true;
    Tap({400, 200});
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(UiTest, InputFieldLimitCountsCharactersNotBytes) {
    SceneObject& o = Box("field", {500, 500}, {400, 60});
    auto& field = o.AddComponent<InputField>();
    // Placed from the field's lower left, so {200, 30} is the middle of the 400 x 60 field.
    auto& shown = Box(o, "text", {200, 30}, {380, 50}, false).AddComponent<Text>();
    field.textComponent = &shown;
    field.SetCharacterLimit(5);
    std::vector<std::string> changes, ends, submits;
    field.onChange.Listen([&](std::string s) { changes.push_back(s); });
    field.onEditEnd.Listen([&](std::string s) { ends.push_back(s); });
    field.onSubmit.Listen([&](std::string s) { submits.push_back(s); });

    Tap({500, 500});
    ASSERT_TRUE(field.IsFocused());
    EXPECT_TRUE(Input::TextInputActive());
    // Seven characters of three bytes each in UTF-8. The limit of five keeps 15 bytes; a limit on
    // bytes would cut inside the second character.
    Input::InjectText("こんにちは世界");
    Runtime::Frame();
    EXPECT_EQ(field.GetText(), "こんにちは");
    EXPECT_EQ(text::CharCount(field.GetText()), 5u);
    EXPECT_EQ(shown.text, "こんにちは");
    // The caret counts characters as well: 5, not 15.
    EXPECT_EQ(field.CaretPosition(), 5);

    // Press and release both arrive before the frame and still delete exactly one character.
    Input::InjectKey(Key::Backspace, true);
    Input::InjectKey(Key::Backspace, false);
    Runtime::Frame();
    EXPECT_EQ(field.GetText(), "こんにち");
    Input::InjectKey(Key::LeftArrow, true);
    // The arrow gets a frame of its own, so the caret has moved from 4 to 3 before the letter
    // arrives.
    Runtime::Frame();
    Input::InjectText("a");
    Runtime::Frame();
    EXPECT_EQ(field.GetText(), "こんにaち");

    Input::InjectKey(Key::Return, true);
    Runtime::Frame();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(Input::TextInputActive());
    // Return both submits and ends the edit, and each event carries the final text once.
    EXPECT_EQ(submits, (std::vector<std::string>{"こんにaち"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"こんにaち"}));
    // The typed text, the deletion and the inserted letter; moving the caret and pressing Return
    // change no text.
    EXPECT_EQ(changes.size(), 3u);

    // Text set by code obeys the limit too.
    field.SetText("日本語のテキスト");
    EXPECT_EQ(field.GetText(), "日本語のテ");
}

TEST_F(UiTest, InputFieldContentTypesFilterWhatIsTyped) {
    SceneObject& o = Box("field", {500, 500}, {400, 60});
    auto& field = o.AddComponent<InputField>();
    // A minus counts just at the front and a decimal point just once, so later ones are dropped
    // while the digits after them stay. Alphanumeric drops the accented letter along with the
    // underscore and the space.
    const struct {
        InputContentType type;
        const char* typed;
        const char* kept;
    } cases[] = {{InputContentType::IntegerNumber, "-12a-3", "-123"},
                 {InputContentType::DecimalNumber, "1.5.2x", "1.52"},
                 {InputContentType::Alphanumeric, "ab_1 é", "ab1"},
                 {InputContentType::Standard, "a\tb", "ab"}};
    for (const auto& [type, typed, kept] : cases) {
        // Set before the text, because the filter is applied as SetText runs.
        field.contentType = type;
        field.SetText(typed);
        EXPECT_EQ(field.GetText(), kept) << typed;
    }
}

TEST_F(UiTest, DropdownClampsItsValueAndPicksFromItsList) {
    SceneObject& o = Box("dropdown", {500, 800}, {300, 60});
    auto& d = o.AddComponent<Dropdown>();
    auto& caption = Box(o, "caption", {150, 30}, {300, 60}, false).AddComponent<Text>();
    d.captionText = &caption;
    d.SetOptions({"Low", "Medium", "High"});
    std::vector<int> seen;
    d.onChange.Listen([&](int v) { seen.push_back(v); });
    // Past the last of three options, so it is held at index 2; listeners get 2 as well, not 7.
    d.SetValue(7);
    EXPECT_EQ(d.Value(), 2);
    EXPECT_EQ(caption.text, "High");

    Tap({500, 800});
    ASSERT_TRUE(d.IsExpanded());
    // Items hang below, 60 units each: the second sits at y 710..650.
    Tap({500, 680});
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_EQ(d.Value(), 1);
    EXPECT_EQ(caption.text, "Medium");

    Tap({500, 800});
    Tap({1800, 100});  // anywhere else closes it without a change
    EXPECT_FALSE(d.IsExpanded());
    // Picking the second item reports 1, and closing the list by a press elsewhere reports
    // nothing.
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
}

TEST_F(UiTest, ALongDropdownListScrollsToItsChoiceAndOneNearTheBottomOpensUpward) {
    SceneObject& o = Box("days", {500, 800}, {300, 60});
    auto& d = o.AddComponent<Dropdown>();
    std::vector<std::string> days;
    for (int day = 1; day <= 31; ++day) days.push_back(std::to_string(day));
    d.SetOptions(days);
    d.visibleRows = 5;
    // Values are indices from zero, so 20 is the option "21".
    d.SetValue(20);
    Tap({500, 800});
    ASSERT_TRUE(d.IsExpanded());
    // Five rows under the field (770..470), scrolled so that the chosen 21st is the middle one: 19th to 23rd.
    Tap({500, 560});
    EXPECT_FALSE(d.IsExpanded());
    // y 560 is 210 below the list's top at 770, which is the fourth row. The first visible row is
    // index 18, so this is index 21, the option "22".
    EXPECT_EQ(d.Value(), 21);
    // Below the five rows nothing of the list is left to press.
    Tap({500, 800});
    Tap({500, 400});
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_EQ(d.Value(), 21);

    // Near the bottom of the screen the list opens above the field: its second row at 250..190.
    SceneObject& low = Box("low", {500, 100}, {300, 60});
    auto& l = low.AddComponent<Dropdown>();
    l.SetOptions({"Low", "Medium", "High"});
    Tap({500, 100});
    ASSERT_TRUE(l.IsExpanded());
    Tap({500, 220});
    EXPECT_EQ(l.Value(), 1);
}

TEST_F(UiTest, ScrollViewDragsClampsAndReportsItsPosition) {
    SceneObject& view = Box("view", {500, 500}, {200, 200});
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = ScrollMovement::Clamped;
    scroll.inertia = false;
    SceneObject& content = SceneObject::Create("content", &view);
    UiRect& c = UiRect::Of(content);
    // The content hangs from the view's top edge, so its anchored y is the distance scrolled: 0 at
    // the top, 600 - 200 = 400 at the end.
    c.SetAnchors({0, 1}, {1, 1});
    c.SetPivot({0.5f, 1});
    c.SetSizeDelta({0, 600});
    scroll.content = &c;
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.f);  // at the top

    Down(1, {500, 450});
    // This move starts the drag, and the content follows from here: the next one gives 580 - 480 =
    // 100, not 130 from the first touch.
    Move(1, {500, 480});
    Move(1, {500, 580});
    EXPECT_NEAR(c.AnchoredPosition().y, 100, 1e-3f);  // from where the drag began
    Move(1, {500, 1400});                             // past the end: held at the bottom
    EXPECT_NEAR(c.AnchoredPosition().y, 400, 1e-3f);
    Up(1, {500, 1400});
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.f, 1e-5f);

    scroll.SetVerticalNormalizedPosition(0.5f);
    // The normalized position is 1 at the top and 0 at the bottom, so y is (1 - 0.5) * 400.
    EXPECT_NEAR(c.AnchoredPosition().y, 200, 1e-3f);
}

TEST_F(UiTest, ElasticScrollViewSpringsBackAndInertiaCoasts) {
    SceneObject& view = Box("view", {500, 500}, {200, 200});
    // Movement type and inertia keep their defaults, which this test relies on to be elastic and
    // coasting.
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    SceneObject& content = SceneObject::Create("content", &view);
    UiRect& c = UiRect::Of(content);
    c.SetAnchors({0, 1}, {1, 1});
    c.SetPivot({0.5f, 1});
    c.SetSizeDelta({0, 600});
    scroll.content = &c;

    Down(1, {500, 500});
    Move(1, {500, 450});
    Move(1, {500, 400});  // pulled down past the top: stretched less than the finger moved
    const float pulled = c.AnchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -100);
    Up(1, {500, 400});
    // A second of frames is enough for the spring to bring the content back to the top edge.
    Runtime::Frames(60);
    EXPECT_NEAR(c.AnchoredPosition().y, 0, 0.5f);

    Down(1, {500, 400});
    // One step a frame gives the content a speed to keep at release. Moving up scrolls into the
    // content, away from the edges, so the spring has no part in it.
    for (int i = 1; i <= 5; ++i) Move(1, {500, 400.f + 20.f * static_cast<float>(i)});
    Up(1, {500, 500});
    const float released = c.AnchoredPosition().y;
    Runtime::Frames(10);
    EXPECT_GT(c.AnchoredPosition().y, released);  // it coasts on
}

TEST_F(UiTest, StoredButtonCallsReachOperationsByName) {
    // Stored calls hold operation names as strings, so the names have to be registered before a
    // call can find its method.
    ComponentType::Register<Receiver>("Receiver")
        .Operation("Start", &Receiver::Start)
        .Operation("Level", &Receiver::Level)
        .Operation("Volume", &Receiver::Volume);
    SceneObject& target = SceneObject::Create("target");
    auto& r = target.AddComponent<Receiver>();
    SceneObject& o = Box("button", {200, 200}, {100, 100});
    auto& b = o.AddComponent<Button>();
    b.onClick.calls.push_back({&target, "Start", UiCallArgument::None, ""});
    // The argument is stored as text and turned into the operation's type when called: "3" arrives
    // as the int 3.
    b.onClick.calls.push_back({&target, "Level", UiCallArgument::Int, "3"});
    Tap({200, 200});
    EXPECT_EQ(r.got, (std::vector<std::string>{"start", "level 3"}));

    auto& s = Box("slider", {600, 200}, {100, 20}).AddComponent<Slider>();
    // EventValue passes on what the slider reports, so the stored text stays empty.
    s.onChange.calls.push_back({&target, "Volume", UiCallArgument::EventValue, ""});
    s.SetValue(0.5f);
    ASSERT_EQ(r.got.size(), 3u);
    EXPECT_EQ(r.got.back(), "volume 0.500000");

    // A disabled button takes no clicks.
    b.SetInteractable(false);
    Tap({200, 200});
    EXPECT_EQ(r.got.size(), 3u);

    // Announced before the press, because TearDown fails the test on log messages that were not
    // expected.
    log.Expect("no operation");
    b.SetInteractable(true);
    b.onClick.calls.push_back({&target, "Missing", UiCallArgument::None, ""});
    b.Press();
    EXPECT_TRUE(log.Saw("no operation \"Missing\""));
}

TEST_F(UiTest, WheelAndScrollbarMoveTheContentTogether) {
    SceneObject& view = Box("view", {500, 500}, {200, 200});
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = ScrollMovement::Clamped;
    // Units per wheel step: two steps move the content by 100.
    scroll.scrollSensitivity = 50;
    SceneObject& content = SceneObject::Create("content", &view);
    UiRect& c = UiRect::Of(content);
    c.SetAnchors({0, 1}, {1, 1});
    c.SetPivot({0.5f, 1});
    c.SetSizeDelta({0, 600});
    scroll.content = &c;
    SceneObject& bar = Box("bar", {620, 500}, {20, 200});
    auto& scrollbar = bar.AddComponent<Scrollbar>();
    // The value grows upward, so 1 at the top matches the view's normalized position.
    scrollbar.direction = ScrollbarDirection::BottomToTop;
    SceneObject& handle = SceneObject::Create("handle", &bar);
    // With no size of its own, the handle takes its extent from its anchors.
    UiRect::Of(handle).SetSizeDelta(Vec2(0));
    handle.AddComponent<Image>();
    scrollbar.handleRect = &UiRect::Of(handle);
    scroll.verticalScrollbar = &scrollbar;
    scroll.SetEnabled(false);  // the scrollbar is wired when the view is enabled
    scroll.SetEnabled(true);
    Runtime::Frame();
    // The share of the content in view, 200 / 600.
    EXPECT_NEAR(scrollbar.Size(), 1.f / 3, 1e-5f);
    EXPECT_NEAR(scrollbar.Value(), 1.f, 1e-5f);

    // The wheel acts on what lies under the pointer, so the mouse is first put over the view.
    Input::InjectMouseMove({500, 500});
    Input::InjectWheel({0, -2});  // towards the player: further down the list
    Runtime::Frame();
    Runtime::Frame();
    EXPECT_NEAR(c.AnchoredPosition().y, 100, 1e-3f);
    // 100 of the 400 units are scrolled, so 1 - 100 / 400.
    EXPECT_NEAR(scrollbar.Value(), 0.75f, 1e-5f);

    // The link works the other way too: the bar's bottom takes the content to its end.
    scrollbar.SetValue(0);
    EXPECT_NEAR(c.AnchoredPosition().y, 400, 1e-3f);
}
