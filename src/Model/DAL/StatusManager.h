#pragma once
// The store of the game status: the current archive's IMGame, the archives and the archive list.
#include <memory>
#include <string>
#include <vector>

#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameTable.h"

namespace Model::DAL {

class StatusManager {
public:
    static StatusManager& Instance();

    bool Enable = true;  // false: loading and saving archives do nothing
    std::string WriteAblePath;
    // A new game status when the manager is made.
    std::shared_ptr<InstanceModel::IMGame> GStatus;

    // Texts of the last archive write, for the cloud copies.
    static inline std::string GStatusKey;
    static inline std::string GStatusContent;
    static inline std::string GTableContent;

    void CreateNewStatus();
    void LoadAllStatus(const std::string& statusID);
    // False when the archive or the list was not written.
    bool SaveAllStatus(const std::shared_ptr<InstanceModel::IMGameTable>& saveStatus);
    bool SaveGameList(const std::shared_ptr<InstanceModel::IMGameTable>& gameSave, const std::string& name);
    std::vector<std::shared_ptr<InstanceModel::IMGameTable>> GetGameList();
    void DeleteGameSave(const std::string& id);
    void ClearRoundStatus(const std::shared_ptr<InstanceModel::IMRole>& playerStatus);

private:
    StatusManager();
};

}  // namespace Model::DAL
