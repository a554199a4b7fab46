#pragma once
// The closing page after the last scene: any key returns to the title.
#include "ui/PageBase.h"

class Page_GamePass : public ContentPage {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
    }

    void OnFrame() override;
};
