#include "Model/Logic/player/LPlayerShortcutKeyStatus.h"

#include "Model/InstanceModel/IMRole.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void LPlayerShortcutKeyStatus::SetShortcutKey(std::string_view, std::string_view, int) {
    NotBuilt("LPlayerShortcutKeyStatus::SetShortcutKey");
}
void LPlayerShortcutKeyStatus::UseShortcutKey(int) { NotBuilt("LPlayerShortcutKeyStatus::UseShortcutKey"); }
int LPlayerShortcutKeyStatus::GetShortcutKeyPropsCount(int) {
    NotBuilt("LPlayerShortcutKeyStatus::GetShortcutKeyPropsCount");
    return 0;
}

}  // namespace Model::Logic
