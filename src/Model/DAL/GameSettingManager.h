#pragma once
// The store of the player's settings, one per device, and the first-run copies of shipped files.
#include <memory>
#include <string>

#include "Model/InstanceModel/IMGameSetting.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Model::DAL {

class GameSettingManager {
public:
    static GameSettingManager& Instance();

    const std::string StorageName = "GameSetting";
    std::shared_ptr<InstanceModel::IMGameSetting> GameSetting = std::make_shared<InstanceModel::IMGameSetting>();

    // The stored settings, or new defaults when there are none (or they do not read).
    void Read();
    // False when the file was not written.
    bool Save();
    // With the debug flag, copies the sample archives on first run; `runner` runs the copy routines, side by side.
    void AutoCreate(const zn::Ref<zn::SceneObject>& runner);
    // In the global edition, copies the share picture once.
    void AutoCopyFacebookShareImage(const zn::Ref<zn::SceneObject>& runner);
    // Requests the shipped file at the address and writes the bytes received to targetPath; a failed request
    // writes nothing.
    static zn::Routine CopyFile(std::string sourcePath, std::string targetPath);
};

}  // namespace Model::DAL
