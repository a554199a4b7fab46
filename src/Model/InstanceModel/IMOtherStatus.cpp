/*
 * Turns three plan maps of input code to binding text, plus a built-in table of fixed items, into
 * the list of bindings in use. InitMapping fills empty maps with defaults, and AdoptStoredPlans
 * then writes stored texts over them; it only changes codes a map already holds, so it has to come
 * second. SetHandlePlan joins, for each code, the keyboard items with those of one pad layout and
 * refreshes the input manager's cache. Items are built from copies of the map texts, so a later
 * edit to a map does not reach items already in the list.
 */
#include "Model/InstanceModel/IMOtherStatus.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/Logic/input/InputManager.h"
#include "engine/core/Check.h"

namespace Model::InstanceModel {

using Entity::InputCode;

namespace {

// The key named exactly so (a number or another spelling is no key name).
zn::Key KeyByName(std::string_view name) {
    // The comparison is exact and case-sensitive, so "Space" is found and "space" is not.
    for (const auto& m : zn::InfoOf<zn::Key>().Members())
        if (m.name == name) return static_cast<zn::Key>(m.value);
    // Nothing is returned after this call, so it must not come back; a Key item built from a name
    // therefore has a resolved key code.
    zn::Fail("unknown key name \"{}\"", name);
}

std::string RemoveAll(std::string text, std::string_view part) {
    // The search resumes at the position of the erased part, because the rest of the text has
    // moved there. The part must not be empty: an empty one is found at every position and the
    // loop would not end.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

// The items a player cannot change, per plan: a kind, a name and whether the axis is read reversed.
struct Fixed {
    InputType type;
    const char* name;
    bool invert;
};
struct FixedRow {
    InputCode code;
    // One list per plan, in the order 0, 1, 2. A list may be empty: CameraLeft has no fixed key
    // because its key is settable in plan 0.
    std::vector<Fixed> keyboard, layout1, layout2;
};

constexpr InputType K = InputType::Key;
constexpr InputType B = InputType::Button;
constexpr InputType A = InputType::Axis;

const std::vector<FixedRow>& FixedItems() {
    // Opposite directions share one axis and differ only in the last value: Left is AxisX
    // reversed, Right is AxisX as it stands. Names in K rows are looked up as keys when the item
    // is built, so they must match a key name exactly.
    static const std::vector<FixedRow> rows = {
        {InputCode::Up,
         {{K, "UpArrow", false}},
         {{A, "AxisY", true}, {A, "Axis8", false}},
         {{A, "AxisY", true}, {A, "Axis7", false}}},
        {InputCode::Down,
         {{K, "DownArrow", false}},
         {{A, "AxisY", false}, {A, "Axis8", true}},
         {{A, "AxisY", false}, {A, "Axis7", true}}},
        {InputCode::Left,
         {{K, "LeftArrow", false}},
         {{A, "AxisX", true}, {A, "Axis7", true}},
         {{A, "AxisX", true}, {A, "Axis6", true}}},
        {InputCode::Right,
         {{K, "RightArrow", false}},
         {{A, "AxisX", false}, {A, "Axis7", false}},
         {{A, "AxisX", false}, {A, "Axis6", false}}},
        {InputCode::UIEnter,
         {{K, "KeypadEnter", false}, {K, "Return", false}},
         {{B, "JoystickButton1", false}},
         {{B, "JoystickButton0", false}}},
        {InputCode::UICancel, {{K, "Escape", false}}, {{B, "JoystickButton2", false}}, {{B, "JoystickButton1", false}}},
        {InputCode::TabLeft, {{K, "Q", false}}, {{B, "JoystickButton6", false}}, {{A, "Axis3", true}}},
        {InputCode::TabRight, {{K, "E", false}}, {{B, "JoystickButton7", false}}, {{A, "Axis3", false}}},
        {InputCode::CameraLeft, {}, {{A, "Axis3", true}}, {{A, "Axis4", true}}},
        {InputCode::CameraRight, {}, {{A, "Axis3", false}}, {{A, "Axis4", false}}},
        {InputCode::CameraUp, {}, {{A, "Axis6", true}}, {{A, "Axis5", true}}},
        {InputCode::CameraDown, {}, {{A, "Axis6", false}}, {{A, "Axis5", false}}},
        {InputCode::MapLeft, {{K, "J", false}}, {{A, "Axis3", true}}, {{A, "Axis4", true}}},
        {InputCode::MapRight, {{K, "L", false}}, {{A, "Axis3", false}}, {{A, "Axis4", false}}},
        {InputCode::MapUp, {{K, "I", false}}, {{A, "Axis6", true}}, {{A, "Axis5", true}}},
        {InputCode::MapDown, {{K, "K", false}}, {{A, "Axis6", false}}, {{A, "Axis5", false}}},
        {InputCode::UIDelete, {{K, "Delete", false}}, {{B, "JoystickButton0", false}}, {{B, "JoystickButton2", false}}},
        {InputCode::MapZoomOut, {{K, "O", false}}, {{K, "JoystickButton6", false}}, {{A, "Axis3", true}}},
        {InputCode::MapZoomIn, {{K, "P", false}}, {{K, "JoystickButton7", false}}, {{A, "Axis3", false}}},
    };
    return rows;
}

const std::vector<Fixed>* FixedOf(InputCode code, int plan) {
    for (const FixedRow& row : FixedItems()) {
        // The first row of a code wins, so a code needs all its fixed items in a single row; a
        // second row for it would not be reached.
        if (row.code != code) continue;
        return plan == 0 ? &row.keyboard : plan == 1 ? &row.layout1 : &row.layout2;
    }
    // Codes without a row, such as Jump, have no fixed items and rely on their settable one alone.
    return nullptr;
}

using Defaults = std::vector<std::pair<InputCode, const char*>>;

const Defaults& Plan0Defaults() {
    // These come on top of the fixed keys: Up answers to "W" from here and to "UpArrow" from the
    // fixed table. Each text must be an exact key name, or building its item fails.
    static const Defaults d = {
        {InputCode::Up, "W"},
        {InputCode::Down, "S"},
        {InputCode::Left, "A"},
        {InputCode::Right, "D"},
        {InputCode::Dodge, "L"},
        {InputCode::Attack1, "J"},
        {InputCode::Attack2, "K"},
        {InputCode::ShortcutUsed, "H"},
        {InputCode::Jump, "Space"},
        {InputCode::Skill1, "U"},
        {InputCode::Skill2, "I"},
        {InputCode::UIOpen, "Home"},
        {InputCode::GameInteraction, "R"},
        {InputCode::MiniMap, "Tab"},
        {InputCode::CameraLeft, "Keypad1"},
        {InputCode::CameraRight, "Keypad3"},
        {InputCode::CameraUp, "Keypad5"},
        {InputCode::CameraDown, "Keypad6"},
    };
    return d;
}

const Defaults& Plan1Defaults() {
    // The four directions and the camera have no entry in either pad layout; their axes are in the
    // fixed table. A stored binding for one of them is ignored, since adopting does not add codes.
    static const Defaults d = {
        {InputCode::Dodge, "JoystickButton2"},           {InputCode::Attack1, "JoystickButton0"},
        {InputCode::Attack2, "JoystickButton3"},         {InputCode::Jump, "JoystickButton1"},
        {InputCode::Skill1, "JoystickButton6"},          {InputCode::Skill2, "JoystickButton7"},
        {InputCode::UIOpen, "JoystickButton9"},          {InputCode::ShortcutUsed, "JoystickButton4"},
        {InputCode::GameInteraction, "JoystickButton5"}, {InputCode::MiniMap, "JoystickButton8"},
    };
    return d;
}

const Defaults& Plan2Defaults() {
    // Both skills sit on Axis3 and are told apart by direction: "Axis3-invert" for Skill1, "Axis3"
    // for Skill2.
    static const Defaults d = {
        {InputCode::Dodge, "JoystickButton1"},
        {InputCode::Attack1, "JoystickButton2"},
        {InputCode::Attack2, "JoystickButton3"},
        {InputCode::Jump, "JoystickButton0"},
        {InputCode::Skill1, "Axis3-invert"},
        {InputCode::Skill2, "Axis3"},
        {InputCode::UIOpen, "JoystickButton7"},
        {InputCode::ShortcutUsed, "JoystickButton4"},
        {InputCode::GameInteraction, "JoystickButton5"},
        {InputCode::MiniMap, "JoystickButton6"},
    };
    return d;
}

void FillWhenEmpty(PlanMapping& map, const Defaults& defaults) {
    // A single entry is enough to leave the map as it is; codes missing from a partly filled map
    // are not added.
    if (!map.empty()) return;
    for (const auto& [code, text] : defaults) map.Set(code, text);
}

}  // namespace

InputItem::InputItem(InputType type, InputCode code, std::string name, bool canSet, bool invert)
    : Type(type),
      Code(code),
      Name(std::move(name)),
      Invert(invert),
      PressType(Entity::KeyPressType::None),
      CanSet(canSet) {
    // Reads the member Name because the parameter has been moved from. It is done in the body
    // because KeyCode is declared before Name and would be initialized before Name holds its text.
    if (Type == InputType::Key) KeyCode = KeyByName(Name);
}

bool InputItem::IsHandle() const { return IsHandleName(Name); }

bool InputItem::IsHandleName(std::string_view name) {
    // Holds bare names only, so "Axis3-invert" does not match until its suffix is removed. The
    // size must equal the number of names, 8 axes and 13 buttons: with a larger size the spare
    // slots would be empty views and an empty name would count as a pad control.
    static const std::array<std::string_view, 21> names = {"AxisY",
                                                           "AxisX",
                                                           "Axis3",
                                                           "Axis4",
                                                           "Axis5",
                                                           "Axis6",
                                                           "Axis7",
                                                           "Axis8",
                                                           "JoystickButton0",
                                                           "JoystickButton1",
                                                           "JoystickButton2",
                                                           "JoystickButton3",
                                                           "JoystickButton4",
                                                           "JoystickButton5",
                                                           "JoystickButton6",
                                                           "JoystickButton7",
                                                           "JoystickButton8",
                                                           "JoystickButton9",
                                                           "JoystickButton10",
                                                           "JoystickButton11",
                                                           "JoystickButton12"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The pointer leads into the entry vector; a Set that adds a code, or a Clear, can leave it
// dangling.
const std::string* PlanMapping::Find(InputCode code) const {
    for (const Entry& e : entries_)
        if (e.first == code) return &e.second;
    return nullptr;
}

std::string* PlanMapping::Find(InputCode code) {
    for (Entry& e : entries_)
        if (e.first == code) return &e.second;
    return nullptr;
}

void PlanMapping::Set(InputCode code, std::string text) {
    // Replacing the text in place keeps the code's position, and each code occurs at most once.
    if (std::string* at = Find(code))
        *at = std::move(text);
    else
        entries_.emplace_back(code, std::move(text));
}

void IMOtherStatus::InitMapping() {
    FillWhenEmpty(Plan0Mapping, Plan0Defaults());
    FillWhenEmpty(Plan1Mapping, Plan1Defaults());
    FillWhenEmpty(Plan2Mapping, Plan2Defaults());
}

std::shared_ptr<InputItem> IMOtherStatus::GetInputItemByPlan(InputCode code, int plan) const {
    if (plan == 1 || plan == 2) {
        const std::string* text = (plan == 1 ? Plan1Mapping : Plan2Mapping).Find(code);
        if (!text) return nullptr;
        // The text alone decides the type. "Axis3-invert" becomes an Axis item named "Axis3" with
        // Invert true; "JoystickButton4" becomes a Button item with Invert false.
        const InputType type = text->starts_with("Axis") ? InputType::Axis : InputType::Button;
        const bool invert = text->find("-invert") != std::string::npos;
        // The marker is taken out of the name because IsHandle compares against bare control
        // names; the direction lives on in Invert.
        return std::make_shared<InputItem>(type, code, RemoveAll(*text, "-invert"), true, invert);
    }
    if (plan == 0) {
        const std::string* text = Plan0Mapping.Find(code);
        if (!text) return nullptr;
        // The constructor fails on a text that names no key, which is why stored texts are checked
        // before they enter the map.
        return std::make_shared<InputItem>(InputType::Key, code, *text, true, false);
    }
    return nullptr;
}

namespace {

std::shared_ptr<KeyMapping> MappingOf(const IMOtherStatus& status, InputCode code, int plan) {
    auto list = std::make_shared<InputItemList>();
    // A code without a settable binding adds nothing here, so the list holds no null item. The
    // mapping itself is returned even when its list stays empty.
    if (auto settable = status.GetInputItemByPlan(code, plan)) list->push_back(std::move(settable));
    if (const std::vector<Fixed>* fixed = FixedOf(code, plan))
        for (const Fixed& f : *fixed)
            list->push_back(std::make_shared<InputItem>(f.type, code, f.name, false, f.invert));
    return std::make_shared<KeyMapping>(code, std::move(list));
}

}  // namespace

std::shared_ptr<KeyMapping> IMOtherStatus::GetHandle0KeyMapping(InputCode code) const {
    return MappingOf(*this, code, 0);
}
std::shared_ptr<KeyMapping> IMOtherStatus::GetHandle1KeyMapping(InputCode code) const {
    return MappingOf(*this, code, 1);
}
std::shared_ptr<KeyMapping> IMOtherStatus::GetHandle2KeyMapping(InputCode code) const {
    return MappingOf(*this, code, 2);
}

void IMOtherStatus::SetHandlePlan(int handle) {
    // Setting the active plan again does nothing while the list is filled: no signal, no rebuild.
    // To rebuild for the same plan after a map edit, KeyCodeList has to be emptied first.
    if (HandlePlan == handle && !KeyCodeList.empty()) return;
    ++UIKeyUpdateSignal;
    HandlePlan = handle;
    KeyCodeList.clear();
    // Every code answers to its keyboard items and to the items of one pad layout: layout 1 in plan 1, layout 2
    // in every other plan.
    std::vector<int64_t> codes;
    for (const auto& m : zn::InfoOf<InputCode>().Members())
        if (m.value != static_cast<int64_t>(InputCode::None)) codes.push_back(m.value);
    // Enum names that share a value would give a code two mappings. Sorting comes first because
    // unique removes only neighbouring duplicates.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    for (int64_t value : codes) {
        const auto code = static_cast<InputCode>(value);
        auto mapping = GetHandle0KeyMapping(code);
        // The list and the local pointer share one mapping, so the pad items added below show up
        // in the list too. Jump ends up with "Space" and then "JoystickButton1" in plan 1, or
        // "JoystickButton0" in plans 0 and 2, given the default maps.
        KeyCodeList.push_back(mapping);
        auto pad = handle == 1 ? GetHandle1KeyMapping(code) : GetHandle2KeyMapping(code);
        for (auto& item : *pad->InputList)
            if (item) mapping->InputList->push_back(item);
    }
    // Comes last, once every mapping is complete, because the input manager works from this list.
    Logic::InputManager::RefreshKeyCodeCache();
}

namespace {

IMOtherStatus::StoredPlan ToStored(const PlanMapping& map) {
    IMOtherStatus::StoredPlan out;
    // Codes are stored by name, so renumbering the enum leaves stored plans readable while
    // renaming a code loses its binding. The sorted map drops the entry order, which does no harm
    // since adopting writes into existing entries.
    for (const auto& [code, text] : map) out[std::string(zn::EnumName(code))] = text;
    return out;
}

bool NamesAKey(const std::string& text) {
    zn::Key key{};
    // A text that parses to None is refused too, so the default binding stays.
    return zn::ParseEnumName(text, key) && key != zn::Key::None;
}

bool NamesAPadControl(const std::string& text) {
    constexpr std::string_view kInvert = "-invert";
    // Removes one suffix at the very end: "Axis3-invert" is checked as "Axis3" and accepted, while
    // "-invert" alone leaves an empty name and is refused.
    const std::string_view name = std::string_view(text).ends_with(kInvert)
                                      ? std::string_view(text).substr(0, text.size() - kInvert.size())
                                      : std::string_view(text);
    return InputItem::IsHandleName(name);
}

void Adopt(PlanMapping& map, const IMOtherStatus::StoredPlan& stored, bool (*valid)(const std::string&)) {
    for (const auto& [name, text] : stored) {
        InputCode code{};
        // A code name that no longer parses is skipped alone; the remaining entries are still
        // adopted.
        if (!zn::ParseEnumName(name, code)) continue;
        std::string* at = map.Find(code);
        if (at && valid(text)) *at = text;
    }
}

}  // namespace

void IMOtherStatus::KeepPlansForStoring() {
    StoredPlan0 = ToStored(Plan0Mapping);
    StoredPlan1 = ToStored(Plan1Mapping);
    StoredPlan2 = ToStored(Plan2Mapping);
}

void IMOtherStatus::AdoptStoredPlans() {
    Adopt(Plan0Mapping, StoredPlan0, NamesAKey);
    Adopt(Plan1Mapping, StoredPlan1, NamesAPadControl);
    Adopt(Plan2Mapping, StoredPlan2, NamesAPadControl);
}

void IMOtherStatus::SetMaxTiaoZhan(int num) {
    if (num > MaxTiaoZhan) MaxTiaoZhan = num;
    DAL::OtherStatusManager::Instance().Save();
}

}  // namespace Model::InstanceModel
