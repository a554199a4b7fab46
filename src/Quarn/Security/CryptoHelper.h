#pragma once
// Turns a text into printable ASCII and back, for the stored files: base64 over the UTF-8 bytes, with "+", "/" and
// "=" written as "~", "@" and "$". It hides nothing; it keeps record texts out of plain sight and safe in names.
#include <string>
#include <string_view>

namespace Quarn::Security {

class CryptoHelper {
public:
    static std::string HttpBase64Encode(std::string_view source);
    // Fails with an error on text that is no base64 once the three characters are put back.
    // Byte sequences that are no valid UTF-8 come back as U+FFFD.
    static std::string HttpBase64Decode(std::string_view source);
};

// Replaces every ill-formed UTF-8 sequence by U+FFFD, one for each maximal ill-formed part.
std::string SanitizeUtf8(std::string_view bytes);

}  // namespace Quarn::Security
