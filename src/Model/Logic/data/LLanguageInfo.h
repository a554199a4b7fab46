#pragma once
// Localised texts by tag. This part holds the lookup that table rows make; the language table comes with its own
// part.
#include <optional>
#include <string>
#include <string_view>

namespace Model::Logic {

class LLanguageInfo {
public:
    // The text of `tag` in the current language; none when the current language names no column.
    static std::optional<std::string> GetValue(std::string_view tag);
};

}  // namespace Model::Logic
