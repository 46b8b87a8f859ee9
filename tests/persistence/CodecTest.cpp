// MD5, Base64 and the scrambler: the pieces the save format and the online digests rest on.
#include "persistence/Base64.h"
#include "persistence/Md5.h"
#include "persistence/ScramblerKey.h"
#include "persistence/SimpleEncode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The counter is an int because an unsigned char never reaches 256 and the loop would not end. The
// string begins with a NUL, so its length must come from size() and not from a C string function.
std::string allBytes()
{
    std::string s;
    for (int b = 0; b < 256; ++b)
        s += static_cast<char>(b);
    return s;
}

TEST(Md5, MatchesReferenceDigests)
{
    struct Case {
        // A std::string carries its own length, which the last case needs: its data starts with a
        // NUL, and a plain character pointer would end there.
        std::string input;
        const char* digest;
    };
    // MD5 adds one marker byte and an eight-byte length to the data. With 55 bytes that makes 55 +
    // 1 + 8 = 64, exactly one block, while 56 bytes spill into a second one. The cases at 63, 64
    // and 65 do the same for the edge of the block itself.
    const Case cases[] = {
        // The test suite of RFC 1321.
        { "", "d41d8cd98f00b204e9800998ecf8427e" },
        { "a", "0cc175b9c0f1b6a831c399e269772661" },
        { "abc", "900150983cd24fb0d6963f7d28e17f72" },
        { "message digest", "f96b697d7cb7938d525a2f31aaf161d0" },
        { "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b" },
        { "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
            "d174ab98d277d9f5a5611c2c9f419d9f" },
        { "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
            "57edf4a22be3c955ac49da2e2107b67a" },
        // Lengths around the padding boundary (56 mod 64) and the block size.
        { std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65" },
        { std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218" },
        { std::string(63, 'a'), "b06521f39153d618550606be297466d5" },
        { std::string(64, 'a'), "014842d480b571495a4a0363793f7367" },
        { std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435" },
        // Bytes above 127 and NUL are data like any other.
        { std::string("\x00\xff\x80\x7f", 4), "35913419231430075897c28e5e159b65" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(md5(c.input), c.digest) << "length " << c.input.size();
}

TEST(Base64, EncodesReferenceVectorsAndRoundTrips)
{
    const std::pair<const char*, const char*> vectors[] = {
        { "", "" },
        { "f", "Zg==" },
        { "fo", "Zm8=" },
        { "foo", "Zm9v" },
        { "foob", "Zm9vYg==" },
        { "fooba", "Zm9vYmE=" },
        { "foobar", "Zm9vYmFy" },
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(plain), encoded);
        EXPECT_EQ(Base64Decode(encoded), plain);
    }
    const std::string bytes = allBytes();
    // The lengths run from 256 down to 250, so each remainder modulo 3 occurs, and with it every
    // form of padding: two signs, one and none.
    for (size_t n = 0; n <= 6; ++n)
        EXPECT_EQ(Base64Decode(Base64Encode(bytes.substr(n))), bytes.substr(n));
    // No character outside the alphabet also means no line breaks, even in a long output.
    EXPECT_EQ(Base64Encode(bytes).find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);
}

// Each character carries six bits, and only full bytes are given out. Two left-over characters
// hold 12 bits and give one byte, three hold 18 and give two, and a single one holds 6 and gives
// none. The decoder reports no error: bad input simply yields a shorter result.
TEST(Base64, LenientDecoderStopsAtPaddingOrForeignCharacter)
{
    const std::pair<const char*, const char*> cases[] = {
        { "Zm9vYg", "foob" }, // two-character tail: one byte
        { "Zm9vYmE", "fooba" }, // three-character tail: two bytes
        { "Zm9vY", "foo" }, // one-character tail: nothing
        { "Zm=9v", "f" }, // "=" ends the input
        { "=Zm9v", "" }, { "Zm9vYg==Zm9v", "foob" }, // nothing after padding is read
        { "Zm9v!Zm9v", "foo" }, // a foreign character ends the input
        { "Zm9v Zm9v", "foo" }, { "Zm9v\nYmFy", "foo" },
        { "Zm-_", "f" }, // the URL-safe alphabet is foreign here
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(Base64Decode(input), expected) << input;
}

// XOR with the same key twice gives the original back, so the result has the length of the input
// and no byte value is special, NUL included.
TEST(SimpleEncode, XorsEveryByteWithTheKeyAndUndoesItself)
{
    const std::string bytes = allBytes();
    const std::string scrambled = simple_encode(bytes);
    // The length has to match before the loop reads scrambled by the index of bytes, so a mismatch
    // ends the test here.
    ASSERT_EQ(scrambled.size(), bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The casts keep bytes above 127 positive. Where char is signed, they would otherwise be
        // widened to negative numbers and never match.
        EXPECT_EQ(static_cast<unsigned char>(scrambled[i]),
            static_cast<unsigned char>(bytes[i]) ^ ScramblerKey::value());
    }
    EXPECT_EQ(simple_decode(scrambled), bytes);
    // The methods of the class must undo each other just as the free functions do.
    EXPECT_EQ(simpleEncode().SimDecode(simpleEncode().SimEncode(bytes)), bytes);
    EXPECT_EQ(simple_encode(""), "");
}

// The prefix chooses the base: "0x5a" is hexadecimal and gives 90, "010" is octal and gives 8. The
// whole text has to be a number, so signs, leading blanks and trailing letters are refused. Since
// 0 is a valid key, failure is an empty optional and not 0.
TEST(ScramblerKey, ParsesNumbersFromZeroTo255)
{
    const std::pair<const char*, std::optional<uint8_t>> cases[] = {
        { "90", 90 },
        { "0x5a", 0x5a },
        { "010", 8 },
        { "0", 0 },
        { "255", 255 },
        { "256", std::nullopt },
        { "-1", std::nullopt },
        { "+1", std::nullopt },
        { " 1", std::nullopt },
        { "12x", std::nullopt },
        { "", std::nullopt },
        { "key", std::nullopt },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ScramblerKey::parse(text), expected) << text;
}

// The key is looked up again on each call, so a change takes effect at once. The first check needs
// a start with no override and no variable set.
TEST(ScramblerKey, CommandLineBeatsEnvironmentBeatsDefault)
{
    EXPECT_EQ(ScramblerKey::value(), ScramblerKey::kDefault);
    setenv(ScramblerKey::kEnvironmentVariable, "0x21", 1);
    EXPECT_EQ(ScramblerKey::value(), 0x21);
    EXPECT_EQ(simple_encode("A"), std::string(1, 'A' ^ 0x21));
    ScramblerKey::setOverride(7);
    // The variable still holds 0x21 here, so 7 proves that the override wins.
    EXPECT_EQ(ScramblerKey::value(), 7);
    // The override must go first, or it would hide what the unreadable variable leads to.
    ScramblerKey::setOverride(std::nullopt);
    setenv(ScramblerKey::kEnvironmentVariable, "not a key", 1);
    EXPECT_EQ(ScramblerKey::value(), ScramblerKey::kDefault);
    // Both sources are clear again at the end, so later tests in this process scramble with the
    // default key.
    unsetenv(ScramblerKey::kEnvironmentVariable);
}

} // namespace
