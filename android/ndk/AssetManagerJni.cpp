// Android only: the Java side's AssetManager (context.getAssets()) as the one resource
// source, read through the NDK. The Java side keeps the AssetManager alive while the app runs.
#include "android/jni/JniGuard.h"
#include "engine/io/android/AndroidAssetSource.h"
#include "engine/io/FileUtils.h"

#include <android/asset_manager_jni.h>
#include <jni.h>

#include <memory>

extern "C" JNIEXPORT void JNICALL Java_org_skengine_lib_SkEngine_nativeSetAssetManager(
    JNIEnv* env, jclass, jobject assetManager)
{
    guardedEntry("nativeSetAssetManager", [=] {
        AAssetManager* manager = assetManager ? AAssetManager_fromJava(env, assetManager) : nullptr;
        if (!manager) {
            sk::log("nativeSetAssetManager: no asset manager");
            return;
        }
        sk::FileUtils::shared().setResourceSources({ std::make_shared<sk::AndroidAssetSource>(manager) });
    });
}
