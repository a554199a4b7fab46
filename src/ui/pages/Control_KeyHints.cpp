#include <algorithm>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/data/LGameSetting.h"
#include "Model/Logic/input/TouchManager.h"
#include "engine/core/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/pages/Control_TouchOperating.h"

using Model::Entity::KeyPressType;
using Model::Logic::LGameSetting;
using Model::Logic::TouchManager;

namespace {

Model::InstanceModel::IMOtherStatus* OtherStatus() {
    return Model::DAL::OtherStatusManager::Instance().OtherStatus.get();
}

}  // namespace

void Control_KeyHints::OnFirstFrame() {
    UpdateUI();
    zn::Image* bg = ImageBg.Get();
    if (!bg) return;
    // The hint is also a touch button for its code.
    const zn::Ref<Control_KeyHints> self(this);
    auto& listener = zn::EventListener::Get(bg->Owner());
    listener.onDown = [self](zn::SceneObject&, zn::PointerEvent&) {
        if (!self) return;
        TouchManager::SetTouch(self->InputCode, KeyPressType::Down);
        self->pressedCode_ = self->InputCode;
    };
    listener.onUp = [self](zn::SceneObject&, zn::PointerEvent&) {
        if (!self) return;
        TouchManager::SetTouch(self->InputCode, KeyPressType::Up);
        self->pressedCode_.reset();
    };
}

void Control_KeyHints::OnDisable() {
    if (!pressedCode_) return;
    TouchManager::ReleaseIfHeld(*pressedCode_);
    pressedCode_.reset();
}

void Control_KeyHints::OnFrame() {
    auto* status = OtherStatus();
    if (!status || status->UIKeyUpdateSignal == UIKeyUpdateSignal) return;
    UIKeyUpdateSignal = status->UIKeyUpdateSignal;
    UpdateUI();
}

void Control_KeyHints::SetInputCode(Model::Entity::InputCode inputCode) {
    InputCode = inputCode;
    UpdateUI();
}

void Control_KeyHints::UpdateUI() {
    if (auto* status = OtherStatus()) handlePlan = status->HandlePlan;
    const std::string mark = LGameSetting::GetInputKeyLabel(InputCode);
    zn::Image* bg = ImageBg.Get();
    if (TextKeyName) {
        // A hint with a label names the bound key: the button under it already shows what the key does. The mark
        // stays the touch surface, a dark backdrop behind the letter unless the layout gave it a picture. The
        // pad's map and menu buttons carry no letters: their picture stands in for the name.
        const std::string label = zn::text::ReplaceAll(zn::text::ReplaceAll(mark, "MinMap", ""), "OpenUI", "");
        TextKeyName->text = label;
        if (!bg) return;
        if (!layoutRead_) {
            layoutRead_ = true;
            layoutSprite_ = bg->sprite;
            layoutHeight_ = zn::UiRect::Of(bg->Owner()).SizeDelta().y;
        }
        auto picture = label.empty() && !mark.empty() ? LGameSetting::GetHandleMarkSprite(mark) : nullptr;
        bg->sprite = picture ? picture : layoutSprite_;
        if (picture)
            bg->SetColor(zn::Color::White());
        else if (!bg->sprite)
            bg->SetColor(zn::Color(0.05f, 0.06f, 0.1f, 0.55f));
        bg->Owner().SetActive(!mark.empty());
        // The layout gives the mark's height; a longer key name ("Space") widens it so that it stays on one line,
        // by two thirds of the label's font size a character.
        const float height = layoutHeight_ > 0 ? layoutHeight_ : 60.f;
        const float perChar = static_cast<float>(TextKeyName->fontSize) * 2.f / 3.f;
        const size_t chars = zn::text::CharCount(label);
        const zn::Vec2 size(chars <= 2 ? height : std::max(height, perChar * static_cast<float>(chars) + perChar / 2.f),
                            height);
        zn::UiRect::Of(bg->Owner()).SetSizeDelta(size);
        if (&bg->Owner() != &Owner()) zn::UiRect::Of(Owner()).SetSizeDelta(size);
        return;
    }
    // Without a label the hint shows the mark's picture.
    if (!bg) return;
    auto sprite = LGameSetting::GetHandleMarkSprite(mark);
    if (sprite) bg->sprite = sprite;
    bg->Owner().SetActive(sprite != nullptr);
    zn::UiRect::Of(bg->Owner()).SetSizeDelta(zn::Vec2(60, 60));
}

void Control_HandleKey::OnFrame() {
    const std::string mark = LGameSetting::GetInputKeyLabel(InputCode);
    const std::string text = zn::text::ReplaceAll(zn::text::ReplaceAll(mark, "MinMap", ""), "OpenUI", "");
    if (TextKeyName) {
        TextKeyName->text = text;
        TextKeyName->SetColor(LGameSetting::GetHandleMarkColor(text));
    }
    if (auto* image = GetComponent<zn::Image>()) {
        // A picture is drawn as it is; without one the box keeps the colour the layout gave it.
        if (!boxColour_) boxColour_ = image->GetColor();
        image->sprite = LGameSetting::GetHandleMarkSprite(mark);
        image->SetColor(image->sprite ? zn::Color::White() : *boxColour_);
    }
    zn::UiRect::Of(Owner()).SetSizeDelta(LGameSetting::GetHandleMarkSize(text));
}

void Control_KeyboardKey::OnFrame() {
    const std::string key = LGameSetting::GetInputKeyboardKey(InputCode).value_or(std::string());
    if (TextKeyName) TextKeyName->text = key;
    const size_t chars = zn::text::CharCount(key);
    const float width = chars <= 2 ? 39.f : 11.f * static_cast<float>(chars);
    zn::UiRect::Of(Owner()).SetSizeDelta(zn::Vec2(width, 26));
}
