// What the display tree does once a frame. The Engine drives it; a test without one may do so itself.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {

/// Carries the nodes' frame handlers.
Signal<double>& frameHandlers();

/// Keeps a node that left the tree readable, so that a handler may remove its own widget and carry on.
void keepUntilFrameEnd(Ref<RefCounted> object);
void endFrame();

}  // namespace engine
