#include "Model/Logic/gate/LGateShare.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

void LGateShare::CloseGateNoNew() { NotBuilt("LGateShare::CloseGateNoNew"); }

}  // namespace Model::Logic
