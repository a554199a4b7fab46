#pragma once
// Whole-file reads and safe writes. A stored file is written to a temporary name beside it, synced and renamed
// over the old one, so a crash or a full disk leaves either the old content or the new, never a mixture.
// Failures throw zn::Error with the path and the system's reason; the Try forms answer false instead.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zn {

class Files {
public:
    using Path = std::filesystem::path;

    static std::string ReadText(const Path& file);
    static std::vector<uint8_t> ReadBytes(const Path& file);
    static bool TryReadText(const Path& file, std::string& out);  // false when missing or unreadable

    // Replaces the file's whole content safely, creating missing folders above it. On failure the target keeps
    // its old content (or stays absent) and no temporary file is left behind.
    static void WriteSafely(const Path& file, std::string_view data);
    static void WriteSafely(const Path& file, const std::vector<uint8_t>& data);

    // True when a file was removed, false when there was none; throws when it exists and cannot be removed.
    static bool Delete(const Path& file);
    static bool Exists(const Path& path);
    static bool IsDirectory(const Path& path);
    static void CreateDirectories(const Path& dir);
    // Names of the entries of a folder, sorted; empty when the folder does not exist.
    static std::vector<std::string> List(const Path& dir, bool filesOnly = false);

    // A name that must stay inside its folder (a save key, say): not empty, not ".", and without "/", "\",
    // ".." or NUL.
    static bool IsSafeName(std::string_view name);
    // dir / name, after checking the name; throws when it is not safe.
    static Path Inside(const Path& dir, std::string_view name);
};

}  // namespace zn
