#include "desktop/CommandLine.h"

#include <charconv>
#include <string_view>

namespace desktop {
namespace {

template <class Int> std::optional<Int> parseInteger(std::string_view text)
{
    Int value {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// "WxH" with both sides positive.
std::optional<sk::Size> parseSize(std::string_view text)
{
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = parseInteger<int>(text.substr(0, x));
    const auto h = parseInteger<int>(text.substr(x + 1));
    if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    return sk::Size(static_cast<float>(*w), static_cast<float>(*h));
}

} // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--headless") {
            options.headless = true;
            continue;
        }
        if (flag != "--frames" && flag != "--time" && flag != "--data-dir" && flag != "--size") {
            return { std::nullopt, "unknown option '" + flag + "'" };
        }
        if (i + 1 >= args.size()) return { std::nullopt, flag + " needs a value" };
        const std::string& value = args[++i];
        bool valid = true;
        if (flag == "--frames") {
            options.frames = parseInteger<uint64_t>(value);
            valid = options.frames.has_value();
        } else if (flag == "--time") {
            options.time = parseInteger<int64_t>(value);
            valid = options.time.has_value() && *options.time >= 0;
        } else if (flag == "--data-dir") {
            options.dataDir = value;
            valid = !value.empty();
        } else {
            const auto size = parseSize(value);
            valid = size.has_value();
            if (size) options.frameSize = *size;
        }
        if (!valid) return { std::nullopt, "bad value '" + value + "' for " + flag };
    }
    return { options, "" };
}

const char* usageText()
{
    return "usage: skylark2 [--headless] [--frames N] [--time EPOCH] [--data-dir DIR] [--size WxH]\n"
           "  --headless       no window and no audio device\n"
           "  --frames N       run N frames (1/60 s each), then exit\n"
           "  --time EPOCH     start the game clock at EPOCH seconds; it advances 1/60 s a frame\n"
           "  --data-dir DIR   writable directory for the save store and downloads\n"
           "  --size WxH       frame size in pixels (default 640x960)\n";
}

} // namespace desktop
