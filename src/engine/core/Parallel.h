// Spreads one piece of pure work (rasterising, filling pixels) over all cores. Everything else runs on one thread.
#pragma once

#include <functional>

/// Calls `work(i)` for every i in [0, count), in no order, and returns when all are done.
/// The work must not touch `Ref`s, the bus or the GPU. The first exception is thrown again here.
/// Work may spread again from inside a piece: the cores that are free then help with it.
void parallelFor(int count, const std::function<void(int)>& work);
