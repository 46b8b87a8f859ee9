// SHA-256 against the standard test vectors, and the manifest text the pack step writes.
#include "online/PackManifest.h"
#include "online/Sha256.h"

#include <gtest/gtest.h>

namespace {

TEST(Sha256, StandardVectors)
{
    const struct {
        std::string input;
        const char* digest;
    } cases[] = {
        { "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855" },
        { "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad" },
        { "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1" },
        { "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmn"
          "opqrs"
          "tnopqrstu",
            "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1" },
        { std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 20));
        EXPECT_EQ(sha256Hex(c.input), c.digest);
    }
}

TEST(Sha256, PiecesGiveTheDigestOfTheWhole)
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += char(i * 7);
    for (size_t piece : { 1u, 55u, 56u, 63u, 64u, 65u, 128u }) {
        SCOPED_TRACE(piece);
        Sha256 hash;
        for (size_t at = 0; at < text.size(); at += piece)
            hash.update(std::string_view(text).substr(at, piece));
        EXPECT_EQ(hash.finishHex(), sha256Hex(text));
    }
}

TEST(PackManifest, WrittenSortedAndReadBack)
{
    const std::string text = writePackManifest(
        { { "b/c.txt", 3, std::string(64, 'b') }, { "a.json", 0, std::string(64, 'a') } });
    EXPECT_EQ(text,
        "skylark2-pack-manifest 1\n" + std::string(64, 'a') + " 0 a.json\n" + std::string(64, 'b')
            + " 3 b/c.txt\n");
    const auto entries = parsePackManifest(text);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[1].name, "b/c.txt");
    EXPECT_EQ((*entries)[1].size, 3u);
    EXPECT_TRUE(parsePackManifest("skylark2-pack-manifest 1\n"));
}

TEST(PackManifest, MalformedTextIsRefused)
{
    const std::string digest(64, 'a');
    const std::string header = "skylark2-pack-manifest 1\n";
    const std::string cases[] = {
        "",
        "skylark2-pack-manifest 2\n",
        header + digest + " 1 a.txt", // no line end
        header + digest.substr(1) + " 1 a.txt\n",
        header + std::string(64, 'A') + " 1 a.txt\n",
        header + digest + " -1 a.txt\n",
        header + digest + " 1x a.txt\n",
        header + digest + " 99999999999999999999 a.txt\n",
        header + digest + " 1 \n",
        header + digest + " 1 /etc/passwd\n",
        header + digest + " 1 en/../../a.txt\n",
        header + digest + " 1 en//a.txt\n",
        header + digest + " 1 en/\n",
        header + digest + " 1 pack.manifest\n",
        header + digest + " 1 a.txt\n" + digest + " 2 a.txt\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parsePackManifest(text));
    }
}

} // namespace
