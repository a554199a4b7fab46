#pragma once
// Choosing dates: a button that shows a date and opens the calendar window, the calendar window with its year and
// month lists, day grid and quick buttons for yesterday, today and tomorrow, and a field of six drop-down lists for
// a date and a time of day. The button and the field start by themselves when they first become active; the
// window stands under the UI root like the other windows.
#include <cstdint>
#include <functional>

#include "engine/ui/Events.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Visual.h"
#include "ui/ObjectBase.h"
#include "ui/WindowBase.h"
#include "ui/controls/ListViewControl.h"

class DatePickerWindow : public WindowBase {
public:
    using Handler = std::function<void(zn::SceneObject&, zn::PointerEvent&)>;

    zn::Ref<zn::Button> YearBtn, MonthBtn, DayBtn;
    zn::Ref<ListViewControl> YearList, MonthList;
    zn::Ref<zn::SceneObject> DaySelectPanel;
    zn::Ref<ListViewControl> DayGrid;
    zn::Ref<zn::Button> ZTBtn, JTBtn, MTBtn;
    zn::Ref<zn::Button> BtnSubmit;
    zn::Ref<zn::SceneObject> YearItemTemplate, MonthItemTemplate, DayItemTemplate;
    // Ticks of local time; the current time when the window is made.
    int64_t CurrentTime = 0;
    Handler SubmitEvent;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
        using T = DatePickerWindow;
        f("YearBtn", &T::YearBtn)("MonthBtn", &T::MonthBtn)("DayBtn", &T::DayBtn)("YearList", &T::YearList);
        f("MonthList", &T::MonthList)("DaySelectPanel", &T::DaySelectPanel)("DayGrid", &T::DayGrid);
        f("ZTBtn", &T::ZTBtn)("JTBtn", &T::JTBtn)("MTBtn", &T::MTBtn)("BtnSubmit", &T::BtnSubmit);
        f("YearItemTemplate", &T::YearItemTemplate)("MonthItemTemplate", &T::MonthItemTemplate);
        f("DayItemTemplate", &T::DayItemTemplate);
    }

    void OnCreate() override;
    void Show(int64_t datetime, Handler submitEvent);
    void OnYearBtnClicked();
    void OnMonthBtnClicked();
    void OnDayBtnClicked();
    void OnZTBtnClicked();
    void OnJTBtnClicked();
    void OnMTBtnClicked();
    void OnSubmit(zn::SceneObject& obj, zn::PointerEvent& eventData);
    void Close(zn::SceneObject& obj, zn::PointerEvent& eventData);
    void Hide();

private:
    void BuildTitle();
    void BuildYears();
    void BuildMonths();
    void BuildDays();
    void ShowOnly(zn::SceneObject* shown);
    void SetDate(int year, int month, int day);
    void OnYearChosen(zn::SceneObject& item);
    void OnMonthChosen(zn::SceneObject& item);
    void OnDayChosen(zn::SceneObject& item);
    static void Bind(zn::Button* button, std::function<void()> action);
};

// A button that shows a date as "yyyy-MM-dd" and opens the calendar on it.
class DatePickerSelectButton : public ObjectBase {
public:
    zn::Ref<zn::Text> TimeText;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("TimeText", &DatePickerSelectButton::TimeText);
    }

    void OnFirstFrame() override;
    void SetTime(int64_t datetime);
    // The shown date at midnight; a text that is not a date is an error.
    int64_t GetTime() const;
    void OnClicked(zn::SceneObject& obj, zn::PointerEvent& eventData);
};

// Six drop-down lists: year, month and day, and (when shown) hour, minute and second.
class DateTimeControl : public ObjectBase {
public:
    zn::Ref<zn::Dropdown> Year, Month, Day, Hour, Minute, Second;
    zn::Ref<zn::Text> HourLabel, MinuteLabel, SecondLabel;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        using T = DateTimeControl;
        f("Year", &T::Year)("Month", &T::Month)("Day", &T::Day)("Hour", &T::Hour)("Minute", &T::Minute);
        f("Second", &T::Second)("HourLabel", &T::HourLabel)("MinuteLabel", &T::MinuteLabel);
        f("SecondLabel", &T::SecondLabel);
    }

    void OnFirstFrame() override;
    void SetTime(int64_t datetime, bool showtime);
    // The chosen year, month and day at midnight; the start of year 1 without a year list.
    int64_t GetTime() const;
    void Enable(bool enable);
};
