/*
 * Turns the text of a journey into a list of checked steps, or into one error that names the line.
 * Each line loses its comment, is split into words and goes through fill, which picks the
 * operation from the first word and the word count and stores the operands. Parsing ends at the
 * first bad line, so a runner gets either the whole journey or no steps.
 */
#include "desktop/Journey.h"

#include <charconv>
#include <sstream>
#include <string_view>

namespace desktop {
namespace {

// Succeeds only when the whole text is one number that fits T: "12abc", an empty text and an
// overflowing value are refused. A refused text may still have changed `value` ("12abc" leaves 12
// in it), so callers drop the step on false.
template <class T> bool parseNumber(const std::string& text, T& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

std::vector<std::string> wordsOf(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

bool parsePoint(const std::string& x, const std::string& y, sk::Vec2& point)
{
    return parseNumber(x, point.x) && parseNumber(y, point.y);
}

// Keys of `expect` and how many numbers follow each.
bool expectKeyArgs(const std::string& key, size_t& count)
{
    // A key accepted here also needs its own branch in profileValue (JourneyRunner.cpp), which
    // answers an unmatched key with the pack state.
    if (key == "coins" || key == "available-level" || key == "role-level" || key == "pack-installed"
        || key == "sound") {
        count = 0;
        return true;
    }
    if (key == "stars" || key == "pet-level") {
        count = 1;
        return true;
    }
    return false;
}

// The step's fields from its words; an error text when they do not fit.
std::string fill(JourneyStep& step, const std::vector<std::string>& w, const std::string& rest)
{
    // The caller skips lines without words, so w[0] exists.
    const std::string& op = w[0];
    const size_t n = w.size();
    // NAME [FRAMES] (or only [FRAMES] without a name).
    const auto optionalFrames = [&](JourneyOp kind, bool named) -> std::string {
        step.op = kind;
        // Index of the optional frame count, and also the word count without it: "wait-for shop
        // 120" has n = 3 and its count at w[2].
        const size_t first = named ? 2 : 1;
        if (n < first || n > first + 1)
            return named ? "needs a name and at most a frame count" : "takes at most a frame count";
        if (named) step.name = w[1];
        step.frames = JourneyStep::kDefaultWait;
        if (n == first + 1 && (!parseNumber(w[first], step.frames) || step.frames < 0))
            return "bad frame count";
        return "";
    };
    // The word count tells the two taps apart: "tap play" looks up a name, "tap 100 200" is a
    // point, and four words end as an unknown step.
    if (op == "tap" && n == 2) {
        step.op = JourneyOp::Tap;
        step.name = w[1];
    } else if (op == "tap" && n == 3) {
        step.op = JourneyOp::TapAt;
        if (!parsePoint(w[1], w[2], step.from)) return "bad point";
    } else if (op == "drag") {
        step.op = JourneyOp::Drag;
        // At least one frame, because the runner divides by this count.
        if (n != 6 || !parsePoint(w[1], w[2], step.from) || !parsePoint(w[3], w[4], step.to)
            || !parseNumber(w[5], step.frames) || step.frames < 1)
            return "needs X1 Y1 X2 Y2 FRAMES";
    } else if (op == "back" && n == 1) {
        step.op = JourneyOp::Back;
    } else if (op == "wait") {
        step.op = JourneyOp::Wait;
        if (n != 2 || !parseNumber(w[1], step.frames) || step.frames < 0) return "needs a frame count";
    } else if (op == "wait-for") {
        return optionalFrames(JourneyOp::WaitFor, true);
    } else if (op == "wait-gone") {
        return optionalFrames(JourneyOp::WaitGone, true);
    } else if (op == "wait-screen") {
        return optionalFrames(JourneyOp::WaitScreen, true);
    } else if (op == "wait-exit") {
        return optionalFrames(JourneyOp::WaitExit, false);
    } else if (op == "autoplay" && n == 1) {
        step.op = JourneyOp::Autoplay;
    } else if (op == "expect") {
        step.op = JourneyOp::Expect;
        size_t args = 0;
        if (n < 2 || !expectKeyArgs(w[1], args)) return "unknown key";
        // The op, the key and the value make three words, plus the key's numbers: "expect stars 5
        // 3" has 4 = 3 + 1, with level 5 and expected value 3.
        if (n != 3 + args) return "needs " + std::to_string(args + 1) + " value(s) after " + w[1];
        step.name = w[1];
        for (size_t i = 0; i < args; ++i) {
            int value = 0;
            if (!parseNumber(w[2 + i], value)) return "bad number '" + w[2 + i] + "'";
            step.keyArgs.push_back(value);
        }
        step.expected = w[n - 1];
    } else if (op == "type" && !rest.empty()) {
        step.op = JourneyOp::Type;
        step.name = rest;
    } else {
        return "unknown step";
    }
    return "";
}

} // namespace

JourneyParseResult parseJourney(const std::string& text)
{
    JourneyParseResult result;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Cut before the words are split, so the text of a `type` step cannot contain '#' either.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const std::vector<std::string> words = wordsOf(line);
        if (words.empty()) continue;
        JourneyStep step;
        step.line = number;
        step.text = line.substr(line.find_first_not_of(" \t"));
        step.text.erase(step.text.find_last_not_of(" \t\r") + 1);
        const size_t restAt = step.text.find_first_of(" \t");
        // Only one separator is dropped after the op, so further spaces before or inside typed
        // text are kept.
        const std::string rest = restAt == std::string::npos ? "" : step.text.substr(restAt + 1);
        const std::string error = fill(step, words, rest);
        if (!error.empty()) {
            result.error = std::to_string(number) + ": " + step.text + " — " + error;
            // The steps read so far are dropped, so that half a journey cannot be run.
            result.steps.clear();
            return result;
        }
        result.steps.push_back(std::move(step));
    }
    return result;
}

} // namespace desktop
