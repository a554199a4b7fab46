#pragma once
// Where a program finds the game's content when it is not told: beside an installed program, else in the working
// folder.
#include <filesystem>
#include <string_view>

namespace zn::ContentFolder {

// The folder that holds the running program, or empty where the system does not tell.
std::filesystem::path ProgramFolder();
// `besideProgram` (relative to `programFolder`, where an installed program's content lies) when that folder exists,
// else "content" in the working folder. Absolute.
std::filesystem::path Find(const std::filesystem::path& programFolder, std::string_view besideProgram);

}  // namespace zn::ContentFolder
