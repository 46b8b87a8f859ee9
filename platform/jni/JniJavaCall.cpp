/*
 * Makes one static Java call from start to end: the signature is checked against the argument, the
 * calling thread gets a JNIEnv, class and method are looked up, the argument is converted, and the
 * method's result is turned back into a JavaValue. A step that fails ends the call with nullopt,
 * and pending exceptions are cleared because JNI allows few calls while one is pending. Guard
 * objects release the local references and the thread attachment. The VM pointer is the only state
 * kept between calls.
 */
#include "platform/jni/JniJavaCall.h"

#include "engine/base/Log.h"

#include <atomic>
#include <string_view>

namespace {

// Atomic because calls may come from threads other than the one that stores it.
std::atomic<JavaVM*> storedVM { nullptr };

// Kinds in the order of JavaValue's alternatives, so an argument's index() can be compared.
enum class Kind { None, Int, Bool, String, Float, Unsupported };

Kind typeKind(std::string_view code)
{
    if (code == "I") return Kind::Int;
    if (code == "Z") return Kind::Bool;
    if (code == "Ljava/lang/String;") return Kind::String;
    if (code == "F") return Kind::Float;
    return Kind::Unsupported;
}

struct SignatureKinds {
    Kind parameter = Kind::Unsupported;
    Kind result = Kind::Unsupported;
};

// Only the forms the bridge uses: at most one parameter, void/int/boolean/String/float results.
SignatureKinds parseSignature(std::string_view signature)
{
    // For "(I)V" the bracket is at 2, so the parameter part is "I" and the result "V"; "(II)V"
    // gives "II", which matches no single type and becomes Unsupported.
    const auto close = signature.find(')');
    if (signature.empty() || signature.front() != '(' || close == std::string_view::npos) return {};
    const auto parameters = signature.substr(1, close - 1);
    const auto result = signature.substr(close + 1);
    return { parameters.empty() ? Kind::None : typeKind(parameters),
        result == "V" ? Kind::None : typeKind(result) };
}

// The JNIEnv of the calling thread, attaching the thread for the guard's lifetime if needed.
class ThreadEnv {
public:
    explicit ThreadEnv(JavaVM* vm)
        : vm_(vm)
    {
        if (!vm_) return;
        void* env = nullptr;
        const jint state = vm_->GetEnv(&env, JNI_VERSION_1_4);
        // Only a thread attached here is detached by the destructor; one that was attached already
        // keeps its attachment, which its outer frames may still use.
        if (state == JNI_EDETACHED && vm_->AttachCurrentThread(&env, nullptr) == JNI_OK) {
            attached_ = true;
        } else if (state != JNI_OK) {
            env = nullptr;
        }
        env_ = static_cast<JNIEnv*>(env);
    }
    ~ThreadEnv()
    {
        if (attached_) vm_->DetachCurrentThread();
    }
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;

    JNIEnv* get() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// A local reference deleted when the scope ends.
class LocalRef {
public:
    LocalRef(JNIEnv* env, jobject ref)
        : env_(env)
        , ref_(ref)
    {
    }
    ~LocalRef()
    {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;

    jobject get() const { return ref_; }

private:
    JNIEnv* env_;
    jobject ref_;
};

bool clearPendingException(JNIEnv* env)
{
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::optional<JavaValue> invoke(JNIEnv* env, jclass cls, jmethodID id, Kind result, const jvalue* args)
{
    switch (result) {
    case Kind::None:
        env->CallStaticVoidMethodA(cls, id, args);
        return JavaValue {};
    case Kind::Int:
        return JavaValue { static_cast<int>(env->CallStaticIntMethodA(cls, id, args)) };
    case Kind::Bool:
        return JavaValue { env->CallStaticBooleanMethodA(cls, id, args) != JNI_FALSE };
    case Kind::String: {
        // If the method threw, the reference is null and jstringToUtf8 returns an empty text
        // without a JNI call; callStatic then finds the exception and drops that text.
        LocalRef text(env, env->CallStaticObjectMethodA(cls, id, args));
        return JavaValue { jstringToUtf8(env, static_cast<jstring>(text.get())) };
    }
    case Kind::Float:
        return JavaValue { static_cast<float>(env->CallStaticFloatMethodA(cls, id, args)) };
    case Kind::Unsupported:
        break;
    }
    return std::nullopt;
}

} // namespace

void setJavaVM(JavaVM* vm)
{
    storedVM = vm;
}

JavaVM* javaVM()
{
    return storedVM;
}

std::optional<JavaValue> JniJavaCall::callStatic(const JavaMethod& method, const JavaValue& argument)
{
    const char* cls = method.classPath.c_str();
    const char* name = method.name.c_str();
    const char* sig = method.signature.c_str();
    const SignatureKinds kinds = parseSignature(method.signature);
    // An int argument has index 1 and passes only where the parameter is "I". Unsupported is 5,
    // above the highest index, 4, so it never matches. JNI would read a wrong jvalue member
    // unchecked.
    if (kinds.result == Kind::Unsupported || static_cast<std::size_t>(kinds.parameter) != argument.index()) {
        sk::log("JavaCall: %s.%s%s does not match its argument", cls, name, sig);
        return std::nullopt;
    }
    // Declared before the LocalRefs so that it is destroyed after them: deleting a reference needs
    // the env, which is gone once the thread is detached.
    ThreadEnv threadEnv(javaVM());
    JNIEnv* env = threadEnv.get();
    if (!env) {
        sk::log("JavaCall: no Java VM for %s.%s", cls, name);
        return std::nullopt;
    }
    LocalRef javaClass(env, env->FindClass(cls));
    // The clearing stands first in the condition so that it runs even when the class is null, as a
    // failed lookup leaves both.
    if (clearPendingException(env) || !javaClass.get()) {
        sk::log("JavaCall: class %s not found", cls);
        return std::nullopt;
    }
    const auto classRef = static_cast<jclass>(javaClass.get());
    const jmethodID id = env->GetStaticMethodID(classRef, name, sig);
    if (clearPendingException(env) || !id) {
        sk::log("JavaCall: static method %s.%s%s not found", cls, name, sig);
        return std::nullopt;
    }

    jvalue args[1] {};
    const std::string* text = std::get_if<std::string>(&argument);
    LocalRef javaText(env, text ? utf8ToJstring(env, *text) : nullptr);
    if (text && (clearPendingException(env) || !javaText.get())) return std::nullopt;
    if (const int* number = std::get_if<int>(&argument)) args[0].i = *number;
    if (const bool* flag = std::get_if<bool>(&argument)) args[0].z = *flag ? JNI_TRUE : JNI_FALSE;
    if (const float* real = std::get_if<float>(&argument)) args[0].f = *real;
    if (text) args[0].l = javaText.get();

    auto result = invoke(env, classRef, id, kinds.result, args);
    // Tested before the result is used, because a method that threw leaves a meaningless value.
    if (clearPendingException(env)) {
        sk::log("JavaCall: %s.%s%s threw an exception", cls, name, sig);
        return std::nullopt;
    }
    return result;
}
