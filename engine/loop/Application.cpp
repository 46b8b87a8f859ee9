/*
 * Keeps a pointer to the application constructed last and clears it only when that same one is
 * destroyed.
 */
#include "engine/loop/Application.h"

namespace sk {
namespace {

Application* current = nullptr;

} // namespace

Application::Application()
{
    current = this;
}

Application::~Application()
{
    if (current == this) current = nullptr;
}

Application* Application::shared()
{
    return current;
}

} // namespace sk
