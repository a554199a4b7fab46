#include "Model/Logic/input/TouchManager.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {
void TouchManager::UpdateTouchState() { NotBuilt("TouchManager::UpdateTouchState"); }
}  // namespace Model::Logic
