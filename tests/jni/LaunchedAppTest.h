#pragma once
// A fixture for the engine's Java renderer and view in the test JVM: one stand-in object of each,
// a scratch writable directory for the game that the first surface launches, and everything the
// launch built dropped again afterwards.

#include "tests/jni/TestJvm.h"
#include "tests/support/TempDataDir.h"

#include <gtest/gtest.h>

#include <string>

class LaunchedAppTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Calls a void Java method of `target`; the test fails if it threw.
    template <typename... Args>
    void call(jobject target, const char* method, const char* signature, Args... args)
    {
        if (jmethodID id = methodOf(target, method, signature))
            testJniEnv()->CallVoidMethod(target, id, args...);
        expectNoJavaException();
    }
    template <typename... Args>
    bool callBoolean(jobject target, const char* method, const char* signature, Args... args)
    {
        jmethodID id = methodOf(target, method, signature);
        const bool result = id && testJniEnv()->CallBooleanMethod(target, id, args...) == JNI_TRUE;
        expectNoJavaException();
        return result;
    }

    void surfaceCreated(int width, int height)
    {
        call(renderer_, "onSurfaceCreated", "(II)V", width, height);
    }
    void drawFrame() { call(renderer_, "onDrawFrame", "()V"); }
    // What the shell does before the first surface: hands over the APK (an archive with the
    // content under "assets/") and the app's files folder.
    static void handOverFiles(const std::string& apk, const std::string& filesDir);

    jobject renderer_ = nullptr; // org.skengine.lib.SkRenderer
    jobject view_ = nullptr; // org.skengine.lib.SkGLSurfaceView

private:
    static jmethodID methodOf(jobject target, const char* method, const char* signature);
    static void expectNoJavaException();

    sk::test::TempDataDir dataDir_; // the launched game's writable directory
};
