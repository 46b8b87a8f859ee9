/*
 * Converts text both ways in two steps, with UTF-32 in the middle: Java's UTF-16 units become code
 * points and then UTF-8, and UTF-8 becomes code points and then UTF-16 units. The engine's
 * functions do the UTF-8 half, the helpers here the surrogate pairs.
 */
#include "platform/jni/JniText.h"

#include "engine/base/Utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::u32string decodeUtf16(const jchar* units, jsize length)
{
    std::u32string out;
    out.reserve(static_cast<size_t>(length));
    for (jsize i = 0; i < length; ++i) {
        const char16_t unit = units[i];
        if (isHighSurrogate(unit) && i + 1 < length && isLowSurrogate(units[i + 1])) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the extra increment skips
            // the low half.
            out.push_back(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else {
            out.push_back(isHighSurrogate(unit) || isLowSurrogate(unit) ? kReplacement : char32_t(unit));
        }
    }
    return out;
}

std::u16string encodeUtf16(std::u32string_view codes)
{
    std::u16string out;
    out.reserve(codes.size());
    for (const char32_t code : codes) {
        if (code < 0x10000) {
            out.push_back(static_cast<char16_t>(code));
        } else {
            // 0x1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give D83D and its low ten,
            // 0x200, give DE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        }
    }
    return out;
}

} // namespace

std::string jstringToUtf8(JNIEnv* env, jstring text)
{
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) {
        // Null means an exception is pending; it is cleared because the caller goes on with an
        // empty text.
        env->ExceptionClear();
        return {};
    }
    std::string utf8 = sk::encodeUtf8(decodeUtf16(units, length));
    env->ReleaseStringChars(text, units);
    return utf8;
}

jstring utf8ToJstring(JNIEnv* env, std::string_view text)
{
    const std::u16string units = encodeUtf16(sk::decodeUtf8(text));
    static_assert(sizeof(jchar) == sizeof(char16_t));
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}
