#pragma once
// The China edition's play-time notices: how much play time a guest or a minor has left, or that a minor may not
// play at this hour. A notice whose remaining time is 0 ends the game when it is acknowledged, and the game stands
// still behind it until then; any other notice only closes. While one shows, the limits show no other.
#include <string>

#include "engine/ui/Visual.h"
#include "ui/WindowBase.h"

class Control_TouchTextButton;

class AntiAddictionTipsWindowBase : public WindowBase {
public:
    zn::Ref<Control_TouchTextButton> SureBtn;
    zn::Ref<zn::Text> LevelTimeText;
    // The remaining play time last shown, in seconds.
    int LevelTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
        f("SureBtn", &AntiAddictionTipsWindowBase::SureBtn)("LevelTimeText",
                                                            &AntiAddictionTipsWindowBase::LevelTimeText);
    }

    void OnCreate() override;
    // The enter keys press the confirm button, so that the notice can be passed without a touch screen.
    void OnFrame() override;
    // Quits when no play time is left, else hides the notice.
    void OnSure();
    void Hide();
    // While a notice shows, the menus behind it take no keys; they take them again from the frame after it
    // closed, so that the key that closed it does not reach them too. The limits call this every frame.
    static void ReleaseKeysWhenDue();

protected:
    void Open();

private:
    int64_t shownFrame_ = -1;
    static inline int64_t releaseAfterFrame_ = -1;
};

class AntiAddictionGuestTipsWindow : public AntiAddictionTipsWindowBase {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        AntiAddictionTipsWindowBase::DescribeFields(f);
        f("LevelTime", &AntiAddictionGuestTipsWindow::LevelTime);
    }

    // `time`: the guest's remaining seconds.
    void Show(int time);
};

class AntiAddictionMinorTipsWindow : public AntiAddictionTipsWindowBase {
public:
    // The payment rule for the player's age.
    zn::Ref<zn::Text> CZText;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        AntiAddictionTipsWindowBase::DescribeFields(f);
        f("CZText", &AntiAddictionMinorTipsWindow::CZText)("LevelTime", &AntiAddictionMinorTipsWindow::LevelTime);
    }

    // `time`: the remaining seconds today.
    void Show(int time, int age);
    // Play is not allowed at this hour.
    void ShowNoLogin(int age);
    // Shows the window with the payment rule for `age`.
    void ShowContent(int age);
};

// The texts' language keys.
namespace PlayTimeTexts {
inline constexpr const char* kGuestTimeLeft = "ui_8625";
inline constexpr const char* kMinorTimeLeft = "ui_8626";
inline constexpr const char* kMinorNotNow = "ui_8627";
inline constexpr const char* kPayRuleUnder16 = "ui_8628";
inline constexpr const char* kPayRuleUnder8 = "ui_8629";
}  // namespace PlayTimeTexts

// Makes the notices and the limits' scene component known to scene files.
void RegisterPlayTimeComponents();
