/*
 * Writes a replay as lines of text and reads it back with strict checks. The text is a format
 * line, header lines of a key and a value, the line "events", then one line per event that begins
 * with its frame and kind. eventLine and parseEvent mirror each other through the same name
 * tables, so a change to one side needs the other, and a new format number if old files no longer
 * fit. Reading stops at the first problem and reports its line; success needs an `end` event.
 */
#include "desktop/ReplayFile.h"

#include "persistence/Base64.h"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

namespace desktop {
namespace {

constexpr std::string_view kMagic = "skylark2-replay";
// The position is the numeric value of sk::TouchPhase: it is used as an index when writing and
// cast back when reading, so the order must follow that enum.
constexpr std::array<std::string_view, 4> kPhases = { "began", "moved", "ended", "cancelled" };

struct KindName {
    ReplayEventKind kind;
    std::string_view name;
};
// Serves both directions. A kind without an entry here would be written without its name, and the
// line could not be read back.
constexpr std::array<KindName, 8> kKinds = { { { ReplayEventKind::Touch, "touch" },
    { ReplayEventKind::Back, "back" }, { ReplayEventKind::Text, "text" }, { ReplayEventKind::Erase, "erase" },
    { ReplayEventKind::Background, "background" }, { ReplayEventKind::Foreground, "foreground" },
    { ReplayEventKind::Check, "check" }, { ReplayEventKind::End, "end" } } };

// std::to_chars writes the shortest text that reads back as the same float, whatever the locale:
// 10.5 gives "10.5" and 20 gives "20". It adds no terminator, so the end comes from the returned
// pointer.
std::string number(float value)
{
    char text[32];
    return { text, std::to_chars(text, text + sizeof(text), value).ptr };
}

// The whole text has to be the number: "12x", " 12", "+12", an empty text and values out of range
// give nullopt, as does "-1" for an unsigned T.
template <class T> std::optional<T> parseNumber(std::string_view text)
{
    T value {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Spaces, control bytes and '%' as %XX, so typed text stays one word.
std::string escape(std::string_view text)
{
    std::string out;
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, are not negative, do not pass for
    // control bytes and stay as they are. "a b%" becomes "a%20b%25".
    for (const unsigned char c : text) {
        if (c <= ' ' || c == '%' || c == 0x7f) {
            constexpr char kHex[] = "0123456789abcdef";
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The reverse of escape. A '%' without two hex digits after it, as in "%4" or "%2g", makes the
// whole text invalid instead of being kept as it stands.
std::optional<std::string> unescape(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        if (error != std::errc() || end != text.data() + i + 3) return std::nullopt;
        out += static_cast<char>(value);
        // Together with the loop's own step this passes the three characters of "%20".
        i += 2;
    }
    return out;
}

// Splits at spaces only, and a run of spaces makes no empty words. The views point into `line`,
// which has to outlive them.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// A touch in frame 120 gives "120 touch began 0 10.5 20": frame, kind, phase, finger id, x and y.
// Kinds without data of their own end after the name.
std::string eventLine(const ReplayEvent& e)
{
    std::string line = std::to_string(e.frame) + " ";
    for (const KindName& k : kKinds) {
        if (k.kind == e.kind) line += k.name;
    }
    switch (e.kind) {
    case ReplayEventKind::Touch:
        line += " " + std::string(kPhases[static_cast<size_t>(e.phase)]) + " " + std::to_string(e.id) + " "
            + number(e.point.x) + " " + number(e.point.y);
        break;
    case ReplayEventKind::Text:
        line += " " + escape(e.text);
        break;
    case ReplayEventKind::Check:
        for (const auto& [name, value] : e.fields)
            line += " " + name + "=" + value;
        break;
    default:
        break;
    }
    return line + "\n";
}

// One event line's words after the frame and kind; false when they do not fit the kind.
bool parseEventWords(ReplayEvent& e, const std::vector<std::string_view>& w)
{
    switch (e.kind) {
    case ReplayEventKind::Touch: {
        // Frame, kind, phase, id, x and y: exactly six words.
        if (w.size() != 6) return false;
        size_t phase = 0;
        while (phase < kPhases.size() && kPhases[phase] != w[2])
            ++phase;
        const auto id = parseNumber<int>(w[3]);
        const auto x = parseNumber<float>(w[4]);
        const auto y = parseNumber<float>(w[5]);
        // `phase` equals the table size when no name matched, so this test has to come before the
        // cast.
        if (phase == kPhases.size() || !id || !x || !y) return false;
        e.phase = static_cast<sk::TouchPhase>(phase);
        e.id = *id;
        e.point = { *x, *y };
        return true;
    }
    case ReplayEventKind::Text: {
        // Escaped text is a single word, so a raw space in it makes a fourth word and the line is
        // refused.
        const auto text = w.size() == 3 ? unescape(w[2]) : std::nullopt;
        if (text) e.text = *text;
        return text.has_value();
    }
    case ReplayEventKind::Check:
        for (size_t i = 2; i < w.size(); ++i) {
            // Split at the first '=', so "a=b=c" is the field "a" with the value "b=c".
            const size_t eq = w[i].find('=');
            if (eq == std::string_view::npos) return false;
            e.fields.emplace_back(std::string(w[i].substr(0, eq)), std::string(w[i].substr(eq + 1)));
        }
        return true;
    default:
        // Extra words after a kind that carries no data are an error too.
        return w.size() == 2;
    }
}

// The frame and the kind are checked before the remaining words, because parseEventWords chooses
// its rules by e.kind.
std::optional<ReplayEvent> parseEvent(std::string_view line)
{
    const std::vector<std::string_view> w = words(line);
    if (w.size() < 2) return std::nullopt;
    ReplayEvent e;
    const auto frame = parseNumber<uint64_t>(w[0]);
    const KindName* kind = nullptr;
    for (const KindName& k : kKinds) {
        if (k.name == w[1]) kind = &k;
    }
    if (!frame || !kind) return std::nullopt;
    e.frame = *frame;
    e.kind = kind->kind;
    if (!parseEventWords(e, w)) return std::nullopt;
    return e;
}

// Stores one header line's value; false when the key is unknown or the value bad.
bool parseHeaderLine(ReplayHeader& h, std::string_view key, std::string_view value)
{
    if (key == "build") {
        h.build = value;
    } else if (key == "content") {
        h.content = value;
    } else if (key == "time") {
        const auto time = parseNumber<int64_t>(value);
        if (!time) return false;
        h.time = *time;
    } else if (key == "device-id") {
        h.deviceId = value;
    } else if (key == "size") {
        const size_t x = value.find('x');
        // "1136x640" splits at index 4. Without an 'x' the width is read from the whole value, but
        // the missing height still refuses the line.
        const auto w = parseNumber<int>(value.substr(0, x));
        const auto ht = x == std::string_view::npos ? std::nullopt : parseNumber<int>(value.substr(x + 1));
        if (!w || !ht || *w <= 0 || *ht <= 0) return false;
        h.frameSize = { float(*w), float(*ht) };
    } else if (key == "save-hash") {
        h.saveHash = value;
    } else if (key == "save") {
        // "none" leaves `save` unset, which is how replayText writes a replay without a save.
        if (value != "none") h.save = Base64Decode(value);
    } else if (key == "launch") {
        for (std::string_view word : words(value))
            h.launch.emplace_back(word);
    } else {
        return false;
    }
    return true;
}

} // namespace

// Adds no `end` line of its own: the events must already finish with an End event, or parseReplay
// refuses the text.
std::string replayText(const Replay& replay)
{
    const ReplayHeader& h = replay.header;
    std::string text = std::string(kMagic) + " " + std::to_string(h.format) + "\n";
    text += "build " + h.build + "\n";
    text += "content " + h.content + "\n";
    text += "time " + std::to_string(h.time) + "\n";
    text += "device-id " + h.deviceId + "\n";
    text += "size " + std::to_string(int(h.frameSize.width)) + "x" + std::to_string(int(h.frameSize.height))
        + "\n";
    text += "save-hash " + h.saveHash + "\n";
    text += "save " + (h.save ? Base64Encode(*h.save) : std::string("none")) + "\n";
    // Without flags the line is the bare word "launch", which the reader takes as a key with an
    // empty value.
    text += "launch";
    for (const std::string& flag : h.launch)
        text += " " + flag;
    text += "\nevents\n";
    for (const ReplayEvent& e : replay.events)
        text += eventLine(e);
    return text;
}

ReplayReadResult parseReplay(const std::string& text)
{
    std::istringstream in(text);
    std::string line;
    size_t number = 1;
    // Captures the counter by reference, so the message carries the line that was reached when it
    // is called.
    const auto fail = [&number](const std::string& why) {
        return ReplayReadResult { std::nullopt, "line " + std::to_string(number) + ": " + why };
    };
    if (!std::getline(in, line) || line.rfind(std::string(kMagic) + " ", 0) != 0)
        return fail("not a skylark2 replay");
    Replay replay;
    const auto format = parseNumber<int>(std::string_view(line).substr(kMagic.size() + 1));
    // An unreadable number is an empty optional, which also differs from kReplayFormat, so it is
    // refused here as well.
    if (format != kReplayFormat) {
        return fail("replay format " + line.substr(kMagic.size() + 1) + " (this build reads format "
            + std::to_string(kReplayFormat) + ")");
    }
    // The counter goes up before the read and thus names the line just read: the first header line
    // is 2. Blank lines and '#' comments are not allowed here, since they match no key.
    while (++number, std::getline(in, line) && line != "events") {
        const size_t space = line.find(' ');
        const std::string_view key = std::string_view(line).substr(0, space);
        const std::string_view value
            = space == std::string::npos ? std::string_view() : std::string_view(line).substr(space + 1);
        if (!parseHeaderLine(replay.header, key, value)) return fail("bad header line '" + line + "'");
    }
    // The loop also ends when the text runs out, and then `line` holds something else.
    if (line != "events") return fail("no events");
    while (++number, std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto event = parseEvent(line);
        if (!event) return fail("bad event '" + line + "'");
        // Several events may share a frame: 5, 5, 7 is accepted, 7 followed by 5 is not.
        if (!replay.events.empty() && event->frame < replay.events.back().frame)
            return fail("frame " + std::to_string(event->frame) + " comes after a later one");
        replay.events.push_back(*event);
        // Whatever follows the `end` line is not read.
        if (event->kind == ReplayEventKind::End) return { replay, "" };
    }
    // Refuses a recording that was cut off, even if each line in it is good.
    return fail("the replay has no end line");
}

ReplayReadResult readReplayFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return { std::nullopt, "cannot read " + path };
    std::ostringstream text;
    text << in.rdbuf();
    ReplayReadResult result = parseReplay(text.str());
    if (!result.replay) result.error = path + ": " + result.error;
    return result;
}

} // namespace desktop
