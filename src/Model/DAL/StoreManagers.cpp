// The store managers' operations.
#include "Model/DAL/AchievementManager.h"
#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "utility/NotBuilt.h"

namespace Model::DAL {

// GStatus holds a new record from the start, so it can be used before any archive is loaded.
// WriteAblePath starts empty and Enable true, as declared.
StatusManager::StatusManager() : GStatus(std::make_shared<InstanceModel::IMGame>()) {}
StatusManager& StatusManager::Instance() {
    // Constructed on the first call; the language guarantees one construction even when several
    // threads arrive together.
    static StatusManager instance;
    return instance;
}
// Puts a new record in place instead of clearing the old one. Whoever still holds the earlier
// pointer keeps the earlier data, so the record has to be taken from GStatus again after this
// call.
void StatusManager::CreateNewStatus() { GStatus = std::make_shared<InstanceModel::IMGame>(); }
void StatusManager::LoadAllStatus(const std::string&) { NotBuilt("StatusManager::LoadAllStatus"); }
bool StatusManager::SaveAllStatus(const std::shared_ptr<InstanceModel::IMGameTable>&) {
    NotBuilt("StatusManager::SaveAllStatus");
    return false;
}
bool StatusManager::SaveGameList(const std::shared_ptr<InstanceModel::IMGameTable>&, const std::string&) {
    NotBuilt("StatusManager::SaveGameList");
    return false;
}
std::vector<std::shared_ptr<InstanceModel::IMGameTable>> StatusManager::GetGameList() {
    NotBuilt("StatusManager::GetGameList");
    return {};
}
void StatusManager::DeleteGameSave(const std::string&) { NotBuilt("StatusManager::DeleteGameSave"); }
void StatusManager::ClearRoundStatus(const std::shared_ptr<InstanceModel::IMRole>&) {
    NotBuilt("StatusManager::ClearRoundStatus");
}

AchievementManager& AchievementManager::Instance() {
    // Lives from the first call to the end of the program, so a caller may keep the reference.
    static AchievementManager instance;
    return instance;
}
void AchievementManager::Read() { NotBuilt("AchievementManager::Read"); }
void AchievementManager::Save() { NotBuilt("AchievementManager::Save"); }

GameSettingManager& GameSettingManager::Instance() {
    // Constructed on first use, independently of the other managers.
    static GameSettingManager instance;
    return instance;
}
void GameSettingManager::Read() { NotBuilt("GameSettingManager::Read"); }
void GameSettingManager::Save() { NotBuilt("GameSettingManager::Save"); }
void GameSettingManager::AutoCreate(const zn::Ref<zn::SceneObject>&) { NotBuilt("GameSettingManager::AutoCreate"); }
void GameSettingManager::AutoCopyFacebookShareImage(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("GameSettingManager::AutoCopyFacebookShareImage");
}

}  // namespace Model::DAL
