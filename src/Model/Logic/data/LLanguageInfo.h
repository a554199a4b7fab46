#pragma once
// Localised texts by tag. Every text a player reads is a row of the language table, one column per language;
// interface code asks for "ui_" and a number, table rows keep tags in their text fields. The language is chosen
// at every lookup, so a change of the current language shows at the next one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Model::Logic {

class LLanguageInfo {
public:
    // The text of `tag` in the current language (LGame::CurrentLanguage). A tag that no row carries comes back
    // unchanged; an empty tag gives ""; none when the current language names no column.
    static std::optional<std::string> GetValue(std::string_view tag);

    // The languages the settings offer, in their order; a new list.
    static std::vector<std::string> ListAllLanguage();

    // The language tag for the language code that the global edition's platform reports; "en" for any code it
    // does not know. Every Chinese locale gets traditional Chinese.
    static std::string GoogleToGameLanguage(std::string_view code);
    // The language tags for the language names of the two desktop stores; an unknown name gives "zh_CN" and "en".
    static std::string SteamToGameLanguage(std::string_view name);
    static std::string GogToGameLanguage(std::string_view name);
};

}  // namespace Model::Logic
