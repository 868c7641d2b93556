#include "engine/core/Parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/platform/Device.h"

namespace {

/// Threads the pool may start before the system refuses the next; a test lowers it.
int allowedThreads = -1;

/// One call of `parallelFor`: its pieces are taken by index, by the caller and by any worker that is free.
struct Spread {
    const std::function<void(int)>& work;
    const int count;
    std::atomic<int> next = 0;
    std::atomic<int> done = 0;
    std::exception_ptr failure;
    std::once_flag failed;
    /// Workers inside `drain`; guarded by the workers' mutex.
    int visitors = 0;

    /// Runs pieces until none is left to take.
    void drain() {
        int finished = 0;
        for (int i = next++; i < count; i = next++, ++finished) {
            try {
                work(i);
            } catch (const std::exception&) {
                std::call_once(failed, [&] { failure = std::current_exception(); });
            }
        }
        if (finished > 0) done += finished;
    }
    bool taken() const { return next >= count; }
    bool finished() const { return done == count; }
};

/// Gives the system back what the workers freed. Each thread allocates from a heap of its own, which keeps the room
/// freed in it for that thread's next request, so pictures painted on every core leave megabytes behind in each. Giving
/// it back takes milliseconds, so it is done on a thread of its own, as the work ends and at most a few times a second.
class Trimmer {
public:
    /// Quietly does without, as the heaps would, where the system gives no thread.
    void start() {
        try {
            thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
        } catch (const std::exception&) {
        }
    }

    void ask() {
        {
            const std::lock_guard lock(mutex_);
            asked_ = true;
        }
        wake_.notify_one();
    }

private:
    void serve(const std::stop_token& stop) {
        constexpr auto kRest = std::chrono::milliseconds(300);
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [&] { return asked_; })) {
            asked_ = false;
            lock.unlock();
            engine::giveBackFreeMemory();
            lock.lock();
            // What the rest of the burst frees is given back together, after a rest.
            wake_.wait_for(lock, stop, kRest, [] { return false; });
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    bool asked_ = false;
    std::jthread thread_;
};

/// Threads kept for the whole run, one for each core but the caller's, which sleep while there is nothing to spread.
/// Starting threads for every call would cost more than many of the calls themselves.
class Workers {
public:
    Workers() {
        const int wanted = std::max(1, static_cast<int>(std::thread::hardware_concurrency())) - 1;
        try {
            for (int i = 0; i < wanted; ++i) {
                if (std::ssize(threads_) == allowedThreads) {
                    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
                }
                threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
            }
            if (!threads_.empty() && std::ssize(threads_) != allowedThreads) trimmer_.start();
        } catch (const std::exception& refused) {
            fmt::print(stderr, "vorthane: spreading work over {} of {} threads, as the system gave no more: {}\n",
                       threads_.size(), wanted, refused.what());
        }
    }

    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void run(Spread& spread) {
        {
            const std::lock_guard lock(mutex_);
            open_.push_back(&spread);
        }
        awake_.notify_all();
        spread.drain();
        std::unique_lock lock(mutex_);
        std::erase(open_, &spread);
        // The last pieces may still be running on workers, and a worker may be about to find nothing left.
        finished_.wait(lock, [&] { return spread.finished() && spread.visitors == 0; });
        const bool lastOut = open_.empty();
        lock.unlock();
        if (lastOut) trimmer_.ask();
    }

private:
    void serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // Pieces are taken without the lock, so the spread found is the one served.
        Spread* found = nullptr;
        while (awake_.wait(lock, stop, [&] { return (found = open()) != nullptr; })) {
            Spread& spread = *found;
            ++spread.visitors;
            lock.unlock();
            spread.drain();
            lock.lock();
            if (--spread.visitors == 0 && spread.finished()) finished_.notify_all();
        }
    }

    /// The latest spread with pieces left: it is usually one nested in a piece of an earlier one, which waits for it.
    Spread* open() const {
        const auto open = std::find_if(open_.rbegin(), open_.rend(), [](Spread* each) { return !each->taken(); });
        return open == open_.rend() ? nullptr : *open;
    }

    std::mutex mutex_;
    /// Also woken by a stop request, so that a thread can always be joined.
    std::condition_variable_any awake_;
    std::condition_variable finished_;
    std::vector<Spread*> open_;
    std::vector<std::jthread> threads_;
    Trimmer trimmer_;
};

/// Never destroyed: work may still be spread while statics are destroyed at exit, such as by a thread that a static
/// waits for. The threads sleep until the process ends.
Workers& workers() {
    static Workers& made = *new Workers;
    return made;
}

}  // namespace

void parallelFor(int count, const std::function<void(int)>& work) {
    if (count <= 1) {
        if (count == 1) work(0);
        return;
    }
    Spread spread{work, count};
    workers().run(spread);
    if (spread.failure) std::rethrow_exception(spread.failure);
}

void limitParallelThreads(int allowed) {
    allowedThreads = allowed;
}
