#pragma once
// The store of the achievement list, one per device, read at login.
#include <memory>
#include <string>

#include "Model/InstanceModel/IMAchievement.h"

namespace Model::DAL {

class AchievementManager {
public:
    static AchievementManager& Instance();

    const std::string StorageName = "Achievement";
    std::shared_ptr<InstanceModel::IMAchievementData> AchievementData;  // absent until read

    // A damaged list is logged and keeps what this run already holds; no list at all gives an empty one.
    void Read();
    // False when the file was not written.
    bool Save();
};

}  // namespace Model::DAL
