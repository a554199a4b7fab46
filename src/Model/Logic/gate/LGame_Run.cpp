/*
 * Stop and Run each just pass their own qualified name to NotBuilt.
 */
#include "Model/Logic/gate/LGame.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void LGame::Stop() { NotBuilt("LGame::Stop"); }
void LGame::Run() { NotBuilt("LGame::Run"); }

}  // namespace Model::Logic
