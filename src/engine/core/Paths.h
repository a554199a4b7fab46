#pragma once
// The folders the game reads and writes. Both come from the program's flags and can be set by a test.
#include <filesystem>

namespace zn {

class Paths {
public:
    // The shipped content: tables, scenes, templates, pictures, sounds. Default: "content" beside the working folder.
    static const std::filesystem::path& Content();
    static void SetContent(std::filesystem::path dir);
    // The player's writable folder (saves, preferences). Default: the XDG data folder's "zintel".
    static const std::filesystem::path& User();
    static void SetUser(std::filesystem::path dir);
};

}  // namespace zn
