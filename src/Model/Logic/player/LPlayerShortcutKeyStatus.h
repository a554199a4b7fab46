#pragma once
// The hot bar: consumables taken out of the inventory into numbered positions, used with one input.
#include <string_view>

namespace Model::Logic {

class LPlayerShortcutKeyStatus {
public:
    // Moves up to the position's capacity of that owned record into the position; what the position held goes
    // back to the inventory.
    static void SetShortcutKey(std::string_view key, std::string_view rolePropsID, int position);
    // Uses one unit of the item in that position; -1 for none.
    static void UseShortcutKey(int position);
    // The units of that item in the inventory; the hot bar is not counted.
    static int GetShortcutKeyPropsCount(int propsID);
};

}  // namespace Model::Logic
