/*
 * Checks the text form in which data is stored: Base64 with three characters exchanged. Encoding
 * takes any bytes, while decoding either gives valid UTF-8, with replacement characters for broken
 * bytes, or throws zn::Error. A round trip therefore returns the same text only if that was valid
 * UTF-8.
 */
#include <gtest/gtest.h>

#include <random>

#include "Quarn/Security/CryptoHelper.h"
#include "engine/core/Check.h"

using Quarn::Security::CryptoHelper;

TEST(StoredText, SwapsTheThreeCharactersThatAreUnsafeInAddresses) {
    const struct {
        const char *plain, *stored;
    } cases[] = {{"abc", "YWJj"}, {"ab", "YWI$"}, {"a", "YQ$$"}, {"???", "Pz8@"}, {"~~~", "fn5~"}, {"", ""}};
    // The cases show the exchange: = becomes $, / becomes @ and + becomes ~, so the usual Pz8/ is
    // stored as Pz8@.
    for (const auto& [plain, stored] : cases) {
        EXPECT_EQ(CryptoHelper::HttpBase64Encode(plain), stored);
        EXPECT_EQ(CryptoHelper::HttpBase64Decode(stored), plain);
    }
}

TEST(StoredText, RoundTripsAnyTextInPrintableCharacters) {
    // The third text is 1000 lead bytes with nothing after them, which is not valid UTF-8.
    const std::string texts[] = {"{\"Name\":\"凯丝拉\",\"Gold\":100}", "한국어 テキスト 😀", std::string(1000, '\xE4'),
                                 "plain", "line\nbreak\t\"q\""};
    for (const auto& t : texts) {
        const std::string stored = CryptoHelper::HttpBase64Encode(t);
        EXPECT_EQ(stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789~@$"),
                  std::string::npos);
        // Text that is no UTF-8 comes back with replacement characters, the rest unchanged.
        EXPECT_EQ(CryptoHelper::HttpBase64Decode(stored), Quarn::Security::SanitizeUtf8(t));
    }
}

TEST(StoredText, DecodesPlainBase64AndSkipsWhiteSpace) {
    EXPECT_EQ(CryptoHelper::HttpBase64Decode("YWI="), "ab");
    EXPECT_EQ(CryptoHelper::HttpBase64Decode(" YW\r\nJj\t"), "abc");
    // The usual characters are still read next to their replacements.
    EXPECT_EQ(CryptoHelper::HttpBase64Decode("Pz8/"), "???");
}

TEST(StoredText, RefusesTextThatIsNoBase64) {
    // In order: a length that is no multiple of four, a foreign character, padding before a data
    // character, padding alone, one data character, which has 6 bits and fills no byte, data after
    // padding, and a character left over.
    for (const char* bad : {"YWJ", "YW*j", "YW$j", "$$$$", "Y$$$", "YQ$$YQ$$", "YWJjY"})
        EXPECT_THROW(CryptoHelper::HttpBase64Decode(bad), zn::Error) << bad;
}

TEST(StoredText, ReplacesBytesThatAreNoUtf8) {
    const std::string replacement = "\xEF\xBF\xBD";
    // 0xFF, a lone continuation byte, and a three-byte sequence cut short.
    EXPECT_EQ(CryptoHelper::HttpBase64Decode(CryptoHelper::HttpBase64Encode("a\xFF"
                                                                            "b\x80"
                                                                            "c\xE4\xBD")),
              "a" + replacement + "b" + replacement + "c" + replacement);
    // These bytes would encode a surrogate, which UTF-8 forbids, so each is replaced by itself,
    // while the cut sequence above gives one character for its two bytes.
    EXPECT_EQ(Quarn::Security::SanitizeUtf8("\xED\xA0\x80"), replacement + replacement + replacement);
    EXPECT_EQ(Quarn::Security::SanitizeUtf8("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
}

TEST(StoredText, SurvivesMutatedAndTruncatedText) {
    const std::string sample = CryptoHelper::HttpBase64Encode("{\"Level\":12,\"Name\":\"凯丝拉\"}");
    std::mt19937 rng(77);
    const char alphabet[] = "A$@~=+/ \n*\xE4";
    for (int round = 0; round < 5000; ++round) {
        std::string text = sample;
        for (int e = 0; e < 1 + static_cast<int>(rng() % 4) && !text.empty(); ++e) {
            const size_t at = rng() % text.size();
            if (rng() % 3 == 0)
                text.resize(at);
            else
                text[at] = alphabet[rng() % (sizeof(alphabet) - 1)];
        }
        // Damaged text may be refused with zn::Error or decode to valid UTF-8, which a second
        // clean-up leaves as it is. Another kind of exception fails the test.
        try {
            const std::string plain = CryptoHelper::HttpBase64Decode(text);
            EXPECT_EQ(Quarn::Security::SanitizeUtf8(plain), plain);
        } catch (const zn::Error&) {
        }
    }
}
