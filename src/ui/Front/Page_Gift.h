#pragma once
// The starter gift pack of the global edition, opened from the battle page: its price, and the purchase, which
// drops two items at the heroine and gives ten resurrection coins. It blocks play while it is open.
#include "engine/ui/Visual.h"
#include "ui/PageBase.h"

#include "ui/controls/Control_TouchImageButton.h"

class Page_Gift : public ContentPage {
public:
    static constexpr int kStarterPackKind = 800;
    static constexpr int kGiftItems[] = {462, 465};
    static constexpr int kGiftCoins = 10;

    zn::Ref<Control_TouchImageButton> BackObj;
    // The buy button.
    zn::Ref<Control_TouchImageButton> Btn1;
    zn::Ref<zn::SceneObject> UIBlack;
    zn::Ref<zn::Text> BtnText;
    // A purchase is waiting for its answer.
    bool isclicked = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        f("BackObj", &Page_Gift::BackObj)("Btn1", &Page_Gift::Btn1)("UIBlack", &Page_Gift::UIBlack);
        f("BtnText", &Page_Gift::BtnText);
    }

    void Init() override;
    void Free() override;
    void OnFrame() override;
    void Close();
    void Buy();
    void OnPayAnswer(bool succeeded);

    // The buy button's text: "ui_1714" with the price.
    static std::string PriceText(const std::string& price);

private:
    static void GrantStarterPack();
};
