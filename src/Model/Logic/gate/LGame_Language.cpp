#include "Model/DAL/GameSettingManager.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/gate/LGame.h"
#include "engine/core/Check.h"

namespace Model::Logic {

// The settings name the language once the player or the platform chose one; until then the configured language
// is taken into them.
std::string LGame::CurrentLanguage() {
    auto& setting = zn::Deref(DAL::GameSettingManager::Instance().GameSetting.get(), "settings record");
    if (!setting.Language || setting.Language->empty()) setting.Language = LConfig::Language;
    return *setting.Language;
}

bool LGame::CurrentLanguageIsChinese() { return CurrentLanguage() == "zh_CN"; }

}  // namespace Model::Logic
