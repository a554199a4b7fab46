#pragma once
// Pages: the screens the page stack shows one at a time. Every game and front-end page derives from ContentPage;
// pages are placed in the scene under the page holder and found by their object name.
#include "ui/ObjectBase.h"

class AppUI;
class PageTitleControl;

class PageBase : public ObjectBase {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
    }
    void Init() override {}
    // The UI root.
    AppUI* UI() const;
};

class ContentPage : public PageBase {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        PageBase::DescribeFields(f);
    }
};

// A page with a title bar.
class MenuPage : public PageBase {
public:
    zn::Ref<PageTitleControl> PageTitle;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        PageBase::DescribeFields(f);
        f("PageTitle", &MenuPage::PageTitle);
    }
    void Init() override {}
    void Free() override {}
};
