#pragma once
// The battle page: the play screen's touch controls, panels and counters.
#include "engine/core/Ref.h"
#include "ui/PageBase.h"
#include "ui/controls/Control_BattlePanels.h"

class Page_BattleUI : public ContentPage {
public:
    zn::Ref<Control_BossBattleBegin> BossBattleBegin;
    zn::Ref<Control_BossBattleEnd> BossBattleEnd;
    zn::Ref<Control_TiaoZhanEnd> TiaoZhanEnd;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
    }
    // Re-evaluates the gift button and the resurrection-coin counter.
    void ChangeBrimlowUI();
};
