// Draws each of a list of states once, out of sight, on a GL context and a thread of its own, so that the driver
// compiles their code while the game does other things. What it compiles reaches the game's own context through the
// driver's shader cache: where that cache is off, this only costs a core for a while. The Engine owns it.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/display/DrawStates.h"
#include "engine/platform/Window.h"

namespace engine {

class DrawingWarmup {
public:
    /// `screen` is what the game draws its frames into; every state is drawn into that first, in the order given, and
    /// then into the other targets.
    DrawingWarmup(Window& window, std::vector<DrawState> states, DrawTarget screen);
    /// Stops after the state in hand.
    ~DrawingWarmup();
    DrawingWarmup(const DrawingWarmup&) = delete;
    DrawingWarmup& operator=(const DrawingWarmup&) = delete;

    /// All are drawn, or it could not start.
    bool done() const { return done_; }
    /// What it has drawn so far.
    std::set<TargetedDrawState> drawn() const;

private:
    void run(std::vector<DrawState> states, DrawTarget screen);

    Window& window_;
    SideContext side_;
    mutable std::mutex mutex_;
    std::set<TargetedDrawState> drawn_;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

}  // namespace engine
