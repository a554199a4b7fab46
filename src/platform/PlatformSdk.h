#pragma once
// The platform facade: the edition, the writable folder, the stored files and their save stamp, and the
// publisher's services. All class-level.
//
// A stored record with key K is the file "PlayerPrefs/K.prefs" in the writable folder, holding the record's text
// in the stored-text encoding; cloud copies kept as files go to "Cloud/K.prefs". Keys come from stored lists and
// cloud downloads, so a key that could reach outside its folder is refused.
#include <string>
#include <string_view>

class PlatformSdk {
public:
    // The edition; 5 is the global edition.
    static inline int PlatformType = 5;
    // Enables the first-run copy of the sample archives.
    static inline bool IsDebug = false;
    // The persistent data folder followed by "/"; set by Init. Until then the engine's user folder is used.
    static inline std::string WriteAblePath;
    // The preference that holds the local time of the last stamped write, in ticks.
    static inline const std::string StatusDateticksKey = "savestatus_dateticks";
    // The same text for the last write of any kind; empty before the first. Archive writes set it on their task,
    // so it is read through a lock.
    static std::string StatusVersion();

    // Takes the writable folder from the engine's user folder and starts the publisher's services.
    static void Init();

    // ---- Stored files ----
    // Writes `data` as the stored file `name` (under "Cloud/" when iscloud); empty data writes nothing. The file
    // is replaced whole or not at all. Fails with an error for an unsafe name or a file that cannot be written.
    static void SaveFile(const std::string& name, const std::string& data, bool iscloud);
    // The decoded text of the stored file, or "" when there is none. Fails with an error for an unsafe name, a
    // file that cannot be read and text that is no encoded base64.
    static std::string ReadFile(const std::string& name, bool iscloud);
    // The stamped write: writes the file, notes the time in StatusVersion and, unless it is the archive save
    // task's write (istask), stamps the preference and uploads a copy in the global edition. Failures are
    // logged; false when the file was not written.
    static bool StorageStatus(const std::string& name, const std::string& data, bool istask);
    // ReadFile, with any error logged and read as "".
    static std::string ReadStatus(const std::string& name);

    // The path of a stored file; fails with an error for an unsafe name.
    static std::string StoredPath(std::string_view name, bool iscloud);
    // A key that stays inside its folder: no "/", "\", ".." or NUL in it.
    static bool IsSafeKey(std::string_view name);

    // ---- Publisher services ----
    // Hands a copy to the cloud-save service (compressed when zip); nothing for an empty name.
    static void UploadCloud(const std::string& name, const std::string& data, bool zip);
    static void SetAchievement(const std::string& name);
    static std::string GetLanguage();
};
