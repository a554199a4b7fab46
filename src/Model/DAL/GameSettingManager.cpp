/*
 * Loads and saves the settings record through the platform's storage, and fills the writable
 * folder with shipped files. Read replaces the whole record, and Save writes the current one as
 * text. The two copy methods first test whether their target exists, then start CopyFile routines
 * on a component of the runner object, so they can return before the files are there.
 */
#include "Model/DAL/GameSettingManager.h"

#include <array>

#include "Model/DAL/StatusManager.h"
#include "engine/core/Check.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "engine/scene/Component.h"
#include "platform/PlatformSdk.h"
#include "utility/Utility.h"

namespace Model::DAL {

namespace {

// The sample archives shipped for a debug build, in the order they are copied.
constexpr std::array<const char*, 8> kSampleFiles = {
    "GameStatusTable.prefs",
    "SaveGameStatus_20200703150510_GStatus.prefs",
    "SaveGameStatus_20200703153221_GStatus.prefs",
    "SaveGameStatus_20200703154301_GStatus.prefs",
    "SaveGameStatus_20200703155627_GStatus.prefs",
    "SaveGameStatus_20200703161021_GStatus.prefs",
    "SaveGameStatus_20210222163220_GStatus.prefs",
    "SaveGameStatus_20210226163323_GStatus.prefs",
};

// Runs the copy routines on the object it is given; the copies die with it.
class FileCopier : public zn::Component {};

zn::Component& CopierOn(const zn::Ref<zn::SceneObject>& runner) {
    zn::SceneObject& object = zn::Deref(runner.Get(), "object to run the copies");
    // Reuses the copier from an earlier call, so repeated calls do not pile up components on the
    // runner.
    if (auto* copier = object.GetComponent<FileCopier>()) return *copier;
    return object.AddComponent<FileCopier>();
}

std::string Folder() {
    // The platform's folder wins when it is set; the helper's is used only when it is empty.
    return PlatformSdk::WriteAblePath.empty() ? Utility::GeWriteAblePath() : PlatformSdk::WriteAblePath;
}

}  // namespace

GameSettingManager& GameSettingManager::Instance() {
    static GameSettingManager instance;
    return instance;
}

void GameSettingManager::Read() {
    auto read = StoredRecord::FromText<InstanceModel::IMGameSetting>(PlatformSdk::ReadStatus(StorageName), StorageName);
    // Text that does not read gives defaults even when settings are already held, unlike the
    // achievement store, which then keeps its list.
    GameSetting = read ? std::move(read) : std::make_shared<InstanceModel::IMGameSetting>();
}

bool GameSettingManager::Save() {
    const auto& setting = zn::Deref(GameSetting.get(), "settings record");
    return PlatformSdk::StorageStatus(StorageName, StoredRecord::ToText(setting), false);
}

void GameSettingManager::AutoCreate(const zn::Ref<zn::SceneObject>& runner) {
    if (!PlatformSdk::IsDebug) return;
    const std::string folder = Folder() + "PlayerPrefs/";
    // This one file stands for the whole set: once it exists, none of the samples is requested.
    if (zn::Files::Exists(folder + "GameStatusTable.prefs")) return;
    // The folder has to exist before the routines started below write into it.
    zn::Files::CreateDirectories(folder);
    zn::Component& copier = CopierOn(runner);
    for (const char* file : kSampleFiles)
        copier.StartRoutine(CopyFile(zn::Http::ContentUrl(std::string("PlayerPrefs/") + file), folder + file));
}

void GameSettingManager::AutoCopyFacebookShareImage(const zn::Ref<zn::SceneObject>& runner) {
    if (PlatformSdk::PlatformType != Model::Entity::PlatformType::brimlow) return;
    const std::string target = Folder() + "/cg2.jpg";
    if (zn::Files::Exists(target)) return;
    CopierOn(runner).StartRoutine(CopyFile(zn::Http::ContentUrl("cg2.jpg"), target));
}

// Both paths are taken by value because the routine outlives the call that starts it; references
// to the caller's temporary strings would dangle after the first suspension.
zn::Routine GameSettingManager::CopyFile(std::string sourcePath, std::string targetPath) {
    auto request = zn::Http::Get(sourcePath);
    co_await zn::WaitFor(request);
    // A failed request brings no file: writing its empty answer would pass every later "exists" test.
    if (!request->Succeeded()) co_return;
    // A failed write is logged here and ends only this copy.
    try {
        zn::Files::WriteSafely(targetPath, request->Body());
    } catch (const std::exception& e) {
        zn::Log::Error("could not copy {}: {}", sourcePath, e.what());
    }
}

}  // namespace Model::DAL
