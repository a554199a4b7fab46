#include "Model/Logic/gate/LGateShare.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

LGateShare& LGateShare::Instance() {
    static LGateShare instance;
    return instance;
}

void LGateShare::OpenGate() { IsOpened = true; }

void LGateShare::CloseGate() { NotBuilt("LGateShare::CloseGate"); }

void LGateShare::CloseGateNoNew() { NotBuilt("LGateShare::CloseGateNoNew"); }

}  // namespace Model::Logic
