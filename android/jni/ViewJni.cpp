// The input entries of the engine's Java view class, org.skengine.lib.SkGLSurfaceView, called on
// the rendering thread (the view queues its events there): touches in surface pixels (origin at
// the top left, y down) and the key presses the view does not handle itself.
#include "android/jni/JniGuard.h"
#include "android/jni/SurfaceRenderer.h"
#include "engine/loop/Director.h"

#include <jni.h>

#include <algorithm>

namespace {

constexpr jint kKeyCodeBack = 4; // android.view.KeyEvent.KEYCODE_BACK
// Touches of one event are read this many at a time onto the stack, so input allocates nothing.
constexpr jsize kTouchChunk = 16;

void postTouch(sk::TouchPhase phase, jint id, jfloat x, jfloat y)
{
    sk::Director& director = sk::Director::shared();
    director.postTouch(phase, id, director.convertFrameToDesign(surfaceToFrame({ x, y })));
}

// One touch per index the three arrays share (the shortest decides); a null array posts nothing.
void postTouches(JNIEnv* env, sk::TouchPhase phase, jintArray ids, jfloatArray xs, jfloatArray ys)
{
    if (!ids || !xs || !ys) return;
    const jsize count
        = std::min({ env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys) });
    jint chunkIds[kTouchChunk];
    jfloat chunkXs[kTouchChunk];
    jfloat chunkYs[kTouchChunk];
    for (jsize start = 0; start < count; start += kTouchChunk) {
        const jsize n = std::min(kTouchChunk, count - start);
        env->GetIntArrayRegion(ids, start, n, chunkIds);
        env->GetFloatArrayRegion(xs, start, n, chunkXs);
        env->GetFloatArrayRegion(ys, start, n, chunkYs);
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            return;
        }
        for (jsize i = 0; i < n; ++i)
            postTouch(phase, chunkIds[i], chunkXs[i], chunkYs[i]);
    }
}

} // namespace

extern "C" JNIEXPORT void JNICALL Java_org_skengine_lib_SkGLSurfaceView_nativeTouchesBegin(
    JNIEnv*, jobject, jint id, jfloat x, jfloat y)
{
    guardedEntry("nativeTouchesBegin", [=] { postTouch(sk::TouchPhase::Began, id, x, y); });
}

extern "C" JNIEXPORT void JNICALL Java_org_skengine_lib_SkGLSurfaceView_nativeTouchesEnd(
    JNIEnv*, jobject, jint id, jfloat x, jfloat y)
{
    guardedEntry("nativeTouchesEnd", [=] { postTouch(sk::TouchPhase::Ended, id, x, y); });
}

extern "C" JNIEXPORT void JNICALL Java_org_skengine_lib_SkGLSurfaceView_nativeTouchesMove(
    JNIEnv* env, jobject, jintArray ids, jfloatArray xs, jfloatArray ys)
{
    guardedEntry("nativeTouchesMove", [=] { postTouches(env, sk::TouchPhase::Moved, ids, xs, ys); });
}

extern "C" JNIEXPORT void JNICALL Java_org_skengine_lib_SkGLSurfaceView_nativeTouchesCancel(
    JNIEnv* env, jobject, jintArray ids, jfloatArray xs, jfloatArray ys)
{
    guardedEntry("nativeTouchesCancel", [=] { postTouches(env, sk::TouchPhase::Cancelled, ids, xs, ys); });
}

// True when the key was the game's (the back key); false lets the view handle it.
extern "C" JNIEXPORT jboolean JNICALL Java_org_skengine_lib_SkGLSurfaceView_nativeKeyDown(
    JNIEnv*, jobject, jint keyCode)
{
    if (keyCode != kKeyCodeBack) return JNI_FALSE;
    return guardedEntry("nativeKeyDown", jboolean { JNI_FALSE }, [] {
        sk::Director::shared().postBackKey();
        return jboolean { JNI_TRUE };
    });
}
