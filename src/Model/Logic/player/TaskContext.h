#pragma once
// What the code reporting an occurrence tells the task steps: named parameters of any value, and the player's
// record, which the sweep sets before the evaluators run.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Model::InstanceModel {
class IMRole;
}

namespace Model::Logic {

class TaskContext {
public:
    std::shared_ptr<InstanceModel::IMRole> RoleData;

    // Replaces an earlier value of that name.
    void SetParamsValue(const std::string& name, std::any value) { _ParamsList[name] = std::move(value); }
    // The parameter as a T; the default of T when the name is absent. A value that is not a T throws.
    template <class T>
    T GetParamsValue(std::string_view name) const;
    bool HasParam(std::string_view name) const { return _ParamsList.find(name) != _ParamsList.end(); }
    // The player's record (LPlayerStatus::GetCurrentPlayerStatus).
    std::shared_ptr<InstanceModel::IMRole> GetPlayerStatus() const;

private:
    std::map<std::string, std::any, std::less<>> _ParamsList;
};

}  // namespace Model::Logic
