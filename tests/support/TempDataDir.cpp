#include "tests/support/TempDataDir.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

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
