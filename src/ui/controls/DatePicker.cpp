/*
 * Lets the player choose a date, through a calendar window, a button that opens it, or a field of
 * dropdowns. The window keeps its choice in CurrentTime as clock ticks; each choice rewrites that
 * value and rebuilds the day grid from it. On submit the window calls the handler given to Show,
 * and the button's handler reads CurrentTime back from the window. The button and the field store
 * no date of their own: they parse it from the text they display, so that text has to stay
 * readable as a date or a number.
 */
#include "ui/controls/DatePicker.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "ui/AppUI.h"
#include "ui/EventListener.h"
#include "ui/controls/ListViewControl.h"
#include "utility/Utility.h"

using zn::Clock;
using zn::DateTime;

namespace {

constexpr float kRowHeight = 50;
// With the current year this makes 100 rows. The current year is row 50, which BuildYears scrolls
// to at 50 * 50 = 2500.
constexpr int kYearsBefore = 50, kYearsAfter = 49;
constexpr int kFieldYearsAround = 5;
const zn::Color kChosen{0.5f, 0.5f, 0.5f, 1};

int64_t Midnight(int year, int month, int day) { return Clock::ToTicks(DateTime{year, month, day}); }

DateTime Date(int64_t ticks) { return Clock::FromTicks(ticks); }

void SetLabel(zn::SceneObject& element, const std::string& text) {
    if (zn::SceneObject* child = element.FindChild("Text"))
        if (auto* label = child->GetComponent<zn::Text>()) label->text = text;
}

void SetButtonLabel(zn::Button* button, const std::string& text) {
    if (!button) return;
    if (auto* label = button->Owner().GetComponentInChildren<zn::Text>(true)) label->text = text;
}

void Tint(zn::SceneObject& element, bool chosen) {
    if (auto* image = element.GetComponent<zn::Image>()) image->SetColor(chosen ? kChosen : zn::Color::White());
}

// The number after the "_" of an element's name.
int NumberOf(const zn::SceneObject& item) {
    // The list builders write the value into the name and the choice handlers read it back here,
    // so both must keep the same pattern. "YearItem_2024" gives 2024, and "DayItem_-2" gives -2
    // because only the underscore splits.
    const std::vector<std::string> parts = zn::text::Split(item.Name(), '_');
    return Utility::ToInt(parts.size() > 1 ? OptText(parts[1]) : OptText(std::nullopt));
}

void ScrollTo(ListViewControl* list, float y) {
    if (!list || !list->Content) return;
    auto& rect = zn::UiRect::Of(*list->Content);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back(std::to_string(n));
    return out;
}

// Replaces the options and selects the shown number. For 2024 among 2019 to 2029 the index is 5; a
// number that isn't among the options selects index 0.
void Fill(zn::Dropdown* list, std::vector<std::string> options, int shown) {
    if (!list) return;
    const std::string caption = std::to_string(shown);
    const auto at = std::find(options.begin(), options.end(), caption);
    // The index is taken before the options are moved away, since the iterators belong to that
    // vector.
    const int index = at == options.end() ? 0 : static_cast<int>(at - options.begin());
    list->SetOptions(std::move(options));
    list->SetValueQuietly(index);
    list->RefreshShownValue();
    // Written after the refresh, so the caption holds the requested number even when the index
    // fell back to 0. CaptionNumber reads this text, not the index.
    if (zn::Text* text = list->captionText.Get()) text->text = caption;
}

int CaptionNumber(const zn::Dropdown* list) {
    const zn::Text* text = list ? list->captionText.Get() : nullptr;
    return Utility::ToInt(text ? OptText(text->text) : OptText(std::nullopt));
}

}  // namespace

// ---- The calendar window ----

void DatePickerWindow::OnCreate() { CurrentTime = Clock::Now(); }

// Show binds the buttons at each opening. Without the removal every opening would add one more
// listener, and a single click would run the action several times.
void DatePickerWindow::Bind(zn::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.UnlistenAll();
    button->onClick.Listen(std::move(action));
}

void DatePickerWindow::Show(int64_t datetime, Handler submitEvent) {
    // Activated first: a window made by this activation takes the clock's time before it takes the one asked for.
    Owner().SetActive(true);
    CurrentTime = datetime;
    SubmitEvent = std::move(submitEvent);

    const zn::Ref<DatePickerWindow> self(this);
    // Turns a member function into a callback that does nothing once the window is gone.
    auto call = [self](void (DatePickerWindow::*op)()) {
        return [self, op] {
            if (DatePickerWindow* w = self.Get()) (w->*op)();
        };
    };
    // A click on the window's own object closes it without calling the submit handler. The
    // callback is assigned, so a later Show replaces it instead of adding a second one.
    EventListener::Get(Owner()).onClick = [self](zn::SceneObject& obj, zn::PointerEvent& e) {
        if (DatePickerWindow* w = self.Get()) w->Close(obj, e);
    };
    if (zn::Button* submit = BtnSubmit.Get()) {
        // Without a handler there is nothing to submit to, so the window then serves for viewing
        // only and hides the button.
        submit->Owner().SetActive(static_cast<bool>(SubmitEvent));
        if (SubmitEvent)
            EventListener::Get(submit->Owner()).onClick = [self](zn::SceneObject& obj, zn::PointerEvent& e) {
                if (DatePickerWindow* w = self.Get()) w->OnSubmit(obj, e);
            };
    }
    Bind(YearBtn.Get(), call(&DatePickerWindow::OnYearBtnClicked));
    Bind(MonthBtn.Get(), call(&DatePickerWindow::OnMonthBtnClicked));
    Bind(DayBtn.Get(), call(&DatePickerWindow::OnDayBtnClicked));
    Bind(ZTBtn.Get(), call(&DatePickerWindow::OnZTBtnClicked));
    Bind(JTBtn.Get(), call(&DatePickerWindow::OnJTBtnClicked));
    Bind(MTBtn.Get(), call(&DatePickerWindow::OnMTBtnClicked));

    BuildTitle();
    BuildYears();
    BuildMonths();
    BuildDays();
}

void DatePickerWindow::BuildTitle() {
    const DateTime d = Date(CurrentTime);
    SetButtonLabel(YearBtn.Get(), std::to_string(d.year) + "年");
    SetButtonLabel(MonthBtn.Get(), std::to_string(d.month) + "月");
    SetButtonLabel(DayBtn.Get(), std::to_string(d.day) + "日");
}

void DatePickerWindow::BuildYears() {
    ListViewControl* list = YearList.Get();
    zn::SceneObject* templated = YearItemTemplate.Get();
    if (!list || !templated) return;
    const int thisYear = Date(Clock::Now()).year;
    const int chosen = Date(CurrentTime).year;
    std::vector<int> years;
    for (int y = thisYear - kYearsBefore; y <= thisYear + kYearsAfter; ++y) years.push_back(y);
    list->BindData(
        *templated, years,
        [chosen](zn::SceneObject& element, const std::any& row) {
            // The cast must name the exact element type of the bound vector; std::any_cast throws
            // on any other type, even a different integer type.
            const int year = std::any_cast<int>(row);
            element.SetName("YearItem_" + std::to_string(year));
            SetLabel(element, std::to_string(year) + "年");
            Tint(element, year == chosen);
        },
        true, true);
    const zn::Ref<DatePickerWindow> self(this);
    list->OnItemClicked = [self](zn::SceneObject& item) {
        if (DatePickerWindow* w = self.Get()) w->OnYearChosen(item);
    };
    const auto at = std::find(years.begin(), years.end(), chosen);
    // A year outside the listed range scrolls to the top, and no row is tinted.
    const int row = at == years.end() ? 0 : static_cast<int>(at - years.begin());
    ScrollTo(list, kRowHeight * static_cast<float>(row));
}

void DatePickerWindow::BuildMonths() {
    ListViewControl* list = MonthList.Get();
    zn::SceneObject* templated = MonthItemTemplate.Get();
    if (!list || !templated) return;
    const int chosen = Date(CurrentTime).month;
    std::vector<int> months;
    for (int m = 1; m <= 12; ++m) months.push_back(m);
    list->BindData(
        *templated, months,
        [chosen](zn::SceneObject& element, const std::any& row) {
            const int month = std::any_cast<int>(row);
            element.SetName("MonthItem_" + std::to_string(month));
            SetLabel(element, std::to_string(month) + "月");
            Tint(element, month == chosen);
        },
        true, true);
    const zn::Ref<DatePickerWindow> self(this);
    list->OnItemClicked = [self](zn::SceneObject& item) {
        if (DatePickerWindow* w = self.Get()) w->OnMonthChosen(item);
    };
    // The month list scrolls by the month's number, January one row down.
    ScrollTo(list, kRowHeight * static_cast<float>(chosen));
}

// Lays out one cell per day, preceded by blank cells that push day 1 to its weekday's column. The
// chosen day is copied into the cell callback, so the grid has to be rebuilt after each change of
// date to move the tint.
void DatePickerWindow::BuildDays() {
    ListViewControl* grid = DayGrid.Get();
    zn::SceneObject* templated = DayItemTemplate.Get();
    if (!grid || !templated) return;
    const DateTime d = Date(CurrentTime);
    const int w = static_cast<int>(Clock::DayOfWeek(Midnight(d.year, d.month, 1)));
    const int n = Clock::DaysInMonth(d.year, d.month);
    std::vector<int> cells;
    cells.reserve(static_cast<size_t>(std::max(0, n + w)));
    // Cells before the first of the month get numbers below 1. With w = 3 and n = 30 there are 33
    // cells, numbered -2 to 30, and day 1 stands at index 3.
    for (int e = 0; e < n + w; ++e) cells.push_back(e - w + 1);
    const zn::Ref<DatePickerWindow> self(this);
    grid->BindData(
        *templated, cells,
        [self, chosen = d.day](zn::SceneObject& element, const std::any& row) {
            const int day = std::any_cast<int>(row);
            element.SetName("DayItem_" + std::to_string(day));
            SetLabel(element, day < 1 ? "" : std::to_string(day));
            Tint(element, day == chosen);
            // OnYearChosen relies on this call for its title, as it doesn't call BuildTitle
            // itself.
            if (DatePickerWindow* window = self.Get()) window->BuildTitle();
        },
        true, true);
    grid->OnItemClicked = [self](zn::SceneObject& item) {
        if (DatePickerWindow* window = self.Get()) window->OnDayChosen(item);
    };
}

void DatePickerWindow::SetDate(int year, int month, int day) { CurrentTime = Midnight(year, month, day); }

void DatePickerWindow::OnYearChosen(zn::SceneObject& item) {
    const int year = NumberOf(item);
    const DateTime d = Date(CurrentTime);
    // The day is limited to the length of the same month in the new year: 29 February 2024 moved
    // to 2023 becomes 28 February.
    SetDate(year, d.month, std::min(d.day, Clock::DaysInMonth(year, d.month)));
    BuildDays();
}

void DatePickerWindow::OnMonthChosen(zn::SceneObject& item) {
    const int month = NumberOf(item);
    const DateTime d = Date(CurrentTime);
    // The same limit for a new month: 31 January moved to April becomes 30 April.
    SetDate(d.year, month, std::min(d.day, Clock::DaysInMonth(d.year, month)));
    BuildTitle();
    BuildDays();
}

void DatePickerWindow::OnDayChosen(zn::SceneObject& item) {
    const int day = NumberOf(item);
    // The blank cells before the first of the month can be clicked too; their numbers are below 1
    // and must not reach SetDate.
    if (day < 1) return;
    const DateTime d = Date(CurrentTime);
    SetDate(d.year, d.month, day);
    BuildTitle();
    BuildDays();
}

// Shows one of the three choosers and hides the others. Null matches none of the existing parts,
// so it hides them all.
void DatePickerWindow::ShowOnly(zn::SceneObject* shown) {
    zn::SceneObject* parts[] = {YearList ? &YearList->Owner() : nullptr, MonthList ? &MonthList->Owner() : nullptr,
                                DaySelectPanel.Get()};
    for (zn::SceneObject* part : parts)
        if (part) part->SetActive(part == shown);
}

void DatePickerWindow::OnYearBtnClicked() { ShowOnly(YearList ? &YearList->Owner() : nullptr); }
void DatePickerWindow::OnMonthBtnClicked() { ShowOnly(MonthList ? &MonthList->Owner() : nullptr); }
void DatePickerWindow::OnDayBtnClicked() { ShowOnly(DaySelectPanel.Get()); }

void DatePickerWindow::OnZTBtnClicked() {
    // Counts from the present moment, not from the date chosen so far, and keeps the time of day,
    // unlike a choice in the lists, which goes through SetDate.
    CurrentTime = Clock::Now() - Clock::kTicksPerDay;
    BuildTitle();
    BuildDays();
}

void DatePickerWindow::OnJTBtnClicked() {
    CurrentTime = Clock::Now();
    BuildTitle();
    BuildDays();
}

void DatePickerWindow::OnMTBtnClicked() {
    CurrentTime = Clock::Now() + Clock::kTicksPerDay;
    BuildTitle();
    BuildDays();
}

void DatePickerWindow::OnSubmit(zn::SceneObject& obj, zn::PointerEvent& eventData) {
    // The handler is copied because it may call Show, which replaces SubmitEvent during the call.
    // It runs before Hide, while the window is still active.
    if (auto submit = SubmitEvent) submit(obj, eventData);
    Hide();
}

void DatePickerWindow::Close(zn::SceneObject&, zn::PointerEvent&) { Hide(); }

void DatePickerWindow::Hide() {
    ExcuteFree();
    Owner().SetActive(false);
}

// ---- The select button ----

void DatePickerSelectButton::OnFirstFrame() {
    // A date set before the first frame is replaced by today's here.
    SetTime(Clock::Now());
    const zn::Ref<DatePickerSelectButton> self(this);
    EventListener::Get(Owner()).onClick = [self](zn::SceneObject& obj, zn::PointerEvent& e) {
        if (DatePickerSelectButton* button = self.Get()) button->OnClicked(obj, e);
    };
}

void DatePickerSelectButton::SetTime(int64_t datetime) {
    if (zn::Text* text = TimeText.Get()) text->text = Clock::Format(datetime, "yyyy-MM-dd");
}

// The displayed text is the only store of the date, so the format must match the one in SetTime.
// The result carries no time of day, and a text that doesn't parse throws.
int64_t DatePickerSelectButton::GetTime() const {
    const zn::Text& text = zn::Deref(TimeText.Get(), "date text");
    int64_t ticks = 0;
    if (!Clock::Parse(text.text, "yyyy-MM-dd", ticks)) throw zn::Error("not a date: " + text.text);
    return ticks;
}

void DatePickerSelectButton::OnClicked(zn::SceneObject&, zn::PointerEvent&) {
    auto& window = zn::Deref(zn::Deref(AppUI::Instance.Get(), "UI root").GetWindow<DatePickerWindow>(), "calendar");
    const zn::Ref<DatePickerSelectButton> self(this);
    const zn::Ref<DatePickerWindow> picker(&window);
    // The date is read when the player submits, not when the window opens. Closing the window any
    // other way leaves the button's text as it was.
    window.Show(GetTime(), [self, picker](zn::SceneObject&, zn::PointerEvent&) {
        if (self && picker) self->SetTime(picker->CurrentTime);
    });
}

// ---- The date and time field ----

void DateTimeControl::OnFirstFrame() { SetTime(Clock::Now(), false); }

// Fills the six lists from one time. The year list depends on the date given: 2024 offers 2019 to
// 2029. Without a year list the whole call does nothing.
void DateTimeControl::SetTime(int64_t datetime, bool showtime) {
    if (!Year) return;
    const DateTime d = Date(datetime);
    Fill(Year.Get(), Numbers(d.year - kFieldYearsAround, d.year + kFieldYearsAround), d.year);
    Fill(Month.Get(), Numbers(1, 12), d.month);
    Fill(Day.Get(), Numbers(1, Clock::DaysInMonth(d.year, d.month)), d.day);
    Fill(Hour.Get(), Numbers(0, 23), d.hour);
    Fill(Minute.Get(), Numbers(0, 59), d.minute);
    Fill(Second.Get(), Numbers(0, 59), d.second);
    // The time lists are filled in either case. This step only hides them with their labels;
    // passing true leaves their active state as it is.
    if (showtime) return;
    for (zn::Component* part :
         {static_cast<zn::Component*>(Hour.Get()), static_cast<zn::Component*>(Minute.Get()),
          static_cast<zn::Component*>(Second.Get()), static_cast<zn::Component*>(HourLabel.Get()),
          static_cast<zn::Component*>(MinuteLabel.Get()), static_cast<zn::Component*>(SecondLabel.Get())})
        if (part) part->Owner().SetActive(false);
}

int64_t DateTimeControl::GetTime() const {
    // Zero stands for a field without a year list, the same case in which SetTime does nothing.
    if (!Year) return 0;
    const int year = CaptionNumber(Year.Get()), month = CaptionNumber(Month.Get());
    // A day beyond the chosen month's length gives that month's last day.
    const int day = std::min(CaptionNumber(Day.Get()), Clock::DaysInMonth(year, month));
    // The day list keeps the length of the month last passed to SetTime, which is why the limit
    // above is needed: 31 with February 2023 gives the 28th.
    return Midnight(year, month, day);
}

void DateTimeControl::Enable(bool enable) {
    for (zn::Dropdown* list : {Year.Get(), Month.Get(), Day.Get(), Hour.Get(), Minute.Get(), Second.Get()})
        if (list) list->SetInteractable(enable);
}
