#pragma once
// The resurrection page: offers a revival for a coin or a rewarded advert.
#include <functional>

#include "engine/ui/Visual.h"
#include "ui/PageBase.h"

class Control_TouchImageButton;

class Page_Resurrection : public ContentPage {
public:
    // Called when the page closes: 0 left or timed out, 1 revived by a coin, 2 revived by an advert.
    static inline std::function<void(int)> OnPageClosed;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        DescribePageFields(f);
    }

    // ---- The page ----
    // How each choice ends the page.
    static constexpr int kDeclined = 0;
    static constexpr int kCoinSpent = 1;
    static constexpr int kAdvertWatched = 2;

    zn::Ref<zn::Text> TimeDown;
    zn::Ref<zn::Text> LeaveText;
    // The coin button's label.
    zn::Ref<zn::Text> Btn1Text;
    // Declines.
    zn::Ref<Control_TouchImageButton> BackObj;
    // Spends a coin.
    zn::Ref<Control_TouchImageButton> Btn1;
    // Watches an advert; opening hides it.
    zn::Ref<Control_TouchImageButton> Btn2;
    zn::Ref<zn::SceneObject> UIBlack;
    // A coin or advert action is under way.
    bool isclicked = false;
    // Shown as it is: the page has no timer.
    int downnum = 9;

    template <class C>
    static void DescribePageFields(zn::FieldBuilder<C>& f) {
        using P = Page_Resurrection;
        f("TimeDown", &P::TimeDown)("LeaveText", &P::LeaveText)("Btn1Text", &P::Btn1Text)("BackObj", &P::BackObj);
        f("Btn1", &P::Btn1)("Btn2", &P::Btn2)("UIBlack", &P::UIBlack);
    }

    void Init() override;
    void Free() override;
    // Escape declines while no message box shows.
    void OnFrame() override;
    // Closes the page, then tells the dying heroine how it ended.
    void PageClose(int type);
    void OnBackClicked();
    void OnCoinClicked();
    void OnAdvertClicked();
    // The advert's answer: a watched advert counts against today's revivals.
    void OnAdvertAnswered(bool watched);
};
