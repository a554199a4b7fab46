#pragma once
// The player's preferences: string values by key, kept in one file in the user folder. Changes live in memory
// until Save writes the file safely, so a crash between two saves loses only what came after the first.
// The number helpers go through locale-free text, so "0.5" is stored whatever the machine's locale.
#include <string>
#include <string_view>

namespace zn {

class Prefs {
public:
    static std::string Get(std::string_view key, std::string_view fallback = "");
    static void Set(std::string_view key, std::string_view value);
    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();
    // Writes the file (throws zn::Error when it cannot; the old file then stays as it was).
    static void Save();

    // A stored value that is not a number of that kind reads as the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float fallback = 0.f);
    static void SetFloat(std::string_view key, float value);

    // The file, in the user folder.
    static constexpr const char* kFileName = "preferences.json";
};

}  // namespace zn
