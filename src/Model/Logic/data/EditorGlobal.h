#pragma once
// The state and helpers of the table-editing tools: the gate being edited, which record types are gate data, and
// the ID a new row of a table gets. Saving a new table row takes its ID from here.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Model/Entity/GateRecords.h"
#include "Quarn/CacheDB/DBTable.h"

namespace Model::Logic {

class EditorGlobal {
public:
    // Gate-scoped IDs are counted in steps of this size.
    static inline int GateStep = 1000000;
    // The gate being edited; none at first.
    static inline std::shared_ptr<Entity::EGate> SelectedGate;

    static std::optional<std::string> SelectedGateName();
    static void SetSelectedGate(std::shared_ptr<Entity::EGate> gate);
    // The first gate row of that name; none when no gate has it.
    static void SetSelectedGateByName(std::string_view gateName);
    static std::shared_ptr<Entity::EGate> GetSelectedGate() { return SelectedGate; }
    // Kept for the editing tools; the gate's objects live in their tables and need no clearing.
    static void ClearAllGateObject() {}

    // The record types that hold a gate's data: dramas and their choices, gate objects, stories and their events,
    // tasks and their steps, terminal dialogues, tips, gate conditions and events, prompts and their keys and key
    // events. The type itself counts, not types derived from it.
    static bool IsGateObject(const std::type_info& type);
    template <class T>
    static bool IsGateObject() {
        return IsGateObject(typeid(T));
    }

    // The ID a new row gets: 1 for no rows, else one above the largest. Fails with an error when the largest is
    // already the highest ID there is. The type does not matter.
    static int GetGateObjectNextID(const std::type_info& type, const Quarn::CacheDB::Rows& rows);
    template <class T>
    static int GetGateObjectNextID(const std::vector<std::shared_ptr<T>>& rows) {
        Quarn::CacheDB::Rows all(rows.begin(), rows.end());
        return GetGateObjectNextID(typeid(T), all);
    }
};

}  // namespace Model::Logic
