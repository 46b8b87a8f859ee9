// The library load hook: keeps the VM for every later call into Java, and plays sound through
// the engine's Java sound class, as the phone does.
#include "engine/audio/AudioEngine.h"
#include "platform/JavaAudioEngine.h"
#include "platform/jni/JniJavaCall.h"

#include <memory>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    setJavaVM(vm);
    sk::AudioEngine::install(std::make_unique<JavaAudioEngine>());
    return JNI_VERSION_1_4;
}
