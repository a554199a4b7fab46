/*
 * Runs one command, already split into words, and turns its outcome into an exit code. Run picks
 * the handler by command word and argument count. The gate listing goes through the selection in
 * EditorGlobal and then the object index, while the other two commands resolve a table by name and
 * reach its rows through LBase. Handlers report refusals themselves, and standard exceptions from
 * deeper calls become a message in Run.
 */
#include "Model/Logic/data/GateDataTool.h"

#include <climits>
#include <exception>
#include <ostream>

#include "Model/DAL/TableType.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/GateModelType.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Logic/data/EditorGlobal.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "engine/core/Enum.h"

namespace Model::Logic {
namespace {

using Entity::GateModelType;

// The owner kinds whose owner is one of the gate's objects.
constexpr GateModelType kObjectKinds[] = {GateModelType::GateObj,        GateModelType::GateObjExit,
                                          GateModelType::GateObjDeath,   GateModelType::GateObjHpStep,
                                          GateModelType::DoorOpened,     GateModelType::DoorBeforOpen,
                                          GateModelType::CharEnterFight, GateModelType::CharExitFight};

int Usage(std::ostream& err) {
    err << "usage: gate NAME | next-id TABLE | add TABLE Field=Value ...\n";
    return 2;
}

// Works through the shared selection, so the gate found here stays selected after the command, and
// an unknown name leaves none selected.
int ListGate(const std::string& name, std::ostream& out, std::ostream& err) {
    EditorGlobal::SetSelectedGateByName(name);
    const auto gate = EditorGlobal::GetSelectedGate();
    if (!gate) {
        err << "no gate is named \"" << name << "\"\n";
        return 1;
    }
    out << "gate " << gate->ID << " " << gate->Name << "\n";
    for (const auto& obj : LObjectIndex::ListGateObjByGateID(gate->ID)) {
        out << "object " << obj->ID << " " << obj->Name << " " << zn::EnumName(obj->Type) << "\n";
        // Events and conditions are looked up by owner kind together with owner ID, so each object
        // is asked once per kind. The output is therefore grouped by kind, with a kind's events
        // before its conditions.
        for (GateModelType kind : kObjectKinds) {
            for (const auto& e : LObjectIndex::ListGateGameEventByTypeAndOwnerID(kind, obj->ID))
                out << "  event " << e->ID << " " << zn::EnumName(kind) << " " << zn::EnumName(e->EventName) << "\n";
            for (const auto& c : LObjectIndex::ListGateGameConditionByTypeAndOwnerID(kind, obj->ID))
                out << "  condition " << c->ID << " " << zn::EnumName(kind) << " " << zn::EnumName(c->SystemVariable)
                    << "\n";
        }
    }
    return 0;
}

const DAL::TableType* Table(const std::string& name, std::ostream& err) {
    const DAL::TableType* type = DAL::TableTypes::Find(name);
    if (!type) err << "no table is named \"" << name << "\"\n";
    return type;
}

// Reads without saving, and does not ask whether the table holds gate data, so it can answer for a
// table that the add command refuses.
int NextId(const std::string& table, std::ostream& out, std::ostream& err) {
    const DAL::TableType* type = Table(table, err);
    if (!type) return 1;
    out << EditorGlobal::GetGateObjectNextID(*type->type, LBase::ListAll(*type)) << "\n";
    return 0;
}

int Add(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const DAL::TableType* type = Table(args[1], err);
    if (!type) return 1;
    if (!EditorGlobal::IsGateObject(*type->type)) {
        err << "\"" << args[1] << "\" holds no gate data\n";
        return 1;
    }
    auto row = type->create();
    for (size_t i = 2; i < args.size(); ++i) {
        // The first equals sign splits the word, so "Name=a=b" sets Name to "a=b", and "Name="
        // passes an empty value.
        const size_t eq = args[i].find('=');
        const std::string field = args[i].substr(0, eq);
        // The npos test also guards the value below: npos + 1 wraps to 0, which would pass the
        // whole word as the value. ID is refused because the save assigns it.
        if (eq == std::string::npos || field == "ID" || !type->fields->Find(field)) {
            err << "\"" << args[i] << "\" sets no field of " << type->tableName << "\n";
            // Leaving here drops the new row before anything is saved, so one bad word means that
            // no part of the row reaches the table.
            return 1;
        }
        row->SetValue(field, std::string_view(args[i]).substr(eq + 1));
    }
    // An ID no row has, so that the save appends the row with the next free one.
    row->ID = INT_MIN;
    // The save writes the ID it chose back into the row and returns it, so with 41 as the table's
    // highest ID this prints 42.
    out << LBase::SaveObj(*type, row, nullptr) << "\n";
    return 0;
}

}  // namespace

int GateDataTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        if (args.size() == 2 && args[0] == "gate") return ListGate(args[1], out, err);
        if (args.size() == 2 && args[0] == "next-id") return NextId(args[1], out, err);
        // Two words are enough: "add TABLE" without fields appends a row as create() made it.
        if (args.size() >= 2 && args[0] == "add") return Add(args, out, err);
    } catch (const std::exception& e) {
        // Text already written to the output stream stays there, so a failed command can leave a
        // partial listing.
        err << e.what() << "\n";
        return 1;
    }
    return Usage(err);
}

}  // namespace Model::Logic
