#pragma once
// The resurrection page: offers a revival for a coin or a rewarded advert.
#include <functional>

#include "ui/PageBase.h"

class Page_Resurrection : public ContentPage {
public:
    // Called when the page closes: 0 left or timed out, 1 revived by a coin, 2 revived by an advert.
    static inline std::function<void(int)> OnPageClosed;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
    }
};
