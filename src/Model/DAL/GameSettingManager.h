#pragma once
// The store of the player's settings, one per device, and the first-run copies of shipped files.
#include <memory>
#include <string>

#include "Model/InstanceModel/IMGameSetting.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Model::DAL {

class GameSettingManager {
public:
    static GameSettingManager& Instance();

    const std::string StorageName = "GameSetting";
    std::shared_ptr<InstanceModel::IMGameSetting> GameSetting = std::make_shared<InstanceModel::IMGameSetting>();

    void Read();
    void Save();
    // With the debug flag, copies the sample archives on first run; `runner` runs the copy routines.
    void AutoCreate(const zn::Ref<zn::SceneObject>& runner);
    void AutoCopyFacebookShareImage(const zn::Ref<zn::SceneObject>& runner);
};

}  // namespace Model::DAL
