/*
 * Covers the replay file format and the comparison used when a replay is played. A sample replay
 * with awkward values is written to text and parsed back, and must come out unchanged. The same
 * text, damaged in one place at a time, must be refused with a fitting error. The last test
 * compares two sets of state fields and wants the first difference put into words.
 */
#include "desktop/ReplayFile.h"
#include "desktop/ReplayPlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using desktop::ReplayEvent;
using desktop::ReplayEventKind;

// Both file tests build on this replay, and the broken-file table searches its written text for
// fragments such as "61 back" and "moved 7 296.00015". Changing a frame, id or point here means
// changing those fragments too.
desktop::Replay sampleReplay()
{
    desktop::Replay replay;
    replay.header.build = "2.0.0";
    replay.header.content = "0123456789abcdef0123456789abcdef";
    replay.header.time = 1700000000;
    replay.header.deviceId = "dev-7";
    replay.header.frameSize = { 720, 1280 };
    replay.header.saveHash = "feed";
    // The \0 near the end puts a NUL inside the data, with an x after it that would be lost if the
    // save were handled as a C string.
    static const char kSave[] = "<UserDefault>\n<entry key=\"k\" value=\"v\"/>\n</UserDefault>\n\0x";
    // The length is passed explicitly because the plain const char* constructor would stop at the
    // inner NUL; the 1 taken off is the terminator that ends every literal.
    replay.header.save = std::string(kSave, sizeof(kSave) - 1);
    replay.header.launch = { "--level", "6", "--autoplay" };
    ReplayEvent touch;
    touch.frame = 3;
    touch.kind = ReplayEventKind::Touch;
    touch.phase = sk::TouchPhase::Moved;
    touch.id = 7;
    touch.point = { 296.00015f, 0.1f + 0.2f }; // values whose shortest text is long
    ReplayEvent text;
    text.frame = 4;
    text.kind = ReplayEventKind::Text;
    // A space, a percent sign, a newline and a three-byte UTF-8 character: the first three would
    // break a format split by spaces and lines, or clash with its % escapes, if written raw.
    text.text = "a b%c\n\xe4\xbd\xa0";
    ReplayEvent check;
    check.frame = 60;
    check.kind = ReplayEventKind::Check;
    check.fields = { { "screen", "GameLayer+PauseDialogLayer" }, { "score", "120" } };
    ReplayEvent back;
    back.frame = 61;
    back.kind = ReplayEventKind::Back;
    ReplayEvent end;
    // Shares frame 61 with the back key before it: frames may repeat, they just may not go down.
    end.frame = 61;
    end.kind = ReplayEventKind::End;
    // Kept in rising frame order, 3, 4, 60, 61, 61, since the parser refuses an event that lies
    // before its predecessor.
    replay.events = { touch, text, check, back, end };
    return replay;
}

TEST(ReplayFile, ReadsBackWhatItWrites)
{
    const desktop::Replay written = sampleReplay();
    const auto read = desktop::parseReplay(desktop::replayText(written));
    ASSERT_TRUE(read.replay) << read.error;
    const desktop::ReplayHeader& h = read.replay->header;
    EXPECT_EQ(h.build, written.header.build);
    EXPECT_EQ(h.content, written.header.content);
    EXPECT_EQ(h.time, 1700000000);
    EXPECT_EQ(h.deviceId, "dev-7");
    EXPECT_EQ(h.frameSize, (sk::Size { 720, 1280 }));
    EXPECT_EQ(h.save, written.header.save); // bytes kept, a NUL included
    EXPECT_EQ(h.launch, written.header.launch);
    const auto& events = read.replay->events;
    // ASSERT, because the checks below index up to events[4].
    ASSERT_EQ(events.size(), written.events.size());
    // Touch points come back bit for bit, or a replay would drift.
    EXPECT_EQ(events[0].point.x, written.events[0].point.x);
    // Compared with exact equality on purpose; a tolerance would hide a writer that prints too few
    // digits.
    EXPECT_EQ(events[0].point.y, written.events[0].point.y);
    EXPECT_EQ(events[0].phase, sk::TouchPhase::Moved);
    EXPECT_EQ(events[0].id, 7);
    EXPECT_EQ(events[1].text, written.events[1].text);
    EXPECT_EQ(events[2].fields, written.events[2].fields);
    EXPECT_EQ(events[3].kind, ReplayEventKind::Back);
    EXPECT_EQ(events[4].kind, ReplayEventKind::End);
    EXPECT_EQ(events[4].frame, 61u);
}

TEST(ReplayFile, RefusesBrokenFiles)
{
    const std::string good = desktop::replayText(sampleReplay());
    // Returns a copy of the good text with the first match of a fragment swapped. A fragment that
    // is not in the text makes find return npos and replace throw std::out_of_range, so an
    // outdated fragment cannot pass unnoticed.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Each row damages one thing and names a part of the error it must cause. "59 back" follows
    // the check at frame 60 and so goes back in time; the last row cuts the text just before "61
    // end", leaving intact events without their end line.
    const struct {
        const char* what;
        std::string text;
        const char* error;
    } cases[] = {
        { "not a replay", "hello\n", "line 1: not a skylark2 replay" },
        { "another format", replaced("skylark2-replay 1", "skylark2-replay 2"), "replay format 2" },
        { "unknown header", replaced("build ", "colour "), "bad header line" },
        { "bad size", replaced("size 720x1280", "size 720"), "bad header line" },
        { "unknown event", replaced("61 back", "61 jump"), "bad event '61 jump'" },
        { "touch without a point", replaced("moved 7 296.00015", "moved 7"), "bad event" },
        { "bad escape", replaced("a%20b", "a%2"), "bad event" },
        { "frames going back", replaced("61 back", "59 back"), "comes after a later one" },
        { "no end", good.substr(0, good.find("61 end")), "no end line" },
    };
    for (const auto& c : cases) {
        const auto read = desktop::parseReplay(c.text);
        EXPECT_FALSE(read.replay) << c.what;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.what << ": " << read.error;
    }
}

TEST(ReplayPlayer, NamesTheFirstFieldThatDiffers)
{
    const StateFields recorded = { { "screen", "GameLayer" }, { "score", "120" }, { "coins", "5" } };
    // Equal field lists give an empty string, which is how a match is reported.
    EXPECT_EQ(desktop::ReplayPlayer::difference(recorded, recorded), "");
    // Score and coins both differ, but only score, the earlier one, is named. The recorded fields
    // are the first argument and the replayed ones the second.
    EXPECT_EQ(desktop::ReplayPlayer::difference(
                  recorded, { { "screen", "GameLayer" }, { "score", "121" }, { "coins", "6" } }),
        "score 121 (recorded 120)");
    // A battle that opened in one run only shows up as a field of its own.
    StateFields withBattle = recorded;
    // Appended last, so the fields before it still match and this one is the first difference.
    withBattle.emplace_back("battle-score", "0");
    EXPECT_EQ(desktop::ReplayPlayer::difference(recorded, withBattle), "battle-score 0 (recorded (none))");
    // With the arguments swapped the field is missing on the replayed side, so "(none)" moves to
    // the front.
    EXPECT_EQ(desktop::ReplayPlayer::difference(withBattle, recorded), "battle-score (none) (recorded 0)");
}

} // namespace
