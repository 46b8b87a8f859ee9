/*
 * Makes the Java renderer and view objects that a test drives and looks up the methods called on
 * them. SetUp holds both as global references until TearDown, which ends the application first and
 * drops the process-wide profile and director last. A Java exception from a call on either object
 * becomes a test failure.
 */
#include "tests/jni/LaunchedAppTest.h"

#include "app/RendererEntry.h"
#include "engine/loop/Director.h"
#include "persistence/GameManager.h"

namespace {

// Returns null, with the Java exception still pending, when the class is missing. A local
// reference is tied to the current native frame, so the fixture's fields need a global one.
jobject newGlobalObject(const char* className)
{
    JNIEnv* env = testJniEnv();
    jclass type = env->FindClass(className);
    if (!type) return nullptr;
    jobject local = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
    jobject global = env->NewGlobalRef(local);
    env->DeleteLocalRef(local);
    env->DeleteLocalRef(type);
    return global;
}

} // namespace

void LaunchedAppTest::SetUp()
{
    testJvm();
    renderer_ = newGlobalObject("org/skengine/lib/SkRenderer");
    view_ = newGlobalObject("org/skengine/lib/SkGLSurfaceView");
    ASSERT_NE(renderer_, nullptr);
    ASSERT_NE(view_, nullptr);
}

void LaunchedAppTest::TearDown()
{
    destroyApplication();
    JNIEnv* env = testJniEnv();
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so either reference may be
    // null.
    if (renderer_) env->DeleteGlobalRef(renderer_);
    if (view_) env->DeleteGlobalRef(view_);
    GameManager::sharedGameManager()->purgeGameManager();
    sk::Director::purge();
}

void LaunchedAppTest::handOverFiles(const std::string& apk, const std::string& filesDir)
{
    JNIEnv* env = testJniEnv();
    jclass engine = env->FindClass("org/skengine/lib/SkEngine");
    ASSERT_NE(engine, nullptr);
    jmethodID handOver
        = env->GetStaticMethodID(engine, "handOverFiles", "(Ljava/lang/String;Ljava/lang/String;)V");
    jstring apkText = env->NewStringUTF(apk.c_str());
    jstring filesText = env->NewStringUTF(filesDir.c_str());
    env->CallStaticVoidMethod(engine, handOver, apkText, filesText);
    env->DeleteLocalRef(apkText);
    env->DeleteLocalRef(filesText);
    env->DeleteLocalRef(engine);
    EXPECT_FALSE(env->ExceptionCheck());
}

// A missing method gives null and a pending NoSuchMethodError, which expectNoJavaException then
// reports.
jmethodID LaunchedAppTest::methodOf(jobject target, const char* method, const char* signature)
{
    JNIEnv* env = testJniEnv();
    jclass type = env->GetObjectClass(target);
    jmethodID id = env->GetMethodID(type, method, signature);
    env->DeleteLocalRef(type);
    return id;
}

void LaunchedAppTest::expectNoJavaException()
{
    JNIEnv* env = testJniEnv();
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();
    // Most JNI functions may not run with an exception pending, so it has to go before the next
    // call.
    env->ExceptionClear();
    ADD_FAILURE() << "the Java call threw";
}
