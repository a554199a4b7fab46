#pragma once
// A page hosted by the detail pop-up; SelectedData is what it reports when the pop-up closes.
#include <string>

#include "ui/PageBase.h"

class DetailPage : public PageBase {
public:
    std::string SelectedData;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        PageBase::DescribeFields(f);
    }
};
