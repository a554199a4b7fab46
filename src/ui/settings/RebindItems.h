#pragma once
// The two list items that rebind one input each: a keyboard key or a gamepad control. An item's object is named
// after the input code it rebinds ("Jump"). Confirming an item makes it wait for the new key or control; while it
// waits, the list navigation of every page stands still. A short guard delay keeps the confirming press from being
// taken as the new binding.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Model/Entity/InputCode.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "engine/input/Input.h"
#include "engine/ui/Visual.h"
#include "ui/controls/Control_ListViewItem.h"

namespace rebind {

// The keys a keyboard item takes, in the order they are tried, by the names bindings store.
const std::vector<zn::Key>& OfferedKeys();
// The pad controls a gamepad item takes under a pad layout, in the order they are tried.
std::vector<std::string> OfferedPadControls(int handlePlan);
// The input code an item's object name stands for, or none.
std::optional<Model::Entity::InputCode> CodeOfName(std::string_view name);
// The working binding list of the other-status record; empty before it is read.
std::vector<std::shared_ptr<Model::InstanceModel::KeyMapping>>& Mappings();
std::shared_ptr<Model::InstanceModel::KeyMapping> MappingOf(Model::Entity::InputCode code);

}  // namespace rebind

class Control_KeyBoardItem : public Control_ListViewItem {
public:
    static constexpr float kGuardSeconds = 0.5f;

    // The selection background; its child "Text" is the prompt shown while the item waits for a key.
    zn::Ref<zn::Image> SelectedBg;
    // Seconds of the guard delay left, counted down in real time.
    float enterKeyDownLastTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        f("SelectedBg", &Control_KeyBoardItem::SelectedBg);
        f("enterKeyDownLastTime", &Control_KeyBoardItem::enterKeyDownLastTime);
    }

    void OnCreate() override;
    // Starts waiting for a key, once the guard delay has run out, when the row is the selected one.
    void OnClicked() override;
    void SetSelected(bool isSelected) override;
    void enterKeyDown() { enterKeyDownLastTime = kGuardSeconds; }
    // Reads the keys after every other frame step, so that the confirming press has been seen by the list.
    void OnLateFrame() override;
    // The item waits for a key: it is selected and the navigation stands still.
    bool IsWaiting() const;
    // Stops waiting without a change (the page closes under it).
    void StopWaiting();

private:
    void SetPromptShown(bool shown);
    // The first offered key that went down this frame, by its binding name.
    static std::optional<std::string> KeyDownThisFrame();
    void TakeKey(const std::string& keyName);
};

class Control_HandleItem : public Control_ListViewItem {
public:
    static constexpr float kGuardSeconds = 0.3f;
    // A trigger or stick counts beyond this much of its travel.
    static constexpr float kAxisThreshold = 0.8f;
    // After a tab button was the new binding, the navigation waits this long, so the press does not turn the tab.
    static constexpr float kTabReleaseSeconds = 0.6f;

    zn::Ref<zn::Image> SelectedBg;
    // The item waits for a pad control.
    bool canEdit = false;
    float enterKeyDownLastTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        f("SelectedBg", &Control_HandleItem::SelectedBg)("canEdit", &Control_HandleItem::canEdit);
        f("enterKeyDownLastTime", &Control_HandleItem::enterKeyDownLastTime);
    }

    void OnCreate() override;
    // Starts waiting for a pad control, when a pad is in use and the item is not waiting already (nor has just
    // stopped: the press that ended the wait reaches the list one frame later).
    void OnClicked() override;
    // Leaving a waiting item (a click on another one) ends its wait, so that two items never wait at once.
    void SetSelected(bool isSelected) override;
    void OnFrame() override;
    void OpenEdit();
    void CloseEdit();
    // Takes the pad control pressed this frame as the item's new binding, asking first when another input has it.
    void ProcessReplace();
    // Lets the navigation move again.
    void LazyTimeSetCanPressMove();

    struct PadControl {
        std::string name;
        bool invert = false;
    };
    // The first offered control that counts this frame, or none.
    static std::optional<PadControl> PadControlThisFrame(int handlePlan);
    // Gives the binding the control's name and direction, with the type its name calls for.
    static void Assign(Model::InstanceModel::InputItem& item, const std::string& name, bool invert);

private:
    void SetPromptShown(bool shown);
    void SwapWith(const std::shared_ptr<Model::InstanceModel::InputItem>& mine, const PadControl& control);
    // Real seconds until the delayed release of the navigation; 0 when none is pending.
    float releaseLeft_ = 0;
    // The frames in which the last wait ended and the swap question was asked. The list reads its confirm a frame
    // after the press, so the press that ended a wait or asked the question is not taken again as a command.
    int64_t closedFrame_ = -10;
    int64_t askedFrame_ = -10;
};
