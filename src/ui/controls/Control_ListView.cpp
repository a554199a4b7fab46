/*
 * Fills a content object with pooled elements and keeps the selection among them. BindRows gives
 * the old children back, spawns one element per row, loads it, wires its click and then fits the
 * content's height. Items already under the content are wired by InitItems at creation. Both lead
 * clicks to OnItemClicked, which runs the outside handler and then marks the sender through
 * SetItemSelected.
 */
#include "ui/controls/Control_ListView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"
#include "ui/MultiObjectManager.h"
#include "ui/controls/Control_ListViewItem.h"

namespace {

// Every child of the content back to the element pool, last child first.
void GiveBackChildren(zn::SceneObject* content) {
    if (!content) return;
    // A copy is walked, so a child list that changes during despawning does not upset the loop.
    const auto children = content->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) MultiObjectManager::Despawn(**it);
}

}  // namespace

void Control_ListView::OnCreate() { InitItems(); }

void Control_ListView::InitItems() {
    zn::SceneObject* content = Content.Get();
    if (!content) return;
    // The click handlers hold this reference and test it, so a click on an item that outlives its
    // list does nothing.
    zn::Ref<Control_ListView> self(this);
    const auto children = content->Children();
    for (zn::SceneObject* child : children) {
        auto* item = child->GetComponent<Control_ListViewItem>();
        if (!item) continue;
        item->SetSelected(false);
        item->onclick = [self](zn::SceneObject& sender) {
            if (self) self->OnItemClicked(sender);
        };
    }
}

void Control_ListView::BindRows(const std::string& templatedName, const std::vector<std::any>& rows) {
    zn::SceneObject& content = Content.Checked();
    // The old rows go back before the new ones are spawned, so the content never holds both sets.
    GiveBackChildren(&content);
    zn::Ref<Control_ListView> self(this);
    float sum = 0;
    for (const std::any& row : rows) {
        zn::SceneObject* element = MultiObjectManager::Spawn(templatedName, &content);
        if (!element) continue;
        if (auto* item = element->GetComponent<Control_ListViewItem>()) {
            item->LoadData(row);
            item->SetSelected(false);
            item->onclick = [self](zn::SceneObject& sender) {
                if (self) self->OnItemClicked(sender);
            };
        }
        if (auto* size = element->GetComponent<zn::LayoutElement>(); size && size->preferredHeight > 0)
            sum += size->preferredHeight + RowSpace;
    }
    // Six rows of height 40 with RowSpace 10 sum to 300; in two columns that gives 300 / 2 + 50 =
    // 200. If no row has a preferred height, the content keeps its old size.
    if (sum == 0) return;
    auto& rect = zn::UiRect::Of(content);
    rect.SetSizeDelta(zn::Vec2(rect.SizeDelta().x, sum / static_cast<float>(ColumnNumber) + 50));
}

void Control_ListView::OnItemClicked(zn::SceneObject& sender) {
    if (OnItemClick) {
        // The copy lets the handler replace OnItemClick while it is running.
        auto handler = OnItemClick;
        handler(sender);
    }
    SetItemSelected(sender.GetComponent<Control_ListViewItem>());
}

// A null item, or one outside the content, clears the selection.
void Control_ListView::SetItemSelected(const Control_ListViewItem* item) {
    zn::SceneObject* content = Content.Get();
    if (!content) return;
    const auto children = content->Children();
    for (zn::SceneObject* child : children)
        if (auto* each = child->GetComponent<Control_ListViewItem>()) each->SetSelected(each == item);
}

// An index out of range, or a child that is no list item, returns null and clears the selection.
Control_ListViewItem* Control_ListView::SetItemSelectedByIndex(int index) {
    Control_ListViewItem* chosen = GetItemByIndex(index);
    SetItemSelected(chosen);
    return chosen;
}

// Several items of the same name are all selected and the last is returned; without a match every
// item is deselected and the result is null.
Control_ListViewItem* Control_ListView::SetItemSelectedByName(const std::string& name) {
    Control_ListViewItem* last = nullptr;
    zn::SceneObject* content = Content.Get();
    if (!content) return nullptr;
    const auto children = content->Children();
    for (zn::SceneObject* child : children) {
        auto* item = child->GetComponent<Control_ListViewItem>();
        if (!item) continue;
        const bool match = child->Name() == name;
        item->SetSelected(match);
        if (match) last = item;
    }
    return last;
}

// The index counts all children of the content, inactive ones and those without an item component
// included.
Control_ListViewItem* Control_ListView::GetItemByIndex(int index) const {
    zn::SceneObject* content = Content.Get();
    if (!content || index < 0 || index >= content->ChildCount()) return nullptr;
    return content->Child(index).GetComponent<Control_ListViewItem>();
}

void Control_ListView::Clear() { GiveBackChildren(Content.Get()); }
