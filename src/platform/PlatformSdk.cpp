#include "platform/PlatformSdk.h"

#include <exception>
#include <mutex>

#include "Model/DAL/RunMode.h"
#include "Model/Logic/gate/LGame.h"
#include "Quarn/Security/CryptoHelper.h"
#include "engine/core/Check.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "utility/NotBuilt.h"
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
    NotBuilt("PlatformSdk::Init (the publisher's services)");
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
        if (PlatformType == 5) {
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

void PlatformSdk::UploadCloud(const std::string& name, const std::string& data, bool zip) {
    if (name.empty()) return;
    const std::string text = zip ? ZipHelper::GZipCompress(data) : data;
    if (Model::DAL::RunMode::InEditor) {
        // The authoring run keeps its cloud copies as files of their own.
        SaveFile(name, text, true);
        return;
    }
    NotBuilt("PlatformSdk::UploadCloud (the cloud-save service)");
}

void PlatformSdk::SetAchievement(const std::string&) { NotBuilt("PlatformSdk::SetAchievement"); }

std::string PlatformSdk::GetLanguage() {
    NotBuilt("PlatformSdk::GetLanguage");
    return {};
}
