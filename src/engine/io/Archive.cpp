/*
 * Turns byte vectors into gzip, zlib, bzip2 and tar streams and back in memory, and packs or
 * unpacks zip files on disk. The gzip and zlib forms share one pair of zlib helpers and differ
 * only in the window bits, while bzip2 and tar go through libarchive as a single entry, with two
 * flags choosing format and filter. The zip reader walks its archive twice: the first pass judges
 * the name and type of each entry, and the second writes to disk. No state is kept between calls.
 */
#include "engine/io/Archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Check.h"

namespace zn {

namespace {

constexpr size_t kBlock = 2048;
// The added 16 changes only the header and trailer around the data, so a stream made with one of
// these two constants is refused when read with the other.
constexpr int kGzipWindow = 15 + 16;  // zlib's window bits asking for a gzip wrapper
constexpr int kZlibWindow = 15;
constexpr const char* kTarEntryName = "data";

// Compresses the whole input with a single deflate call. A level outside -1 to 9 makes
// deflateInit2 fail and so gives nothing.
std::optional<Archive::Bytes> Deflate(const Archive::Bytes& data, int level, int windowBits) {
    // Zeroed so that zlib falls back on its own allocator.
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
    // Asked only after deflateInit2, because the bound depends on the settings made there. With
    // this much room one Z_FINISH call can end the stream, so no loop is needed.
    Archive::Bytes out(deflateBound(&z, static_cast<uLong>(data.size())) + 64);
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    // The result is tested only after this call, so that zlib's state is freed on failure too.
    deflateEnd(&z);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

// Reads in blocks until the stream ends; a stream that is damaged or cut short gives nothing.
std::optional<Archive::Bytes> Inflate(const Archive::Bytes& data, int windowBits) {
    z_stream z{};
    if (inflateInit2(&z, windowBits) != Z_OK) return std::nullopt;
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    Archive::Bytes out;
    uint8_t block[kBlock];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = block;
        z.avail_out = kBlock;
        rc = inflate(&z, Z_NO_FLUSH);
        // The difference is what this turn produced: 5000 bytes of output arrive as 2048, 2048 and
        // 904.
        if (rc == Z_OK || rc == Z_STREAM_END) out.insert(out.end(), block, block + (kBlock - z.avail_out));
        // Input used up with room left in the block means nothing more can come. A full block goes
        // round again instead, since zlib may still hold output; if it holds none, the next call
        // answers Z_BUF_ERROR and ends the loop.
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) rc = Z_BUF_ERROR;  // cut short
    }
    inflateEnd(&z);
    // Z_STREAM_END comes only after the checksum at the end has matched, so output gathered before
    // any other ending is dropped.
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

// With these deleters the handle is freed on each early return and also when Fail throws.
struct ReadCloser {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteCloser {
    void operator()(archive* a) const { archive_write_free(a); }
};
using Reader = std::unique_ptr<archive, ReadCloser>;
using Writer = std::unique_ptr<archive, WriteCloser>;

// Called by libarchive with each finished piece of output; `sink` is the vector given to
// archive_write_open. Returning the full length says that everything was taken, so no piece is
// offered twice.
la_ssize_t AppendBytes(archive*, void* sink, const void* buffer, size_t length) {
    auto* out = static_cast<Archive::Bytes*>(sink);
    const auto* p = static_cast<const uint8_t*>(buffer);
    out->insert(out->end(), p, p + length);
    return static_cast<la_ssize_t>(length);
}

// One entry named `name`, written through the given format and filter into memory.
std::optional<Archive::Bytes> WriteOneEntry(const Archive::Bytes& data, bool tar, bool bzip2) {
    Writer w(archive_write_new());
    if (!w) return std::nullopt;
    // Both calls answer ARCHIVE_OK, which is 0, on success, so any other value ends here.
    if (tar ? archive_write_set_format_pax_restricted(w.get()) : archive_write_set_format_raw(w.get())) {
        return std::nullopt;
    }
    if (bzip2 && archive_write_add_filter_bzip2(w.get()) != ARCHIVE_OK) return std::nullopt;
    // Turns off the padding of the last block, which would otherwise put zero bytes behind the end
    // of a bzip2 stream.
    archive_write_set_bytes_in_last_block(w.get(), 1);
    Archive::Bytes out;
    if (archive_write_open(w.get(), &out, nullptr, AppendBytes, nullptr) != ARCHIVE_OK) return std::nullopt;
    std::unique_ptr<archive_entry, decltype(&archive_entry_free)> e(archive_entry_new(), archive_entry_free);
    archive_entry_set_pathname(e.get(), kTarEntryName);
    // The raw format takes only regular files, so the type matters for bzip2 as well as for tar.
    archive_entry_set_filetype(e.get(), AE_IFREG);
    archive_entry_set_perm(e.get(), 0644);
    // Has to be known before the header is written, because tar stores the size there.
    archive_entry_set_size(e.get(), static_cast<la_int64_t>(data.size()));
    if (archive_write_header(w.get(), e.get()) != ARCHIVE_OK) return std::nullopt;
    if (!data.empty() && archive_write_data(w.get(), data.data(), data.size()) != static_cast<la_ssize_t>(data.size()))
        return std::nullopt;
    // Closing flushes what the filter still holds and writes the tar end marker into `out`, so it
    // must come before `out` is returned.
    if (archive_write_close(w.get()) != ARCHIVE_OK) return std::nullopt;
    return out;
}

// Reads the entry whose header was read last, up to its end. An empty entry gives an empty vector,
// while a read error gives nothing, even after some blocks came through.
std::optional<Archive::Bytes> ReadEntryData(archive* r) {
    Archive::Bytes out;
    uint8_t block[kBlock];
    for (;;) {
        const la_ssize_t n = archive_read_data(r, block, kBlock);
        if (n < 0) return std::nullopt;
        if (n == 0) return out;
        out.insert(out.end(), block, block + n);
    }
}

std::optional<Archive::Bytes> ReadOneEntry(const Archive::Bytes& data, bool tar, bool bzip2) {
    if (data.empty()) return std::nullopt;
    Reader r(archive_read_new());
    if (!r) return std::nullopt;
    if (bzip2) archive_read_support_filter_bzip2(r.get());
    if (tar ? archive_read_support_format_tar(r.get()) : archive_read_support_format_raw(r.get())) return std::nullopt;
    if (archive_read_open_memory(r.get(), data.data(), data.size()) != ARCHIVE_OK) return std::nullopt;
    archive_entry* e = nullptr;
    if (archive_read_next_header(r.get(), &e) != ARCHIVE_OK) return std::nullopt;
    // Without this check the raw format would hand back any bytes unchanged.
    const int filter = archive_filter_code(r.get(), 0);
    if (bzip2 ? filter != ARCHIVE_FILTER_BZIP2 : filter != ARCHIVE_FILTER_NONE) return std::nullopt;
    return ReadEntryData(r.get());
}

// Opens at the first entry and never returns null, since failures leave through Fail. A reader
// only moves forward, so a second walk needs a second call.
Reader OpenZip(const Archive::Path& path) {
    Reader r(archive_read_new());
    if (!r) Fail("cannot read {}: out of memory", path.string());
    archive_read_support_format_zip(r.get());
    if (archive_read_open_filename(r.get(), path.c_str(), 1 << 16) != ARCHIVE_OK)
        Fail("cannot read {}: {}", path.string(), archive_error_string(r.get()));
    return r;
}

}  // namespace

std::optional<Archive::Bytes> Archive::GzipCompress(const Bytes& data, int level) {
    return Deflate(data, level, kGzipWindow);
}
std::optional<Archive::Bytes> Archive::GzipDecompress(const Bytes& data) { return Inflate(data, kGzipWindow); }
std::optional<Archive::Bytes> Archive::DeflateCompress(const Bytes& data, int level) {
    return Deflate(data, level, kZlibWindow);
}
std::optional<Archive::Bytes> Archive::DeflateDecompress(const Bytes& data) { return Inflate(data, kZlibWindow); }
// Raw format plus the bzip2 filter gives a plain bzip2 stream: the entry's name and permissions
// are not stored.
std::optional<Archive::Bytes> Archive::Bzip2Compress(const Bytes& data) { return WriteOneEntry(data, false, true); }
std::optional<Archive::Bytes> Archive::Bzip2Decompress(const Bytes& data) { return ReadOneEntry(data, false, true); }
// Despite the name nothing is compressed here: the tar flag is set and no filter is added.
std::optional<Archive::Bytes> Archive::TarCompress(const Bytes& data) { return WriteOneEntry(data, true, false); }
std::optional<Archive::Bytes> Archive::TarDecompress(const Bytes& data) { return ReadOneEntry(data, true, false); }

// Judges the text alone and never looks at the disk. Both slashes count as separators because
// UnzipTo turns backslashes into slashes before it builds the target path.
bool Archive::IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
    if (name.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        // Only a whole part equal to ".." is refused: "a/../b" fails at its second part, while
        // "a..b/c" passes.
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

void Archive::ZipFiles(const std::vector<Path>& files, const Path& archivePath, int level) {
    Writer w(archive_write_new());
    if (!w) Fail("cannot write {}: out of memory", archivePath.string());
    archive_write_set_format_zip(w.get());
    // Any level of 0 or below stores, so -1 does not mean the library's default as it does for the
    // streams. Levels above 9 count as 9.
    const std::string option =
        level <= 0 ? "zip:compression=store"
                   : "zip:compression=deflate,zip:compression-level=" + std::to_string(level > 9 ? 9 : level);
    // Results below ARCHIVE_WARN are real failures, such as an option the library does not know.
    // The second try gives up the level but keeps the method. Options must be set before the
    // archive is opened.
    if (archive_write_set_options(w.get(), option.c_str()) < ARCHIVE_WARN)
        archive_write_set_options(w.get(), level <= 0 ? "zip:compression=store" : "zip:compression=deflate");
    if (archive_write_open_filename(w.get(), archivePath.c_str()) != ARCHIVE_OK)
        Fail("cannot write {}: {}", archivePath.string(), archive_error_string(w.get()));
    for (const Path& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) Fail("cannot pack {} into {}: it cannot be read", file.string(), archivePath.string());
        const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::unique_ptr<archive_entry, decltype(&archive_entry_free)> e(archive_entry_new(), archive_entry_free);
        // Only the last part of the path is kept: "a/x.txt" and "b/x.txt" become two entries, both
        // named "x.txt".
        archive_entry_set_pathname(e.get(), file.filename().string().c_str());
        archive_entry_set_filetype(e.get(), AE_IFREG);
        archive_entry_set_perm(e.get(), 0644);
        archive_entry_set_size(e.get(), static_cast<la_int64_t>(bytes.size()));
        if (archive_write_header(w.get(), e.get()) != ARCHIVE_OK ||
            (!bytes.empty() && archive_write_data(w.get(), bytes.data(), bytes.size()) < 0))
            Fail("cannot pack {} into {}: {}", file.string(), archivePath.string(), archive_error_string(w.get()));
    }
    // Closing writes the zip's central directory, so an archive is complete only once this has
    // succeeded.
    if (archive_write_close(w.get()) != ARCHIVE_OK)
        Fail("cannot write {}: {}", archivePath.string(), archive_error_string(w.get()));
}

void Archive::UnzipTo(const Path& archivePath, const Path& folder) {
    {
        Reader check = OpenZip(archivePath);
        archive_entry* e = nullptr;
        int rc;
        // Moving to the next header skips the entry's data, so damage inside the data shows up
        // only in the second pass.
        while ((rc = archive_read_next_header(check.get(), &e)) == ARCHIVE_OK) {
            const char* name = archive_entry_pathname(e);
            const auto type = archive_entry_filetype(e);
            if (!name || !IsSafeEntryName(name))
                Fail("{} holds the entry \"{}\", which would land outside {}", archivePath.string(), name ? name : "",
                     folder.string());
            // A symbolic link would let a later entry with a harmless name be written through it
            // to a place outside the folder.
            if (type != AE_IFREG && type != AE_IFDIR)
                Fail("{} holds the entry \"{}\", which is not a plain file", archivePath.string(), name);
            // The link target is kept apart from the file type, so the test above does not notice
            // a hard link.
            if (archive_entry_hardlink(e))
                Fail("{} holds the entry \"{}\", which is a link", archivePath.string(), name);
        }
        // The loop stops at anything but ARCHIVE_OK; only ARCHIVE_EOF means that every header was
        // seen.
        if (rc != ARCHIVE_EOF) Fail("cannot read {}: {}", archivePath.string(), archive_error_string(check.get()));
    }
    Reader r = OpenZip(archivePath);
    archive_entry* e = nullptr;
    int rc;
    std::filesystem::create_directories(folder);
    while ((rc = archive_read_next_header(r.get(), &e)) == ARCHIVE_OK) {
        std::string name = archive_entry_pathname(e);
        // On Linux a backslash is an ordinary character in a file name; without this "sub\a.txt"
        // would become one oddly named file instead of a.txt in sub.
        for (char& c : name)
            if (c == '\\') c = '/';
        const Path target = (folder / name).lexically_normal();
        if (archive_entry_filetype(e) == AE_IFDIR) {
            std::filesystem::create_directories(target);
            continue;
        }
        // Read in full before the target is opened, so an entry that fails to read neither creates
        // nor empties its file.
        auto bytes = ReadEntryData(r.get());
        if (!bytes)
            Fail("cannot read the entry \"{}\" of {}: {}", name, archivePath.string(), archive_error_string(r.get()));
        // A zip may list "sub/a.txt" without an entry for "sub" itself.
        if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        if (!out) Fail("cannot write {} from {}", target.string(), archivePath.string());
    }
    if (rc != ARCHIVE_EOF) Fail("cannot read {}: {}", archivePath.string(), archive_error_string(r.get()));
}

}  // namespace zn
