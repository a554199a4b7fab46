/*
 * Turns text or raw bytes into gzip, zlib, tar or bzip2 data and back, and packs files into zip
 * archives. Two sets of helpers carry the stream formats: PackText and UnpackText wrap a codec in
 * base64 for text, while Run applies a codec to a byte buffer and can zero the input. A new format
 * needs just a function that fits the Codec pointer type, passed to those helpers. The two file
 * overloads work apart from this, turning exceptions into a log line and false.
 */
#include "utility/ZipHelper.h"

#include <algorithm>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/io/Archive.h"

namespace {

using Bytes = ZipHelper::Bytes;
using Codec = std::optional<Bytes> (*)(const Bytes&);

// A character's position is its 6-bit value, so the order matters: Sextet computes the same
// mapping backwards and the two must change together.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Overwrites the contents but keeps the size, so a cleared buffer is still as long as before and
// not empty.
void Zero(Bytes& b) { std::fill(b.begin(), b.end(), uint8_t{0}); }

std::optional<Bytes> Run(Codec codec, Bytes& data, bool isClearData) {
    // The codec has to read the data before it is zeroed.
    auto out = codec(data);
    if (isClearData) Zero(data);
    return out;
}

std::string PackText(Codec codec, std::string_view text) {
    Bytes plain(text.begin(), text.end());
    auto packed = codec(plain);
    // Cleared before the result is checked, so a failed codec leaves no plain copy behind either.
    Zero(plain);
    if (!packed) return {};
    std::string out = ZipHelper::ToBase64(*packed);
    Zero(*packed);
    return out;
}

// The reverse of PackText. An empty answer can mean bad base64, data the codec refused, or a text
// that really was empty; callers cannot tell these apart.
std::string UnpackText(Codec codec, std::string_view text) {
    Bytes packed;
    if (!ZipHelper::FromBase64(text, packed)) return {};
    auto plain = codec(packed);
    Zero(packed);
    if (!plain) return {};
    std::string out(plain->begin(), plain->end());
    Zero(*plain);
    return out;
}

std::optional<Bytes> Gzip(const Bytes& b) { return zn::Archive::GzipCompress(b); }
// Binds the level, since a Codec pointer takes the bytes and nothing else.
std::optional<Bytes> Deflate9(const Bytes& b) { return zn::Archive::DeflateCompress(b, 9); }

// The inverse of kAlphabet: 'T' gives 19, 'a' gives 26, '0' gives 52. Everything else, "="
// included, gives -1, so the caller must deal with padding first.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string ZipHelper::ToBase64(const Bytes& data) {
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((data.size() + 2) / 3 * 4);
    for (size_t i = 0; i < data.size(); i += 3) {
        const size_t n = std::min<size_t>(3, data.size() - i);
        // Three bytes fill 24 bits from the top, which are then cut into four 6-bit indexes. "Man"
        // is 0x4D616E, giving 19, 22, 5, 46 and so "TWFu". A lone "M" leaves the lower bits zero
        // and gives "TQ==".
        uint32_t v = static_cast<uint32_t>(data[i]) << 16;
        if (n > 1) v |= static_cast<uint32_t>(data[i + 1]) << 8;
        if (n > 2) v |= data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += n > 1 ? kAlphabet[(v >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[v & 63] : '=';
    }
    return out;
}

// Empty text is valid and gives no bytes. After false, out may hold the bytes of the groups before
// the bad one, so use it only on true.
bool ZipHelper::FromBase64(std::string_view text, Bytes& out) {
    out.clear();
    if (text.size() % 4 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int s[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding counts only as the third or fourth character of the last group; anywhere
            // else "=" falls through to Sextet and fails. The zero keeps the shifts below valid.
            if (c == '=' && last && k >= 2) {
                s[k] = 0;
                ++pad;
                continue;
            }
            if (pad > 0) return false;  // data after padding
            s[k] = Sextet(c);
            if (s[k] < 0) return false;
        }
        const uint32_t v = (s[0] << 18) | (s[1] << 12) | (s[2] << 6) | s[3];
        // Each padding character drops one byte: "TQ==" has pad 2 and yields only 0x4D. The casts
        // keep the low 8 bits of each shifted value.
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(v >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(v));
    }
    return true;
}

std::string ZipHelper::GZipCompress(std::string_view text) { return PackText(Gzip, text); }
std::string ZipHelper::GZipDeCompress(std::string_view text) { return UnpackText(zn::Archive::GzipDecompress, text); }
std::optional<Bytes> ZipHelper::GZipCompress(Bytes& data, bool isClearData) { return Run(Gzip, data, isClearData); }
std::optional<Bytes> ZipHelper::GZipDeCompress(Bytes& data, bool isClearData) {
    return Run(zn::Archive::GzipDecompress, data, isClearData);
}

std::string ZipHelper::ZipCompress(std::string_view text) { return PackText(Deflate9, text); }
std::string ZipHelper::ZipDeCompress(std::string_view text) { return UnpackText(zn::Archive::DeflateDecompress, text); }
std::optional<Bytes> ZipHelper::ZipCompress(Bytes& data, bool isClearData) { return Run(Deflate9, data, isClearData); }
std::optional<Bytes> ZipHelper::ZipDeCompress(Bytes& data, bool isClearData) {
    return Run(zn::Archive::DeflateDecompress, data, isClearData);
}

std::string ZipHelper::TarCompress(std::string_view text) { return PackText(zn::Archive::TarCompress, text); }
std::string ZipHelper::TarDeCompress(std::string_view text) { return UnpackText(zn::Archive::TarDecompress, text); }
std::optional<Bytes> ZipHelper::TarCompress(Bytes& data, bool isClearData) {
    return Run(zn::Archive::TarCompress, data, isClearData);
}
std::optional<Bytes> ZipHelper::TarDeCompress(Bytes& data, bool isClearData) {
    return Run(zn::Archive::TarDecompress, data, isClearData);
}

std::string ZipHelper::BZipCompress(std::string_view text) { return PackText(zn::Archive::Bzip2Compress, text); }
std::string ZipHelper::BZipDeCompress(std::string_view text) { return UnpackText(zn::Archive::Bzip2Decompress, text); }
std::optional<Bytes> ZipHelper::BZipCompress(Bytes& data, bool isClearData) {
    return Run(zn::Archive::Bzip2Compress, data, isClearData);
}
std::optional<Bytes> ZipHelper::BZipDeCompress(Bytes& data, bool isClearData) {
    return Run(zn::Archive::Bzip2Decompress, data, isClearData);
}

bool ZipHelper::ZipCompress(const std::vector<std::string>& sourceFileLists, const std::string& descFile,
                            int compression) {
    try {
        // The paths are built inside the try, so an exception from the conversion is also answered
        // with false.
        std::vector<zn::Archive::Path> files(sourceFileLists.begin(), sourceFileLists.end());
        zn::Archive::ZipFiles(files, descFile, compression);
        return true;
    } catch (const std::exception& e) {
        // The message goes in as an argument, so braces in a file name are not read as format
        // fields.
        zn::Log::Error("{}", e.what());
        return false;
    }
}

bool ZipHelper::ZipDeCompress(const std::string& sourceFile, const std::string& path) {
    try {
        zn::Archive::UnzipTo(sourceFile, path);
        return true;
    } catch (const std::exception& e) {
        zn::Log::Error("{}", e.what());
        return false;
    }
}
