/*
 * Holds the achievement record in memory and moves it as text to and from the platform's storage
 * under one name. Read has to run before Save, because the record is absent until then.
 */
#include "Model/DAL/AchievementManager.h"

#include "Model/DAL/StatusManager.h"
#include "Model/Logic/gate/LGame.h"
#include "engine/core/Log.h"
#include "platform/PlatformSdk.h"

namespace Model::DAL {

using InstanceModel::IMAchievementData;

AchievementManager& AchievementManager::Instance() {
    static AchievementManager instance;
    return instance;
}

void AchievementManager::Read() {
    const std::string text = PlatformSdk::ReadStatus(StorageName);
    std::string error;
    auto read = StoredRecord::FromText<IMAchievementData>(text, StorageName, &error);
    if (read) {
        AchievementData = std::move(read);
        return;
    }
    if (!error.empty()) {
        // A damaged list keeps what this run already holds.
        if (Logic::LGame::ShowLogInfo) zn::Log::Info("成就读取出错，请检查成就存档文件！{}", error);
        if (AchievementData) return;
    }
    // Reached when nothing is stored, or when the text is damaged and this run holds no record
    // yet.
    AchievementData = std::make_shared<IMAchievementData>();
}

bool AchievementManager::Save() {
    return PlatformSdk::StorageStatus(StorageName,
                                      StoredRecord::ToText(zn::Deref(AchievementData.get(), "achievements")), false);
}

}  // namespace Model::DAL
