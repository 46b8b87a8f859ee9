/*
 * Purges stored settings before redirecting the writable path, and both singletons before the base
 * class deletes the directory.
 */
#include "tests/support/TempDataDir.h"

#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"

namespace sk::test {

TempDataDir::TempDataDir()
{
    UserDefault::purge();
    FileUtils::shared().setWritablePath(path());
}

TempDataDir::~TempDataDir()
{
    UserDefault::purge();
    FileUtils::purge();
}

} // namespace sk::test
