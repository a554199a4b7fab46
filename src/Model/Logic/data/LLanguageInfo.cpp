#include "Model/Logic/data/LLanguageInfo.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

std::optional<std::string> LLanguageInfo::GetValue(std::string_view) {
    NotBuilt("LLanguageInfo::GetValue");
    return std::nullopt;
}

}  // namespace Model::Logic
