/*
 * Turns the argument list into a CommandLine in one pass from left to right. Switches are set
 * directly in the loop; a flag that takes a value is looked up in a static table whose setters
 * check the text and store it in one step. The first bad argument ends the parse with a message
 * and no options, so a half-filled CommandLine never leaves parseCommandLine. Conflicts between
 * flags are tested after the loop, when the order they were given in no longer matters. The small
 * functions at the end derive the backend and the battle frame count from the parsed options.
 */
#include "desktop/CommandLine.h"
#include "content/LevelNumbers.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

namespace desktop {
namespace {

// Also bounds battleFrames: 600 s at 60 frames per second is at most 36000 frames.
constexpr double kLongestBattleWait = 600; // seconds
constexpr double kFramesPerSecond = 60; // the host's fixed frame rate

// Accepts the text only if the whole of it is one number that fits Int. from_chars stops at the
// first foreign character, so "12x" parses 12 but fails because end is not the end of the text.
// Leading spaces and a plus sign fail too, and so does a minus sign when Int is unsigned.
template <class Int> std::optional<Int> parseInteger(std::string_view text)
{
    Int value {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// 0 to kLongestBattleWait seconds, decimals allowed.
std::optional<double> parseSeconds(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "nan" and "inf". The range is tested as a negated condition because
    // comparisons with NaN are false, so NaN is refused here along with infinity and negative
    // numbers.
    if (error != std::errc() || end != text.data() + text.size()
        || !(value >= 0 && value <= kLongestBattleWait))
        return std::nullopt;
    return value;
}

// "WxH" with both sides positive.
std::optional<sk::Size> parseSize(std::string_view text)
{
    // Splits at the first x: "640x960" gives 640 and 960, while "640x960x2" leaves "960x2" for the
    // height, which parseInteger refuses.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = parseInteger<int>(text.substr(0, x));
    const auto h = parseInteger<int>(text.substr(x + 1));
    if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    return sk::Size(static_cast<float>(*w), static_cast<float>(*h));
}

// Stores a value flag's text into `o`; false when the text is not valid for it.
using ValueSetter = std::function<bool(CommandLine& o, const std::string& value)>;

// An empty value is refused because an empty string in these fields means the option was not
// given. The field is written before the test, which does no harm since a false result makes
// parseCommandLine drop the options.
bool setText(std::string& field, const std::string& value)
{
    field = value;
    return !value.empty();
}

// The same rule for optional fields, where a stored empty string would otherwise count as a given
// value.
bool setOptionalText(std::optional<std::string>& field, const std::string& value)
{
    field = value;
    return !value.empty();
}

// The table is built on the first call and stays unchanged for the life of the process, so
// valueFlag can return pointers into it. A new flag that takes a value needs an entry here, a
// field in CommandLine and a line in usageText.
const std::vector<std::pair<std::string_view, ValueSetter>>& valueFlags()
{
    static const std::vector<std::pair<std::string_view, ValueSetter>> flags = {
        { "--frames",
            [](CommandLine& o, const std::string& v) {
                return (o.frames = parseInteger<uint64_t>(v)).has_value();
            } },
        { "--time",
            [](CommandLine& o, const std::string& v) {
                // The save keeps login times as 32-bit numbers.
                o.time = parseInteger<int64_t>(v);
                // A missing number is tested first, so the comparisons read a real value. Both
                // ends are included: 0 and 2147483647 pass, 2147483648 fails.
                return o.time && *o.time >= 0 && *o.time <= std::numeric_limits<int32_t>::max();
            } },
        { "--data-dir", [](CommandLine& o, const std::string& v) { return setText(o.dataDir, v); } },
        { "--assets", [](CommandLine& o, const std::string& v) { return setText(o.assetsArchive, v); } },
        { "--size",
            [](CommandLine& o, const std::string& v) {
                const auto size = parseSize(v);
                // frameSize is replaced only by a valid size.
                if (size) o.frameSize = *size;
                return size.has_value();
            } },
        { "--device-id", [](CommandLine& o, const std::string& v) { return setText(o.deviceId, v); } },
        { "--screenshot", [](CommandLine& o, const std::string& v) { return setText(o.screenshot, v); } },
        { "--report", [](CommandLine& o, const std::string& v) { return setText(o.report, v); } },
        { "--frame-times", [](CommandLine& o, const std::string& v) { return setText(o.frameTimes, v); } },
        { "--analytics-url",
            [](CommandLine& o, const std::string& v) { return setOptionalText(o.analyticsUrl, v); } },
        { "--redemption-url",
            [](CommandLine& o, const std::string& v) { return setOptionalText(o.redemptionUrl, v); } },
        { "--content-url",
            [](CommandLine& o, const std::string& v) { return setOptionalText(o.contentUrl, v); } },
        { "--battle-seconds",
            [](CommandLine& o, const std::string& v) {
                o.battleSeconds = parseSeconds(v);
                return o.battleSeconds.has_value();
            } },
        { "--pilot-skill",
            [](CommandLine& o, const std::string& v) {
                const auto skill = PilotSkill::named(v);
                // Replaces the reaction and aim numbers but carries the current seed over, so
                // --pilot-seed has the same effect before or after --pilot-skill.
                if (skill) o.pilotSkill = { skill->reactionFrames, skill->aimNoise, o.pilotSkill.seed };
                return skill.has_value();
            } },
        { "--pilot-seed",
            [](CommandLine& o, const std::string& v) {
                const auto seed = parseInteger<uint32_t>(v);
                if (seed) o.pilotSkill.seed = *seed;
                return seed.has_value();
            } },
        { "--record", [](CommandLine& o, const std::string& v) { return setText(o.record, v); } },
        { "--replay", [](CommandLine& o, const std::string& v) { return setText(o.replay, v); } },
        { "--journey", [](CommandLine& o, const std::string& v) { return setText(o.journey, v); } },
        { "--screenshot-each-step",
            [](CommandLine& o, const std::string& v) { return setText(o.screenshotEachStep, v); } },
        { "--renderer",
            [](CommandLine& o, const std::string& v) {
                // Unknown names must be refused before the assignment, because the choice below
                // treats whatever is not "gl" as software.
                if (v != "gl" && v != "software") return false;
                o.renderer = v == "gl" ? RendererChoice::Gl : RendererChoice::Software;
                return true;
            } },
        { "--level",
            [](CommandLine& o, const std::string& v) {
                o.level = parseInteger<int>(v);
                // The endless level is the highest accepted number, so 0 and anything above
                // kEndlessLevel fail.
                return o.level && *o.level >= 1 && *o.level <= levels::kEndlessLevel;
            } },
    };
    return flags;
}

// Finds the setter by exact name, or returns null for a name not in the table. The pointer stays
// valid because the table is static and const.
const ValueSetter* valueFlag(std::string_view name)
{
    for (const auto& [flag, setter] : valueFlags()) {
        if (flag == name) return &setter;
    }
    return nullptr;
}

} // namespace

// A flag given twice is stored twice, so the last valid value wins: "--level 3 --level 5" starts
// level 5.
ParseResult parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--download-pack") {
            options.downloadPack = true;
            continue;
        }
        if (flag == "--headless" || flag == "--autoplay" || flag == "--help") {
            (flag == "--headless"          ? options.headless
                    : flag == "--autoplay" ? options.autoplay
                                           : options.help)
                = true;
            continue;
        }
        const ValueSetter* setter = valueFlag(flag);
        // The name is checked before the value, so an unknown flag at the end of the list is
        // reported as unknown and not as lacking a value.
        if (!setter) return { std::nullopt, "unknown option '" + flag + "'" };
        if (i + 1 >= args.size()) return { std::nullopt, flag + " needs a value" };
        // The increment consumes the value so the loop does not read it as a flag. The value is
        // taken as it stands, even with leading dashes: "--record --headless" records to a file
        // named "--headless".
        const std::string& value = args[++i];
        if (!(*setter)(options, value))
            return { std::nullopt, std::string("bad value '").append(value).append("' for ").append(flag) };
    }
    // Tested after the loop so that the conflict is found in either order. --record together with
    // --journey is allowed.
    if (!options.replay.empty() && (!options.record.empty() || !options.journey.empty()))
        return { std::nullopt, "--replay plays a recorded run alone (no --record, no --journey)" };
    return { options, "" };
}

const char* usageText()
{
    // The defaults and ranges in this text are typed by hand and must be kept in step with
    // CommandLine's initial values, the setters' limits and rendererFor.
    return "usage: skylark2 [options]\n"
           "  --headless             no window and no audio device\n"
           "  --frames N             run N frames (1/60 s each), then exit\n"
           "  --size WxH             frame size in pixels (default 640x960)\n"
           "  --data-dir DIR         writable directory for the save store and downloads\n"
           "  --assets ARCHIVE       read the game's files from an APK-shaped zip (under assets/)\n"
           "  --time EPOCH           start the game clock at EPOCH seconds (0-2147483647)\n"
           "  --device-id ID         the device identifier the platform side reports\n"
           "  --level N              start straight into the run of level N (1-47; 48: the endless run)\n"
           "  --autoplay             the built-in pilot flies the runs and the boss battles\n"
           "  --pilot-skill NAME     how well the pilot flies: pilot (the default) or weak (150 ms late, aim "
           "spread)\n"
           "  --pilot-seed N         seed of the weak pilot's aim spread\n"
           "  --battle-seconds S     exit S seconds after a boss battle opens\n"
           "  --screenshot FILE      write the last frame as a PNG\n"
           "  --renderer gl|software drawing backend (default: gl in a window, software headless)\n"
           "  --report FILE          write a JSON run report at exit\n"
           "  --frame-times FILE     write each headless frame's logic time (microseconds), one a line\n"
           "  --analytics-url URL    analytics server base URL\n"
           "  --redemption-url URL   redemption server base URL\n"
           "  --content-url URL      level-pack server base URL\n"
           "  --download-pack        start the level-pack download at launch\n"
           "  --record FILE          write every input with state checkpoints to FILE\n"
           "  --replay FILE          play a recorded run back and check it (diverged: exit 3)\n"
           "  --journey FILE         walk the game through FILE's steps (a step fails: exit 1)\n"
           "  --screenshot-each-step DIR  a picture of each journey step in DIR\n"
           "  --help                 print this text and exit\n";
}

RendererChoice rendererFor(const CommandLine& options)
{
    // An explicit choice wins over the default, so --headless with "--renderer gl" still asks for
    // GL.
    if (options.renderer) return *options.renderer;
    return options.headless ? RendererChoice::Software : RendererChoice::Gl;
}

std::optional<uint64_t> battleFrames(const CommandLine& options)
{
    if (!options.battleSeconds) return std::nullopt;
    // Rounds to the nearest frame: 2.5 s gives 150 frames and 0.01 s gives 0.6, so 1. parseSeconds
    // has already bounded the value, so the conversion to unsigned cannot meet a negative or
    // oversized number.
    return static_cast<uint64_t>(std::llround(*options.battleSeconds * kFramesPerSecond));
}

} // namespace desktop
