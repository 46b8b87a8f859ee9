// The analytics event lists in the plain key/value store: their exact text, the
// encoded mode, damaged stored lists, and the first-use marker.
#include "tests/online/OnlineFixture.h"

#include "engine/io/UserDefault.h"
#include "online/CompactJson.h"
#include "online/KestoIO.h"
#include "online/kvAnalysis.h"
#include "online/kvDataVector.h"
#include "persistence/Base64.h"
#include "persistence/Md5.h"
#include "persistence/SimpleEncode.h"

#include <fstream>
#include <functional>
#include <iterator>

namespace {

class EventStore : public OnlineTest {
protected:
    // No HTTP client: uploads are built but not sent.
    EventStore() { sk::HttpClient::setSharedQueue(nullptr); }

    // Looked up on each call instead of kept, because relaunch() purges the singleton and a held
    // reference would not follow to the new one.
    kvAnalysis& uploader() { return *kvAnalysis::sharedkvAnalysis(); }
    kvDataVector& events() { return *kvDataVector::sharedkvDataVector(); }

    // Reads the file's raw bytes from disk, past the store's own lookup, so the encoded-mode test
    // can search everything that was written, keys included.
    std::string storeFile() const
    {
        std::ifstream in(dir_.path() + "UserDefault.xml", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(EventStore, EachKindIsStoredAsOneCompactLineWithSortedMembers)
{
    const struct {
        // Serves as the store key too: stored(c.kind) reads the list back.
        const char* kind;
        std::function<void(kvAnalysis&)> record;
        // Numbers are stored as strings. The coin time 1700000.75 fits a float exactly, so its
        // text "1700000" shows that the fraction is dropped, not rounded up.
        const char* text;
    } cases[] = {
        { "game_start", [](kvAnalysis& a) { a.gameLanched(); }, "[{\"start_time\":\"1700000000\"}]\n" },
        { "levels_info", [](kvAnalysis& a) { a.levels_info_push(1700000100, 1700000160, -1, 7, 55); },
            "[{\"end\":\"1700000160\",\"flag\":\"-1\",\"level\":\"7\",\"runtime\":\"55\",\"start\":"
            "\"1700000100\","
            "\"stp\":\"1700000000\"}]\n" },
        { "items_info",
            [](kvAnalysis& a) {
                // Two pushes before one check: the second must append to the stored list, in call
                // order and still on one line. The arguments are id, number, use type, level,
                // scene and time, so this one gives id "1", num "1", usetype "-1", level "3".
                a.items_info_push(1, 1, -1, 3, "GameLayer", 1700000001);
                a.items_info_push(2, 1, -1, 6, "GameBossDialogLayer", 1700000002);
            },
            "[{\"id\":\"1\",\"level\":\"3\",\"num\":\"1\",\"scene\":\"GameLayer\",\"time\":\"1700000001\","
            "\"usetype\":\"-1\"},{\"id\":\"2\",\"level\":\"6\",\"num\":\"1\",\"scene\":"
            "\"GameBossDialogLayer\","
            "\"time\":\"1700000002\",\"usetype\":\"-1\"}]\n" },
        { "coins_info", [](kvAnalysis&) { coins_info_push(4, 250, 1700000.75f); },
            "[{\"id\":\"4\",\"num\":\"250\",\"time\":\"1700000\"}]\n" },
        { "share_info", [](kvAnalysis& a) { a.share_info_push("weixin", 12, "WinLayer", 1700000003); },
            "[{\"id\":\"weixin\",\"level\":\"12\",\"scene\":\"WinLayer\",\"time\":\"1700000003\"}]\n" },
        { "hero_info", [](kvAnalysis& a) { a.hero_info_push("queen", 60, "buy", 1700000004); },
            "[{\"id\":\"queen\",\"level\":\"60\",\"state\":\"buy\",\"time\":\"1700000004\"}]\n" },
    };
    // In order: the launch comes first and sets the time every level event carries as "stp".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        c.record(uploader());
        EXPECT_EQ(stored(c.kind), c.text);
    }
}

TEST_F(EventStore, DamagedStoredListsAreReplacedByTheNextEvent)
{
    const struct {
        const char* name;
        // A std::string because the binary case contains a zero byte; its length of 5 is passed
        // explicitly so the text does not end there.
        std::string text;
        // 1 means the old text was thrown away and only the new event is left; 2 means the old
        // event was readable and kept in front of it.
        unsigned eventsAfter;
    } cases[] = {
        { "not JSON", "oops", 1 },
        { "empty", "", 1 },
        { "an object", "{\"id\":\"x\"}", 1 },
        { "a number", "5", 1 },
        { "a string", "\"[]\"", 1 },
        { "null", "null", 1 },
        { "cut off", "[{\"id\":", 1 },
        { "binary", std::string("\xff\xfe\0\x01[", 5), 1 },
        { "nested too deeply", std::string(5000, '[') + std::string(5000, ']'), 1 },
        { "an empty list", "[]", 1 },
        { "a list", "[{\"id\":\"old\"}]", 2 },
        // Comments are read past and not written back (found by fuzzing: they ended the line).
        { "a list with comments", "[{\"id\":\"old\"} // kept?\n/* and this */]", 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sk::UserDefault::shared().setStringForKey("share_info", c.text);
        // relaunch() drops the store from memory, so the damaged text has to be in the file before
        // that.
        sk::UserDefault::shared().flush();
        relaunch(); // the store loads the damaged list first
        uploader().share_info_push("weixin", 12, "WinLayer", 1700000003);
        const Json::Value list = parseJson(stored("share_info"));
        ASSERT_TRUE(list.isArray());
        ASSERT_EQ(list.size(), c.eventsAfter);
        EXPECT_EQ(list[c.eventsAfter - 1]["id"], "weixin");
        // Writing the parsed list again must give the same text, which proves the entry is compact
        // and, for the list with comments, that they are gone.
        EXPECT_EQ(stored("share_info"), writeCompactJson(list));
    }
}

TEST_F(EventStore, EveryCutOffStoredListIsReplaced)
{
    const std::string whole
        = "[{\"id\":\"1\",\"level\":\"3\",\"num\":\"1\",\"scene\":\"GameLayer\"},"
          "{\"id\":\"2\",\"level\":\"6\",\"num\":\"1\",\"scene\":\"GameBossDialogLayer\"}]";
    // Runs through each proper prefix, from the empty string to the text without its closing
    // bracket; the whole text is left out because it is a valid list.
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(whole.substr(0, length));
        sk::UserDefault::shared().setStringForKey("items_info", whole.substr(0, length));
        // There is no relaunch between rounds, yet the size stays 1, so a push must start from the
        // stored text and not from a list remembered from the round before.
        uploader().items_info_push(1, 1, -1, 9, "GameLayer", 1700000005);
        EXPECT_EQ(parseJson(stored("items_info")).size(), 1u);
    }
}

TEST_F(EventStore, EncodedModeHidesKindsNamesAndValues)
{
    // Set before the first event, so that nothing is written in plain form.
    uploader().setKvFlag(true);
    uploader().gameLanched();
    uploader().items_info_push(2, 1, -1, 6, "GameBossDialogLayer", 1700000002);
    uploader().share_info_push("weixin", 12, "WinLayer", 1700000003);

    const std::string file = storeFile();
    for (const char* plain : { "game_start", "items_info", "share_info", "start_time", "usetype", "scene",
             "GameBossDialogLayer", "WinLayer", "weixin", "1700000000" }) {
        EXPECT_EQ(file.find(plain), std::string::npos) << plain;
    }

    // Member names are hashed and cannot be turned back, while values are only encoded. A reader
    // therefore has to look a member up by computing its encoded name.
    const auto name = [](const char* text) { return Base64Encode(md5(simple_encode(text))); };
    const auto value = [](const char* text) { return Base64Encode(simple_encode(text)); };
    Json::Value event;
    event[name("id")] = value("weixin");
    event[name("level")] = value("12");
    event[name("scene")] = value("WinLayer");
    event[name("time")] = value("1700000003");
    Json::Value list;
    list.append(event);
    // The values are encoded twice, once each and once more as part of the whole list text. The
    // store key is the bare md5 of the kind, without the extra encoding that member names get.
    EXPECT_EQ(stored(md5("share_info")), Base64Encode(simple_encode(writeCompactJson(list))));
    EXPECT_EQ(stored("share_info"), "<absent>");

    relaunch();
    // The relaunch made a new uploader, so the mode is switched on again before the lists are
    // read.
    uploader().setKvFlag(true);
    // getList() undoes only the outer encoding: names and values inside the events come back still
    // encoded.
    EXPECT_EQ(events().getList(kvEventKind::ShareInfo), list);
    EXPECT_EQ(events().getList(kvEventKind::ItemsInfo).size(), 1u);
}

TEST_F(EventStore, FirstUseMarkerIsFalseOnlyOnceOnADevice)
{
    KestoIO io;
    // Asking also leaves the marker, so the same call gives a different answer the second time.
    EXPECT_FALSE(io.isHaveSaveFile());
    EXPECT_TRUE(io.isHaveSaveFile());
    relaunch();
    EXPECT_TRUE(io.isHaveSaveFile());
}

} // namespace
