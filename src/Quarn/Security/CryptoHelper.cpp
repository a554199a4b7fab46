/*
 * Converts bytes to base64 with three characters swapped, and back. Both directions share one
 * alphabet: encoding indexes it by six-bit value, and decoding uses the inverse table built from
 * it at compile time. The swap is applied per character, so the base64 arithmetic itself is the
 * ordinary one. Decoded bytes pass through SanitizeUtf8 before they are returned, so arbitrary
 * binary data does not survive a round trip.
 */
#include "Quarn/Security/CryptoHelper.h"

#include <array>
#include <cstdint>

#include "engine/core/Check.h"

namespace Quarn::Security {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bytes outside the alphabet stay -1, which the decoder takes as an error. The padding sign is
// among them, so it is refused anywhere but at the end.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
}
constexpr auto kDecode = MakeDecodeTable();

char Stored(char c) {
    switch (c) {
        case '+':
            return '~';
        case '/':
            return '@';
        case '=':
            return '$';
        default:
            return c;
    }
}
// Characters other than the three swapped ones pass unchanged, so ordinary base64 with "+", "/"
// and "=" is read as well.
char Plain(char c) {
    switch (c) {
        case '~':
            return '+';
        case '@':
            return '/';
        case '$':
            return '=';
        default:
            return c;
    }
}

bool IsBase64Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string CryptoHelper::HttpBase64Encode(std::string_view source) {
    std::string out;
    out.reserve((source.size() + 2) / 3 * 4);
    size_t i = 0;
    auto byte = [&](size_t k) { return static_cast<uint32_t>(static_cast<uint8_t>(source[k])); };
    for (; i + 2 < source.size(); i += 3) {
        const uint32_t v = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        for (int s = 18; s >= 0; s -= 6) out += Stored(kAlphabet[(v >> s) & 63]);
    }
    // One or two bytes may be left over. A single "A" (0x41) gives the six-bit values 16 and 16
    // and two padding signs, stored as "QQ$$"; two bytes give three digits and one padding sign.
    const size_t rest = source.size() - i;
    if (rest > 0) {
        uint32_t v = byte(i) << 16;
        if (rest == 2) v |= byte(i + 1) << 8;
        out += Stored(kAlphabet[(v >> 18) & 63]);
        out += Stored(kAlphabet[(v >> 12) & 63]);
        out += rest == 2 ? Stored(kAlphabet[(v >> 6) & 63]) : Stored('=');
        out += Stored('=');
    }
    return out;
}

std::string CryptoHelper::HttpBase64Decode(std::string_view source) {
    std::string digits;
    digits.reserve(source.size());
    for (char c : source)
        if (!IsBase64Space(c)) digits += Plain(c);
    // White space is already gone here, so text broken over several lines passes. Empty text
    // passes too and decodes to an empty string.
    if (digits.size() % 4 != 0)
        zn::Fail("stored text is no base64: its length {} is no multiple of four", digits.size());
    size_t pad = 0;
    while (pad < digits.size() && pad < 2 && digits[digits.size() - 1 - pad] == '=') ++pad;
    std::string bytes;
    bytes.reserve(digits.size() / 4 * 3);
    const size_t body = digits.size() - pad;
    uint32_t acc = 0;
    int bits = 0;
    for (size_t i = 0; i < body; ++i) {
        const int8_t v = kDecode[static_cast<uint8_t>(digits[i])];
        if (v < 0) zn::Fail("stored text is no base64: unexpected character at {}", i);
        // Old bits run off the top of the accumulator harmlessly, since at most 12 are waiting at
        // a time. For "QQ==", two digits give 12 bits: one byte goes out and the last 4 bits are
        // dropped.
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    return SanitizeUtf8(bytes);
}

std::string SanitizeUtf8(std::string_view b) {
    std::string out;
    out.reserve(b.size());
    const std::string_view replacement = "\xEF\xBF\xBD";
    size_t i = 0;
    while (i < b.size()) {
        const auto c = static_cast<uint8_t>(b[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        int need = 0;
        // The narrowed ranges below keep out overlong forms (after E0 and F0), surrogates (after
        // ED) and values above U+10FFFF (after F4). Lead bytes that match no case leave `need` at
        // 0 and are replaced singly.
        uint8_t lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF)
            need = 1;
        else if (c == 0xE0)
            need = 2, lo = 0xA0;
        else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
            need = 2;
        else if (c == 0xED)
            need = 2, hi = 0x9F;
        else if (c == 0xF0)
            need = 3, lo = 0x90;
        else if (c >= 0xF1 && c <= 0xF3)
            need = 3;
        else if (c == 0xF4)
            need = 3, hi = 0x8F;
        if (need == 0) {
            out += replacement;
            ++i;
            continue;
        }
        size_t k = 1;
        // On leaving the loop, k is the number of bytes accepted, the lead byte included. For E2
        // 82 41 it stops at k = 2: one replacement stands for E2 82, and 41 is read afresh as "A".
        // A sequence cut off by the end of the text is treated the same way.
        for (; k <= static_cast<size_t>(need) && i + k < b.size(); ++k) {
            const auto d = static_cast<uint8_t>(b[i + k]);
            const uint8_t l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
            if (d < l || d > h) break;
        }
        if (k == static_cast<size_t>(need) + 1) {
            out += b.substr(i, k);
        } else {
            out += replacement;  // the maximal ill-formed part ends before the byte that broke it
        }
        i += k;
    }
    return out;
}

}  // namespace Quarn::Security
