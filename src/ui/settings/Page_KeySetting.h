#pragma once
// The controls page, opened from the settings page: one tab lists the keyboard keys of her actions, the other the
// gamepad buttons. Confirming a row waits for the new key or button; a change is stored at once. The tabs turn with
// a click or the tab inputs, the rows are moved between with the direction inputs, and the back input or the way
// back returns to the settings page.
#include "engine/ui/Visual.h"
#include "ui/PageBase.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/settings/SettingsRows.h"

class Page_KeySetting : public ContentPage {
public:
    enum Tab { KeyboardTab = 0, HandleTab = 1 };

    zn::Ref<Control_TouchTextButton> BackObj;
    zn::Ref<Control_SystemTabItem> KeyboardTabItem;
    zn::Ref<Control_SystemTabItem> HandleTabItem;
    // Each tab's panel, with the navigation over its rows.
    zn::Ref<zn::SceneObject> KeyboardPanel;
    zn::Ref<zn::SceneObject> HandlePanel;
    zn::Ref<Control_PressToMove> KeyboardMove;
    zn::Ref<Control_PressToMove> HandleMove;
    // Shown on the gamepad tab instead of its rows while no pad is in use.
    zn::Ref<zn::SceneObject> NoPadTips;
    int CurrentTab = KeyboardTab;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        using P = Page_KeySetting;
        f("BackObj", &P::BackObj)("KeyboardTabItem", &P::KeyboardTabItem)("HandleTabItem", &P::HandleTabItem);
        f("KeyboardPanel", &P::KeyboardPanel)("HandlePanel", &P::HandlePanel)("KeyboardMove", &P::KeyboardMove);
        f("HandleMove", &P::HandleMove)("NoPadTips", &P::NoPadTips);
    }

    void Init() override;
    void Free() override;
    void OnFrame() override;
    void ShowTab(int tab);
    // Ends a wait for a new binding, then returns to the page below.
    void Close();

private:
    void StopWaiting();
    // The navigation stood still at some point of the last frame: a key taken then is not read again as a command.
    bool frozenLastFrame_ = false;
    int shownPlan_ = -2;
};
