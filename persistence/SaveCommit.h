#pragma once
// One event, one save: inside a SaveCommit the profile's and the managers' setters
// update memory and flush as always, but the file is written once, when the
// outermost commit ends, so the event lands whole or not at all. Commits nest.

#include "engine/io/UserDefault.h"

using SaveCommit = sk::UserDefault::Batch;
