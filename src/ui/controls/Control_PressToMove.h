#pragma once
// Moves a selection among the children of a container with the direction inputs, repeats the move while a
// direction is held, scrolls the container to keep the selection in view and activates the selection with the
// enter input. Only a focused control reacts, and none while the global switch is off.
#include <functional>
#include <string>
#include <vector>

#include "Model/Entity/InputCode.h"
#include "engine/ui/Events.h"
#include "ui/ObjectBase.h"

class Control_PressToMove : public ObjectBase {
public:
    using ItemHandler = std::function<void(zn::SceneObject&)>;
    // Pages clear it while they run a dialog of their own.
    static inline bool CanPressMove = true;

    zn::Ref<zn::SceneObject> ContentObj;
    bool HaveHScroll = false;
    Model::Entity::InputCode LeftKey = Model::Entity::InputCode::Left;
    Model::Entity::InputCode RightKey = Model::Entity::InputCode::Right;
    // (this control's object, the newly selected item, or null when the selection became none)
    std::function<void(zn::SceneObject&, zn::SceneObject*)> OnSelectedChanged;
    ItemHandler OnItemClicked;
    bool IsFocus = false;
    zn::Ref<zn::SceneObject> OldSelectedItem;
    zn::Ref<zn::SceneObject> CurrentSelectedItem;
    int CurrentHScrollNum = 0;
    float ContinuedPressLeftTime = 0, ContinuedPressRightTime = 0, ContinuedPressUpTime = 0, ContinuedPressDownTime = 0;
    bool PlayKeyMoveDownSound = true;
    bool PlayEnterDownSound = true;
    bool ContinuedPress = true;
    std::vector<zn::Ref<zn::SceneObject>> bindClikedItems;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("ContentObj", &Control_PressToMove::ContentObj)("HaveHScroll", &Control_PressToMove::HaveHScroll);
        f("LeftKey", &Control_PressToMove::LeftKey)("RightKey", &Control_PressToMove::RightKey);
        f("IsFocus", &Control_PressToMove::IsFocus);
        f("PlayKeyMoveDownSound", &Control_PressToMove::PlayKeyMoveDownSound);
        f("PlayEnterDownSound", &Control_PressToMove::PlayEnterDownSound);
        f("ContinuedPress", &Control_PressToMove::ContinuedPress);
    }

    void OnFrame() override;

    void SetFocus(bool isFocus, const std::string& name = "");
    bool GetFocus() const { return IsFocus; }
    zn::SceneObject* GetSelectedItem() const { return CurrentSelectedItem.Get(); }
    void SetSelectedItem(zn::SceneObject* item);
    void SetSelectedItemIndex(int index);
    void SetSelectedItemByName(const std::string& name);
    int GetSelectedItemIndex() const;
    void ClearCurrentSelectedItem();
    void MoveContentToSelectItem();
    void OnPressItemClicked(zn::SceneObject& item, zn::PointerEvent& eventData);

    enum class Direction { Up, Down, Left, Right };
    // The nearest active child in that direction, or null.
    zn::SceneObject* GetObj(Direction direction) const;

    // Fires once a direction has been held for 0.32 s, then every 0.12 s, in unscaled time.
    static bool ContinuedPressCheck(Model::Entity::InputCode code, float& heldTime);

private:
    bool HoldCheck(Model::Entity::InputCode code, float& heldTime) const;
    void WireNewItems();
    void Activate(zn::SceneObject& item);
    // Tells every active item whether it is the selected one.
    void MarkSelection(zn::SceneObject* item);
    static bool HasPreferredHeight(const zn::SceneObject& item);
    // The item's preferred height plus the container's spacing.
    float RowHeight(zn::SceneObject& item, bool withGrid) const;
    float OwnHeight() const;
    void ScrollTo(float y, float seconds);
};
