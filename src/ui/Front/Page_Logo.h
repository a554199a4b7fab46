#pragma once
// The first pages of a run. The logo page starts the game's services and, a second later, opens the title (in
// the China edition the health notice first, which leads to the title after 5 s).
#include "ui/PageBase.h"

class Page_Logo : public ContentPage {
public:
    static constexpr float kStartDelay = 1;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
    }

    void Init() override;
    // Opens the edition's first front page as the main page.
    void StartApp();
};

class Page_Health : public ContentPage {
public:
    static constexpr float kNoticeSeconds = 5;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
    }

    void Init() override;
    // Opens the title as the main page.
    void OpenLogin();
};
