/*
 * Applies the stored settings to the window and the music source, edits the bindings in the
 * player's record, and turns bindings into hint marks. The hint methods depend on HandlePlan, read
 * afresh at each call: 0 is the keyboard, 1 the first pad layout, any other value the second. An
 * input code leads to a binding, the binding's name to a mark through the layout's table, and the
 * mark to a colour, box size or picture. The texts in the mark tables are therefore also keys of
 * the colour and icon tables, and have to be changed together.
 */
#include "Model/Logic/data/LGameSetting.h"

#include <algorithm>
#include <unordered_map>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/OtherStatusManager.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/input/InputManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Check.h"
#include "engine/core/Text.h"
#include "engine/io/Device.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "utility/Utility.h"
#include "utility/ZkrvResource.h"

namespace Model::Logic {

using Entity::InputCode;
using InstanceModel::InputItem;
using InstanceModel::InputItemList;

namespace {

using MarkTable = std::unordered_map<std::string, std::string>;

// The marks printed on the two pad layouts' buttons and sticks; an inverted axis is looked up with "-invert".
const MarkTable& handle1MarkCache() {
    // One axis can belong to different sticks on the two pads: "Axis6" is "R" here and "L" in the
    // other table.
    static const MarkTable marks = {
        {"JoystickButton0", "□"},
        {"JoystickButton1", "╳"},
        {"JoystickButton2", "〇"},
        {"JoystickButton3", "△"},
        {"JoystickButton4", "L1"},
        {"JoystickButton5", "R1"},
        {"JoystickButton6", "L2"},
        {"JoystickButton7", "R2"},
        {"JoystickButton8", "SHARE"},
        {"JoystickButton9", "OPTIONS"},
        {"AxisX", "L"},
        {"AxisX-invert", "L"},
        {"AxisY", "L"},
        {"AxisY-invert", "L"},
        {"Axis7", "L"},
        {"Axis7-invert", "L"},
        {"Axis8", "L"},
        {"Axis8-invert", "L"},
        {"Axis6", "R"},
        {"Axis6-invert", "R"},
        {"Axis3", "R"},
        {"Axis3-invert", "R"},
    };
    return marks;
}

const MarkTable& handle2MarkCache() {
    // "Axis3" has two meanings on this pad: it reads "RT", but inverted "LT", so the "-invert"
    // entries cannot be folded into the plain ones.
    static const MarkTable marks = {
        {"JoystickButton0", "A"},
        {"JoystickButton1", "B"},
        {"JoystickButton2", "X"},
        {"JoystickButton3", "Y"},
        {"JoystickButton4", "LB"},
        {"JoystickButton5", "RB"},
        {"JoystickButton6", "MinMap"},
        {"JoystickButton7", "OpenUI"},
        {"AxisX", "L"},
        {"AxisX-invert", "L"},
        {"AxisY", "L"},
        {"AxisY-invert", "L"},
        {"Axis7", "L"},
        {"Axis7-invert", "L"},
        {"Axis6", "L"},
        {"Axis6-invert", "L"},
        {"Axis3", "RT"},
        {"Axis3-invert", "LT"},
        {"Axis4", "R"},
        {"Axis4-invert", "R"},
        {"Axis5", "R"},
        {"Axis5-invert", "R"},
    };
    return marks;
}

// Null until the record has been read, so each caller tests the result.
std::shared_ptr<InstanceModel::IMOtherStatus> OtherStatus() { return DAL::OtherStatusManager::Instance().OtherStatus; }

// "Keypad5" shows "5" and "Alpha1" shows "1"; none when the name holds neither.
std::optional<std::string> Cleaned(std::string_view name) {
    // Whatever else the name holds stays: "KeypadEnter" gives "Enter".
    if (zn::text::Contains(name, "Keypad")) return zn::text::ReplaceAll(name, "Keypad", "");
    if (zn::text::Contains(name, "Alpha")) return zn::text::ReplaceAll(name, "Alpha", "");
    return std::nullopt;
}

// The first match in list order; a missing list or a null item counts as no match. The test is a
// plain function pointer, so a lambda passed here cannot capture anything.
std::shared_ptr<InputItem> First(const std::shared_ptr<InputItemList>& items, bool (*test)(const InputItem&)) {
    if (!items) return nullptr;
    for (const auto& item : *items)
        if (item && test(*item)) return item;
    return nullptr;
}

// An inverted "Axis3" is looked up as "Axis3-invert"; if the layout lacks the name, GetHandleMark
// takes the suffix off again.
std::string MarkOf(const InputItem& item) {
    return LGameSetting::GetHandleMark(item.Invert ? item.Name + "-invert" : item.Name);
}

}  // namespace

// Without a record the keyboard plan applies.
int LGameSetting::CurrentPlan() {
    auto status = OtherStatus();
    return status ? status->HandlePlan : 0;
}

// The engine has no multisample count to set, so the anti-aliasing setting is kept but not applied. The quality
// level chooses the render height here and the gate camera's set-up when a gate opens.
void LGameSetting::ReadSetting() {
    const auto& setting = zn::Deref(DAL::GameSettingManager::Instance().GameSetting.get(), "settings record");
    zn::Device::SetQualityLevel(setting.GraphicsQuality);
    const int height = setting.GraphicsQuality == 3 || setting.GraphicsQuality == 4 ? 720 : 540;
    const zn::IVec2 screen = zn::Window::Size();
    // The width keeps the window's proportions: 1920 by 1080 gives 720 * 1920 / 1080 = 1280 at
    // levels 3 and 4, and 540 * 1920 / 1080 = 960 at the others. Multiplying before dividing
    // matters, as 1920 / 1080 in whole numbers would be 1.
    const int width = zn::Div(height * screen.x, screen.y);
    zn::Window::RequestResolution(width, height, setting.FullScreen);
    zn::Window::SetVSync(setting.isVBlank);
    zn::SceneObject* listener = LWeather::SoundListener.Get();
    // Without a listener there is no music source to adjust; the display settings are already
    // applied by then.
    if (!listener) return;
    // The two volumes multiply: 0.5 and 0.5 give 0.25, and either one at 0 silences the music.
    if (auto* source = listener->GetComponent<zn::AudioSource>())
        source->volume = static_cast<float>(setting.MainVolume * setting.MusicVolume);
}

void LGameSetting::SetPlatformLanguage(std::string_view platformLanguage) {
    auto& setting = zn::Deref(DAL::GameSettingManager::Instance().GameSetting.get(), "settings record");
    // Compared with the last report, not with Language: if the platform reported "en" and the
    // player then chose "ja", another "en" leaves "ja" alone. A different report replaces the
    // player's choice.
    if (setting.PlatformLanguage == platformLanguage) return;
    setting.PlatformLanguage = std::string(platformLanguage);
    setting.Language = std::string(platformLanguage);
    DAL::GameSettingManager::Instance().Save();
}

// The first mapping of the code decides: its first settable binding is changed, and without one
// the call ends with nothing saved. Typing "5" stores "Keypad5", which Cleaned shows as "5" again.
void LGameSetting::SetKeyboardKey(InputCode inputCode, std::string newKeyCode) {
    // Digits alone name a keypad key.
    if (!newKeyCode.empty() &&
        std::all_of(newKeyCode.begin(), newKeyCode.end(), [](char c) { return c >= '0' && c <= '9'; }))
        newKeyCode = "Keypad" + newKeyCode;
    auto status = OtherStatus();
    if (!status) return;
    for (const auto& mapping : status->KeyCodeList) {
        if (!mapping || mapping->Code != inputCode) continue;
        auto item = First(mapping->InputList, [](const InputItem& i) { return i.CanSet; });
        if (!item) return;
        // The key code follows the name, as a new binding's does; a name that is no key changes nothing.
        if (item->Type == InstanceModel::InputType::Key) {
            // The temporary binding exists only so that its constructor turns the name into a key
            // code.
            item->KeyCode = InputItem(InstanceModel::InputType::Key, inputCode, newKeyCode, true, false).KeyCode;
        }
        item->Name = newKeyCode;
        ++status->UIKeyUpdateSignal;
        DAL::OtherStatusManager::Instance().Save();
        // Comes after the item has its new name and code, so that the refresh can pick them up.
        InputManager::RefreshKeyCodeCache();
        return;
    }
}

void LGameSetting::SaveHandleKey() {
    // Nothing to store before the record has been read at login.
    auto status = OtherStatus();
    if (!status) return;
    ++status->UIKeyUpdateSignal;
    DAL::OtherStatusManager::Instance().Save();
}

std::optional<std::string> LGameSetting::GetInputKeyboardKey(InputCode inputCode) {
    // Both conditions are needed: a pad binding can be settable too, and a fixed key must not be
    // offered for editing.
    auto item = First(InputManager::GetInputItemByInputCode(inputCode),
                      [](const InputItem& i) { return i.CanSet && !i.IsHandle(); });
    if (!item) return std::nullopt;
    return Cleaned(item->Name).value_or(item->Name);
}

std::string LGameSetting::GetInputKeyLabel(InputCode inputCode) {
    auto items = InputManager::GetInputItemByInputCode(inputCode);
    if (!items) return "";
    auto item = CurrentPlan() != 0 ? First(items, [](const InputItem& i) { return i.IsHandle(); })
                                   : First(items, [](const InputItem& i) { return !i.IsHandle(); });
    if (!item) return "";
    // Cleaned goes first, so "Alpha1" becomes "1". Other names pass through the mark table, which
    // hands back a key name such as "Space" unchanged.
    if (auto cleaned = Cleaned(item->Name)) return *cleaned;
    return MarkOf(*item);
}

// Plan 0 has no pad layout of its own, so GetHandleMark then uses the second one:
// "JoystickButton0" reads "A".
std::string LGameSetting::GetHandleLabel(InputCode inputCode) {
    auto item =
        First(InputManager::GetInputItemByInputCode(inputCode), [](const InputItem& i) { return i.IsHandle(); });
    if (!item) return "";
    return MarkOf(*item);
}

std::string LGameSetting::GetHandleMark(std::string_view name) {
    const MarkTable& marks = CurrentPlan() == 1 ? handle1MarkCache() : handle2MarkCache();
    auto it = marks.find(std::string(name));
    if (it != marks.end()) return it->second;
    return zn::text::ReplaceAll(name, "-invert", "");
}

zn::Color LGameSetting::GetHandleMarkColor(std::string_view mark) {
    // Key names and pad marks overlap, so the keyboard plan returns before the table is asked: the
    // key "A" stays white while the pad button "A" is green.
    if (CurrentPlan() == 0) return zn::Color::White();
    // One table serves both layouts. The symbols have to be the very characters of the first mark
    // table; its cross is not the letter "X".
    static const std::unordered_map<std::string, zn::Color> colours = {
        {"X", Utility::ConvertToColor(67, 187, 244, 1)},  {"Y", Utility::ConvertToColor(217, 215, 29, 1)},
        {"A", Utility::ConvertToColor(80, 207, 76, 1)},   {"B", Utility::ConvertToColor(250, 4, 32, 1)},
        {"╳", Utility::ConvertToColor(192, 215, 255, 1)}, {"〇", Utility::ConvertToColor(218, 130, 133, 1)},
        {"□", Utility::ConvertToColor(198, 137, 188, 1)}, {"△", Utility::ConvertToColor(41, 185, 185, 1)},
    };
    auto it = colours.find(std::string(mark));
    return it == colours.end() ? zn::Color::White() : it->second;
}

zn::Vec2 LGameSetting::GetHandleMarkSize(std::string_view mark) {
    // The stick marks get a round box of their own.
    if (CurrentPlan() != 0 && (mark == "L" || mark == "R")) return {41, 37};
    // One or two characters share a fixed box, so "A" and "L1" are equally wide. Longer marks get
    // 12 units a character: "SHARE" is 5 * 12 = 60 wide.
    const size_t length = zn::text::CharCount(mark);
    if (length == 0) return {30, 30};
    if (length <= 2) return {39, 26};
    return {12.f * static_cast<float>(length), 26};
}

std::shared_ptr<zn::Sprite> LGameSetting::GetHandleMarkSprite(std::string_view mark) {
    static const std::unordered_map<std::string, std::string> keyIcons = {
        {"J", "OtherUI/attack1"},    {"K", "OtherUI/attack2"},     {"Space", "OtherUI/jump"},
        {"L", "OtherUI/shanbi"},     {"W", "DirectionIcon/up"},    {"S", "DirectionIcon/down"},
        {"A", "DirectionIcon/left"}, {"D", "DirectionIcon/right"},
    };
    // Under a pad plan the marks are the pad's: its "A" is a button, not the keyboard's left key. The pad's view
    // and menu buttons carry no letters and show their pictures.
    static const std::unordered_map<std::string, std::string> padIcons = {
        {"MinMap", "OtherUI/Keys_padview"},
        {"OpenUI", "OtherUI/Keys_padmenu"},
    };
    // Of the two mark tables only the second layout's holds "MinMap" and "OpenUI", so the first
    // layout's own marks find no picture.
    const auto& icons = CurrentPlan() == 0 ? keyIcons : padIcons;
    auto it = icons.find(std::string(mark));
    if (it == icons.end()) return nullptr;
    return ZkrvResource::Load<zn::Sprite>(it->second);
}

}  // namespace Model::Logic
