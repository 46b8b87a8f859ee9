/*
 * Holds the one process-wide Java side, built on first use; installing another destroys the
 * previous one, so earlier references dangle.
 */
#include "platform/JavaCall.h"

#include "platform/jni/JniJavaCall.h"

namespace {

std::unique_ptr<JavaCall>& installed()
{
    static std::unique_ptr<JavaCall> side = std::make_unique<JniJavaCall>();
    return side;
}

} // namespace

JavaCall& JavaCall::shared()
{
    return *installed();
}

void JavaCall::install(std::unique_ptr<JavaCall> side)
{
    installed() = side ? std::move(side) : std::make_unique<JniJavaCall>();
}
