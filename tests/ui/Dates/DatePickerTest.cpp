// The calendar window as the main scene places it, the date button and the date-time field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Events.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "ui/AppUI.h"
#include "ui/EventListener.h"
#include "ui/controls/DatePicker.h"
#include "ui/controls/ListViewControl.h"

using zn::Clock;
using zn::DateTime;

namespace {

// Leaving out the hour gives midnight, so At(2024, 5, 11) equals a time only if that time has no
// hours in it.
int64_t At(int y, int m, int d, int hour = 0) { return Clock::ToTicks(DateTime{y, m, d, hour}); }

// Loads the shipped main scene with the clock pinned and hands each test the calendar window found
// in it. The tests call the window's own handlers directly, then read its lists, labels and
// CurrentTime.
class Calendar : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the scene loads. The quick buttons and the date-time field take their dates
        // from this moment, 10 May 2024 at 15:00, so the expected values below follow from it.
        Clock::Set(At(2024, 5, 10, 15));
        ASSERT_TRUE(zn::test::LoadShippedMainScene());
        window = AppUI::Instance->GetWindow<DatePickerWindow>();
        // A fatal failure here keeps the test body from running, so the tests use window without
        // checking it again.
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
    }
    // The element of that name among the list's current (not yet destroyed, active) elements.
    static zn::SceneObject* Element(ListViewControl* list, const std::string& name) {
        // Null means that the list has no such element; the year test relies on that to find where
        // the range ends.
        for (zn::SceneObject* child : list->Content->Children())
            if (child->Name() == name && child->ActiveSelf() && !child->IsDestroyed()) return child;
        return nullptr;
    }
    // Calls the element's listener without going through pointer input, then runs one frame so
    // that the lists are read in their settled state.
    static void Click(zn::SceneObject& element) {
        element.GetComponent<ButtonClickListener>()->OnClicked();
        zn::Runtime::Frame();
    }
    static std::string Label(zn::Button* button) {
        return button->Owner().GetComponentInChildren<zn::Text>(true)->text;
    }
    // The three button labels run together, so one comparison such as "2024年3月31日" covers year,
    // month and day.
    std::string Title() const {
        return Label(window->YearBtn.Get()) + Label(window->MonthBtn.Get()) + Label(window->DayBtn.Get());
    }
    // The hour is part of the comparison: a DateTime written with only a date also demands hour 0.
    DateTime Chosen() const { return Clock::FromTicks(window->CurrentTime); }
    // Texts in the order of the cells, with the blank ones before the first of the month as empty
    // strings, so an index here counts cells and not days.
    std::vector<std::string> DayTexts() const {
        std::vector<std::string> texts;
        for (zn::SceneObject* child : window->DayGrid->Content->Children())
            if (child->ActiveSelf() && !child->IsDestroyed())
                texts.push_back(child->FindChild("Text")->GetComponent<zn::Text>()->text);
        return texts;
    }

    // Belongs to the scene; valid from SetUp until Runtime::Quit.
    DatePickerWindow* window = nullptr;
    zn::test::LogWatch log;
};

TEST_F(Calendar, TheLastOfMarchBecomesTheLastOfFebruaryAndFollowsTheYearsLength) {
    window->Show(At(2024, 3, 31), nullptr);
    zn::Runtime::Frame();
    EXPECT_EQ(Title(), "2024年3月31日");
    EXPECT_FALSE(window->BtnSubmit->Owner().ActiveSelf()) << "without a handler there is nothing to confirm";
    // A hundred years around this one, the chosen one grey; the list scrolls to it.
    zn::SceneObject* chosenYear = Element(window->YearList.Get(), "YearItem_2024");
    ASSERT_NE(chosenYear, nullptr);
    // The range runs from 50 years before the shown year to 49 after it: 1974 to 2073 for 2024, a
    // hundred entries, so 2074 is the first year left out.
    EXPECT_NE(Element(window->YearList.Get(), "YearItem_1974"), nullptr);
    EXPECT_NE(Element(window->YearList.Get(), "YearItem_2073"), nullptr);
    EXPECT_EQ(Element(window->YearList.Get(), "YearItem_2074"), nullptr);
    EXPECT_EQ(chosenYear->GetComponent<zn::Image>()->GetColor(), (zn::Color{0.5f, 0.5f, 0.5f, 1}));
    // 2024 is entry 50 when 1974 is entry 0, which gives an offset of 2500. The month list uses
    // the month number itself: March gives 150, although it is entry 2 counted from 0.
    EXPECT_FLOAT_EQ(zn::UiRect::Of(*window->YearList->Content).AnchoredPosition().y, 50 * 50);
    EXPECT_FLOAT_EQ(zn::UiRect::Of(*window->MonthList->Content).AnchoredPosition().y, 50 * 3) << "by the month";

    window->OnMonthBtnClicked();
    EXPECT_TRUE(window->MonthList->Owner().ActiveSelf());
    EXPECT_FALSE(window->YearList->Owner().ActiveSelf());
    EXPECT_FALSE(window->DaySelectPanel->ActiveSelf());
    // The day is cut to the length of the new month and does not run over: 31 March becomes 29
    // February in the leap year 2024, not 2 March.
    Click(*Element(window->MonthList.Get(), "MonthItem_2"));
    EXPECT_EQ(Chosen(), (DateTime{2024, 2, 29}));
    EXPECT_EQ(Title(), "2024年2月29日");
    // The cut applies to a change of year as well, since 2023 has no 29 February. The day grid
    // must shrink with it and end at 28.
    Click(*Element(window->YearList.Get(), "YearItem_2023"));
    EXPECT_EQ(Chosen(), (DateTime{2023, 2, 28}));
    EXPECT_EQ(DayTexts().back(), "28");
}

TEST_F(Calendar, AMonthFromAWednesdayHasThreeEmptyCellsThatDoNothing) {
    window->Show(At(2025, 1, 15), nullptr);
    zn::Runtime::Frame();
    const std::vector<std::string> days = DayTexts();
    // January 2025 has 31 days and starts on a Wednesday, three columns after Sunday: 3 + 31 = 34
    // cells.
    ASSERT_EQ(days.size(), 34u);
    EXPECT_EQ((std::vector<std::string>(days.begin(), days.begin() + 4)), (std::vector<std::string>{"", "", "", "1"}));
    // Over each column its weekday, in the player's language: the first of the month stands under Wednesday.
    zn::SceneObject* weekdays = window->DaySelectPanel->FindChild("Weekdays");
    ASSERT_NE(weekdays, nullptr);
    std::vector<std::string> names;
    for (zn::SceneObject* day : weekdays->Children()) names.push_back(day->GetComponent<zn::Text>()->text);
    EXPECT_EQ(names, (std::vector<std::string>{"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"}));
    ASSERT_EQ(weekdays->Children().size(), 7u);
    const zn::Rect wednesday = zn::UiRect::Of(*weekdays->Children()[3]).ScreenRect();
    const zn::Rect first = zn::UiRect::Of(*Element(window->DayGrid.Get(), "DayItem_1")).ScreenRect();
    // Compares the centres of the two rectangles, with one unit of tolerance, so heading and cell
    // may differ in width.
    EXPECT_NEAR(wednesday.x + wednesday.width / 2, first.x + first.width / 2, 1);
    // A blank cell carries -1 in its name instead of a day. Pressing it must leave the 15th
    // chosen.
    Click(*Element(window->DayGrid.Get(), "DayItem_-1"));
    EXPECT_EQ(Chosen(), (DateTime{2025, 1, 15}));
    Click(*Element(window->DayGrid.Get(), "DayItem_3"));
    EXPECT_EQ(Chosen(), (DateTime{2025, 1, 3}));
    EXPECT_EQ(Title(), "2025年1月3日");
}

TEST_F(Calendar, TheQuickButtonsTakeTheClockAndTheBackgroundClosesWithoutConfirming) {
    int submitted = 0;
    // Shows a date far from the clock's, so a quick button that counted from the shown date would
    // land in 2020 and fail.
    window->Show(At(2020, 7, 1), [&](zn::SceneObject&, zn::PointerEvent&) { ++submitted; });
    zn::Runtime::Frame();
    EXPECT_TRUE(window->BtnSubmit->Owner().ActiveSelf());
    window->OnZTBtnClicked();
    EXPECT_EQ(Chosen(), (DateTime{2024, 5, 9, 15}));
    // Counts from the clock and not from the previous choice: one day after the 9th would be the
    // 10th, but the result is the 11th. The hour 15 comes along from the clock.
    window->OnMTBtnClicked();
    EXPECT_EQ(Chosen(), (DateTime{2024, 5, 11, 15}));
    window->OnJTBtnClicked();
    zn::Runtime::Frame();
    EXPECT_EQ(Title(), "2024年5月10日");
    EXPECT_NE(Element(window->YearList.Get(), "YearItem_2020")->GetComponent<zn::Image>()->GetColor(),
              zn::Color::White())
        << "the year list keeps its mark until the next showing";

    zn::PointerEvent click;
    // The listener for the background sits on the window's own object. Its click hides the window
    // and must leave the handler uncalled.
    EventListener::Get(window->Owner()).onClick(window->Owner(), click);
    EXPECT_FALSE(window->Owner().ActiveSelf());
    EXPECT_EQ(submitted, 0);
    window->Show(At(2020, 7, 1), [&](zn::SceneObject&, zn::PointerEvent&) { ++submitted; });
    // Confirming calls the handler once and hides the window too.
    EventListener::Get(window->BtnSubmit->Owner()).onClick(window->BtnSubmit->Owner(), click);
    EXPECT_EQ(submitted, 1);
    EXPECT_FALSE(window->Owner().ActiveSelf());
}

TEST_F(Calendar, TheButtonShowsTheChosenDateAndTheFieldReadsMidnight) {
    zn::SceneObject& host = zn::SceneObject::Create("DateButton");
    zn::SceneObject& label = zn::SceneObject::Create("Label", &host);
    auto& text = label.AddComponent<zn::Text>();
    auto& button = host.AddComponent<DatePickerSelectButton>();
    // Linked before the first frame, in which the button writes the clock's date into the label.
    button.TimeText = zn::Ref<zn::Text>(&text);
    zn::Runtime::Frame();
    EXPECT_EQ(text.text, "2024-05-10");
    zn::PointerEvent click;
    button.OnClicked(host, click);
    ASSERT_TRUE(window->Owner().ActiveSelf());
    window->OnMTBtnClicked();
    // Confirming sends the date back to the button that opened the window. The window held 15:00,
    // but the label keeps only the day, so GetTime gives midnight.
    EventListener::Get(window->BtnSubmit->Owner()).onClick(window->BtnSubmit->Owner(), click);
    EXPECT_EQ(text.text, "2024-05-11");
    EXPECT_EQ(button.GetTime(), At(2024, 5, 11));
    text.text = "soon";
    // The label is the button's only record of the date, so text that is no date raises an error
    // instead of giving some default.
    EXPECT_THROW(button.GetTime(), zn::Error);

    zn::SceneObject& fieldHost = zn::SceneObject::Create("Field");
    auto& field = fieldHost.AddComponent<DateTimeControl>();
    EXPECT_EQ(field.GetTime(), 0) << "no lists, the start of year 1";
    // Builds a dropdown with a caption of its own. The caption has to be linked, because the field
    // writes its values there and reads them back from there.
    auto list = [&](const char* name) {
        zn::SceneObject& obj = zn::SceneObject::Create(name, &fieldHost);
        zn::SceneObject& caption = zn::SceneObject::Create("Caption", &obj);
        auto& dropdown = obj.AddComponent<zn::Dropdown>();
        dropdown.captionText = zn::Ref<zn::Text>(&caption.AddComponent<zn::Text>());
        return zn::Ref<zn::Dropdown>(&dropdown);
    };
    field.Year = list("Year"), field.Month = list("Month"), field.Day = list("Day");
    field.Hour = list("Hour"), field.Minute = list("Minute"), field.Second = list("Second");
    zn::Runtime::Frame();
    EXPECT_EQ(field.Year->Options().size(), 11u);
    // Eleven years, beginning five before the clock's 2024.
    EXPECT_EQ(field.Year->Options().front(), "2019");
    EXPECT_EQ(field.Day->Options().size(), 31u) << "May";
    EXPECT_EQ(field.Hour->captionText->text, "15");
    EXPECT_FALSE(field.Hour->Owner().ActiveSelf()) << "the time of day is hidden";
    // The hour caption says 15, yet the result is midnight: hidden time lists do not count.
    EXPECT_EQ(field.GetTime(), At(2024, 5, 10));
    // Writes the captions without choosing an option, which shows that GetTime goes by the caption
    // text.
    field.Month->captionText->text = "2";
    field.Day->captionText->text = "31";
    EXPECT_EQ(field.GetTime(), At(2024, 2, 29)) << "a day past the month is its last";
    field.SetTime(At(2023, 12, 24, 8), true);
    EXPECT_EQ(field.Day->captionText->text, "24");
    field.Enable(false);
    EXPECT_FALSE(field.Year->Interactable());
}

}  // namespace
