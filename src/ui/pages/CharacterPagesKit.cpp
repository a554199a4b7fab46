/*
 * Free functions without state of their own, used by the character menu's pages. The window,
 * player and language helpers ask the application's shared objects anew on each call, so nothing
 * here can go stale between pages. Labels, pictures, objects and windows that are absent turn a
 * call into a no-op, which lets one page code serve layouts that lack some parts.
 */
#include "ui/pages/CharacterPagesKit.h"

#include <algorithm>

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/UIUtility.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/controls/Control_PressToMove.h"
#include "utility/ZkrvResource.h"

namespace charpages {

std::string Text(std::string_view key) {
    if (key.empty()) return {};
    return Model::Logic::LLanguageInfo::GetValue(key).value_or(std::string(key));
}

void SetText(const zn::Ref<zn::Text>& label, const std::string& text) {
    if (zn::Text* t = label.Get()) t->text = text;
}

std::shared_ptr<zn::Sprite> Sprite(const std::string& address) {
    // The empty test has to come first, because back() on an empty string is undefined.
    if (address.empty() || address.back() == '/') return nullptr;
    return ZkrvResource::Load<zn::Sprite>(address);
}

void SetSprite(const zn::Ref<zn::Image>& image, const std::string& address) {
    // An address that yields no picture clears the image instead of leaving the previous one in
    // place.
    if (zn::Image* i = image.Get()) i->sprite = Sprite(address);
}

void SetShown(const zn::Ref<zn::SceneObject>& obj, bool shown) {
    if (zn::SceneObject* o = obj.Get()) o->SetActive(shown);
}

std::shared_ptr<Model::InstanceModel::IMRole> Player() { return Model::Logic::LPlayerStatus::GetCurrentPlayerStatus(); }

PagesWindow* Stack() {
    AppUI* ui = AppUI::Instance.Get();
    return ui ? ui->GetWindow<PagesWindow>() : nullptr;
}

bool BackPressed() { return !DialogBoxWindow::IsShow && zn::Input::GetKeyDown(zn::Key::Escape); }

void KeysOnly(Control_PressToMove& keys) {
    if (zn::SceneObject* content = keys.ContentObj.Get())
        for (zn::SceneObject* item : content->Children()) {
            const zn::Ref<zn::SceneObject> ref(*item);
            // Items already bound are skipped, so repeated calls do not bind an item twice.
            if (std::find(keys.bindClikedItems.begin(), keys.bindClikedItems.end(), ref) == keys.bindClikedItems.end())
                keys.bindClikedItems.push_back(ref);
        }
    // Both selections are dropped, since they may still refer to items from before the rebuild.
    keys.OldSelectedItem = {};
    keys.CurrentSelectedItem = {};
}

int TabStep() {
    using Model::Entity::InputCode;
    using Model::Entity::KeyPressType;
    using Model::Logic::InputManager;
    if (DialogBoxWindow::IsShow) return 0;
    // The left key is asked first and wins when both go down in the same frame.
    if (InputManager::HaveInput(InputCode::TabLeft, KeyPressType::Down, false)) return -1;
    if (InputManager::HaveInput(InputCode::TabRight, KeyPressType::Down, false)) return 1;
    return 0;
}

void Hint(std::string_view key, bool withSound) {
    AppUI* ui = AppUI::Instance.Get();
    if (HintBoxWindow* hint = ui ? ui->GetWindow<HintBoxWindow>() : nullptr) hint->Show(Text(key), withSound);
}

void GrowFromNothing(zn::SceneObject& obj, float to, float seconds, bool easeIn) {
    // The scale is zeroed before the tween is made, so that the growth starts from nothing.
    obj.SetLocalScale(zn::Vec3(0));
    auto grow = zn::Tween::Scale(obj, to, seconds).SetUpdate(true);
    if (easeIn) grow.SetEase(zn::Ease::InQuad);
}

void FadeInWhite(zn::Image& image, float seconds) {
    image.SetColor(zn::Color(1, 1, 1, 0));
    zn::Fade(image, 1, seconds).SetUpdate(true);
}

void CloseCharacterPage() {
    PagesWindow* stack = Stack();
    if (!stack || stack->PageCount() <= 1) return;
    // The count is read before ClosePage changes it: with three pages only the top one closes,
    // with two CloseWindow runs as well.
    if (stack->PageCount() == 2) UIUtility::CloseWindow(true);
    stack->ClosePage();
}

std::string GoldText(double gold) { return zn::text::FormatPlainDouble(gold); }

}  // namespace charpages
