#pragma once
// The platform facade: the edition, the writable folder, the stored files and their save stamp, and the
// publisher's services. All class-level.
#include <string>

class PlatformSdk {
public:
    // The edition; 5 is the global edition.
    static inline int PlatformType = 5;
    // Enables the first-run copy of the sample archives.
    static inline bool IsDebug = false;
    // The persistent data folder followed by "/"; set by Init.
    static inline std::string WriteAblePath;
    // The preference that holds the local time of the last stamped write, in ticks.
    static inline const std::string StatusDateticksKey = "savestatus_dateticks";
    // The same text for the last write of any kind.
    static inline std::string StatusVersion;

    static void Init();

    // ---- Stored files ----
    // Writes `data` as the stored file `name` (under "Cloud/" when iscloud); empty data writes nothing.
    static void SaveFile(const std::string& name, const std::string& data, bool iscloud);
    // The decoded text of the stored file, or "" when there is none; errors throw.
    static std::string ReadFile(const std::string& name, bool iscloud);
    // The stamped write; false when the file was not written.
    static bool StorageStatus(const std::string& name, const std::string& data, bool istask);
    // ReadFile, with any error logged and read as "".
    static std::string ReadStatus(const std::string& name);

    // ---- Publisher services ----
    static void UploadCloud(const std::string& name, const std::string& data, bool zip);
    static void SetAchievement(const std::string& name);
    static std::string GetLanguage();
};
