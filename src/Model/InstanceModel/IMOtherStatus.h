#pragma once
// The player's input settings: which input plan is active (the keyboard or one of two pad layouts), the settable
// binding of each input code in each plan, the working binding list that the input manager reads, and the best
// count reached in the challenge mode. The active plan, the best count and the three plan maps are stored, so a
// rebinding outlasts the game; a record stored without maps, or with a binding that names no key or pad control,
// reads back with the default bindings in their place.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/input/Input.h"

namespace Model::InstanceModel {

#define ZN_INPUT_TYPE_(X) X(Key, 1) X(Button, 2) X(Axis, 3)
ZN_ENUM(InputType, int, ZN_INPUT_TYPE_)

// One binding of an input code to a key, a pad button or a pad axis direction.
class InputItem {
public:
    InputItem() = default;  // every field zero, false or empty
    // A Key binding turns its name into the key code and fails with an error on a name that is no key; buttons
    // and axes keep key code None.
    InputItem(InputType type, Entity::InputCode code, std::string name, bool canSet, bool invert);

    InputType Type{};
    Entity::InputCode Code{};
    zn::Key KeyCode = zn::Key::None;
    std::string Name;
    bool Invert = false;
    Entity::KeyPressType PressType{};  // None once built from a name
    int FrameCount = 0;
    bool CanSet = false;

    // A pad binding: the name is one of the pad axes "AxisX", "AxisY", "Axis3" to "Axis8" or one of the buttons
    // "JoystickButton0" to "JoystickButton12".
    bool IsHandle() const;
    static bool IsHandleName(std::string_view name);
};

using InputItemList = std::vector<std::shared_ptr<InputItem>>;

// Every binding of one input code. The list is shared with the input manager's cache, never copied.
class KeyMapping {
public:
    KeyMapping() = default;
    KeyMapping(Entity::InputCode code, std::shared_ptr<InputItemList> inputList)
        : Code(code), InputList(std::move(inputList)) {}

    Entity::InputCode Code = Entity::InputCode::None;
    std::shared_ptr<InputItemList> InputList;
};

// A small map from input code to binding text that keeps the order in which the codes were added.
class PlanMapping {
public:
    using Entry = std::pair<Entity::InputCode, std::string>;
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool Contains(Entity::InputCode code) const { return Find(code) != nullptr; }
    const std::string* Find(Entity::InputCode code) const;
    std::string* Find(Entity::InputCode code);
    // Adds the code at the end, or replaces the text of a code already there.
    void Set(Entity::InputCode code, std::string text);
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

class IMOtherStatus {
public:
    // The working bindings of the active plan, one per input code; not stored.
    std::vector<std::shared_ptr<KeyMapping>> KeyCodeList;
    // Raised on every plan change and binding edit; key hints redraw when it changes. Not stored.
    int UIKeyUpdateSignal = 1;
    // 0 keyboard, 1 pad layout 1, 2 pad layout 2; -1 before the first plan is set.
    int HandlePlan = -1;
    PlanMapping Plan0Mapping;  // keyboard: key names
    PlanMapping Plan1Mapping;  // pad layout 1: button or axis names, "-invert" for the negative direction
    PlanMapping Plan2Mapping;  // pad layout 2
    int MaxTiaoZhan = 0;       // best count reached in the challenge mode

    // Fills every plan map that is empty with its default bindings.
    void InitMapping();
    // Makes `handle` the active plan and rebuilds the working list (and the input manager's cache).
    void SetHandlePlan(int handle);
    // A new mapping of the code with the plan's items: the settable one first, then the fixed ones.
    std::shared_ptr<KeyMapping> GetHandle0KeyMapping(Entity::InputCode code) const;
    std::shared_ptr<KeyMapping> GetHandle1KeyMapping(Entity::InputCode code) const;
    std::shared_ptr<KeyMapping> GetHandle2KeyMapping(Entity::InputCode code) const;
    // The settable item of a code in a plan, built from the plan's map; none when the plan has no entry for it.
    std::shared_ptr<InputItem> GetInputItemByPlan(Entity::InputCode code, int plan) const;
    // Keeps the larger count and writes the record either way.
    void SetMaxTiaoZhan(int num);

    // The plan maps as they are stored: the input code's name to the binding text.
    using StoredPlan = std::map<std::string, std::string>;
    StoredPlan StoredPlan0, StoredPlan1, StoredPlan2;
    // Copies the three plan maps into their stored form, before the record is written.
    void KeepPlansForStoring();
    // Takes the stored bindings over the defaults, after a read and InitMapping: only codes the plan's map has,
    // and only texts that name a key (keyboard) or a pad control (pad layouts).
    void AdoptStoredPlans();

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("HandlePlan", &IMOtherStatus::HandlePlan)("MaxTiaoZhan", &IMOtherStatus::MaxTiaoZhan);
        f("Plan0Mapping", &IMOtherStatus::StoredPlan0)("Plan1Mapping", &IMOtherStatus::StoredPlan1);
        f("Plan2Mapping", &IMOtherStatus::StoredPlan2);
    }
};

}  // namespace Model::InstanceModel
