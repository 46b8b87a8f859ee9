// The engine's Java side hands the native side its files before the first surface: where the
// APK's content is and which folder is writable. org.skengine.lib.SkEngine, static natives.
#include "android/jni/JniGuard.h"
#include "engine/io/ArchiveSource.h"
#include "engine/io/FileUtils.h"
#include "platform/jni/JniJavaCall.h"

#include <jni.h>

#include <memory>

// The APK (or any zip laid out like one, with the content under "assets/") as the one
// resource source: context.getPackageResourcePath() on a phone.
extern "C" JNIEXPORT void JNICALL Java_org_skengine_lib_SkEngine_nativeSetApkPath(
    JNIEnv* env, jclass, jstring apkPath)
{
    guardedEntry("nativeSetApkPath", [=] {
        auto archive = std::make_shared<sk::ArchiveSource>(jstringToUtf8(env, apkPath), "assets/");
        sk::FileUtils::shared().setResourceSources({ std::move(archive) });
    });
}

// The app's private files folder (context.getFilesDir()): the save store and downloads.
extern "C" JNIEXPORT void JNICALL Java_org_skengine_lib_SkEngine_nativeSetWritablePath(
    JNIEnv* env, jclass, jstring folder)
{
    guardedEntry("nativeSetWritablePath",
        [=] { sk::FileUtils::shared().setWritablePath(jstringToUtf8(env, folder)); });
}
