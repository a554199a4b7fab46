/*
 * Keeps string preferences in one process-wide list that is read from the user folder on first use
 * and goes back to disk only through Save. Each public call that touches the list holds the
 * store's mutex for its whole length, while the store's own methods take no lock and rely on that.
 * The number helpers only convert text and go through Get and Set.
 */
#include "engine/core/Prefs.h"

#include <filesystem>
#include <mutex>

#include "engine/core/Check.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Text.h"

namespace zn {
namespace {

class PrefStore {
public:
    // Not recursive: code that already holds it must not call Get, Set or another locking
    // function.
    std::mutex mutex;

    // Members in insertion order, read from the file on first use.
    Json::Object& Values() {
        if (!loaded_) Load();
        return values_;
    }
    // The pointer leads into the list itself, so use it before the list changes and while the lock
    // is held.
    Json::Member* Find(std::string_view key) {
        for (auto& m : Values())
            if (m.first == key) return &m;
        return nullptr;
    }
    void Changed() { dirty_ = true; }

    void SaveLocked() {
        Json doc = Json::MakeObject();
        // Values() rather than values_: a Save that is the first call must load the old file
        // before replacing it.
        doc.AsObject() = Values();
        Files::WriteSafely(Paths::User() / Prefs::kFileName, doc.Dump(1));
        dirty_ = false;
    }

private:
    void Load() {
        // Set before reading, so a missing or broken file is tried once and not on every access.
        loaded_ = true;
        const auto file = Paths::User() / Prefs::kFileName;
        std::string text;
        if (!Files::TryReadText(file, text)) return;
        try {
            Json doc = Json::Parse(text);
            for (auto& [key, value] : doc.AsObject()) {
                if (value.IsString())
                    values_.emplace_back(key, value);
                else
                    Log::Warn("preference \"{}\" in {} is not a text; ignored", key, file.string());
            }
        } catch (const std::exception& e) {
            // The bad file stays on disk until the next save replaces it.
            Log::Error("preferences in {} cannot be read, starting empty: {}", file.string(), e.what());
        }
    }

    Json::Object values_;
    bool loaded_ = false;
    bool dirty_ = false;
};

PrefStore& Store() {
    static PrefStore store;
    return store;
}

}  // namespace

std::string Prefs::Get(std::string_view key, std::string_view fallback) {
    auto& s = Store();
    std::lock_guard lock(s.mutex);
    if (auto* m = s.Find(key)) return m->second.AsString();
    return std::string(fallback);
}

void Prefs::Set(std::string_view key, std::string_view value) {
    auto& s = Store();
    std::lock_guard lock(s.mutex);
    if (auto* m = s.Find(key)) {
        m->second = Json(value);
    } else {
        s.Values().emplace_back(std::string(key), Json(value));
    }
    s.Changed();
}

bool Prefs::Has(std::string_view key) {
    auto& s = Store();
    std::lock_guard lock(s.mutex);
    return s.Find(key) != nullptr;
}

void Prefs::Delete(std::string_view key) {
    auto& s = Store();
    std::lock_guard lock(s.mutex);
    if (std::erase_if(s.Values(), [&](const Json::Member& m) { return m.first == key; }) > 0) s.Changed();
}

void Prefs::DeleteAll() {
    auto& s = Store();
    std::lock_guard lock(s.mutex);
    // Going through Values() loads first; otherwise a later first access would bring the old
    // entries back.
    s.Values().clear();
    s.Changed();
}

void Prefs::Save() {
    auto& s = Store();
    std::lock_guard lock(s.mutex);
    s.SaveLocked();
}

// A missing key comes back from Get as "", which is no number, so it yields the fallback too.
int Prefs::GetInt(std::string_view key, int fallback) { return text::ToInt(Get(key), fallback); }
void Prefs::SetInt(std::string_view key, int value) { Set(key, text::FormatInt(value)); }
float Prefs::GetFloat(std::string_view key, float fallback) { return text::ToFloat(Get(key), fallback); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, text::FormatFloat(value)); }

}  // namespace zn
