#pragma once
// The settings page: graphics quality, music and effect volumes, text and voice language, and by edition the
// community and feedback pages and image sharing. The title opens it as "Page_StartSystem", the character menu's
// "system" tab as "Page_System". Changes act at once; they are stored when the page is closed by its own way back.
#include <string>

#include "engine/ui/Visual.h"
#include "ui/PageBase.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/Control_Menu.h"
#include "ui/settings/SettingsRows.h"

class Page_System : public ContentPage {
public:
    zn::Ref<Control_TouchTextButton> BackObj;
    zn::Ref<Control_Menu> control_Menu;
    zn::Ref<Control_SetTableRowEnum> quality;
    zn::Ref<Control_SetTableRowFloat> musicvolume;
    zn::Ref<Control_SetTableRowFloat> effectvolume;
    zn::Ref<Control_SetTableRowEnum> language;
    zn::Ref<Control_SetTableRowEnum> languageSound;
    // The user agreement and privacy policy links.
    zn::Ref<zn::Text> XY;
    zn::Ref<zn::Text> YS;
    // Inside a panel that is its parent.
    zn::Ref<zn::Text> Tips;
    // The China edition's extras and the global edition's.
    zn::Ref<zn::SceneObject> Torvane;
    zn::Ref<zn::SceneObject> Brimlow;
    zn::Ref<Control_TouchTextButton> BBSBtn;
    zn::Ref<Control_TouchTextButton> FeedbackBtn;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        using P = Page_System;
        f("BackObj", &P::BackObj)("control_Menu", &P::control_Menu)("quality", &P::quality);
        f("musicvolume", &P::musicvolume)("effectvolume", &P::effectvolume)("language", &P::language);
        f("languageSound", &P::languageSound)("XY", &P::XY)("YS", &P::YS)("Tips", &P::Tips);
        f("Torvane", &P::Torvane)("Brimlow", &P::Brimlow)("BBSBtn", &P::BBSBtn)("FeedbackBtn", &P::FeedbackBtn);
    }

    // Also runs again after a language change, so the page shows in the new texts.
    void Init() override;
    void Free() override;
    void OnFrame() override;
    void Bind();
    // Closes the page, applies the settings and stores them.
    void Close();
    void OnNumberChanged(zn::SceneObject& sender, float num);
    void OnTextChanged(zn::SceneObject& sender, const std::string& text);
    void OnBBS();
    void OnFeedback();
    void OnShare();
    // The user agreement and privacy policy links.
    void OnAgreement();
    void OnPrivacy();
    // The key and pad bindings page, over this one.
    void OpenKeySettings();
    static constexpr const char* kKeySettingsPage = "Page_KeySetting";

    // The key a stored quality level shows as: "ui_" and its name.
    static std::string QualityKey(int level);
    // The level a quality key names, or -1 for a key that names none.
    static int QualityOfKey(const std::string& key);

private:
    void ShowTips(const std::string& text);
    // The direction keys move among the rows; left and right step the chosen row's value.
    void FocusRows();
    void StepFocusedRow(int direction);

    float leftHeld_ = 0;
    float rightHeld_ = 0;
};
