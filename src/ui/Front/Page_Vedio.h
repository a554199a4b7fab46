#pragma once
// The trailer page: the game's trailer from its web address, with a skip button and links to the store page.
// The sounds are muted while it plays.
#include "engine/io/Video.h"
#include "ui/PageBase.h"

#include "ui/controls/Control_TouchTextButton.h"

class Page_Vedio : public ContentPage {
public:
    zn::Ref<zn::VideoPlayer> mediaPlayer;
    zn::Ref<Control_TouchTextButton> SkipBtn;
    zn::Ref<zn::SceneObject> OnSteamBtn;
    zn::Ref<zn::SceneObject> GameNameBtn;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        f("mediaPlayer", &Page_Vedio::mediaPlayer)("SkipBtn", &Page_Vedio::SkipBtn);
        f("OnSteamBtn", &Page_Vedio::OnSteamBtn)("GameNameBtn", &Page_Vedio::GameNameBtn);
    }

    void Init() override;
    void Free() override;
    // The cancel input skips the trailer as the skip button does, for play without a touch screen.
    void OnFrame() override;
    void FinishedAndClosed();
    void OpenStore();
};
