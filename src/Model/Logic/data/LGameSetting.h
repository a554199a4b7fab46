#pragma once
// Between the player's two preference records and the rest of the game: applies the settings to the screen and
// the music, adopts the language the platform reports, reads and edits the key and pad bindings, and turns a
// binding into what the key hints show (a label, a pad mark with its colour and box size, a key icon).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Model/Entity/InputCode.h"
#include "engine/core/Math.h"

namespace zn {
struct Sprite;
}

namespace Model::Logic {

class LGameSetting {
public:
    // Applies the settings record: screen size and full screen, vertical sync, music volume, anti-aliasing.
    static void ReadSetting();
    // Takes a language the platform reports when it differs from the one it reported last, and saves.
    static void SetPlatformLanguage(std::string_view platformLanguage);
    // Rebinds the settable binding of an input code to a keyboard key; digits alone name keypad keys.
    static void SetKeyboardKey(Entity::InputCode inputCode, std::string newKeyCode);
    // Stores the bindings after a pad binding was edited in place.
    static void SaveHandleKey();
    // The key name shown on a keyboard binding's button; none when the code has no settable key binding.
    static std::optional<std::string> GetInputKeyboardKey(Entity::InputCode inputCode);
    // The label of an input code under the current plan.
    static std::string GetInputKeyLabel(Entity::InputCode inputCode);
    // The mark of the code's first pad binding, whatever the plan.
    static std::string GetHandleLabel(Entity::InputCode inputCode);
    // The mark for an input name under the current pad layout; other names come back without "-invert".
    static std::string GetHandleMark(std::string_view name);
    static zn::Color GetHandleMarkColor(std::string_view mark);
    static void InheritGamePassGate() {}
    // Width and height, in interface units, of the box drawn behind a mark.
    static zn::Vec2 GetHandleMarkSize(std::string_view mark);
    // The icon of a keyboard key mark under the keyboard plan, or of the pad's view or menu button under a pad
    // plan; none for any other mark.
    static std::shared_ptr<zn::Sprite> GetHandleMarkSprite(std::string_view mark);

private:
    static int CurrentPlan();
};

}  // namespace Model::Logic
