// The save store through a real store file in a temporary data dir.
#include "engine/io/UserDefault.h"
#include "persistence/UserDefaultEncrypt.h"
#include "tests/support/TempDataDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives UserDefaultEncrypt over the real engine store to pin down its key hashing, value
// encoding, defaults and lenient reading. Tests write through store() and check the result either
// through it again or through raw(), which goes around the encoding and shows the text the engine
// store holds. Both layers are process-wide singletons, so the fixture purges the encrypted one
// after each test, and restart() drops both to make the next call load from the file. Values that
// must outlive restart() have to be flushed first.
class Store : public testing::Test {
protected:
    // The destructor body runs before dir_ is destroyed, so the encrypted store is gone before its
    // temporary directory is.
    ~Store() override { UserDefaultEncrypt::purgeSharedUserDefault(); }

    UserDefaultEncrypt& store() { return *UserDefaultEncrypt::sharedUserDefault(); }
    // What the engine store holds under a stored (hashed) key.
    std::string raw(const std::string& storedKey)
    {
        // The marker tells a missing entry from one stored as an empty string, which is a valid
        // value here.
        return sk::UserDefault::shared().getStringForKey(storedKey, "<absent>");
    }
    void restart()
    {
        // Purging only the encrypted layer would leave the loaded entries in the engine store's
        // memory, and a read-back would then prove nothing about the file.
        UserDefaultEncrypt::purgeSharedUserDefault();
        sk::UserDefault::purge();
    }

    sk::test::TempDataDir dir_;
};

TEST_F(Store, AbsentKeysGiveTheCallersDefault)
{
    EXPECT_EQ(store().getStringForKey("k"), "");
    EXPECT_EQ(store().getStringForKey("k", "fallback"), "fallback");
    EXPECT_FALSE(store().getBoolForKey("k"));
    EXPECT_TRUE(store().getBoolForKey("k", true));
    EXPECT_EQ(store().getIntegerForKey("k"), 0);
    EXPECT_EQ(store().getIntegerForKey("k", 42), 42);
    EXPECT_EQ(store().getIntegerForKey("k", -7), -7);
    EXPECT_EQ(store().getDoubleForKey("k"), 0.0);
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("k", 2.5), 2.5);
    // A double default passes through "%f": six decimals.
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("k", 0.1234567), 0.123457);
    EXPECT_FLOAT_EQ(store().getFloatForKey("k", 1.25f), 1.25f);
    // Reading with a default must not store that default: after all the calls above the engine
    // store is still empty.
    EXPECT_TRUE(sk::UserDefault::shared().entries().empty());
}

TEST_F(Store, WritesHashedKeysAndDoubleBase64TextForms)
{
    // The number is first turned into the text "-5", which encodes to "LTU=" and then, encoded
    // again, to "TFRVPQ==".
    store().setIntegerForKey("abc", -5);
    store().setStringForKey("greeting", "hello");
    store().setBoolForKey("flag", true);
    store().setDoubleForKey("ratio", 0.1234567);
    store().setFloatForKey("tenth", 0.1f);
    store().setStringForKey("empty", "");

    // Key: the RFC 1321 digest of the logical key; value: Base64(Base64(text)).
    const std::pair<const char*, const char*> expected[] = {
        { "900150983cd24fb0d6963f7d28e17f72", "TFRVPQ==" }, // abc = "-5"
        { "699e0311097c48b46019dcfc07c772a1", "YUdWc2JHOD0=" }, // greeting = "hello"
        { "327a6c4304ad5938eaf0efb6cc3e53dc", "ZEhKMVpRPT0=" }, // flag = "true"
        { "8283014e6e586d80b0fbaf92ba85082f", "TUM0eE1qTTBOVGM9" }, // ratio = "0.123457"
        { "4758950de9a04905d6268b3f396f66cb", "TUM0eE1EQXdNREE9" }, // tenth = "0.100000"
        { "a2e4822a98337283e39f7b60acf85ec9", "" }, // empty = ""
    };
    for (const auto& [storedKey, storedValue] : expected)
        EXPECT_EQ(raw(storedKey), storedValue) << storedKey;
    // Six writes leave exactly six entries, so nothing else is stored beside them, such as a copy
    // under the logical key.
    EXPECT_EQ(sk::UserDefault::shared().entries().size(), std::size(expected));
}

TEST_F(Store, ReadsBackThroughTheTypeTable)
{
    store().setIntegerForKey("int", -5);
    store().setBoolForKey("bool", true);
    store().setStringForKey("yes", "yes");
    store().setDoubleForKey("double", 0.1234567);
    store().setFloatForKey("float", 0.1f);
    store().setStringForKey("empty", "");
    store().flush();
    restart();

    EXPECT_EQ(store().getIntegerForKey("int"), -5);
    // A stored value is only text, so a bool read as a string gives the word it was written as.
    EXPECT_EQ(store().getStringForKey("bool"), "true");
    EXPECT_TRUE(store().getBoolForKey("bool"));
    EXPECT_FALSE(store().getBoolForKey("yes", true)); // only exactly "true" reads true
    // The digits beyond the sixth decimal are lost when the value is written, so 0.1234567 comes
    // back as 0.123457.
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("double"), 0.123457);
    EXPECT_FLOAT_EQ(store().getFloatForKey("float"), 0.1f);
    // A stored empty string counts as present, so the default "x" is not used.
    EXPECT_EQ(store().getStringForKey("empty", "x"), "");
}

TEST_F(Store, NumbersAreReadLikeAtoiAndStrtod)
{
    struct Case {
        const char* text;
        int asInt;
        double asDouble;
    };
    // The integer reading stops at the first character that cannot belong to an integer: "-3.75"
    // gives -3, while the double reading of the same text takes all of it.
    const Case cases[] = {
        { "12abc", 12, 12.0 },
        { "  7", 7, 7.0 },
        { "-3.75", -3, -3.75 },
        { "+9", 9, 9.0 },
        { "abc", 0, 0.0 },
        { "", 0, 0.0 },
    };
    for (const auto& c : cases) {
        store().setStringForKey("n", c.text);
        // The default 99 shows which path was taken: "abc" and "" must give 0, because the key
        // exists and its text is parsed, however little of it is a number.
        EXPECT_EQ(store().getIntegerForKey("n", 99), c.asInt) << c.text;
        EXPECT_DOUBLE_EQ(store().getDoubleForKey("n", 99), c.asDouble) << c.text;
    }
}

TEST_F(Store, DamagedValuesDecodeAsFarAsTheyAreReadable)
{
    struct Case {
        const char* storedValue;
        const char* text; // what the lenient decoders collect
        int asInt;
    };
    const Case cases[] = {
        { "TVRJek5EVT0=", "12345", 12345 }, // intact
        { "TVRJ*5EVT0=", "12", 12 }, // cut by a foreign character after "MTI"
        { "!!!!", "", 0 },
        { "=", "", 0 },
    };
    for (const auto& c : cases) {
        // The key is the digest of "abc". Writing it straight into the engine store goes around
        // the encoder, which could not produce the damaged values.
        sk::UserDefault::shared().setStringForKey("900150983cd24fb0d6963f7d28e17f72", c.storedValue);
        // Damage does not make a key absent. "!!!!" gives an empty text and the number 0, not the
        // defaults passed here.
        EXPECT_EQ(store().getStringForKey("abc", "default"), c.text) << c.storedValue;
        EXPECT_EQ(store().getIntegerForKey("abc", 7), c.asInt) << c.storedValue;
        // None of the decoded texts is "true", so the result is false even with a default of true.
        EXPECT_FALSE(store().getBoolForKey("abc", true)) << c.storedValue;
    }
}

TEST_F(Store, FlushWritesTheEngineStoreFile)
{
    // Creating the store does not create its file.
    EXPECT_FALSE(store().isXMLFileExist());
    // rfind with position 0 can match only at the start, so this checks that the path begins with
    // the temporary directory.
    EXPECT_EQ(store().getXMLFilePath().rfind(dir_.path(), 0), 0u);
    store().setIntegerForKey("coins", 10);
    store().flush();
    EXPECT_TRUE(store().isXMLFileExist());
    restart();
    EXPECT_EQ(store().getIntegerForKey("coins"), 10);
}

} // namespace
