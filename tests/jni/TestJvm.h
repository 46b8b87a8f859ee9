#pragma once
// The JVM of a JNI test process, started in-process on first use with the stand-in Java classes
// on its class path. Starting it initialises the activity class, which loads libskylark2.so with
// System.load, as the phone's activity does; the library's JNI_OnLoad then keeps the VM.

#include <jni.h>

#include <string>
#include <vector>

JavaVM* testJvm();
// The environment of the thread that started the JVM (the test's main thread).
JNIEnv* testJniEnv();

// The calls the stand-in classes recorded since the last take, e.g. "pushScore(120)".
std::vector<std::string> takeJavaCalls();
