#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

/// Set while a thread works on its share of a spread that has every core busy.
thread_local bool coresBusy = false;

}  // namespace

void parallelFor(int count, const std::function<void(int)>& work) {
    if (coresBusy) {
        for (int i = 0; i < count; ++i) work(i);
        return;
    }
    std::atomic<int> next = 0;
    std::exception_ptr failure;
    std::once_flag failed;
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    // Work that is spread again from inside a spread that fills the cores would only crowd them.
    const bool fillsCores = count >= cores;
    const auto drain = [&] {
        coresBusy = fillsCores;
        try {
            for (int i = next++; i < count; i = next++) work(i);
        } catch (const std::exception&) {
            std::call_once(failed, [&] { failure = std::current_exception(); });
        }
        coresBusy = false;
    };
    {
        std::vector<std::jthread> helpers;
        const int threads = std::min(count, cores);
        for (int i = 1; i < threads; ++i) helpers.emplace_back(drain);
        drain();
    }
    if (failure) std::rethrow_exception(failure);
}
