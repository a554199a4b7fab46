/*
 * Picks the content folder without throwing on filesystem errors: an empty result from
 * ProgramFolder makes Find go straight to the working folder.
 */
#include "engine/core/ContentFolder.h"

#include <system_error>

namespace zn::ContentFolder {

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty()) return {};
    return self.parent_path();
}

std::filesystem::path Find(const std::filesystem::path& programFolder, std::string_view besideProgram) {
    std::error_code ec;
    if (!programFolder.empty() && !besideProgram.empty()) {
        std::filesystem::path installed = (programFolder / besideProgram).lexically_normal();
        if (std::filesystem::is_directory(installed, ec)) return installed;
    }
    // Existence is not checked here, so the caller must cope with a missing folder.
    const std::filesystem::path here = std::filesystem::absolute("content", ec);
    return ec ? std::filesystem::path("content") : here;
}

}  // namespace zn::ContentFolder
