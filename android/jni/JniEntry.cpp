// The library load hook: keeps the VM for every later call into Java.
#include "platform/jni/JniJavaCall.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    setJavaVM(vm);
    return JNI_VERSION_1_4;
}
