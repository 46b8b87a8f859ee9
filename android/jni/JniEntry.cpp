// The library load hook: keeps the VM for every later call into Java, and plays sound through
// the engine's Java sound class, as the phone does.
#include "android/jni/JniGuard.h"
#include "engine/audio/AudioEngine.h"
#include "platform/JavaAudioEngine.h"
#include "platform/jni/JniJavaCall.h"

#include <memory>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    return guardedEntry("JNI_OnLoad", jint { JNI_ERR }, [vm] {
        setJavaVM(vm);
        sk::AudioEngine::install(std::make_unique<JavaAudioEngine>());
        return jint { JNI_VERSION_1_4 };
    });
}
