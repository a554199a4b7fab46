#pragma once
// Compression for the cloud copies of the save files and a few spare tools: gzip, zlib, tar and bzip2 pairs over
// bytes and over text, and zip archives of files. The byte forms answer nothing for data they cannot read; the
// text forms go through UTF-8 and standard base64 ("+", "/", "=" padding) and answer the empty text then, as the
// cloud callbacks expect a text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ZipHelper {
public:
    using Bytes = std::vector<uint8_t>;

    // gzip with the compressor's default settings. The intermediate bytes are zeroed once used.
    static std::string GZipCompress(std::string_view text);
    static std::string GZipDeCompress(std::string_view text);
    // With isClearData the input is zeroed afterwards, whatever the outcome.
    static std::optional<Bytes> GZipCompress(Bytes& data, bool isClearData);
    static std::optional<Bytes> GZipDeCompress(Bytes& data, bool isClearData);

    // zlib deflate at level 9, and inflate.
    static std::string ZipCompress(std::string_view text);
    static std::string ZipDeCompress(std::string_view text);
    static std::optional<Bytes> ZipCompress(Bytes& data, bool isClearData);
    static std::optional<Bytes> ZipDeCompress(Bytes& data, bool isClearData);

    // A tar stream of one entry.
    static std::string TarCompress(std::string_view text);
    static std::string TarDeCompress(std::string_view text);
    static std::optional<Bytes> TarCompress(Bytes& data, bool isClearData);
    static std::optional<Bytes> TarDeCompress(Bytes& data, bool isClearData);

    // bzip2.
    static std::string BZipCompress(std::string_view text);
    static std::string BZipDeCompress(std::string_view text);
    static std::optional<Bytes> BZipCompress(Bytes& data, bool isClearData);
    static std::optional<Bytes> BZipDeCompress(Bytes& data, bool isClearData);

    // Packs the files into the zip archive descFile at the compression level (0 stores, 9 is smallest), and
    // unpacks a zip archive into the folder path. False, with a log line, when it cannot; an entry that would land
    // outside the folder refuses the whole archive.
    static bool ZipCompress(const std::vector<std::string>& sourceFileLists, const std::string& descFile,
                            int compression);
    static bool ZipDeCompress(const std::string& sourceFile, const std::string& path);

    // Standard base64; false for text that is not base64.
    static std::string ToBase64(const Bytes& data);
    static bool FromBase64(std::string_view text, Bytes& out);
};
