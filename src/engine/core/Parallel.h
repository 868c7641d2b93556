// Spreads one piece of pure work (rasterising, filling pixels) over all cores. Everything else runs on one thread.
#pragma once

#include <functional>

/// Calls `work(i)` for every i in [0, count), in no order, and returns when all are done.
/// The work must not touch `Ref`s, the bus or the GPU. The first exception is thrown again here.
/// Work may spread again from inside a piece: the cores that are free then help with it.
/// When the system refuses a thread, the work spreads over those it gave, or runs on the calling thread alone.
void parallelFor(int count, const std::function<void(int)>& work);

/// For tests, before the first `parallelFor` of a process: the system refuses every thread after the first `allowed`,
/// as a process limit does.
void limitParallelThreads(int allowed);
