// Construction defaults of the saved records.
#include "Model/InstanceModel/IMAchievement.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMGameTable.h"
#include "Model/InstanceModel/IMRole.h"
#include "engine/core/Clock.h"
#include "engine/core/Guid.h"
#include "engine/render/Window.h"

namespace Model::InstanceModel {

IMGame::IMGame() : ID("SaveGameStatus_" + zn::Clock::Format(zn::Clock::Now(), "yyyyMMddHHmmss")) {}

IMRole::IMRole() : ID(zn::Guid::New()) {}

IMRoleTask::IMRoleTask() : ID(zn::Guid::New()) {}

IMGameSetting::IMGameSetting() {
    const zn::IVec2 screen = zn::Window::Size();
    // For a 1920 by 1080 window the width is 1920 * 640 / 1080 = 1137, rounded down. Multiplying
    // first keeps the ratio from being cut to a whole number. A height of zero gives 0 instead of
    // a division by zero.
    ResolutionRatioW = screen.y > 0 ? screen.x * 640 / screen.y : 0;
}

}  // namespace Model::InstanceModel
