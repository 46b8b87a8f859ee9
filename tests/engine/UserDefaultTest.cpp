#include "engine/io/UserDefault.h"
#include "engine/io/FileUtils.h"

#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using sk::test::LogCapture;
using sk::test::readText;
using sk::test::ScratchDir;
using Entries = std::map<std::string, std::string>;

class UserDefaultFile : public testing::Test {
protected:
    std::string file() const { return dir.path("UserDefault.xml"); }
    void save(const Entries& entries) const
    {
        sk::UserDefault store(file());
        for (const auto& [key, value] : entries)
            store.setStringForKey(key, value);
        ASSERT_TRUE(store.flush());
    }

    ScratchDir dir;
};

TEST_F(UserDefaultFile, RoundTripsAnyBytesThroughANewInstance)
{
    const Entries entries = {
        { "plain", "QUJD" },
        { "", "empty key" },
        { "empty value", "" },
        { "a&b<c>\"'", "x=\"1\" & <y/> ]]>" },
        { "&#65;&amp;", "&lt;" },
        { "  spaces  ", "   " },
        { "line\nbreak\r\n\ttab", std::string("nul\0byte", 8) },
        { "\xff\xfe\x01", "\xc3\xbc utf-8" },
    };
    save(entries);
    EXPECT_FALSE(fs::exists(file() + ".tmp"));

    const sk::UserDefault reloaded(file());
    EXPECT_TRUE(reloaded.isXMLFileExist());
    EXPECT_EQ(reloaded.entries(), entries);
    EXPECT_EQ(reloaded.getStringForKey("missing", "fallback"), "fallback");
}

TEST_F(UserDefaultFile, BoolsAndRemovalPersist)
{
    {
        sk::UserDefault store(file());
        store.setBoolForKey("icon@2x", true);
        store.setBoolForKey("off", false);
        store.setStringForKey("word", "yes");
        store.setStringForKey("gone", "x");
        store.removeKey("gone");
        ASSERT_TRUE(store.flush());
    }
    const sk::UserDefault store(file());
    EXPECT_TRUE(store.getBoolForKey("icon@2x"));
    EXPECT_EQ(store.getStringForKey("icon@2x"), "true");
    EXPECT_FALSE(store.getBoolForKey("off", true));
    EXPECT_TRUE(store.getBoolForKey("word", true)) << "text other than true/false reads as the default";
    EXPECT_FALSE(store.getBoolForKey("absent"));
    EXPECT_FALSE(store.hasKey("gone"));
}

TEST_F(UserDefaultFile, MissingFileStartsEmptyWithoutNoise)
{
    LogCapture log;
    const sk::UserDefault store(file());
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(store.isXMLFileExist());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(UserDefaultFile, DamagedFileIsMovedAsideAndStoreStartsEmpty)
{
    const char* damaged[] = {
        "garbage",
        "",
        "<UserDefault><entry key=\"a\" value=\"b\"/>",
        "<UserDefault><entry key=\"a\"/></UserDefault>",
        "<UserDefault><entry key-hex=\"zz\" value=\"b\"/></UserDefault>",
        "<UserDefault><entry key-hex=\"abc\" value=\"b\"/></UserDefault>",
        "<Elsewhere><entry key=\"a\" value=\"b\"/></Elsewhere>",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        dir.writeFile("UserDefault.xml", text);
        LogCapture log;
        sk::UserDefault store(file());
        EXPECT_TRUE(store.entries().empty());
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_FALSE(fs::exists(file()));
        EXPECT_EQ(readText(file() + ".bad"), text);

        store.setStringForKey("fresh", "1");
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(sk::UserDefault(file()).getStringForKey("fresh"), "1");
        fs::remove(file());
    }
}

// A child process crashes (file size limit, SIGXFSZ) part-way through writing
// the temp file: the previous contents must survive and load.
TEST_F(UserDefaultFile, CrashWhileWritingKeepsThePreviousFile)
{
    save({ { "coins", "MTAw" } });
    const std::string before = readText(file());

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore = { 0, 0 }, small = { 64, 64 };
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        sk::UserDefault store(file());
        for (int i = 0; i < 100; ++i)
            store.setStringForKey("key" + std::to_string(i), "value");
        setrlimit(RLIMIT_FSIZE, &small);
        store.flush();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;

    EXPECT_TRUE(fs::exists(file() + ".tmp")) << "the torn temp file is left behind";
    EXPECT_EQ(readText(file()), before);
    sk::UserDefault store(file());
    EXPECT_EQ(store.entries(), (Entries { { "coins", "MTAw" } }));

    store.setStringForKey("coins", "MjAw");
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(file() + ".tmp"));
    EXPECT_EQ(sk::UserDefault(file()).getStringForKey("coins"), "MjAw");
}

TEST_F(UserDefaultFile, FailedFlushReportsFalseAndKeepsMemory)
{
    dir.writeFile("plainfile", "not a directory");
    for (const char* where : { "plainfile/UserDefault.xml", "missing/UserDefault.xml" }) {
        SCOPED_TRACE(where);
        LogCapture log;
        sk::UserDefault store(dir.path(where));
        store.setStringForKey("coins", "MTAw");
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(store.getStringForKey("coins"), "MTAw");
        EXPECT_TRUE(store.hasUnsavedChanges());
    }
}

TEST(UserDefaultShared, LivesInTheWritableDirectory)
{
    ScratchDir dir;
    sk::FileUtils::shared().setWritablePath(dir.path());
    sk::UserDefault::purge();
    EXPECT_EQ(sk::UserDefault::shared().getXMLFilePath(), dir.path("UserDefault.xml"));
    sk::UserDefault::shared().setStringForKey("game_start", "[]");
    EXPECT_TRUE(sk::UserDefault::shared().hasUnsavedChanges());
    ASSERT_TRUE(sk::UserDefault::shared().flush());
    EXPECT_FALSE(sk::UserDefault::shared().hasUnsavedChanges());
    sk::UserDefault::purge();
    EXPECT_EQ(sk::UserDefault::shared().getStringForKey("game_start"), "[]");
    sk::UserDefault::purge();
    sk::FileUtils::purge();
}

} // namespace
