/*
 * Moves a selection through the children of ContentObj by keys and scrolls the content to follow
 * it. OnFrame wires new children for clicks, reads the keys, asks GetObj for the nearest child in
 * the pressed direction, selects it and lastly reports a change through OnSelectedChanged. Clicks
 * go through the same SetSelectedItem and Activate. These steps share CurrentSelectedItem,
 * OldSelectedItem and CurrentHScrollNum, the number of rows scrolled past, and
 * ClearCurrentSelectedItem resets the three together.
 */
#include "ui/controls/Control_PressToMove.h"

#include <cmath>
#include <limits>

#include "Model/Logic/input/InputManager.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"
#include "ui/EventListener.h"
#include "ui/controls/ItemMessages.h"
#include "ui/controls/MenuHold.h"

using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::InputManager;

namespace {

// A held direction fires after this long, then every (kFirstRepeat - kHeldAfterRepeat) seconds.
constexpr float kFirstRepeat = 0.32f;
constexpr float kHeldAfterRepeat = 0.2f;
constexpr float kScrollUpSeconds = 0.35f;
constexpr float kScrollDownSeconds = 0.2f;

// Activity in the hierarchy is what counts, so the result is empty while the content itself is
// inactive.
std::vector<zn::SceneObject*> ActiveChildren(const zn::SceneObject& content) {
    std::vector<zn::SceneObject*> out;
    for (zn::SceneObject* child : content.Children())
        if (child->ActiveInHierarchy()) out.push_back(child);
    return out;
}

}  // namespace

// With frames of 0.1 s the time runs 0.1, 0.2, 0.3 and fires at 0.4; it then restarts from 0.2,
// reaches 0.3 and fires again at 0.4, so every second frame. Unscaled time keeps the repeat going
// while the game is paused.
bool Control_PressToMove::ContinuedPressCheck(InputCode code, float& heldTime) {
    if (!InputManager::HaveInput(code, KeyPressType::Press, true)) {
        heldTime = 0;
        return false;
    }
    const float t = heldTime + zn::Time::UnscaledDelta();
    if (t > kFirstRepeat) {
        heldTime = kHeldAfterRepeat;
        return true;
    }
    heldTime = t;
    return false;
}

// With ContinuedPress off the timer is left untouched and only single presses move the selection.
bool Control_PressToMove::HoldCheck(InputCode code, float& heldTime) const {
    return ContinuedPress && ContinuedPressCheck(code, heldTime);
}

void Control_PressToMove::OnFrame() {
    if (!CanPressMove || MenuHold::byNotice || !IsFocus) return;
    // Repeated on each focused frame, because children may be added at any time.
    WireNewItems();

    // All four timers are updated before the selection moves, so each one advances or resets on
    // every frame that gets here.
    const bool heldLeft = HoldCheck(LeftKey, ContinuedPressLeftTime);
    const bool heldRight = HoldCheck(RightKey, ContinuedPressRightTime);
    const bool heldUp = HoldCheck(InputCode::Up, ContinuedPressUpTime);
    const bool heldDown = HoldCheck(InputCode::Down, ContinuedPressDownTime);

    // Asked for separately, so that the call is made even when the hold has already fired.
    const bool left = InputManager::HaveInput(LeftKey, KeyPressType::Down, PlayKeyMoveDownSound);
    if (heldLeft || left) SetSelectedItem(GetObj(Direction::Left));
    const bool right = InputManager::HaveInput(RightKey, KeyPressType::Down, PlayKeyMoveDownSound);
    if (heldRight || right) SetSelectedItem(GetObj(Direction::Right));

    const bool up = InputManager::HaveInput(InputCode::Up, KeyPressType::Down, PlayKeyMoveDownSound);
    if (heldUp || up) {
        SetSelectedItem(GetObj(Direction::Up));
        // Scrolls back a row even when the selection stays at the top.
        zn::SceneObject* current = CurrentSelectedItem.Get();
        // Read after the move, so the height is that of the newly selected row. At 0 the content
        // is already at its top and is not scrolled further.
        if (CurrentHScrollNum >= 1 && current && HasPreferredHeight(*current)) {
            const float h = RowHeight(*current, false);
            CurrentHScrollNum -= 1;
            ScrollTo(h * static_cast<float>(CurrentHScrollNum), kScrollUpSeconds);
        }
    }

    const bool down = InputManager::HaveInput(InputCode::Down, KeyPressType::Down, PlayKeyMoveDownSound);
    if (heldDown || down) {
        // Kept to tell whether the move found a target; at the last row the selection stays and
        // nothing scrolls.
        const zn::Ref<zn::SceneObject> before = CurrentSelectedItem;
        SetSelectedItem(GetObj(Direction::Down));
        zn::SceneObject* current = CurrentSelectedItem.Get();
        if (HaveHScroll && !(before == CurrentSelectedItem) && current && HasPreferredHeight(*current)) {
            const float h = RowHeight(*current, true);
            // In one column with rows of 50 and an own height of 220, index 3 ends at 200 and
            // still fits; index 4 ends at 250, so the count goes up to 1 and the content moves to
            // 50. A row that ends exactly at the lower edge scrolls too.
            if (OwnHeight() <= h * static_cast<float>(GetSelectedItemIndex() + 1)) CurrentHScrollNum += 1;
            ScrollTo(h * static_cast<float>(CurrentHScrollNum), kScrollDownSeconds);
        }
    }

    zn::SceneObject* current = CurrentSelectedItem.Get();
    // The enter sound is asked for only when there is an item to activate.
    const bool enter =
        InputManager::HaveInput(InputCode::UIEnter, KeyPressType::Down, current ? PlayEnterDownSound : false);
    if (enter && current) Activate(*current);

    // Comparing once at the end also catches changes made by clicks or by SetFocus since the last
    // frame, and several moves in one frame give a single call.
    if (!(OldSelectedItem == CurrentSelectedItem)) {
        // Updated before the handler runs, so a selection changed inside the handler is reported
        // on the next frame.
        OldSelectedItem = CurrentSelectedItem;
        if (OnSelectedChanged) {
            auto handler = OnSelectedChanged;
            handler(Owner(), CurrentSelectedItem.Get());
        }
    }
}

void Control_PressToMove::WireNewItems() {
    zn::SceneObject* content = ContentObj.Get();
    if (!content) return;
    zn::Ref<Control_PressToMove> self(this);
    const auto children = content->Children();
    for (zn::SceneObject* child : children) {
        zn::Ref<zn::SceneObject> ref(child);
        // A child already wired is skipped, so its click handler is set only once.
        if (std::find(bindClikedItems.begin(), bindClikedItems.end(), ref) != bindClikedItems.end()) continue;
        bindClikedItems.push_back(ref);
        EventListener::Get(*child).onClick = [self](zn::SceneObject& item, zn::PointerEvent& e) {
            if (self) self->OnPressItemClicked(item, e);
        };
    }
}

void Control_PressToMove::Activate(zn::SceneObject& item) {
    // The reference shows whether the item survived SendClicked; if it was destroyed there,
    // OnItemClicked is not called.
    zn::Ref<zn::SceneObject> ref(item);
    ItemMessages::SendClicked(item);
    if (OnItemClicked && ref) {
        auto handler = OnItemClicked;
        handler(*ref);
    }
}

void Control_PressToMove::SetFocus(bool isFocus, const std::string& name) {
    IsFocus = isFocus;
    if (!isFocus) {
        // -1 is out of range, which clears the marks but leaves CurrentSelectedItem, so the place
        // in the list is not forgotten.
        SetSelectedItemIndex(-1);
    } else if (name.empty()) {
        SetSelectedItemIndex(0);
    } else {
        SetSelectedItemByName(name);
        // A named item may lie below the visible part, so the content is scrolled to it.
        MoveContentToSelectItem();
    }
}

void Control_PressToMove::MarkSelection(zn::SceneObject* item) {
    zn::SceneObject* content = ContentObj.Get();
    if (!content) return;
    for (zn::SceneObject* child : ActiveChildren(*content)) ItemMessages::SendSelected(*child, child == item);
}

void Control_PressToMove::SetSelectedItem(zn::SceneObject* item) {
    // GetObj gives null when nothing lies in the pressed direction; ignoring it keeps the present
    // selection.
    if (!item) return;
    CurrentSelectedItem = item;
    MarkSelection(item);
}

// The index counts active children only, as GetSelectedItemIndex does. Out of range, the marks are
// cleared and CurrentSelectedItem stays.
void Control_PressToMove::SetSelectedItemIndex(int index) {
    zn::SceneObject* content = ContentObj.Get();
    if (!content) return;
    const auto active = ActiveChildren(*content);
    if (index >= 0 && index < static_cast<int>(active.size()))
        SetSelectedItem(active[static_cast<size_t>(index)]);
    else
        MarkSelection(nullptr);
}

// Unlike the search by index, this one also finds inactive children; of several with the same name
// the first is taken.
void Control_PressToMove::SetSelectedItemByName(const std::string& name) {
    zn::SceneObject* content = ContentObj.Get();
    if (!content) return;
    for (zn::SceneObject* child : content->Children())
        if (child->Name() == name) return SetSelectedItem(child);
    MarkSelection(nullptr);
}

int Control_PressToMove::GetSelectedItemIndex() const {
    zn::SceneObject* content = ContentObj.Get();
    zn::SceneObject* current = CurrentSelectedItem.Get();
    if (!content || !current) return -1;
    const auto active = ActiveChildren(*content);
    for (size_t i = 0; i < active.size(); ++i)
        if (active[i] == current) return static_cast<int>(i);
    return -1;
}

void Control_PressToMove::ClearCurrentSelectedItem() {
    // Clearing both references together keeps them equal, so OnFrame does not report the reset as
    // a change of selection.
    OldSelectedItem = nullptr;
    CurrentSelectedItem = nullptr;
    CurrentHScrollNum = 0;
    if (zn::SceneObject* content = ContentObj.Get()) zn::UiRect::Of(*content).SetAnchoredPosition(zn::Vec2(0));
}

void Control_PressToMove::MoveContentToSelectItem() {
    zn::SceneObject* current = CurrentSelectedItem.Get();
    if (!current || !HasPreferredHeight(*current)) return;
    const float h = RowHeight(*current, true);
    const float a = h * static_cast<float>(GetSelectedItemIndex() + 1);
    const float own = OwnHeight();
    // With rows of 50 and an own height of 220, index 6 ends at 350: (350 - 220) / 50 = 2.6 rounds
    // up to 3 rows, and the content moves to 150. The test of h guards the division, since a
    // negative spacing can bring it to 0.
    if (own <= a && h > 0) CurrentHScrollNum = static_cast<int>(std::ceil((a - own) / h));
    ScrollTo(h * static_cast<float>(CurrentHScrollNum), kScrollDownSeconds);
}

void Control_PressToMove::OnPressItemClicked(zn::SceneObject& item, zn::PointerEvent&) {
    // Selected first, so that OnItemClicked already sees this item as the current one.
    SetSelectedItem(&item);
    Activate(item);
}

zn::SceneObject* Control_PressToMove::GetObj(Direction direction) const {
    zn::SceneObject* content = ContentObj.Get();
    if (!content) return nullptr;
    zn::SceneObject* current = CurrentSelectedItem.Get();
    // With nothing selected, any direction starts at the first child, whether or not it is active.
    if (!current) return content->ChildCount() > 0 ? &content->Child(0) : nullptr;

    const zn::Vec3 c = current->Position();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    zn::SceneObject* best = nullptr;
    float bestDistance = kInf, tieY = kInf, tieX = kInf;
    for (zn::SceneObject* child : content->Children()) {
        // The current item is left out, and so are children switched off themselves.
        if (child == current || !child->ActiveSelf()) continue;
        const zn::Vec3 p = child->Position();
        bool candidate = false;
        switch (direction) {
            case Direction::Up:
                candidate = p.y > c.y;
                break;
            case Direction::Down:
                candidate = p.y < c.y;
                break;
            case Direction::Left:
                candidate = p.x < c.x;
                break;
            case Direction::Right:
                candidate = p.x > c.x;
                break;
        }
        if (!candidate) continue;
        // The straight distance decides among the candidates: going right from (0, 0), a child at
        // (4, 0) with distance 4 beats one at (3, 4) with distance 5.
        const float d = glm::distance(p, c);
        if (d < bestDistance) {
            best = child;
            bestDistance = d;
        } else if (d == bestDistance) {
            // A tie goes to the candidate whose offset across the direction is no larger than the last winner's.
            const bool horizontal = direction == Direction::Left || direction == Direction::Right;
            float& threshold = horizontal ? tieY : tieX;
            const float cross = horizontal ? std::fabs(p.y - c.y) : std::fabs(p.x - c.x);
            if (cross <= threshold) {
                best = child;
                threshold = cross;
            }
        }
    }
    return best;
}

// A layout element without a height of its own (0, or unset) gives none, as the list view reads it.
bool Control_PressToMove::HasPreferredHeight(const zn::SceneObject& item) {
    const auto* size = item.GetComponent<zn::LayoutElement>();
    return size && size->preferredHeight > 0;
}

// A row of 40 in a column with spacing 10 counts as 50, so that a number of rows times this height
// is a scroll position.
float Control_PressToMove::RowHeight(zn::SceneObject& item, bool withGrid) const {
    const auto* size = item.GetComponent<zn::LayoutElement>();
    float h = size ? size->preferredHeight : 0;
    if (zn::SceneObject* content = ContentObj.Get()) {
        if (auto* column = content->GetComponent<zn::VerticalLayoutGroup>()) h += column->spacing;
        if (withGrid)
            if (auto* grid = content->GetComponent<zn::GridLayoutGroup>()) h += grid->spacing.y;
    }
    return h;
}

// The height of the component's own rect, used as the visible part that the rows have to fit into.
float Control_PressToMove::OwnHeight() const { return zn::UiRect::Of(Owner()).Size().y; }

void Control_PressToMove::ScrollTo(float y, float seconds) {
    zn::SceneObject* content = ContentObj.Get();
    if (!content) return;
    zn::Ref<zn::SceneObject> ref(content);
    // The tween may outlast the content, so both functions test the reference. Only y is written,
    // and x and z keep what they hold at that moment.
    zn::Tween::To([ref] { return ref ? ref->LocalPosition().y : 0.f; },
                  [ref](float v) {
                      if (!ref) return;
                      zn::Vec3 p = ref->LocalPosition();
                      p.y = v;
                      ref->SetLocalPosition(p);
                  },
                  y, seconds, ref)
        .SetUpdate(true);
}
