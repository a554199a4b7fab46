#pragma once
// The menu after a finished play-through: a new play-through ("continue") or the title ("restart"). No entry is
// selected until the player moves.
#include "ui/PageBase.h"

class Control_PressToMove;

class Page_GameEndSelect : public ContentPage {
public:
    // Its items are Control_EndMenuItem (their object names say what they do).
    zn::Ref<Control_PressToMove> Menu;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        f("Menu", &Page_GameEndSelect::Menu);
    }

    void Init() override;
};
