#include <fmt/ranges.h>

#include "platform/BuildSettings.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Records.h"
#include "platform/PlatformSdk.h"

namespace {
bool loaded = false;
BuildSettings& Stored() {
    static BuildSettings settings;
    return settings;
}
}  // namespace

BuildSettings& BuildSettings::Current() {
    if (!loaded) Load();
    return Stored();
}

void BuildSettings::Load() {
    loaded = true;
    BuildSettings settings;
    std::string text;
    const auto file = zn::Paths::Content() / kFileName;
    if (zn::Files::TryReadText(file, text)) {
        std::vector<std::string> errors;
        if (!zn::FromJsonText(settings, text, &errors, zn::RecordReadOptions{.allowComments = true})) {
            zn::Log::Error("the build settings {} do not read: {}", file.string(), fmt::join(errors, "; "));
            settings = BuildSettings{};
        }
    }
    Stored() = settings;
    PlatformSdk::PlatformType = settings.platformType;
    PlatformSdk::IsDebug = settings.isDebug;
    PlatformSdk::IsEditor = settings.isEditor;
}
