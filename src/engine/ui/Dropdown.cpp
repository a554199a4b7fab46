/*
 * Keeps a chosen index within a list of options and builds the open list out of scene objects on
 * demand. Every change of value goes through Set, which updates the caption and may notify
 * listeners. Show puts a backdrop and a list on the root canvas; a click on a row sets the value
 * and calls Hide, and a click on the backdrop only calls Hide. The two references blocker_ and
 * list_ tie those objects to the dropdown until Hide destroys them.
 */
#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"

namespace zn {

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // Brings the old index into the new range: 4 becomes 2 when three options remain, and
    // listeners are told.
    Set(value_, true);
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    const int n = static_cast<int>(options_.size());
    // No options needs its own case, as std::clamp requires its upper bound not to lie below the
    // lower.
    v = n == 0 ? 0 : std::clamp(v, 0, n - 1);
    if (v == value_) {
        // The index may be the same while the option's text has changed.
        RefreshShownValue();
        return;
    }
    value_ = v;
    // Done before notifying, so listeners already find the new value and caption.
    RefreshShownValue();
    if (notify) onChange.Invoke(value_);
}
void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueQuietly(int v) { Set(v, false); }

// The caption is optional, and an index without an option, as in an empty list, shows as blank.
void Dropdown::RefreshShownValue() {
    if (Text* t = captionText.Get())
        t->text =
            value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[static_cast<size_t>(value_)] : "";
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    // The list hangs under the root canvas, not under this object, so it would otherwise stay on
    // screen.
    Hide();
    Selectable::OnDisable();
}

// The list goes on the root canvas, above everything drawn so far, with a clear blocker behind it that closes it
// when the player presses anywhere else.
void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled()) return;
    Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    if (!canvas) return;
    SceneObject& root = canvas->RootCanvas().Owner();
    UiRect& rootRect = UiRect::Of(root);
    // The callbacks below belong to objects outside this one's subtree, so they hold a reference
    // they can test instead of a bare pointer.
    Ref<Dropdown> self(this);

    // Created before the list because the canvas walk puts later siblings in front.
    SceneObject& blocker = SceneObject::Create("Backdrop", &root);
    UiRect& br = UiRect::Of(blocker);
    br.SetAnchors(Vec2(0), Vec2(1));
    br.SetSizeDelta(Vec2(0));
    br.SetAnchoredPosition(Vec2(0));
    // Invisible, but it gives the pointer an element to hit.
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    EventListener::Get(blocker).onClick = [self](SceneObject&, PointerEvent&) {
        if (self) self->Hide();
    };
    blocker_ = &blocker;

    SceneObject& list = SceneObject::Create("Options", &root);
    UiRect& lr = UiRect::Of(list);
    const UiRect& mine = UiRect::Of(Owner());
    Vec3 corners[4];
    mine.WorldCorners(corners);
    Vec2 bottomLeft, bottomRight, topLeft;
    // The list is a child of the root, so the field's corners are converted to the root's local
    // units.
    rootRect.ScreenToLocal({corners[0].x, corners[0].y}, bottomLeft);
    rootRect.ScreenToLocal({corners[3].x, corners[3].y}, bottomRight);
    rootRect.ScreenToLocal({corners[1].x, corners[1].y}, topLeft);
    const size_t n = options_.size();
    // A row limit of zero or less shows every option. Ten options of height 30 with a limit of 4
    // give a height of 120 instead of 300.
    const bool scrolls = visibleRows > 0 && n > static_cast<size_t>(visibleRows);
    const float height = itemHeight * static_cast<float>(scrolls ? static_cast<size_t>(visibleRows) : n);
    // Below the field, or above it when the screen ends first.
    const float bottomEdge = -rootRect.Size().y * 0.5f;
    // Opens upward only when there is no room below and enough above; if neither side fits, it
    // opens downward. With the root's origin at its centre and a height of 1080, the edges are
    // -540 and 540: a field from -500 to -460 with a 120 list would reach -620, so the list's top
    // goes to -340.
    const bool upward = bottomLeft.y - height < bottomEdge && topLeft.y + height <= -bottomEdge;
    // With the pivot at the top left, the position set below is the list's top left corner.
    lr.SetPivot({0, 1});
    lr.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    lr.SetSizeDelta({bottomRight.x - bottomLeft.x, height});
    lr.SetAnchoredPosition(upward ? Vec2(topLeft.x, topLeft.y + height) : bottomLeft);
    list.AddComponent<Image>().SetColor(listColor);
    // A long list scrolls its rows inside the list's rectangle.
    SceneObject* rows = &list;
    if (scrolls) {
        list.AddComponent<ClipArea>();
        rows = &SceneObject::Create("Rows", &list);
        UiRect& rr = UiRect::Of(*rows);
        rr.SetAnchors({0, 1}, {1, 1});
        rr.SetPivot({0.5f, 1});
        rr.SetSizeDelta({0, itemHeight * static_cast<float>(n)});
        // Starts with the chosen row near the middle without scrolling past either end: of ten
        // rows with 4 visible, value 7 starts at row 5, and value 9 at row 6 rather than 7.
        const int first = std::clamp(value_ - visibleRows / 2, 0, static_cast<int>(n) - visibleRows);
        // The content hangs from its top edge, so a positive offset moves it up and hides the rows
        // before the first.
        rr.SetAnchoredPosition({0, itemHeight * static_cast<float>(first)});
        auto& scroll = list.AddComponent<ScrollRect>();
        scroll.content = Ref<UiRect>(&rr);
        scroll.horizontal = false;
        scroll.movementType = ScrollMovement::Clamped;
    }
    for (size_t i = 0; i < n; ++i) {
        SceneObject& item = SceneObject::Create("Option " + std::to_string(i), rows);
        UiRect& ir = UiRect::Of(item);
        ir.SetAnchors({0, 1}, {1, 1});
        ir.SetPivot({0.5f, 1});
        ir.SetSizeDelta({0, itemHeight});
        ir.SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        item.AddComponent<Image>().SetColor(listColor);
        auto& button = item.AddComponent<Button>();
        // Copied into the callback, so each row keeps its own index.
        const int index = static_cast<int>(i);
        button.onClick.Listen([self, index] {
            if (!self) return;
            self->SetValue(index);
            self->Hide();
        });
        SceneObject& label = SceneObject::Create("Text", &item);
        UiRect& tr = UiRect::Of(label);
        tr.SetAnchors(Vec2(0), Vec2(1));
        // The anchors stretch the label across the row, and this makes it 20 units narrower.
        tr.SetSizeDelta({-20, 0});
        tr.SetAnchoredPosition(Vec2(0));
        auto& text = label.AddComponent<Text>();
        text.text = options_[i];
        text.fontSize = fontSize;
        text.alignment = TextAlign::MiddleLeft;
        text.SetColor(index == value_ ? chosenTextColor : textColor);
        // Lets the pointer through to the row's own image.
        text.catchesPointer = false;
    }
    list_ = &list;
}

// Each object is tested separately, as either may already be gone. Calling this with nothing open
// is harmless, so OnDisable does not check first.
void Dropdown::Hide() {
    if (SceneObject* l = list_.Get()) SceneObject::Destroy(*l);
    if (SceneObject* b = blocker_.Get()) SceneObject::Destroy(*b);
    list_ = nullptr;
    blocker_ = nullptr;
}

}  // namespace zn
