#pragma once
// "Call a static Java method by class path, method name and JNI signature": the one step every
// call into the Java side goes through. The real implementation speaks JNI; the desktop host
// installs a shell that answers the same table natively.

#include <memory>
#include <optional>
#include <string>
#include <variant>

// An argument or a result: none (void), a Java int, a Java boolean, a Java string as UTF-8 or a
// Java float.
using JavaValue = std::variant<std::monostate, int, bool, std::string, float>;

struct JavaMethod {
    std::string classPath; // "com/kelvora/skylark2/Skylark2"
    std::string name;
    std::string signature; // "(I)V", "()Ljava/lang/String;", ...
};

class JavaCall {
public:
    virtual ~JavaCall() = default;

    // Calls `method` with `argument` (monostate for none). The result has the kind the signature
    // returns (monostate for void); nullopt when the class or method is missing or the call failed.
    virtual std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaValue& argument) = 0;

    // The installed Java side; the JNI one until something else is installed.
    static JavaCall& shared();
    // Installs a Java side at start-up (null restores the JNI one).
    static void install(std::unique_ptr<JavaCall> side);
};

// The result if it has kind T, otherwise `fallback` (the default of a missing method).
template <class T> T javaResultOr(const std::optional<JavaValue>& result, T fallback)
{
    if (result) {
        if (const T* value = std::get_if<T>(&*result)) return *value;
    }
    return fallback;
}
