#include "Model/Logic/npc/LNPCAI.h"
#include "npc/IMNPC.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

void LNPCAI::ChooseFightStep(IMNPC&) { NotBuilt("LNPCAI::ChooseFightStep"); }

}  // namespace Model::Logic
