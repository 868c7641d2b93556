#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

/// Set on the helper threads: work that they spread again already has every core busy.
thread_local bool isHelper = false;

}  // namespace

void parallelFor(int count, const std::function<void(int)>& work) {
    if (isHelper) {
        for (int i = 0; i < count; ++i) work(i);
        return;
    }
    std::atomic<int> next = 0;
    std::exception_ptr failure;
    std::once_flag failed;
    const auto drain = [&] {
        try {
            for (int i = next++; i < count; i = next++) work(i);
        } catch (const std::exception&) {
            std::call_once(failed, [&] { failure = std::current_exception(); });
        }
    };
    {
        std::vector<std::jthread> helpers;
        const int threads = std::min(count, static_cast<int>(std::thread::hardware_concurrency()));
        for (int i = 1; i < threads; ++i) {
            helpers.emplace_back([&] {
                isHelper = true;
                drain();
            });
        }
        drain();
    }
    if (failure) std::rethrow_exception(failure);
}
