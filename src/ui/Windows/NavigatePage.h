#pragma once
// A page with a title bar and no behaviour of its own.
#include "ui/PageBase.h"
#include "ui/controls/PageTitleControl.h"

class NavigatePage : public PageBase {
public:
    zn::Ref<PageTitleControl> PageTitle;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        PageBase::DescribeFields(f);
        f("PageTitle", &NavigatePage::PageTitle);
    }
};
