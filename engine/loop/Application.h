#pragma once
// The application the platform runs: told once that it has launched, and each
// time it goes to the background and comes back. One exists at a time; the
// platform owns it, and its destructor is the exit step.

namespace sk {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application that exists now, or null.
    static Application* shared();

    // Runs once after the platform has set the frame size; false ends the run.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace sk
