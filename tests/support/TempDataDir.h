#pragma once
// A scratch directory that is also the engine's writable path for one test (so the save
// store lives in it); the file and store singletons are dropped again afterwards.

#include "tests/support/ScratchDir.h"

namespace sk::test {

class TempDataDir : public ScratchDir {
public:
    TempDataDir();
    ~TempDataDir();
};

} // namespace sk::test
