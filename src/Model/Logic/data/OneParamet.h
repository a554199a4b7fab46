#pragma once
// Typed parameters. Table rows keep kind-specific settings as short texts in their Paramet columns; a type name
// says how to read one: "|" between list items, "*" between the fields of an item.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "Model/Entity/ParametRecords.h"
#include "engine/core/Check.h"
#include "engine/core/Math.h"
#include "npc/NPCSkillCommands.h"
#include "world/AutoOpenDoor.h"

namespace Model::Logic {

// The vocabulary of type names, matched exactly. Enum, List_Int, List_MonsterObj and List_VectorField are named
// but not read: they give no value, like any unknown name.
struct ParametType {
    static constexpr const char* Int = "int";
    static constexpr const char* Float = "float";
    static constexpr const char* Double = "double";
    static constexpr const char* Bool = "bool";
    static constexpr const char* Enum = "enum";
    static constexpr const char* String = "string";
    static constexpr const char* Vector3 = "vector3";
    static constexpr const char* List_Int = "list<int>";
    static constexpr const char* List_String = "list<string>";
    static constexpr const char* List_Vector3 = "list<vector3>";
    static constexpr const char* List_Skill = "list<skill>";
    static constexpr const char* List_KeyValue = "list<keyvalue>";
    static constexpr const char* List_AutoOpenDoor = "list<autoopendoor>";
    static constexpr const char* List_FightStep = "list<fightactionstep>";
    static constexpr const char* List_MonsterObj = "list<monsterobj>";
    static constexpr const char* List_VectorField = "list<vectorfield>";
};

// What a typed parameter reads as; std::monostate is no value.
using ParamValue =
    std::variant<std::monostate, int, float, double, bool, std::string, zn::Vec3, std::vector<std::string>,
                 std::vector<zn::Vec3>, std::vector<Entity::KeyValue>, std::vector<AutoOpenDoor>,
                 std::vector<NPCSkillCommands>, std::vector<Entity::FightActionStep>>;

// The value as the kind a caller expects; a value of another kind (or none) fails, as a bad cast would.
template <class T>
const T& ParamAs(const ParamValue& v) {
    if (auto* p = std::get_if<T>(&v)) return *p;
    zn::Fail("a typed parameter is not of the kind asked for");
}

// One decoded slot of a parameter descriptor: where the value sits on a target row and what type it has.
class OneParamet {
public:
    std::string FieldName;
    std::string Name;
    std::string Type;
    const std::type_info* SubType = nullptr;  // never set
    std::string DefaultValue;                 // kept as text; the reader does not apply it
    std::string Description;

    // Reads `value` (absent allowed) as the type named `type`. An absent value gives `def`; an unknown type name
    // gives no value; a conversion that fails within the type logs one line and gives `def`, never half a list.
    static ParamValue GetParametValue(std::optional<std::string_view> value, std::string_view type,
                                      const ParamValue& def);
};

// The same fields without SubType. Kept with the descriptor records; nothing creates it yet.
class twoParamet {
public:
    std::string FieldName;
    std::string Name;
    std::string Type;
    std::string DefaultValue;
    std::string Description;
};

}  // namespace Model::Logic
