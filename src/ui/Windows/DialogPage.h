#pragma once
// A page hosted inside the dialog box; it reports what it selects through two texts.
#include <string>

#include "ui/PageBase.h"

class DialogPage : public PageBase {
public:
    std::string SelectedData;
    std::string SelectedData2;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        PageBase::DescribeFields(f);
    }
};
