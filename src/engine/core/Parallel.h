// Spreads one piece of pure work (rasterising, filling pixels) over all cores. Everything else runs on one thread.
#pragma once

#include <functional>

/// Calls `work(i)` for every i in [0, count), in no order, and returns when all are done.
/// The work must not touch `Ref`s, the bus or the GPU. The first exception is thrown again here.
/// Work that a helper thread spreads again runs on that thread alone, as the other cores are busy already.
void parallelFor(int count, const std::function<void(int)>& work);
