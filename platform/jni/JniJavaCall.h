#pragma once
// The Java side reached through JNI, in the VM the library was loaded into.

#include "platform/JavaCall.h"
#include "platform/jni/JniText.h"

#include <jni.h>

// Stores the VM for every later call into Java (called from JNI_OnLoad). Until it is set, every
// method is missing.
void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

// Looks the class and method up at every call (nothing cached), attaches the calling thread when
// it is not attached yet and detaches it again afterwards. A failed lookup or a thrown Java
// exception is cleared and reported as missing, with one log line.
class JniJavaCall final : public JavaCall {
public:
    std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaValue& argument) override;
};
