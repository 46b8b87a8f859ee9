// The entries of the engine's Java renderer class, org.skengine.lib.SkRenderer, called on the
// rendering thread: a drawing surface was created, a display frame is due, and the app went to
// the background or came back.
#include "android/jni/JniGuard.h"
#include "android/jni/SurfaceRenderer.h"
#include "app/RendererEntry.h"
#include "engine/loop/Application.h"

#include <jni.h>

extern "C" JNIEXPORT void JNICALL Java_org_skengine_lib_SkRenderer_nativeInit(
    JNIEnv*, jobject, jint width, jint height)
{
    guardedEntry("nativeInit", [width, height] {
        restoreSurfaceRenderer();
        rendererInit(width, height);
        attachSurfaceRenderer(width, height);
    });
}

extern "C" JNIEXPORT void JNICALL Java_org_skengine_lib_SkRenderer_nativeRender(JNIEnv*, jobject)
{
    guardedEntry("nativeRender", [] { surfaceFrameLoop().advanceToNow(); });
}

extern "C" JNIEXPORT void JNICALL Java_org_skengine_lib_SkRenderer_nativeOnPause(JNIEnv*, jobject)
{
    guardedEntry("nativeOnPause", [] {
        if (sk::Application* app = sk::Application::shared()) app->enterBackground();
    });
}

extern "C" JNIEXPORT void JNICALL Java_org_skengine_lib_SkRenderer_nativeOnResume(JNIEnv*, jobject)
{
    guardedEntry("nativeOnResume", [] {
        if (sk::Application* app = sk::Application::shared()) app->enterForeground();
    });
}
