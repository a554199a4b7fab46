#pragma once
// The game's toolbox: readings of numbers and flags out of table text, finding children by name, small object and
// physics helpers, the writable path and logging hooks. Number text never depends on the machine's locale (the
// device culture is English).
//
// A value may be absent (std::nullopt), which is not the same as the empty text: ToInt gives 0 for the one and
// fails on the other.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zn {
class Animator;
class Camera;
class Component;
class FieldType;
class Routine;
class SceneObject;
class Texture;
class Tween;
struct AnimatorStateInfo;
}  // namespace zn

using OptText = std::optional<std::string_view>;

class Utility {
public:
    // The name of the device's system language, as ToInt's error message shows it.
    static constexpr const char* kSystemLanguage = "English";

    // An integer in any number style (blanks, a leading or trailing sign, parentheses, thousands separators, a
    // decimal point with a zero fraction, an exponent, a currency symbol). Absent gives 0; other text throws.
    static int ToInt(OptText value);
    // Absent: true and 0; blank: false and 0; else ToInt, false and 0 when it throws.
    static bool TryToInt(OptText value, int& retVal);
    // A decimal number in any number style read with the "en" culture; absent, empty or unreadable text gives 0.
    static double ToDouble(OptText value);
    static float ToFloat(OptText value);
    // Absent or blank: false and 0; any other text: true and ToFloat of it.
    static bool TryToFloat(OptText value, float& ret);
    // True only for the word "true" in any letter case, blanks around allowed; "1" is false.
    static bool ToBool(OptText value);
    // Absent or blank: false, false; "0": true, false; a truth word: true and its value; else false, false.
    static bool TryToBool(OptText value, bool& ret);

    // Converts one table cell (absent for an empty cell) to a field's type and stores it at `target`. Throws
    // zn::Error when the text does not convert; the value at `target` is then unchanged.
    static void ConvertType(OptText sourceVal, const zn::FieldType& type, void* target);

    // ---- Objects and scenes ----
    // Destroys the object or component at the frame's end; nothing when it is null or already destroyed.
    static void Destroy(const zn::Ref<zn::SceneObject>& obj);
    static void Destroy(const zn::Ref<zn::Component>& obj);
    // The first descendant (parent excluded, inactive ones included, depth first) whose name equals name
    // ignoring letter case; null when none or when parent is null.
    static zn::SceneObject* FindChild(const zn::SceneObject* parent, std::string_view name);
    static std::vector<zn::SceneObject*> FindAllChild(const zn::SceneObject* parent, std::string_view name);
    // The descendants active in the scene whose names begin with prefix, letter case counting.
    static std::vector<zn::SceneObject*> FindAllChildStartName(const zn::SceneObject* parent, std::string_view prefix);
    // Activates obj when asked to enable it, then switches every behaviour component and every animator on obj and
    // below (inactive ones included). Physics components have no such switch and are left alone.
    static void EnableObject(zn::SceneObject* obj, bool enable);
    // Red, green and blue on 0..255, opacity on 0..1.
    static zn::Color ConvertToColor(float r, float g, float b, float a);
    // The name of the first clip of the animator's controller whose name hashes to the state's short-name hash;
    // empty when there is no animator, controller or matching clip.
    static std::string GetAnimatorCurrentStateName(const zn::Animator* animator,
                                                   const zn::AnimatorStateInfo& stateInfo);
    static float GetStandardFrameTime() { return 1.f / 60.f; }
    // Starts an effect taken from the effect pool: its ray lines, then the delays of its root parts, then its
    // controller.
    static void EffectBegin(zn::SceneObject* effectObj, bool isPlayerEffect);
    // Hides obj and flies a copy of it to the world point toP in unscaled time; at the end obj shows again, the
    // copy goes and onComplated runs. The flight is given back, so that its owner can end it early
    // (Kill(true) lands it at once); without obj there is no flight.
    static zn::Tween GameObjectFlyTo(zn::SceneObject* obj, zn::Vec3 toP, std::function<void()> onComplated, float time);
    // Every collider of target1 ignores (or meets again) every collider of target2.
    static void PhysicsIgnoreCollosion(zn::SceneObject* target1, zn::SceneObject* target2, bool isIgnore);
    // The open teleport points the player can use in the current gate: all of them in story mode, those of the
    // player's map block in roguelike mode; 0 outside a gate.
    static int GetAllTransmissionPointCount();
    static bool IsHave(const std::vector<std::string>& list, std::string_view t);

    // ---- Paths and logging ----
    // The writable data folder followed by "/".
    static std::string GeWriteAblePath();
    // Hooks for verbose tracing and on-screen titles; they do nothing.
    static void DebugLog(std::string_view msg) {}
    static void ShowTitle(std::string_view content, std::optional<float> lifeTime = std::nullopt) {}
    static void ShowUpgrade(std::string_view content, std::optional<float> lifeTime = std::nullopt) {}

    // ---- Spare tools ----
    // Names without extension of the files in the working folder + path whose lower-case extension is one of
    // the "|"-separated entries of fileType, in listing order.
    static std::vector<std::string> GetFilesName(std::string_view path, std::string_view fileType);
    // "jar:file://" + the data folder + "!/assets/", creating that folder when missing.
    static std::string GetStramingAssetsPath();
    // Writes the bytes as the file path + "//" + name, replacing one that exists.
    static void CreateFile(std::string_view path, std::string_view name, const std::vector<uint8_t>& info);
    // The lines of the file path + "//" + name; nothing, with a log line, when it cannot be read.
    static std::optional<std::vector<std::string>> LoadFile(std::string_view path, std::string_view name);
    // Reads the picture at "file:///" + path and hands it, with sender, to loadComplated once the request is done.
    static zn::Routine LoadTextureFromLocal(
        std::string path, zn::Ref<zn::SceneObject> sender,
        std::function<void(std::shared_ptr<zn::Texture>, zn::Ref<zn::SceneObject>)> loadComplated);
    // Renders the camera once into a picture of the rectangle's size, reads the rectangle's pixels (origin
    // bottom left, opaque), gives the camera back its target, writes the picture as PNG to savePath (creating its
    // folder) and answers it. Without a window nothing is drawn or written: null, with a log line.
    static std::shared_ptr<zn::Texture> CaptureCamera(zn::Camera* camera, const zn::Rect& rect,
                                                      std::string_view savePath);
    static float GetMinDistanceToRect(zn::Vec2 point, const zn::Rect& rect);
    // 10 to the power length.
    static double GetLengthNum(int length);
    // "Ⅰ" to "Ⅹ" for 1 to 10; the empty text otherwise.
    static std::string ToRomanNum(int num);
};

// Text helpers shared by the readers of table text.
namespace TextUtil {
bool IsBlank(std::string_view s);
}  // namespace TextUtil
