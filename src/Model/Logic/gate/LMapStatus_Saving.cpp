#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void LMapStatus::SaveCurrentStatus(const std::string&) { NotBuilt("LMapStatus::SaveCurrentStatus"); }

void LMapStatus::SaveGame(const std::string&, const std::string&) { NotBuilt("LMapStatus::SaveGame"); }

bool LMapStatus::SaveGameTask(const std::string&, const std::string&) {
    NotBuilt("LMapStatus::SaveGameTask");
    return false;
}

}  // namespace Model::Logic
