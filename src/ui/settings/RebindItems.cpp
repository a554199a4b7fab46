/*
 * Lets list rows rebind inputs, keyboard keys and pad controls alike, on one shared binding list.
 * A confirm on the selected row starts a wait: it clears the static flag
 * Control_PressToMove::CanPressMove, shows the prompt and starts a guard delay, and the row then
 * polls the devices for its new binding. A key already in use is refused with a hint, while a pad
 * control in use can be swapped after a question. Whatever ends a wait must set the shared flag
 * again, at once or after a delay, or the lists stay frozen. Pad rows record their wait in
 * canEdit; keyboard rows infer it from selection, flag and prompt.
 */
#include "ui/settings/RebindItems.h"

#include "Model/DAL/OtherStatusManager.h"
#include "Model/Logic/data/LGameSetting.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/input/KeyBindingFeed.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "ui/AppUI.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/MenuHold.h"

using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::InstanceModel::InputItem;
using Model::InstanceModel::InputType;
using Model::InstanceModel::KeyMapping;
using Model::Logic::InputManager;
using Model::Logic::LGameSetting;

namespace {

constexpr const char* kInUseKey = "ui_83";
// Asked after the in-use text when a pad control would be swapped.
constexpr const char* kSwapQuestionKey = "ui_8450";
constexpr float kSwapBoxWidth = 700;
constexpr float kSwapBoxHeight = 400;

// Gives null when the image is not set or has no such child; ShowPrompt then does nothing, and
// IsWaiting answers no.
zn::SceneObject* PromptOf(const zn::Ref<zn::Image>& bg) {
    zn::Image* image = bg.Get();
    return image ? image->Owner().FindChild("Text") : nullptr;
}

void ShowPrompt(const zn::Ref<zn::Image>& bg, bool shown) {
    if (zn::SceneObject* prompt = PromptOf(bg)) prompt->SetActive(shown);
}

void ShowBg(const zn::Ref<zn::Image>& bg, bool shown) {
    if (zn::Image* image = bg.Get()) image->Owner().SetActive(shown);
}

// Whether some input has a settable binding of that name (and, for pad controls, direction).
bool InUse(const std::string& name, const bool* invert) {
    // A null invert ignores the direction; with one given, Axis3 can be taken one way and free the
    // other. Fixed bindings do not count. The asking row's own binding does, so callers compare
    // with it before they ask.
    for (const auto& mapping : rebind::Mappings()) {
        if (!mapping || !mapping->InputList) continue;
        for (const auto& item : *mapping->InputList)
            if (item && item->CanSet && item->Name == name && (!invert || item->Invert == *invert)) return true;
    }
    return false;
}

// Returns the shared entry itself, not a copy, so writing to it changes the working binding list.
std::shared_ptr<InputItem> FirstSettable(const KeyMapping& mapping, bool padOnly) {
    if (!mapping.InputList) return nullptr;
    for (const auto& item : *mapping.InputList)
        if (item && item->CanSet && (!padOnly || item->IsHandle())) return item;
    return nullptr;
}

void ShowHint(const std::string& text) {
    AppUI* ui = AppUI::Instance.Get();
    if (HintBoxWindow* hint = ui ? ui->GetWindow<HintBoxWindow>() : nullptr) hint->Show(text, true);
}

DialogBoxWindow* DialogBox() {
    AppUI* ui = AppUI::Instance.Get();
    return ui ? ui->GetWindow<DialogBoxWindow>() : nullptr;
}

// Whether a binding of the code is held this frame, read from the devices: the input table only shows a press from
// the next frame on.
bool HeldNow(InputCode code) {
    const auto mapping = rebind::MappingOf(code);
    if (!mapping || !mapping->InputList) return false;
    for (const auto& item : *mapping->InputList) {
        if (!item) continue;
        // The try block stands inside the loop, so an unknown name skips one entry and the
        // remaining ones are still read.
        try {
            switch (item->Type) {
                case InputType::Key:
                    if (zn::Input::GetKey(item->KeyCode)) return true;
                    break;
                case InputType::Button:
                    if (zn::Input::GetKey(item->Name)) return true;
                    break;
                case InputType::Axis: {
                    // Measured against the input feed's threshold, not the one the pad rows use to
                    // pick a new control. An inverted binding counts from the negative threshold
                    // downwards.
                    const float v = zn::Input::GetAxis(item->Name);
                    if (item->Invert ? v <= -Model::Logic::KeyBindingFeed::kAxisThreshold
                                     : v >= Model::Logic::KeyBindingFeed::kAxisThreshold)
                        return true;
                    break;
                }
            }
        } catch (const std::exception&) {
            // A name the devices do not know is held by nobody; the input feed reports it.
        }
    }
    return false;
}

// Without a status record the answer is 0, which the pad rows take as no pad in use: they begin no
// wait and end a running one.
int HandlePlan() {
    const auto& status = Model::DAL::OtherStatusManager::Instance().OtherStatus;
    return status ? status->HandlePlan : 0;
}

}  // namespace

namespace rebind {

const std::vector<zn::Key>& OfferedKeys() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<zn::Key> keys = [] {
        using zn::Key;
        std::vector<Key> out;
        // This loop and the two digit loops rely on consecutive enum values: Keypad0 plus 7 has to
        // be Keypad7.
        for (int k = static_cast<int>(Key::A); k <= static_cast<int>(Key::Z); ++k) out.push_back(static_cast<Key>(k));
        for (Key k : {Key::UpArrow, Key::LeftArrow, Key::RightArrow, Key::DownArrow, Key::Tab, Key::Escape, Key::Space})
            out.push_back(k);
        for (int k = 0; k <= 9; ++k) out.push_back(static_cast<Key>(static_cast<int>(Key::Keypad0) + k));
        for (int k = 0; k <= 9; ++k) out.push_back(static_cast<Key>(static_cast<int>(Key::Alpha0) + k));
        out.push_back(Key::LeftShift);
        out.push_back(Key::LeftControl);
        return out;
    }();
    return keys;
}

std::vector<std::string> OfferedPadControls(int handlePlan) {
    std::vector<std::string> out;
    for (int b = 0; b <= 7; ++b) out.push_back("JoystickButton" + std::to_string(b));
    // Buttons 0 to 7 are common to all plans. Plan 1 ends with ten buttons and no axis, any other
    // with eight buttons and Axis3, which can be bound in either direction.
    if (handlePlan == 1) {
        out.emplace_back("JoystickButton8");
        out.emplace_back("JoystickButton9");
    } else {
        out.emplace_back("Axis3");
    }
    return out;
}

std::optional<InputCode> CodeOfName(std::string_view name) {
    InputCode code{};
    // The code None is turned down like an unknown name, so callers never receive it as an input.
    if (!zn::ParseEnumName(name, code) || code == InputCode::None) return std::nullopt;
    return code;
}

std::vector<std::shared_ptr<KeyMapping>>& Mappings() {
    // Stands in while there is no record, so callers can loop without a null check. Once the
    // record exists, they get its live list by reference.
    static std::vector<std::shared_ptr<KeyMapping>> none;
    const auto& status = Model::DAL::OtherStatusManager::Instance().OtherStatus;
    return status ? status->KeyCodeList : none;
}

std::shared_ptr<KeyMapping> MappingOf(InputCode code) {
    // If a code is listed twice, the first mapping wins.
    for (const auto& mapping : Mappings())
        if (mapping && mapping->Code == code) return mapping;
    return nullptr;
}

}  // namespace rebind

// ---- Keyboard item ----

void Control_KeyBoardItem::OnCreate() {
    Control_ListViewItem::OnCreate();
    SetPromptShown(false);
}

void Control_KeyBoardItem::SetPromptShown(bool shown) { ShowPrompt(SelectedBg, shown); }

void Control_KeyBoardItem::OnClicked() {
    // Only the selected row takes keys: a wait begun on another would stop every list with nobody to end it. A tap
    // reaches the row before its list selects it, then once more through the list.
    if (enterKeyDownLastTime > 0 || !IsSelected()) return;
    // These steps make up the wait: IsWaiting recognises it by the cleared flag and the visible
    // prompt, and the guard keeps the confirm that began it from also ending it in OnLateFrame.
    Control_PressToMove::CanPressMove = false;
    SetPromptShown(true);
    enterKeyDown();
}

void Control_KeyBoardItem::SetSelected(bool isSelected) {
    Control_ListViewItem::SetSelected(isSelected);
    SetPromptShown(false);
    ShowBg(SelectedBg, isSelected);
}

bool Control_KeyBoardItem::IsWaiting() const {
    // The flag is shared, so it may be cleared because another row waits; this row's own selection
    // and prompt tie the wait to it.
    const zn::SceneObject* prompt = PromptOf(SelectedBg);
    return IsSelected() && !Control_PressToMove::CanPressMove && prompt && prompt->ActiveSelf();
}

void Control_KeyBoardItem::StopWaiting() {
    // Without this test, a row that is not waiting could free the navigation while another one
    // waits.
    if (!IsWaiting()) return;
    Control_PressToMove::CanPressMove = true;
    SetPromptShown(false);
    enterKeyDown();
}

std::optional<std::string> Control_KeyBoardItem::KeyDownThisFrame() {
    for (zn::Key key : rebind::OfferedKeys())
        if (zn::Input::GetKeyDown(key)) return std::string(zn::EnumName(key));
    return std::nullopt;
}

void Control_KeyBoardItem::OnLateFrame() {
    // Runs before the early return, so the guard also expires on unselected rows. It stops at 0:
    // with 0.01 seconds left, a frame of 0.016 gives 0, not a negative rest.
    enterKeyDownLastTime = std::max(0.f, enterKeyDownLastTime - zn::Time::UnscaledDelta());
    if (!IsSelected() || Control_PressToMove::CanPressMove || MenuHold::byNotice) return;
    // A confirm after the guard ends the wait and leaves the binding as it was. It is tested
    // before the keys, so that press is not taken as the new binding.
    if (enterKeyDownLastTime <= 0 && InputManager::HaveInput(InputCode::UIEnter, KeyPressType::Down, true)) {
        Control_PressToMove::CanPressMove = true;
        SetPromptShown(false);
        // The restarted guard makes OnClicked refuse for half a second, so the press that ended
        // this wait does not begin another.
        enterKeyDown();
        return;
    }
    if (auto key = KeyDownThisFrame()) TakeKey(*key);
}

void Control_KeyBoardItem::TakeKey(const std::string& keyName) {
    const auto code = rebind::CodeOfName(Owner().Name());
    if (!code) return;
    const auto mapping = rebind::MappingOf(*code);
    const auto binding = mapping ? FirstSettable(*mapping, false) : nullptr;
    // The row's own key changes nothing and the wait goes on. This test must come before InUse,
    // which would find that same binding and report the key as taken.
    if (!binding || binding->Name == keyName) return;
    // After the hint the row keeps waiting, so another key can be tried straight away.
    if (InUse(keyName, nullptr)) {
        ShowHint(FrontPageKit::Text(kInUseKey));
        return;
    }
    LGameSetting::SetKeyboardKey(*code, keyName);
    Control_PressToMove::CanPressMove = true;
    SetPromptShown(false);
}

// ---- Gamepad item ----

void Control_HandleItem::OnCreate() {
    Control_ListViewItem::OnCreate();
    SetPromptShown(false);
}

void Control_HandleItem::SetPromptShown(bool shown) { ShowPrompt(SelectedBg, shown); }

void Control_HandleItem::OnClicked() {
    // As on the keyboard rows, only the selected row begins a wait: a tap on another row while one waits would
    // start its wait before the list ends the first one, which frees the lists under the second.
    if (HandlePlan() == 0 || canEdit || !IsSelected() || zn::Time::FrameCount() <= closedFrame_ + 1) return;
    OpenEdit();
}

void Control_HandleItem::SetSelected(bool isSelected) {
    // Closing the edit also frees the navigation or schedules its release, so the lists do not
    // stay frozen behind a row that lost the selection.
    if (!isSelected && canEdit) CloseEdit();
    Control_ListViewItem::SetSelected(isSelected);
    SetPromptShown(false);
    ShowBg(SelectedBg, isSelected);
    // A reselection does not hide the prompt of the wait it is part of.
    if (isSelected && canEdit) SetPromptShown(true);
}

void Control_HandleItem::OpenEdit() {
    enterKeyDownLastTime = kGuardSeconds;
    canEdit = true;
    // A release still pending from an earlier wait would free the lists in the middle of this one.
    releaseLeft_ = 0;
    Control_PressToMove::CanPressMove = false;
    SetPromptShown(true);
}

void Control_HandleItem::CloseEdit() {
    enterKeyDownLastTime = 0;
    canEdit = false;
    // A wait that ends in frame 100 makes OnClicked refuse in frames 100 and 101 and accept again
    // from 102.
    closedFrame_ = zn::Time::FrameCount();
    SetPromptShown(false);
    // If a tab input is down, OnFrame frees the lists later; otherwise they are freed here. The
    // devices are asked as well as the input table, because a button bound to a tab a moment ago
    // is still held but may not show in the table yet.
    if (InputManager::HaveInput(InputCode::TabLeft, KeyPressType::Press, false) ||
        InputManager::HaveInput(InputCode::TabRight, KeyPressType::Press, false) || HeldNow(InputCode::TabLeft) ||
        HeldNow(InputCode::TabRight)) {
        releaseLeft_ = kTabReleaseSeconds;
    } else {
        releaseLeft_ = 0;
        LazyTimeSetCanPressMove();
    }
}

void Control_HandleItem::LazyTimeSetCanPressMove() {
    releaseLeft_ = 0;
    Control_PressToMove::CanPressMove = true;
}

void Control_HandleItem::OnFrame() {
    const float dt = zn::Time::UnscaledDelta();
    // Counted before the early returns below: canEdit is already false during this countdown, so
    // further down it would never be reached.
    if (releaseLeft_ > 0) {
        releaseLeft_ -= dt;
        if (releaseLeft_ <= 0) LazyTimeSetCanPressMove();
    }
    // The pad went away while the row waited for it.
    if (canEdit && HandlePlan() == 0) return CloseEdit();
    enterKeyDownLastTime = std::max(0.f, enterKeyDownLastTime - dt);
    // Here the guard holds back all pad reading, so for 0.3 seconds after OpenEdit the confirming
    // button cannot become the new binding.
    if (enterKeyDownLastTime > 0 || !canEdit || MenuHold::byNotice) return;
    if (DialogBoxWindow::IsShow) {
        // The swap question is answered on the pad as well: its confirm button agrees, its back button refuses.
        // The keyboard's back key is the box's own.
        DialogBoxWindow* box = DialogBox();
        // A question asked in frame 200 takes its answer from frame 202 on.
        if (!box || zn::Time::FrameCount() <= askedFrame_ + 1) return;
        if (InputManager::HaveInput(InputCode::UIEnter, KeyPressType::Down, true) && box->BtnSubmit &&
            box->BtnSubmit->Owner().ActiveSelf())
            box->OnSubmit(box->BtnSubmit->Owner());
        else if (InputManager::HaveInput(InputCode::UICancel, KeyPressType::Down, true) &&
                 !zn::Input::GetKeyDown(zn::Key::Escape) && box->BtnCancel)
            box->OnCancel(box->BtnCancel->Owner());
        // While the box is open, no press is read as a new binding.
        return;
    }
    ProcessReplace();
}

std::optional<Control_HandleItem::PadControl> Control_HandleItem::PadControlThisFrame(int handlePlan) {
    // The first match in the list wins, so a button goes before the axis. A button counts only in
    // the frame it goes down, an axis for as long as it is past the threshold: 0.9 gives Axis3,
    // -0.9 gives Axis3 inverted, and exactly 0.8 gives nothing.
    for (const std::string& name : rebind::OfferedPadControls(handlePlan)) {
        if (name.starts_with("Axis")) {
            const float value = zn::Input::GetAxis(name);
            if (value > kAxisThreshold) return PadControl{name, false};
            if (value < -kAxisThreshold) return PadControl{name, true};
        } else if (zn::Input::GetKeyDown(name)) {
            return PadControl{name, false};
        }
    }
    return std::nullopt;
}

// Sets all four fields, so nothing of the former binding remains. This changes memory only; the
// caller has to call SaveHandleKey.
void Control_HandleItem::Assign(InputItem& item, const std::string& name, bool invert) {
    item.Name = name;
    item.Invert = invert;
    item.Type = name.starts_with("Axis") ? InputType::Axis : InputType::Button;
    item.KeyCode = zn::Key::None;
}

void Control_HandleItem::ProcessReplace() {
    const auto control = PadControlThisFrame(HandlePlan());
    if (!control) return;
    const auto code = rebind::CodeOfName(Owner().Name());
    const auto mapping = code ? rebind::MappingOf(*code) : nullptr;
    if (!mapping) return;
    const auto binding = FirstSettable(*mapping, true);
    if (!binding) return CloseEdit();
    // Pressing the current control again ends the wait unchanged. The test also keeps InUse from
    // finding this row's own binding and offering a swap with itself.
    if (binding->Name == control->name && binding->Invert == control->invert) return CloseEdit();

    if (InUse(control->name, &control->invert)) {
        DialogBoxWindow* box = DialogBox();
        if (!box) return;
        const zn::Ref<Control_HandleItem> self(this);
        // The answer comes later: the dialog keeps the control as it is now.
        const PadControl taken = *control;  // NOLINT(performance-unnecessary-copy-initialization)
        const std::string question = FrontPageKit::Text(kInUseKey) + FrontPageKit::Text(kSwapQuestionKey);
        askedFrame_ = zn::Time::FrameCount();
        // The callback shares ownership of the binding, so the entry lives until the answer comes,
        // while the row is reached through a reference that is tested first.
        box->Show(
            "", "", question, kSwapBoxWidth, kSwapBoxHeight,
            [self, binding, taken](zn::SceneObject&, zn::PointerEvent&) {
                if (Control_HandleItem* item = self.Get()) item->SwapWith(binding, taken);
            },
            [](zn::SceneObject&, zn::PointerEvent&) {});
        // The wait stays open behind the question: agreeing ends it in SwapWith, and refusing
        // leaves the row ready for another control.
        return;
    }
    // The binding is written before CloseEdit, whose check of held tab inputs has to see the new
    // control.
    Assign(*binding, control->name, control->invert);
    LGameSetting::SaveHandleKey();
    CloseEdit();
}

void Control_HandleItem::SwapWith(const std::shared_ptr<InputItem>& mine, const PadControl& control) {
    std::shared_ptr<InputItem> other;
    // The holder is looked up when the answer arrives, as the bindings may have changed since the
    // question. The search stops at the first input that holds the control.
    for (const auto& mapping : rebind::Mappings()) {
        if (!mapping || !mapping->InputList) continue;
        bool holds = false;
        for (const auto& item : *mapping->InputList)
            if (item && item->CanSet && item->Name == control.name && item->Invert == control.invert) holds = true;
        if (!holds) continue;
        for (const auto& item : *mapping->InputList)
            if (item && item->CanSet && item->IsHandle() && item->Name == control.name) {
                other = item;
                break;
            }
        break;
    }
    // With no other holder found, no binding changes and the wait simply ends.
    if (other && other != mine) {
        // The old values are copied before Assign overwrites them. If this row has JoystickButton2
        // and takes JoystickButton5, the other input receives JoystickButton2, so neither is left
        // without a control.
        const std::string oldName = mine->Name;
        const bool oldInvert = mine->Invert;
        const InputType oldType = mine->Type;
        other->Name = oldName;
        other->Invert = oldInvert;
        other->Type = oldType;
        other->KeyCode = zn::Key::None;
        Assign(*mine, control.name, control.invert);
        LGameSetting::SaveHandleKey();
    }
    CloseEdit();
}
