/*
 * Fills the settings rows and turns input into change callbacks. In the list row, currentTag is
 * the only record of the choice: its index is searched for on demand, and a step writes the new
 * tag, refreshes label and arrows, then calls the handler. The slider row forwards slider changes
 * to whichever handler is set at that moment, and the tab item swaps its look and passes on
 * clicks.
 */
#include "ui/settings/SettingsRows.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Events.h"
#include "ui/Front/FrontPageKit.h"

namespace {

void Show(const zn::Ref<zn::Image>& image, bool shown) {
    if (zn::Image* i = image.Get()) i->Owner().SetActive(shown);
}

}  // namespace

void Control_SetTableRowEnum::OnCreate() {
    Control_ListViewItem::OnCreate();
    const zn::Ref<Control_SetTableRowEnum> self(this);
    if (zn::Image* left = LeftArrow.Get())
        zn::EventListener::Get(left->Owner()).onClick = [self](zn::SceneObject&, zn::PointerEvent&) {
            // The lambda holds a Ref to the row and tests it on each click, so a click arriving
            // after the row is gone does nothing.
            if (self) self->StepLeft();
        };
    if (zn::Image* right = RightArrow.Get())
        zn::EventListener::Get(right->Owner()).onClick = [self](zn::SceneObject&, zn::PointerEvent&) {
            if (self) self->StepRight();
        };
}

void Control_SetTableRowEnum::SetData(const std::string& text, std::vector<std::string> textList,
                                      ChangedHandler onChanged) {
    currentTag = text;
    TextList = std::move(textList);
    OnChanged = std::move(onChanged);
    // Both updates read currentTag and the second also reads TextList, so they come after the
    // assignments. The handler isn't called for a value set this way.
    UpdateText();
    UpdateUI();
}

void Control_SetTableRowEnum::SetEnable(bool enabled) {
    Show(LeftArrow, enabled);
    Show(RightArrow, enabled);
}

void Control_SetTableRowEnum::UpdateText() {
    if (zn::Text* label = CurrentText.Get()) label->text = FrontPageKit::Text(currentTag);
}

// Gives the position of the first entry equal to currentTag, or -1 when the list lacks it.
int Control_SetTableRowEnum::CurrentIndex() const {
    const auto at = std::find(TextList.begin(), TextList.end(), currentTag);
    return at == TextList.end() ? -1 : static_cast<int>(at - TextList.begin());
}

void Control_SetTableRowEnum::UpdateUI() {
    const int i = CurrentIndex();
    // Catches the first value and also -1, a tag not in the list. With three values, index 0 shows
    // only the right arrow, 1 shows both and 2 only the left.
    if (i < 1) {
        Show(LeftArrow, false);
        Show(RightArrow, true);
        return;
    }
    Show(LeftArrow, true);
    Show(RightArrow, i != static_cast<int>(TextList.size()) - 1);
}

void Control_SetTableRowEnum::StepLeft() {
    const int i = CurrentIndex();
    if (i >= 1) Pick(i - 1);
}

void Control_SetTableRowEnum::StepRight() {
    const int i = CurrentIndex();
    // The cast keeps the arithmetic signed: an empty list compares -1 < -1 and stops, where an
    // unsigned size would wrap. A tag not in the list steps from -1 to the first value.
    if (i < static_cast<int>(TextList.size()) - 1) Pick(i + 1);
}

void Control_SetTableRowEnum::Pick(int index) {
    currentTag = TextList[static_cast<size_t>(index)];
    UpdateText();
    UpdateUI();
    // The handler may fill this row again (a new language rebuilds the page), so it runs from a copy.
    const ChangedHandler handler = OnChanged;
    // The text is copied as well, because the handler receives it by reference and a SetData call
    // inside it would overwrite currentTag.
    const std::string value = currentTag;
    if (handler) handler(Owner(), value);
}

void Control_SetTableRowFloat::OnCreate() {
    Control_ListViewItem::OnCreate();
    zn::Slider* slider = ProcessVal.Get();
    if (!slider) return;
    const zn::Ref<Control_SetTableRowFloat> self(this);
    slider->onChange.Listen([self](float value) {
        if (self && self->OnChanged) self->OnChanged(self->Owner(), value);
    });
}

void Control_SetTableRowFloat::SetData(float val, ChangedHandler onChanged) {
    if (zn::Slider* slider = ProcessVal.Get()) slider->SetValue(val);
    OnChanged = std::move(onChanged);
}

void Control_SystemTabItem::SetSelected(bool isSelected) {
    Control_ListViewItem::SetSelected(isSelected);
    if (zn::Text* name = TextName.Get()) name->Owner().SetActive(isSelected);
    if (zn::Image* icon = ImageIcon.Get()) icon->sprite = isSelected ? SelectedSprite : NormalSprite;
}

void Control_SystemTabItem::OnClicked() {
    if (OnItemClicked) OnItemClicked(Owner());
}
