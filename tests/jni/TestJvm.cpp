/*
 * Creates the process's JVM on the first call to an accessor and keeps it, with its starting
 * thread's environment, in one function-local static. Both accessors read that static, and
 * takeJavaCalls goes through them, so any entry point may come first. The JVM is not shut down
 * here.
 */
#include "tests/jni/TestJvm.h"

#include "platform/jni/JniText.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

struct Jvm {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
};

void require(bool ok, const char* what)
{
    if (ok) return;
    std::fprintf(stderr, "test JVM: %s\n", what);
    std::abort();
}

Jvm start()
{
    std::string classPath = "-Djava.class.path=" SKYLARK_TEST_CLASSPATH;
    std::string library = "-Dskylark2.library=" SKYLARK_LIBRARY_PATH;
    // The options point into the two strings above, which must live until JNI_CreateJavaVM
    // returns.
    JavaVMOption options[] = { { classPath.data(), nullptr }, { library.data(), nullptr } };
    JavaVMInitArgs args {};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof(options) / sizeof(options[0]);
    args.options = options;
    // An option the JVM does not know makes creation fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;

    Jvm jvm;
    void* env = nullptr;
    require(JNI_CreateJavaVM(&jvm.vm, &env, &args) == JNI_OK, "JNI_CreateJavaVM failed");
    jvm.env = static_cast<JNIEnv*>(env);
    // Initialising the activity class loads the library.
    jclass activity = jvm.env->FindClass("com/kelvora/skylark2/Skylark2");
    require(activity && !jvm.env->ExceptionCheck(), "activity class did not load");
    jvm.env->DeleteLocalRef(activity);
    return jvm;
}

const Jvm& jvm()
{
    static const Jvm started = start();
    return started;
}

} // namespace

JavaVM* testJvm()
{
    return jvm().vm;
}

JNIEnv* testJniEnv()
{
    return jvm().env;
}

std::vector<std::string> takeJavaCalls()
{
    JNIEnv* env = testJniEnv();
    jclass log = env->FindClass("com/kelvora/test/CallLog");
    jmethodID take = env->GetStaticMethodID(log, "take", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(log, take));
    // One call per line: "a\nb" gives two entries, an empty text gives an empty vector.
    std::istringstream lines(jstringToUtf8(env, text));
    // This thread does not return to Java, which would free local references, so they are released
    // by hand.
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(log);

    std::vector<std::string> calls;
    for (std::string line; std::getline(lines, line);)
        calls.push_back(line);
    return calls;
}
