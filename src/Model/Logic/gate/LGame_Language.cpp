#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/gate/LGame.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

// The settings record, which would hold a chosen language and take the configured one when it has none, comes
// with the saved records; until then the settings name no language and the configured one is current.
std::string LGame::CurrentLanguage() {
    NotBuilt("LGame::CurrentLanguage (the settings record's language)");
    return LConfig::Language;
}

bool LGame::CurrentLanguageIsChinese() { return CurrentLanguage() == "zh_CN"; }

}  // namespace Model::Logic
