// The library load hook: keeps the VM for every later call into Java.
#include "android/jni/JniGuard.h"
#include "platform/jni/JniJavaCall.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    return guardedEntry("JNI_OnLoad", jint { JNI_ERR }, [vm] {
        setJavaVM(vm);
        return jint { JNI_VERSION_1_4 };
    });
}
