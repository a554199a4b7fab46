/*
 * Holds the table editors' shared selection and the rules for new rows. The selected gate is one
 * static pointer: setting it by name searches the gate rows through LBase, and readers then share
 * that same row object. The ID helper works from the rows it is handed and reads no table itself;
 * LBase::SaveObj calls it when it appends a row.
 */
#include "Model/Logic/data/EditorGlobal.h"

#include <algorithm>
#include <climits>
#include <typeindex>

#include "Model/Entity/EventRecords.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/StoryRecords.h"
#include "Model/Logic/data/LBase.h"
#include "engine/core/Check.h"

namespace Model::Logic {

std::optional<std::string> EditorGlobal::SelectedGateName() {
    if (!SelectedGate) return std::nullopt;
    return SelectedGate->Name;
}

void EditorGlobal::SetSelectedGate(std::shared_ptr<Entity::EGate> gate) { SelectedGate = std::move(gate); }

void EditorGlobal::SetSelectedGateByName(std::string_view gateName) {
    // Cleared before the search, so an unknown name leaves no gate selected instead of the earlier
    // one. The gate command tells an unknown name by this null.
    SelectedGate = nullptr;
    auto gates = LBase::ListAll<Entity::EGate>();
    for (auto it = gates.begin(); it != gates.end(); ++it)
        if (it->Name == gateName) {
            SelectedGate = it.Shared();
            return;
        }
}

bool EditorGlobal::IsGateObject(const std::type_info& type) {
    using namespace Entity;
    static const std::type_index kinds[] = {typeid(EDrama),          typeid(EDramaItem),
                                            typeid(EGateObject),     typeid(EStory),
                                            typeid(EStoryEvent),     typeid(ETask),
                                            typeid(ETaskExcute),     typeid(ETelnetDialog),
                                            typeid(ETips),           typeid(EGateGameCondition),
                                            typeid(EPrompt),         typeid(EPromptKey),
                                            typeid(EPromptKeyEvent), typeid(EGateGameEvent)};
    return std::find(std::begin(kinds), std::end(kinds), std::type_index(type)) != std::end(kinds);
}

int EditorGlobal::GetGateObjectNextID(const std::type_info&, const Quarn::CacheDB::Rows& rows) {
    if (rows.empty()) return 1;
    // Starting at the lowest int lets negative IDs count: -5 and -3 give -2. Gaps are not filled,
    // so 3 and 7 give 8.
    int top = INT_MIN;
    for (const auto& row : rows) top = std::max(top, zn::Deref(row.get(), "row").ID);
    // Tested before the addition, because adding 1 to INT_MAX overflows a signed int, which is
    // undefined behaviour.
    if (top == INT_MAX) zn::Fail("no ID is left above {}", top);
    return top + 1;
}

}  // namespace Model::Logic
