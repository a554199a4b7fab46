#pragma once
// What the code reporting an occurrence tells the task steps: named parameters of any value, and the player's
// record, which the sweep sets before the evaluators run. Scene objects and components go in as zn::Ref handles
// ("bekilled" a Ref<SceneObject>, "enemyModel" a Ref<CharInstanceModel>, "enemyChar" a Ref<CharCtr>, "TaskCtr" a
// Ref<TaskCtr>); ids and counts as int, names as std::string.
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Model::InstanceModel {
class IMRole;
}

namespace Model::Logic {

class TaskContext {
public:
    std::shared_ptr<InstanceModel::IMRole> RoleData;

    // Replaces an earlier value of that name.
    void SetParamsValue(const std::string& name, std::any value) { _ParamsList[name] = std::move(value); }
    // The parameter as a T; the default of T when the name is absent. Text and numbers convert into each other
    // by the game's conversion rules; any other value that is not a T throws.
    template <class T>
    T GetParamsValue(std::string_view name) const;
    bool HasParam(std::string_view name) const { return _ParamsList.find(name) != _ParamsList.end(); }
    // The player's record (LPlayerStatus::GetCurrentPlayerStatus).
    std::shared_ptr<InstanceModel::IMRole> GetPlayerStatus() const;

private:
    // The parameter's text when it holds text or a number; none for any other value.
    static std::optional<std::string> AsText(const std::any& value);
    static int TextToInt(const std::string& text);
    static float TextToFloat(const std::string& text);
    static double TextToDouble(const std::string& text);
    static bool TextToBool(const std::string& text);
    [[noreturn]] static void NotConvertible(std::string_view name);

    std::map<std::string, std::any, std::less<>> _ParamsList;
};

template <class T>
T TaskContext::GetParamsValue(std::string_view name) const {
    const auto found = _ParamsList.find(name);
    if (found == _ParamsList.end() || !found->second.has_value()) return T{};
    if (const T* value = std::any_cast<T>(&found->second)) return *value;
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, double> || std::is_same_v<T, bool>) {
        if (const std::optional<std::string> text = AsText(found->second)) {
            if constexpr (std::is_same_v<T, std::string>) return *text;
            if constexpr (std::is_same_v<T, int>) return TextToInt(*text);
            if constexpr (std::is_same_v<T, float>) return TextToFloat(*text);
            if constexpr (std::is_same_v<T, double>) return TextToDouble(*text);
            if constexpr (std::is_same_v<T, bool>) return TextToBool(*text);
        }
    }
    NotConvertible(name);
}

}  // namespace Model::Logic
