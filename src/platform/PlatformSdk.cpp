#include "platform/PlatformSdk.h"

#include <exception>
#include <filesystem>
#include <mutex>

#include "Model/DAL/RunMode.h"
#include "Model/Logic/gate/LGame.h"
#include "Quarn/Security/CryptoHelper.h"
#include "engine/core/Check.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "utility/Utility.h"
#include "utility/ZipHelper.h"

namespace {

// Serialises the stored-file writes, so that two writes of one file never interleave.
std::mutex& FileLock() {
    static std::mutex lock;
    return lock;
}

std::mutex& VersionLock() {
    static std::mutex lock;
    return lock;
}
std::string& Version() {
    static std::string version;
    return version;
}

std::string Folder() {
    // Before Init the engine's user folder still gives the place, so nothing lands beside the program.
    return PlatformSdk::WriteAblePath.empty() ? Utility::GeWriteAblePath() : PlatformSdk::WriteAblePath;
}

}  // namespace

void PlatformSdk::Init() {
    WriteAblePath = Utility::GeWriteAblePath();
    InitServices();
}

bool PlatformSdk::IsSafeKey(std::string_view name) {
    return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string PlatformSdk::StoredPath(std::string_view name, bool iscloud) {
    // Keys come from stored lists and cloud downloads; one that could reach outside the save folder is refused.
    if (!IsSafeKey(name)) zn::Fail("the save key {:?} would leave the save folder", name);
    return Folder() + (iscloud ? "Cloud/" : "PlayerPrefs/") + std::string(name) + ".prefs";
}

void PlatformSdk::SaveFile(const std::string& name, const std::string& data, bool iscloud) {
    const std::string path = StoredPath(name, iscloud);
    if (data.empty()) return;
    const std::string encoded = Quarn::Security::CryptoHelper::HttpBase64Encode(data);
    std::lock_guard lock(FileLock());
    zn::Files::WriteSafely(path, encoded);
}

void PlatformSdk::SaveFiles(const std::vector<std::pair<std::string, std::string>>& files, bool iscloud) {
    struct Staged {
        std::filesystem::path copy, target;
    };
    std::vector<Staged> staged;
    std::lock_guard lock(FileLock());
    try {
        for (const auto& [name, data] : files) {
            const std::filesystem::path target = StoredPath(name, iscloud);
            if (data.empty()) continue;
            // A folder in the file's place would refuse the rename after others were done: refuse it now.
            if (zn::Files::IsDirectory(target)) zn::Fail("{} is a folder, not a stored file", target.string());
            Staged s{target.string() + ".staged", target};
            zn::Files::WriteSafely(s.copy, Quarn::Security::CryptoHelper::HttpBase64Encode(data));
            staged.push_back(std::move(s));
        }
    } catch (...) {
        for (const auto& s : staged) {
            std::error_code ignored;
            std::filesystem::remove(s.copy, ignored);
        }
        throw;
    }
    for (const auto& s : staged) std::filesystem::rename(s.copy, s.target);
}

std::string PlatformSdk::ReadFile(const std::string& name, bool iscloud) {
    const std::string path = StoredPath(name, iscloud);
    // Files are replaced by a rename, so a read sees the old content or the new one and needs no lock: the main
    // thread never waits here for the save task's write.
    std::string raw;
    if (!zn::Files::TryReadText(path, raw)) {
        if (!zn::Files::Exists(path)) return {};
        raw = zn::Files::ReadText(path);  // fails with the reason
    }
    return Quarn::Security::CryptoHelper::HttpBase64Decode(raw);
}

bool PlatformSdk::StorageStatus(const std::string& name, const std::string& data, bool istask) {
    bool written = false;
    try {
        SaveFile(name, data, false);
        written = true;
        const std::string version = std::to_string(zn::Clock::Now());
        {
            std::lock_guard lock(VersionLock());
            Version() = version;
        }
        if (istask) return true;
        zn::Prefs::Set(StatusDateticksKey, version);
        zn::Prefs::Save();
        if (PlatformType == Model::Entity::PlatformType::brimlow) {
            UploadCloud(name, data, true);
            UploadCloud(StatusDateticksKey, version, false);
        }
    } catch (const std::exception& e) {
        if (Model::Logic::LGame::ShowLogError) zn::Log::Error("excute save achievement error:{}", e.what());
    }
    return written;
}

std::string PlatformSdk::ReadStatus(const std::string& name) {
    try {
        return ReadFile(name, false);
    } catch (const std::exception& e) {
        // There is no stack to show here; the reason names the file and the fault.
        if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("Read Achievement Error:{} ", e.what());
        return {};
    }
}

std::string PlatformSdk::StatusVersion() {
    std::lock_guard lock(VersionLock());
    return Version();
}
