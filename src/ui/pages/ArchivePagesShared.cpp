/*
 * Holds the steps the slot and mode pages have in common: reaching the page stack, closing on the
 * back key, switching the backdrop, preparing key navigation and filling language texts. The
 * archive list pages build on them: OnFrame polls the back key and goes through Close to the
 * stack, and Free puts the backdrop out if the page's own flag is set.
 */
#include <algorithm>

#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/pages/ArchiveSlots.h"

using Model::InstanceModel::DifficultType;

namespace archivepages {

PagesWindow& Stack() {
    AppUI& root = zn::Deref(AppUI::Instance.Get(), "UI root");
    return zn::Deref(root.GetWindow<PagesWindow>(), "page stack");
}

void CloseUnlessLast() {
    PagesWindow& stack = Stack();
    if (stack.PageCount() > 1) stack.ClosePage();
}

// The dialog test keeps an Escape meant for an open dialog from also closing the page below it.
bool BackPressed() { return !DialogBoxWindow::IsShow && zn::Input::GetKeyDown(zn::Key::Escape); }

std::string Text(const std::string& key) { return Model::Logic::LLanguageInfo::GetValue(key).value_or(""); }

bool OpenBackdrop() {
    zn::SceneObject& back = zn::Deref(zn::Deref(AppUI::Instance.Get(), "UI root").UIBack.Get(), "backdrop");
    if (back.ActiveSelf()) return false;
    back.SetActive(true);
    return true;
}

void SetBackdrop(bool shown) {
    zn::Deref(zn::Deref(AppUI::Instance.Get(), "UI root").UIBack.Get(), "backdrop").SetActive(shown);
}

Control_PressToMove* KeysOnly(ContentPage& page) {
    auto* keys = page.GetComponent<Control_PressToMove>();
    // Navigation without a ContentObj is returned as it is, with its selection untouched.
    if (!keys || !keys->ContentObj) return keys;
    for (zn::SceneObject* item : keys->ContentObj->Children()) {
        const zn::Ref<zn::SceneObject> ref(*item);
        // Items already listed are skipped, so a second call for the same page does not make the
        // list grow.
        if (std::find(keys->bindClikedItems.begin(), keys->bindClikedItems.end(), ref) == keys->bindClikedItems.end())
            keys->bindClikedItems.push_back(ref);
    }
    keys->OldSelectedItem = {};
    keys->CurrentSelectedItem = {};
    return keys;
}

std::string Format(std::string pattern, const std::string& value) {
    static constexpr std::string_view kSlot = "{0}";
    // The search goes on behind the inserted text, so a value that itself contains "{0}" is not
    // filled again. With "{0}/{0}" and "7", the slots are found at 0 and then at 2, which gives
    // "7/7".
    for (size_t at = pattern.find(kSlot); at != std::string::npos; at = pattern.find(kSlot, at + value.size()))
        pattern.replace(at, kSlot.size(), value);
    return pattern;
}

void PrepareToPlay() {
    zn::Audio::SetMasterVolume(1);
    Model::Logic::LMapStatus::WarpActionName("");
    Model::Logic::LMapStatus::IsGameFirstOpened = true;
}

float DifficultyMultiplier(DifficultType d) {
    switch (d) {
        case DifficultType::E:
            return 1.0f;
        case DifficultType::D:
            return 1.5f;
        case DifficultType::C:
            return 2.5f;
        case DifficultType::B:
            return 4.0f;
        case DifficultType::A:
            return 6.0f;
        case DifficultType::S:
            return 8.0f;
        default:
            return 0;
    }
}

}  // namespace archivepages

void ArchiveListPage::Free() {
    if (MyOpenUIBack) archivepages::SetBackdrop(false);
}

void ArchiveListPage::OnFrame() {
    if (archivepages::BackPressed()) Close();
}

void ArchiveListPage::Close() { archivepages::CloseUnlessLast(); }
