#pragma once
// Text across the bridge. Java strings are UTF-16; the game's text is standard UTF-8. The
// conversion goes through the UTF-16 form (GetStringChars / NewString), because JNI's own
// "UTF" calls speak modified UTF-8, which spells characters outside the Basic Multilingual
// Plane (emoji) as two 3-byte surrogates and misreads their 4-byte UTF-8 form.

#include <jni.h>

#include <string>
#include <string_view>

// UTF-8 text of a Java string; "" for a null string. A lone surrogate reads as U+FFFD.
std::string jstringToUtf8(JNIEnv* env, jstring text);
// A new local Java string of UTF-8 `text` (malformed bytes become U+FFFD); null when the VM
// cannot make one (its exception is then pending).
jstring utf8ToJstring(JNIEnv* env, std::string_view text);
