#pragma once
// The end of a play-through: two seconds after it opens, the archive becomes a new play-through (the heroine
// keeps what she is, the world starts over) and is saved, play is torn down and the end menu opens.
#include "ui/PageBase.h"

class Page_GameEnd : public ContentPage {
public:
    static constexpr float kSelectDelay = 2;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
    }

    // Calls GoEndSelect by name after the delay.
    void Init() override;
    void GoEndSelect();
    void SaveGameOverState();
};
