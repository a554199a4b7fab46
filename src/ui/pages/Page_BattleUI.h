#pragma once
// The battle page: the play screen's touch controls, panels and counters.
#include "ui/PageBase.h"

class Page_BattleUI : public ContentPage {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
    }
    // Re-evaluates the gift button and the resurrection-coin counter.
    void ChangeBrimlowUI();
};
