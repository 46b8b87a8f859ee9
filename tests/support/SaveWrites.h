#pragma once
// How many files the atomic writer opened while `act` ran: one event that lands in one
// save commit writes the save and its backup, so 2.

#include <functional>

namespace sk::test {

int filesWrittenBy(const std::function<void()>& act);

} // namespace sk::test
