// Called by the Java activity, on the game's rendering thread, when a share has completed.
#include "android/jni/JniGuard.h"
#include "platform/PlatformInfo.h"
#include "platform/jni/JniJavaCall.h"

extern "C" JNIEXPORT void JNICALL Java_com_kelvora_skylark2_Skylark2_shareSuccess(
    JNIEnv* env, jobject, jstring platform)
{
    guardedEntry(
        "shareSuccess", [env, platform] { PlatformInfo::shareSuccess(jstringToUtf8(env, platform)); });
}
