/*
 * Checks the packing helpers in three layers: the in-memory formats, base64, and zip files on
 * disk. Two tables of function pointers let the same checks run over gzip, zlib, tar and bzip2,
 * once for text and once for bytes. The text forms carry packed data as base64 and answer failure
 * with an empty string, while the byte forms answer with an empty optional and can wipe their
 * input. The zip tests work inside a Scratch folder that is removed when the test ends.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Files.h"
#include "engine/io/Archive.h"
#include "support/LogWatch.h"
#include "utility/ZipHelper.h"

namespace fs = std::filesystem;
using Bytes = ZipHelper::Bytes;

namespace {

// ZipHelper overloads each name for text, bytes and, for zip, files; the pointer types here pick
// the text versions.
struct TextPair {
    const char* name;
    std::string (*pack)(std::string_view);
    std::string (*unpack)(std::string_view);
};
const TextPair kTextPairs[] = {
    {"gzip", ZipHelper::GZipCompress, ZipHelper::GZipDeCompress},
    {"zlib", ZipHelper::ZipCompress, ZipHelper::ZipDeCompress},
    {"tar", ZipHelper::TarCompress, ZipHelper::TarDeCompress},
    {"bzip2", ZipHelper::BZipCompress, ZipHelper::BZipDeCompress},
};

// The input is a non-const reference because the flag, when true, has the function overwrite it
// with zeros.
struct BytePair {
    const char* name;
    std::optional<Bytes> (*pack)(Bytes&, bool);
    std::optional<Bytes> (*unpack)(Bytes&, bool);
};
const BytePair kBytePairs[] = {
    {"gzip", ZipHelper::GZipCompress, ZipHelper::GZipDeCompress},
    {"zlib", ZipHelper::ZipCompress, ZipHelper::ZipDeCompress},
    {"tar", ZipHelper::TarCompress, ZipHelper::TarDeCompress},
    {"bzip2", ZipHelper::BZipCompress, ZipHelper::BZipDeCompress},
};

class Scratch {
public:
    // Whatever an earlier run with the same process id left behind goes first, so the folder
    // starts empty.
    Scratch() : dir_(fs::temp_directory_path() / ("zn-zip-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~Scratch() { fs::remove_all(dir_); }
    fs::path operator/(const std::string& name) const { return dir_ / name; }

private:
    fs::path dir_;
};

}  // namespace

TEST(Compression, EveryTextPairGivesTheTextBack) {
    std::string big;
    for (int i = 0; i < 5000; ++i) big += "第" + std::to_string(i) + "关 gate,";
    for (const auto& pair : kTextPairs) {
        for (const std::string& text :
             {std::string(), std::string("{\"Gold\":12}"), std::string("存档 セーブ 세이브"), big}) {
            const std::string packed = pair.pack(text);
            // Even empty text packs to something, which keeps a packed empty text apart from the
            // empty string that means failure.
            EXPECT_FALSE(packed.empty()) << pair.name;
            EXPECT_EQ(pair.unpack(packed), text) << pair.name;
        }
    }
    // gzip text is standard base64 of a gzip stream.
    Bytes raw;
    ASSERT_TRUE(ZipHelper::FromBase64(ZipHelper::GZipCompress("hi"), raw));
    ASSERT_GE(raw.size(), 2u);
    // A gzip stream begins with the bytes 0x1f 0x8b.
    EXPECT_EQ(raw[0], 0x1f);
    EXPECT_EQ(raw[1], 0x8b);
}

TEST(Compression, DamagedOrForeignInputGivesNothing) {
    for (const auto& pair : kBytePairs) {
        Bytes plain(3000, 'x');
        auto packed = pair.pack(plain, false);
        ASSERT_TRUE(packed) << pair.name;
        // Half of a packed stream has a valid start, so the unpacker has to notice the missing
        // end.
        Bytes cut(packed->begin(), packed->begin() + static_cast<long>(packed->size() / 2));
        EXPECT_FALSE(pair.unpack(cut, false)) << pair.name;
        // At 600 bytes this is longer than one 512-byte tar block, so the tar reader gets a whole
        // header's worth of wrong data, not merely too little of it.
        Bytes foreign(plain.begin(), plain.begin() + 600);
        EXPECT_FALSE(pair.unpack(foreign, false)) << pair.name;
        Bytes empty;
        EXPECT_FALSE(pair.unpack(empty, false)) << pair.name;
    }
    for (const auto& pair : kTextPairs) {
        EXPECT_EQ(pair.unpack("not base64!"), "") << pair.name;
        // This is valid base64, so the refusal has to come from the format beneath it.
        EXPECT_EQ(pair.unpack(ZipHelper::ToBase64(Bytes(40, 7))), "") << pair.name;
    }
}

TEST(Compression, ClearingZeroesTheInputWhateverTheOutcome) {
    for (const auto& pair : kBytePairs) {
        Bytes plain(100, 'q');
        auto packed = pair.pack(plain, true);
        ASSERT_TRUE(packed);
        EXPECT_TRUE(std::all_of(plain.begin(), plain.end(), [](uint8_t b) { return b == 0; })) << pair.name;
        // Copied because *packed is wiped further down; unpacking the copy with the flag off must
        // leave it unchanged.
        Bytes kept = *packed;
        auto back = pair.unpack(kept, false);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, Bytes(100, 'q'));
        EXPECT_EQ(kept, *packed);
        auto again = pair.unpack(*packed, true);
        EXPECT_TRUE(again);
        EXPECT_TRUE(std::all_of(packed->begin(), packed->end(), [](uint8_t b) { return b == 0; })) << pair.name;
        // A failed unpack wipes its input too. The size stays: three bytes in, three zeros left.
        Bytes junk{1, 2, 3};
        EXPECT_FALSE(pair.unpack(junk, true));
        EXPECT_EQ(junk, Bytes(3, 0));
    }
}

TEST(Compression, Base64IsTheStandardAlphabetWithPadding) {
    // The last pair reaches the two symbols of the alphabet: fb ff splits into the six-bit values
    // 62, 63 and 60, which are +, / and 8, with one = to fill the group of four.
    const struct {
        const char* plain;
        const char* coded;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xfb\xff", "+/8="}};
    for (const auto& [plain, coded] : cases) {
        const std::string p(plain);
        EXPECT_EQ(ZipHelper::ToBase64(Bytes(p.begin(), p.end())), coded);
        Bytes back;
        ASSERT_TRUE(ZipHelper::FromBase64(coded, back));
        EXPECT_EQ(std::string(back.begin(), back.end()), p);
    }
    Bytes out;
    // In turn: a length that is no multiple of four, too much padding, data after padding, a
    // foreign character, and padding at the front.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9$", "=Zm9"})
        EXPECT_FALSE(ZipHelper::FromBase64(bad, out)) << bad;
}

TEST(ZipArchives, PackedFilesUnpackIntoTheFolder) {
    zn::test::LogWatch watch;
    Scratch scratch;
    zn::Files::WriteSafely(scratch / "a.txt", std::string_view("alpha"));
    // 70000 is more than 16 bits can count, so a size cut to 16 bits would show as wrong content.
    zn::Files::WriteSafely(scratch / "b.bin", std::string(70000, 'b'));
    for (int level : {0, 9}) {
        const auto zip = scratch / ("pack" + std::to_string(level) + ".zip");
        ASSERT_TRUE(
            ZipHelper::ZipCompress({(scratch / "a.txt").string(), (scratch / "b.bin").string()}, zip.string(), level));
        const auto out = scratch / ("out" + std::to_string(level));
        ASSERT_TRUE(ZipHelper::ZipDeCompress(zip.string(), out.string()));
        // Entries carry the bare file name: the sources were given with full paths, yet they
        // unpack directly under out.
        EXPECT_EQ(zn::Files::ReadText(out / "a.txt"), "alpha");
        EXPECT_EQ(zn::Files::ReadText(out / "b.bin"), std::string(70000, 'b'));
    }
    EXPECT_LT(fs::file_size(scratch / "pack9.zip"), fs::file_size(scratch / "pack0.zip"));
    // Announced before the two failing calls, one with a missing source file and one with a
    // missing archive.
    watch.Expect("cannot");
    EXPECT_FALSE(ZipHelper::ZipCompress({(scratch / "missing.txt").string()}, (scratch / "x.zip").string(), 5));
    EXPECT_FALSE(ZipHelper::ZipDeCompress((scratch / "missing.zip").string(), (scratch / "o").string()));
}

TEST(ZipArchives, AnEntryThatWouldLandOutsideRefusesTheWholeArchive) {
    zn::test::LogWatch watch;
    watch.Expect("outside");
    Scratch scratch;
    zn::Files::WriteSafely(scratch / "fine.txt", std::string_view("ok"));
    zn::Files::WriteSafely(scratch / "xx_evil.txt", std::string_view("gotcha"));
    const auto zip = scratch / "evil.zip";
    ASSERT_TRUE(
        ZipHelper::ZipCompress({(scratch / "fine.txt").string(), (scratch / "xx_evil.txt").string()}, zip.string(), 0));
    // Rename the entry in place, in the local header and the central directory alike.
    std::string bytes = zn::Files::ReadText(zip);
    // Both names are 11 characters long, so the lengths and offsets stored in the archive stay
    // right and only the name changes. The search can resume at the same spot because the new name
    // no longer matches.
    for (size_t at = bytes.find("xx_evil.txt"); at != std::string::npos; at = bytes.find("xx_evil.txt", at))
        bytes.replace(at, 11, "../evil.txt");
    zn::Files::WriteSafely(zip, bytes);

    const auto out = scratch / "out";
    EXPECT_FALSE(ZipHelper::ZipDeCompress(zip.string(), out.string()));
    EXPECT_FALSE(fs::exists(scratch / "evil.txt"));
    // fine.txt is the first entry, so its absence shows that the names are checked before anything
    // is written.
    EXPECT_FALSE(fs::exists(out / "fine.txt"));  // nothing at all is written
    EXPECT_EQ(watch.Lines().size(), 1u);
}

TEST(ZipArchives, EntryNamesMustStayInsideTheirFolder) {
    // Two dots count only as a whole path part, so a..b passes. A backslash separates like a
    // slash, and dir/.. is refused because it names the folder itself, not a file in it.
    const struct {
        const char* name;
        bool safe;
    } cases[] = {{"a.txt", true},        {"dir/a.txt", true}, {"a..b", true},         {"../a", false},
                 {"dir/../../a", false}, {"..\\a", false},    {"/etc/passwd", false}, {"\\a", false},
                 {"C:a", false},         {"", false},         {"dir/..", false}};
    for (const auto& [name, safe] : cases) EXPECT_EQ(zn::Archive::IsSafeEntryName(name), safe) << name;
}
