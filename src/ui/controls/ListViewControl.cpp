/*
 * Fills a content object with one element per data row and passes on clicks. Both binders clear
 * the earlier elements, then create, wire and fill each row in order; one takes elements from the
 * pool, the other clones a template. A click goes from the button through its listener to
 * MenuItem_OnClicked, which tints the element if asked and then calls the list's handler.
 */
#include "ui/controls/ListViewControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Visual.h"
#include "ui/EventListener.h"
#include "ui/MultiObjectManager.h"

namespace {

void GiveBackChildren(zn::SceneObject* content) {
    if (!content) return;
    // Copied, since giving an element back may change the content's own child list during the
    // loop.
    const auto children = content->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) MultiObjectManager::Despawn(**it);
}

}  // namespace

// An element wired once keeps its wiring when it comes back from the pool.
void ListViewControl::WireButton(zn::SceneObject& element, std::function<void(zn::SceneObject&)> onClick) {
    auto* button = element.GetComponent<zn::Button>();
    // The listener component marks an element as wired; on a later call the new onClick is dropped
    // and the first one stays.
    if (!button || element.GetComponent<ButtonClickListener>()) return;
    auto& listener = element.AddComponent<ButtonClickListener>();
    listener.OnClick = std::move(onClick);
    button->transition = zn::SelectableTransition::None;
    button->onClick.UnlistenAll();
    zn::Ref<ButtonClickListener> ref(listener);
    button->onClick.Listen([ref] {
        if (ref) ref->OnClicked();
    });
}

void ListViewControl::TintClicked(zn::SceneObject& content, zn::SceneObject& clicked) {
    const auto& children = content.Children();
    for (zn::SceneObject* child : children)
        if (auto* image = child->GetComponent<zn::Image>()) image->SetColor(zn::Color::White());
    if (auto* image = clicked.GetComponent<zn::Image>()) image->SetColor(zn::Color{0.5f, 0.5f, 0.5f, 1});
}

void ListViewControl::BindPooled(const std::string& templatedName, const std::vector<std::any>& rows,
                                 const BindEvent& bindEvent, bool itemCanClick, bool showSelectedItem) {
    ShowSelectedItem = showSelectedItem;
    zn::SceneObject& content = Content.Checked();
    GiveBackChildren(&content);
    zn::Ref<ListViewControl> self(this);
    for (const std::any& row : rows) {
        zn::SceneObject* element = MultiObjectManager::Spawn(templatedName, &content);
        // A row without an element is skipped and the rows after it are still bound.
        if (!element) continue;
        if (itemCanClick)
            WireButton(*element, [self](zn::SceneObject& obj) {
                if (self) self->MenuItem_OnClicked(obj);
            });
        // Needs a non-empty bindEvent as soon as there is a row, since calling an empty
        // std::function throws.
        bindEvent(*element, row);
    }
}

void ListViewControl::BindCopies(zn::SceneObject& templated, const std::vector<std::any>& rows,
                                 const BindEvent& bindEvent, bool itemCanClick, bool showSelectedItem) {
    ShowSelectedItem = showSelectedItem;
    zn::SceneObject& content = Content.Checked();
    const auto children = content.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->Name() != "template") zn::SceneObject::Destroy(**it);
    zn::Ref<ListViewControl> self(this);
    for (const std::any& row : rows) {
        zn::SceneObject& element = zn::SceneObject::Clone(templated);
        element.SetActive(true);
        element.SetParent(&content, true);
        // Set after parenting, so that whatever scale the move left is replaced by 1.
        element.SetLocalScale(zn::Vec3(1));
        if (itemCanClick)
            WireButton(element, [self](zn::SceneObject& obj) {
                if (self) self->MenuItem_OnClicked(obj);
            });
        bindEvent(element, row);
    }
}

void ListViewControl::MenuItem_OnClicked(zn::SceneObject& obj) {
    if (ShowSelectedItem)
        if (zn::SceneObject* content = Content.Get()) TintClicked(*content, obj);
    if (OnItemClicked) {
        // Runs a copy, so the handler may replace or clear OnItemClicked without destroying the
        // function being executed.
        auto handler = OnItemClicked;
        handler(obj);
    }
}

void ListViewControl::Clear() { GiveBackChildren(Content.Get()); }
