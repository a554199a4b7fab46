#pragma once
// Compressed streams and archives in our own terms: gzip and zlib streams, bzip2 streams, a tar stream of one
// entry, and zip archives of files on disk. Stream reads answer nothing (std::nullopt) for damaged or foreign
// data instead of failing; the file forms throw zn::Error with the archive's path and the reason.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace zn {

class Archive {
public:
    using Bytes = std::vector<uint8_t>;
    using Path = std::filesystem::path;

    // level: 0 (store) to 9 (smallest); -1 is the library's default.
    static std::optional<Bytes> GzipCompress(const Bytes& data, int level = -1);
    static std::optional<Bytes> GzipDecompress(const Bytes& data);
    // A zlib stream (header and checksum around deflate data).
    static std::optional<Bytes> DeflateCompress(const Bytes& data, int level = 9);
    static std::optional<Bytes> DeflateDecompress(const Bytes& data);
    static std::optional<Bytes> Bzip2Compress(const Bytes& data);
    static std::optional<Bytes> Bzip2Decompress(const Bytes& data);
    // A tar stream holding the bytes as its one entry; reading gives the first entry's bytes.
    static std::optional<Bytes> TarCompress(const Bytes& data);
    static std::optional<Bytes> TarDecompress(const Bytes& data);

    // Packs the files, each under its own file name, into a new zip archive at `archive` (level 0 stores).
    static void ZipFiles(const std::vector<Path>& files, const Path& archive, int level = 6);
    // Unpacks every file of the zip archive into `folder`, creating folders as needed. An entry whose name is
    // absolute, holds "..", or that is a link refuses the whole archive before anything is written.
    static void UnzipTo(const Path& archive, const Path& folder);
    // Whether an entry name stays inside the folder it is unpacked into.
    static bool IsSafeEntryName(std::string_view name);
};

}  // namespace zn
