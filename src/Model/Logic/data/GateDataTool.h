#pragma once
// The gate-data editing tool: reads the tables of a content folder as the authoring run does and answers one
// command. The program tools/gatedata drives it.
//
//   gate NAME                   the gate's row, its gate objects and the events and conditions each object owns
//   next-id TABLE               the ID a new row of the table gets
//   add TABLE Field=Value ...   appends a row of gate data with the next free ID and writes the table
#include <iosfwd>
#include <string>
#include <vector>

namespace Model::Logic {

class GateDataTool {
public:
    // Answers on `out`, complaints on `err`; 0 on success, 1 for a refused command, 2 for a usage error.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace Model::Logic
