/*
 * Keeps one settings object for the whole run and copies part of it into PlatformSdk and RunMode.
 * Current only reads the file, on first use, while Load reads it again and sets those flags too.
 * After Current alone, loaded is true but applied is not, so LoadOnce still does its work.
 */
#include "platform/BuildSettings.h"
#include "Model/DAL/RunMode.h"

#include <fmt/ranges.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Records.h"
#include "platform/PlatformSdk.h"

namespace {
bool loaded = false;
bool applied = false;
BuildSettings& Stored() {
    static BuildSettings settings;
    return settings;
}
BuildSettings Read();
}  // namespace

BuildSettings& BuildSettings::Current() {
    if (!loaded) {
        loaded = true;
        Stored() = Read();
    }
    return Stored();
}

void BuildSettings::LoadOnce() {
    if (!applied) Load();
}

void BuildSettings::Load() {
    loaded = applied = true;
    const BuildSettings settings = Read();
    // Assigned in place, so references handed out by Current stay valid and see the new values.
    Stored() = settings;
    PlatformSdk::PlatformType = static_cast<Model::Entity::PlatformType>(settings.platformType);
    PlatformSdk::IsDebug = settings.isDebug;
    Model::DAL::RunMode::InEditor = settings.isEditor;
}

namespace {
BuildSettings Read() {
    BuildSettings settings;
    std::string text;
    const auto file = zn::Paths::Content() / BuildSettings::kFileName;
    if (zn::Files::TryReadText(file, text)) {
        std::vector<std::string> errors;
        if (!zn::FromJsonText(settings, text, &errors, zn::RecordReadOptions{.allowComments = true})) {
            zn::Log::Error("the build settings {} do not read: {}", file.string(), fmt::join(errors, "; "));
            // Fields filled before the error are dropped, so a broken file gives plain defaults,
            // as a missing one does.
            settings = BuildSettings{};
        }
    }
    return settings;
}
}  // namespace
