/*
 * Loads whole files into memory, replaces them by way of a temporary copy, and answers simple
 * questions about folders and names. Both kinds of read share one loop that hands back an errno
 * value, and the public method decides whether that becomes an exception or a plain false. Both
 * write overloads end in one routine, whose guard object cleans up when a later step throws. The
 * one state kept between calls is the counter that makes temporary names differ.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Check.h"

namespace zn {
namespace {

namespace fs = std::filesystem;

std::string Reason(int err) { return std::system_category().message(err); }

// Collects into a local buffer and moves it to out after end of file, so a failure halfway leaves
// the caller's buffer untouched. The size is not asked for first; reading goes on until read()
// answers 0.
template <class Buffer>
bool ReadAll(const fs::path& file, Buffer& out, int& err) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    Buffer data;
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved before close(), which may set errno itself.
            err = errno;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        data.insert(data.end(), chunk, chunk + n);
    }
    ::close(fd);
    out = std::move(data);
    return true;
}

// Closes the descriptor and removes the temporary file unless the write went through.
class TempFile {
public:
    TempFile(fs::path path, int fd) : path_(std::move(path)), fd_(fd) {}
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!kept_) ::unlink(path_.c_str());
    }
    int Fd() const { return fd_; }
    // close() can report a failed write-back, so it is checked like the writes.
    int Close() {
        int r = ::close(fd_);
        // Cleared even when close() failed, so the destructor does not close a number that may by
        // then belong to another open file.
        fd_ = -1;
        return r;
    }
    void Keep() { kept_ = true; }

private:
    fs::path path_;
    int fd_;
    bool kept_ = false;
};

void WriteBytes(const fs::path& file, const char* data, size_t size) {
    // A path such as "saves/" has an empty file name and is refused before any folder is created.
    if (file.filename().empty()) Fail("cannot write {}: no file name", file.string());
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Fail("cannot write {}: cannot create its folder: {}", file.string(), ec.message());

    // A name no other writer uses at the same moment, in the same folder so that the rename is atomic.
    static std::atomic<unsigned> counter{0};
    // The name is cut so that a target near the length limit still has room for its temporary name.
    const fs::path temp =
        dir / fmt::format(".{}.{}-{}.tmp", file.filename().string().substr(0, 200), ::getpid(), counter.fetch_add(1));
    // For save.json in process 4242 the first name is .save.json.4242-0.tmp; the process id
    // separates processes, the counter separates calls within one. O_EXCL turns an existing file
    // of that name into an error, and the file is left alone because the guard is created after a
    // successful open.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot write {}: {}", file.string(), Reason(errno));
    TempFile t(temp, fd);

    size_t done = 0;
    // write() may take less than asked: with 10 bytes and a first result of 4, the next call
    // passes data + 4 and 6 bytes. Empty data skips the loop and gives an empty file.
    while (done < size) {
        ssize_t n = ::write(t.Fd(), data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write {}: {}", file.string(), Reason(errno));
        }
        done += static_cast<size_t>(n);
    }
    // The content must reach the disk before the rename, or a crash could leave the target's name
    // on incomplete data.
    if (::fsync(t.Fd()) != 0) Fail("cannot write {}: sync failed: {}", file.string(), Reason(errno));
    if (t.Close() != 0) Fail("cannot write {}: {}", file.string(), Reason(errno));
    if (::rename(temp.c_str(), file.c_str()) != 0) Fail("cannot replace {}: {}", file.string(), Reason(errno));
    t.Keep();

    // The rename itself must reach the disk, or a crash could bring the old name back.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The target already has its new content, so trouble with syncing the folder is not reported
    // as a failed write.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace

std::string Files::ReadText(const Path& file) {
    std::string out;
    int err = 0;
    if (!ReadAll(file, out, err)) Fail("cannot read {}: {}", file.string(), Reason(err));
    return out;
}

std::vector<uint8_t> Files::ReadBytes(const Path& file) {
    std::vector<uint8_t> out;
    int err = 0;
    if (!ReadAll(file, out, err)) Fail("cannot read {}: {}", file.string(), Reason(err));
    return out;
}

// On false the reason is dropped and out keeps what it held before.
bool Files::TryReadText(const Path& file, std::string& out) {
    int err = 0;
    return ReadAll(file, out, err);
}

void Files::WriteSafely(const Path& file, std::string_view data) { WriteBytes(file, data.data(), data.size()); }

void Files::WriteSafely(const Path& file, const std::vector<uint8_t>& data) {
    WriteBytes(file, reinterpret_cast<const char*>(data.data()), data.size());
}

// A missing file leaves ec clear and gives false. An empty folder is removed as well; one with
// entries throws.
bool Files::Delete(const Path& file) {
    std::error_code ec;
    bool removed = fs::remove(file, ec);
    if (ec) Fail("cannot delete {}: {}", file.string(), ec.message());
    return removed;
}

// An error during the lookup also answers false.
bool Files::Exists(const Path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::IsDirectory(const Path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void Files::CreateDirectories(const Path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Fail("cannot create {}: {}", dir.string(), ec.message());
}

std::vector<std::string> Files::List(const Path& dir, bool filesOnly) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return names;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (filesOnly && !it->is_regular_file(ec)) continue;
        names.push_back(it->path().filename().string());
    }
    if (ec) Fail("cannot list {}: {}", dir.string(), ec.message());
    // The system gives entries in no fixed order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::IsSafeName(std::string_view name) {
    if (name.empty() || name == ".") return false;
    // The length 3 is needed because the set contains a NUL, at which a plain C string would end.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    return name.find("..") == std::string_view::npos;
}

// The check must come first: joining a path with an absolute name would discard dir altogether.
Files::Path Files::Inside(const Path& dir, std::string_view name) {
    if (!IsSafeName(name)) Fail("\"{}\" is not a name that stays inside {}", name, dir.string());
    return dir / std::string(name);
}

}  // namespace zn
