#pragma once
// The death summary: where the heroine fell, how long she played, what she killed and what the death cost her,
// with a button back to the title and one that continues from the last save.
#include <string>
#include <utility>

#include "engine/ui/Visual.h"
#include "ui/PageBase.h"

class Control_TouchTextButton;

class Page_GameOver : public ContentPage {
public:
    zn::Ref<zn::Text> ArrivalsAddress;
    zn::Ref<zn::Text> UseTime;
    zn::Ref<zn::Text> KilledNum;
    zn::Ref<zn::Text> CurrentGold;
    zn::Ref<zn::Text> LicenseName;
    // Hidden for no cup.
    zn::Ref<zn::Image> LicenseIcon;
    // What the death cost; shown outside story mode.
    zn::Ref<zn::Text> LoseInfo;
    zn::Ref<Control_TouchTextButton> BtnBack;
    zn::Ref<Control_TouchTextButton> BtnContinue;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        using P = Page_GameOver;
        f("ArrivalsAddress", &P::ArrivalsAddress)("UseTime", &P::UseTime)("KilledNum", &P::KilledNum);
        f("CurrentGold", &P::CurrentGold)("LicenseName", &P::LicenseName)("LicenseIcon", &P::LicenseIcon);
        f("LoseInfo", &P::LoseInfo)("BtnBack", &P::BtnBack)("BtnContinue", &P::BtnContinue);
    }

    // Mutes the game and fills the summary from parameter 0, a GameOverData.
    void Init() override;
    void OnBtnBackClicked();
    // Roguelike goes on in "StarRiver town"; story mode enters the gate of the archive's area.
    void OnBtnContinueClicked();

    // Closes the gate and opens the title; the end menu's "restart" does the same.
    static void BackToTitle();
    // The gate a story archive continues in, and whether at the gate's birth position: the areas that continue
    // elsewhere, else the map itself.
    static std::pair<std::string, bool> ContinueGateOf(const std::string& mapName);
};
