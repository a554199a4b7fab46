#include "Model/DAL/StatusManager.h"
#include "utility/NotBuilt.h"

namespace Model::DAL {

std::vector<std::shared_ptr<InstanceModel::IMGameTable>> StatusManager::CurrentGameList() {
    NotBuilt("StatusManager::CurrentGameList");
    return {};
}

void StatusManager::MergeIntoList(std::vector<std::shared_ptr<InstanceModel::IMGameTable>>&,
                                  const std::shared_ptr<InstanceModel::IMGameTable>&) {
    NotBuilt("StatusManager::MergeIntoList");
}

std::string StatusManager::BuildGameListText(const std::shared_ptr<InstanceModel::IMGameTable>&) {
    NotBuilt("StatusManager::BuildGameListText");
    return {};
}

bool StatusManager::StoreArchive(const std::string&, const std::string&, const std::string&) {
    NotBuilt("StatusManager::StoreArchive");
    return false;
}

}  // namespace Model::DAL
