/*
 * Serves texts from a cache of language rows keyed by tag, filled at the first look-up. The cache
 * holds whole rows, not finished texts, so the language column is picked at each call and a
 * language change needs no rebuild. The other functions turn a platform's or store's language name
 * into a game tag through fixed tables, each with its own fallback.
 */
#include "Model/Logic/data/LLanguageInfo.h"

#include <array>
#include <memory>
#include <unordered_map>

#include "Model/Entity/ELanguageInfo.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "engine/core/Log.h"

namespace Model::Logic {
namespace {

struct TagHash {
    using is_transparent = void;
    // Together with equal_to<> in the map this lets find take a string_view without building a
    // string.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using LanguageCache = std::unordered_map<std::string, std::shared_ptr<Entity::ELanguageInfo>, TagHash, std::equal_to<>>;

LanguageCache& Cache() {
    static LanguageCache languageCache;
    return languageCache;
}

// Filled only while empty: rows added to the table later are not seen, and an empty table is read at every call.
void FillCache(LanguageCache& cache) {
    auto rows = LBase::ListAll<Entity::ELanguageInfo>();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        // emplace leaves an existing entry alone, so a false result means that the tag was already
        // filed.
        if (!cache.emplace(it->Tag, it.Shared()).second)
            zn::Log::Error("the language table has the tag {} twice; the first row is used", it->Tag);
    }
}

// A tag and the language names of the two desktop editions' stores.
struct StoreName {
    const char* tag;
    const char* firstStore;
    const char* secondStore;
};
// The table knows more tags than ListAllLanguage offers: "french" gives "fr", which is not in that
// list.
constexpr std::array<StoreName, 12> kStoreNames{{
    {"zh_CN", "schinese", "chinese (simplified)"},
    {"en", "english", "english"},
    {"es", "spanish", "spanish"},
    {"ru", "russian", "russian"},
    {"zh_TW", "tchinese", "chinese (traditional)"},
    {"fi", "finnish", "finnish"},
    {"fr", "french", "french"},
    {"de", "german", "german"},
    {"ja", "japanese", "japanese"},
    {"pt", "portuguese", "portuguese"},
    {"pt_BR", "brazilian", "portuguese (brazilian)"},
    {"ko", "koreana", "korean"},
}};

}  // namespace

std::optional<std::string> LLanguageInfo::GetValue(std::string_view tag) {
    // A view without data, such as a default-constructed one, is answered before the cache is
    // filled.
    if (tag.data() == nullptr) return std::string();
    auto& cache = Cache();
    if (cache.empty()) FillCache(cache);
    auto it = cache.find(tag);
    if (it == cache.end()) return std::string(tag);
    return it->second->GetValue(LGame::CurrentLanguage());
}

std::vector<std::string> LLanguageInfo::ListAllLanguage() { return {"zh_CN", "zh_TW", "en", "ja", "ko"}; }

std::string LLanguageInfo::GoogleToGameLanguage(std::string_view code) {
    // Codes are compared whole: "en_US" does not match "en" and gets its "en" from the fallback.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kCodes{{
        {"zh", "zh_TW"},
        {"en", "en"},
        {"tw", "zh_TW"},
        {"ja", "ja"},
        {"ko", "ko"},
        {"zh_CN", "zh_TW"},
        {"zh_HK", "zh_TW"},
        {"zh_TW", "zh_TW"},
    }};
    for (const auto& [from, tag] : kCodes)
        if (from == code) return std::string(tag);
    return "en";
}

std::string LLanguageInfo::SteamToGameLanguage(std::string_view name) {
    for (const auto& entry : kStoreNames)
        if (entry.firstStore == name) return entry.tag;
    return "zh_CN";
}

std::string LLanguageInfo::GogToGameLanguage(std::string_view name) {
    for (const auto& entry : kStoreNames)
        if (entry.secondStore == name) return entry.tag;
    return "en";
}

}  // namespace Model::Logic
