// The main thread's processor time spent inside the graphics driver, so that a measurement can tell the game's own
// share of a frame from the driver's. Reading a thread's clock is a system call, so nothing is counted until asked.
#pragma once

namespace engine {

class DriverTime {
public:
    /// Off at the start.
    static void setCounting(bool on);
    /// What the driver has taken on the main thread while counting, in milliseconds.
    static double milliseconds();

    /// Counts its own lifetime as the driver's; scopes within it add nothing more.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        double start_ = -1;
    };
};

}  // namespace engine
