/*
 * Turns the text cells of a gate row into lists and picks the gates to load around the current
 * one. ListBlockCells parses the block chain, and both DrawBlockNames and HasRandomBlocks build on
 * it, parsing the row again on each call.
 */
#include "Model/Entity/GateRecords.h"

#include <algorithm>
#include <set>

#include "Model/Entity/SplitText.h"
#include "Model/Logic/data/LBase.h"
#include "engine/core/Check.h"
#include "engine/core/Random.h"
#include "utility/Utility.h"

namespace Model::Entity {

std::vector<int> EGate::GetCanGoGateIDs() const {
    std::vector<int> ids;
    for (const auto& piece : SplitCell(CanGoGates, '|'))
        if (!piece.empty()) ids.push_back(Utility::ToInt(piece));
    return ids;
}

std::vector<EGate::BlockCell> EGate::ListBlockCells() const {
    // The array order is the order of the chain, from entry to exit.
    const std::string* cells[kBlockCells] = {
        &ScenesInBlock, &Scenes1Block, &Scenes2Block, &Scenes3Block,  &Scenes4Block,  &Scenes5Block,  &Scenes6Block,
        &Scenes7Block,  &Scenes8Block, &Scenes9Block, &Scenes10Block, &Scenes11Block, &Scenes12Block, &ScenesOutBlock};
    std::vector<BlockCell> blocks;
    for (const std::string* cell : cells) {
        if (cell->empty()) continue;
        const auto pieces = SplitCell(*cell, '*');
        // The check comes before pieces[1] is read: "hall*3" gives {hall, 3}, while "hall" alone
        // fails.
        if (pieces.size() < 2) zn::Fail("gate {}: the block cell \"{}\" has no count", Name, *cell);
        blocks.push_back({pieces[0], Utility::ToInt(pieces[1])});
    }
    return blocks;
}

std::vector<std::string> EGate::DrawBlockNames() const {
    std::vector<std::string> names;
    for (const auto& cell : ListBlockCells()) {
        // Range excludes its upper bound, hence the + 1: a count of 3 draws 1, 2 or 3.
        const int k = cell.Count < 1 ? 1 : zn::Random::Range(1, cell.Count + 1);
        names.push_back(cell.Name + "_" + std::to_string(k));
    }
    return names;
}

// A disabled gate returns before its cells are parsed, so a cell without a count does not throw
// here.
bool EGate::HasRandomBlocks() const { return !DisableRandomMap && !ListBlockCells().empty(); }

std::vector<std::shared_ptr<EGate>> EGate::SelectGatesAround(const EGate& current,
                                                             const std::function<bool(const EGate&)>& conditionsHold) {
    const auto listed = current.GetCanGoGateIDs();
    std::vector<std::shared_ptr<EGate>> taken;
    std::set<std::string> maps;
    auto rows = Logic::LBase::ListAll<EGate>();
    for (size_t i = 0; i < rows.size(); ++i) {
        const EGate& gate = rows[i];
        if (std::find(listed.begin(), listed.end(), gate.ID) == listed.end()) continue;
        // A map is recorded only once a gate is taken, so a gate whose conditions fail does not
        // block a later one with the same map.
        if (maps.contains(gate.MapName)) continue;
        if (!conditionsHold(gate)) continue;
        maps.insert(gate.MapName);
        taken.push_back(rows.Shared(i));
    }
    return taken;
}

}  // namespace Model::Entity
