#include "Model/Logic/player/LUpgradeFunctional.h"

#include "Model/Entity/ProgressionRecords.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void LUpgradeFunctional::Init() { NotBuilt("LUpgradeFunctional::Init"); }
void LUpgradeFunctional::AttachNotInit() { NotBuilt("LUpgradeFunctional::AttachNotInit"); }
void LUpgradeFunctional::Upgrade(const RowPtr&, int) { NotBuilt("LUpgradeFunctional::Upgrade"); }
std::string LUpgradeFunctional::GetFuncationalLevelValue(const RowPtr&, int) {
    NotBuilt("LUpgradeFunctional::GetFuncationalLevelValue");
    return {};
}
std::string LUpgradeFunctional::GetFuncationalCurLevelValueByID(int) {
    NotBuilt("LUpgradeFunctional::GetFuncationalCurLevelValueByID");
    return {};
}
int LUpgradeFunctional::GetFuncationalCurLevelByID(int) {
    NotBuilt("LUpgradeFunctional::GetFuncationalCurLevelByID");
    return 0;
}
std::string LUpgradeFunctional::GetFunctionalLevelDescription(int, const RowPtr&) {
    NotBuilt("LUpgradeFunctional::GetFunctionalLevelDescription");
    return {};
}
int LUpgradeFunctional::GetFunctionalLevelUse(int, const RowPtr&) {
    NotBuilt("LUpgradeFunctional::GetFunctionalLevelUse");
    return 0;
}
int LUpgradeFunctional::GetCurUsePow(int) {
    NotBuilt("LUpgradeFunctional::GetCurUsePow");
    return 0;
}
void LUpgradeFunctional::UpgradeFunctional1(const RowPtr&, int) { NotBuilt("LUpgradeFunctional::UpgradeFunctional1"); }
void LUpgradeFunctional::UpgradeFunctional3(const RowPtr&, int) { NotBuilt("LUpgradeFunctional::UpgradeFunctional3"); }
void LUpgradeFunctional::UpgradeFunctional6(const RowPtr&, int) { NotBuilt("LUpgradeFunctional::UpgradeFunctional6"); }
void LUpgradeFunctional::UpgradeFunctional7(const RowPtr&, int) { NotBuilt("LUpgradeFunctional::UpgradeFunctional7"); }
void LUpgradeFunctional::UpgradeFunctional10(const RowPtr&, int) {
    NotBuilt("LUpgradeFunctional::UpgradeFunctional10");
}
void LUpgradeFunctional::UpgradeFunctional11(const RowPtr&, int) {
    NotBuilt("LUpgradeFunctional::UpgradeFunctional11");
}

}  // namespace Model::Logic
