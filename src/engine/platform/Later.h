// Work put off to a later frame. It needs no window: a test without an Engine calls `runLater` itself.
#pragma once

#include <functional>

namespace engine {

/// Runs `work` at the start of the next frame, in the order of the calls. Main thread only.
void later(std::function<void()> work);
/// Runs what was put off before this call; what that puts off in turn waits for the next.
void runLater();
/// Forgets what was put off.
void dropLater();

}  // namespace engine
