/*
 * Fills the settings rows from one shared settings record and writes each accepted change back
 * into it. Init calls Bind to load the rows and hook up their callbacks, then shows or hides what
 * depends on the edition, and last sets up the key and pad focus. The change handlers find the
 * setting by the name of the sending object, so the rows' object names must match the names tested
 * there. OnFrame turns presses and holds of left and right into steps of the focused row. Changes
 * stay in memory until Close saves the record.
 */
#include "ui/settings/Page_System.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "Model/DAL/GameSettingManager.h"
#include "Model/Logic/data/LGameSetting.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/input/InputManager.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "platform/PlatformSdk.h"
#include "ui/AppUI.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/PagesWindow.h"
#include "ui/SignalObjectManager.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TextLanguage.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/controls/MenuHold.h"
#include "ui/pages/Control_Menu.h"
#include "ui/settings/SettingsRows.h"

using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::InputManager;
using Model::Logic::LGameSetting;

namespace {

// Init compares both values with the running platform; a platform that equals neither gets neither
// of the two extras panels.
constexpr auto kChinaEdition = Model::Entity::PlatformType::torvane;
constexpr auto kGlobalEdition = Model::Entity::PlatformType::brimlow;
// The stored quality levels by number, fastest first.
constexpr std::array<std::string_view, 6> kQualityNames{"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"};
// Quality levels pass through the row as text keys: level 3 goes out as "ui_Good", and
// QualityOfKey turns that key back into 3.
constexpr std::string_view kKeyPrefix = "ui_";
// The row that leads to the key and pad bindings.
constexpr const char* kKeysRow = "Keys";
// A key press moves a slider by this share of its range.
constexpr float kSliderSteps = 10;

// Hands out the manager's own record by reference, so a write through it is what Save later
// stores.
Model::InstanceModel::IMGameSetting& Settings() {
    return zn::Deref(Model::DAL::GameSettingManager::Instance().GameSetting.get(), "settings record");
}

void SetShown(zn::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

std::string Page_System::QualityKey(int level) {
    // A stored number outside 0 to 5 shows as "ui_Good" and is not itself corrected; without this
    // test, 6 would index past the end of the names.
    if (level < 0 || level >= static_cast<int>(kQualityNames.size())) return std::string(kKeyPrefix) + "Good";
    return std::string(kKeyPrefix) + std::string(kQualityNames[static_cast<size_t>(level)]);
}

// Undoes QualityKey by searching the names: "ui_Beautiful" loses its three-character prefix and
// matches index 4.
int Page_System::QualityOfKey(const std::string& key) {
    if (!key.starts_with(kKeyPrefix)) return -1;
    const std::string_view name = std::string_view(key).substr(kKeyPrefix.size());
    for (size_t i = 0; i < kQualityNames.size(); ++i)
        if (kQualityNames[i] == name) return static_cast<int>(i);
    return -1;
}

void Page_System::Init() {
    ShowTips("");
    Bind();
    const bool china = PlatformSdk::PlatformType == kChinaEdition;
    // The two links are switched as a pair: if one of them is not set, neither is touched.
    if (XY && YS) {
        SetShown(&XY->Owner(), china);
        SetShown(&YS->Owner(), china);
    }
    if (Control_SetTableRowEnum* row = language.Get()) row->SetEnable(!china);
    if (Control_SetTableRowEnum* row = languageSound.Get()) row->SetEnable(!china);
    SetShown(Torvane.Get(), china);
    SetShown(Brimlow.Get(), !china && PlatformSdk::PlatformType == kGlobalEdition);
    // The callbacks hold this reference and test it before use, so a late one finds no page
    // instead of calling into it.
    const zn::Ref<Page_System> self(this);
    if (Control_TouchTextButton* button = BBSBtn.Get())
        button->OnClicked = [self](zn::SceneObject&) {
            if (self) self->OnBBS();
        };
    if (Control_TouchTextButton* button = FeedbackBtn.Get())
        button->OnClicked = [self](zn::SceneObject&) {
            if (self) self->OnFeedback();
        };
    FocusRows();
}

void Page_System::FocusRows() {
    auto* nav = GetComponent<Control_PressToMove>();
    if (!nav || !nav->ContentObj) return;
    // The bindings page is offered only where the game carries it.
    if (zn::SceneObject* keysRow = nav->ContentObj->FindChild(kKeysRow)) {
        // The row is also hidden while there is no signal object manager to look for the page
        // under.
        SignalObjectManager* holder = SignalObjectManager::Instance.Get();
        keysRow->SetActive(holder && holder->Owner().FindChild(kKeySettingsPage));
    }
    const zn::Ref<Page_System> self(this);
    // A confirm acts on the Keys row alone; the value rows answer to left and right instead.
    nav->OnItemClicked = [self](zn::SceneObject& item) {
        if (self && item.Name() == kKeysRow) self->OpenKeySettings();
    };
    // A fresh visit starts on the first row (leaving forgets the row); a rebuild, for a new language or back from
    // the bindings, keeps it.
    zn::SceneObject* current = nav->GetSelectedItem();
    // A selected row that has since been hidden is not returned to; the empty name then starts
    // from the first row.
    const std::string at = current && current->ActiveSelf() ? current->Name() : "";
    nav->SetFocus(true, at);
    // Hold time gathered before the rebuild is dropped, so a key kept down starts its count
    // afresh.
    leftHeld_ = rightHeld_ = 0;
}

void Page_System::Free() {
    // Without this, the next FocusRows would read the old row back and start there.
    if (auto* nav = GetComponent<Control_PressToMove>()) nav->ClearCurrentSelectedItem();
}

void Page_System::OnFrame() {
    // Escape is tested before the focus conditions, so it closes the page even when the rows take
    // no keys; an open dialog box suppresses it.
    if (zn::Input::GetKeyDown(zn::Key::Escape) && !DialogBoxWindow::IsShow) {
        Close();
        return;
    }
    auto* nav = GetComponent<Control_PressToMove>();
    if (!nav || !nav->GetFocus() || !Control_PressToMove::CanPressMove || MenuHold::byNotice || DialogBoxWindow::IsShow)
        return;
    // Both hold checks run every frame, so a released key starts its count again.
    const bool heldLeft = Control_PressToMove::ContinuedPressCheck(nav->LeftKey, leftHeld_);
    const bool heldRight = Control_PressToMove::ContinuedPressCheck(nav->RightKey, rightHeld_);
    // The focus list sounds the key already.
    if (heldLeft || InputManager::HaveInput(nav->LeftKey, KeyPressType::Down, false)) StepFocusedRow(-1);
    // A hold and a fresh press are joined by "or", so each side steps at most once a frame even
    // when both are true.
    if (heldRight || InputManager::HaveInput(nav->RightKey, KeyPressType::Down, false)) StepFocusedRow(1);
}

void Page_System::StepFocusedRow(int direction) {
    auto* nav = GetComponent<Control_PressToMove>();
    zn::SceneObject* item = nav ? nav->GetSelectedItem() : nullptr;
    // The selection can outlast a row's visibility; a hidden row, or one under a hidden parent,
    // takes no step.
    if (!item || !item->ActiveInHierarchy()) return;
    if (auto* row = item->GetComponent<Control_SetTableRowEnum>()) {
        // As by touch: a row steps only the way its arrow shows, so a locked row keeps its value.
        zn::Image* arrow = (direction < 0 ? row->LeftArrow : row->RightArrow).Get();
        if (!arrow || !arrow->Owner().ActiveSelf()) return;
        if (direction < 0)
            row->StepLeft();
        else
            row->StepRight();
    } else if (auto* slider = item->GetComponent<Control_SetTableRowFloat>(); slider && slider->ProcessVal) {
        zn::Slider& s = *slider->ProcessVal;
        // On a slider from 0 to 1 the step is 0.1: right from 0.95 gives 1.05, which is clamped to
        // 1, and left from there gives 0.9. A further press to the right at 1 changes nothing, so
        // no value is set.
        const float step = (s.MaxValue() - s.MinValue()) / kSliderSteps;
        // Whole hundredths, so that steps land on the same values both ways.
        const float next = std::round((s.Value() + static_cast<float>(direction) * step) * 100.f) / 100.f;
        const float value = std::clamp(next, s.MinValue(), s.MaxValue());
        if (value != s.Value()) s.SetValue(value);
    }
}

void Page_System::Bind() {
    if (Control_Menu* menu = control_Menu.Get()) menu->SetItemSelected(std::string("system"));
    const zn::Ref<Page_System> self(this);
    if (Control_TouchTextButton* back = BackObj.Get())
        back->OnClicked = [self](zn::SceneObject&) {
            if (self) self->Close();
        };
    // One handler serves the three choice rows and another the two sliders.
    auto onText = [self](zn::SceneObject& sender, const std::string& text) {
        if (self) self->OnTextChanged(sender, text);
    };
    auto onNumber = [self](zn::SceneObject& sender, float num) {
        if (self) self->OnNumberChanged(sender, num);
    };
    auto& settings = Settings();
    // Three of the six levels are offered, so a choice made here stores 1, 3 or 4.
    if (Control_SetTableRowEnum* row = quality.Get())
        row->SetData(QualityKey(settings.GraphicsQuality), {"ui_Fast", "ui_Good", "ui_Beautiful"}, onText);
    if (Control_SetTableRowFloat* row = musicvolume.Get())
        row->SetData(static_cast<float>(settings.MusicVolume), onNumber);
    if (Control_SetTableRowFloat* row = effectvolume.Get())
        row->SetData(static_cast<float>(settings.EffetVolume), onNumber);
    if (Control_SetTableRowEnum* row = language.Get())
        row->SetData(Model::Logic::LGame::CurrentLanguage(), Model::Logic::LLanguageInfo::ListAllLanguage(), onText);
    if (Control_SetTableRowEnum* row = languageSound.Get())
        row->SetData(settings.GetLanguageSound(), {"en", "ja"}, onText);
}

void Page_System::Close() {
    // The handlers have already written the changes to the record, so nothing is collected from
    // the rows here.
    FrontPageKit::ClosePage();
    LGameSetting::ReadSetting();
    Model::DAL::GameSettingManager::Instance().Save();
}

// An unknown sender returns early, so the settings are reapplied only after one of the two volumes
// was written.
void Page_System::OnNumberChanged(zn::SceneObject& sender, float num) {
    auto& settings = Settings();
    const std::string& name = sender.Name();
    if (name == "musicvolume")
        settings.MusicVolume = static_cast<double>(num);
    else if (name == "effectvolume")
        settings.EffetVolume = static_cast<double>(num);
    else
        return;
    LGameSetting::ReadSetting();
}

void Page_System::OnTextChanged(zn::SceneObject& sender, const std::string& text) {
    auto& settings = Settings();
    const std::string& name = sender.Name();
    // The record is written before Init, because Bind reads the voice language back from it to
    // fill the row. Init also refills the row that sent this change, while that row's callback is
    // still running.
    if (name == "language" || name == "languageSound") {
        if (name == "language")
            settings.Language = text;
        else
            settings.LanguageSound = text;
        Control_TextLanguage::ReloadAll();
        Init();
    } else if (name == "quality") {
        const int level = QualityOfKey(text);
        // A key that names no level is dropped here, so -1 never reaches the record.
        if (level < 0) return;
        settings.GraphicsQuality = level;
        LGameSetting::ReadSetting();
    }
}

void Page_System::OnBBS() { PlatformSdk::OpenBBS(); }

void Page_System::OnFeedback() { PlatformSdk::OpenFeedback(); }

void Page_System::OnShare() {
    const zn::Ref<Page_System> self(this);
    // The result comes by callback. Success passes an empty text, which also hides the panel left
    // open by an earlier failure.
    PlatformSdk::OpenShare([self](bool succeeded) {
        if (self) self->ShowTips(succeeded ? "" : FrontPageKit::Text("ui_1717"));
    });
}

void Page_System::OnAgreement() { PlatformSdk::License(); }

void Page_System::OnPrivacy() { PlatformSdk::Privacy(); }

void Page_System::OpenKeySettings() {
    AppUI* ui = AppUI::Instance.Get();
    if (PagesWindow* stack = ui ? ui->GetWindow<PagesWindow>() : nullptr) stack->ShowPage(kKeySettingsPage, false);
}

void Page_System::ShowTips(const std::string& text) {
    zn::Text* tips = Tips.Get();
    if (!tips) return;
    tips->text = text;
    // The parent is switched rather than the text object, so the panel around the text appears and
    // disappears with it.
    SetShown(tips->Owner().Parent(), !text.empty());
}
