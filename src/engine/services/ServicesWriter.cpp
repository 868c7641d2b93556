/*
 * Jobs go through one queue to a single thread, and answers return through a second that `take`
 * empties. A count raised in `give` and lowered after each job tells `take` and `finish` whether
 * work remains. Without a thread, `give` runs the job itself and the count stays 0.
 */
#include "engine/services/ServicesWriter.h"

#include <system_error>
#include <utility>

#include "engine/core/Faults.h"

namespace engine {

ServicesWriter::ServicesWriter() {
    // Where the system gives no thread, the jobs are done on the main thread, as they must be somewhere.
    try {
        thread_ = std::thread([this] { serve(); });
    } catch (const std::system_error&) {
    }
}

ServicesWriter::~ServicesWriter() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard held(lock_);
        ending_ = true;
    }
    jobCame_.notify_one();
    thread_.join();
}

void ServicesWriter::give(std::function<void()> job) {
    if (!thread_.joinable()) {
        guarded("the game services' files", job);
        return;
    }
    {
        const std::lock_guard held(lock_);
        jobs_.push_back(std::move(job));
        ++unfinished_;
    }
    jobCame_.notify_one();
}

void ServicesWriter::keepAnswer(std::function<void()> answer) {
    const std::lock_guard held(lock_);
    answers_.push_back(std::move(answer));
}

ServicesWriter::Taken ServicesWriter::take() {
    Taken taken;
    const std::lock_guard held(lock_);
    // Read under the same lock as the answers: a job keeps its answers before the count drops, so
    // once this is false, no job given so far has more to add.
    taken.busy = unfinished_ > 0;
    taken.answers.swap(answers_);
    return taken;
}

void ServicesWriter::finish() const {
    std::unique_lock held(lock_);
    // A job must not call this: it counts itself as unfinished and would wait forever.
    jobsDone_.wait(held, [this] { return unfinished_ == 0; });
}

void ServicesWriter::serve() {
    std::unique_lock held(lock_);
    for (;;) {
        jobCame_.wait(held, [this] { return ending_ || !jobs_.empty(); });
        // Reached with `ending_` set; jobs still queued are done first.
        if (jobs_.empty()) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // The job may call `keepAnswer`, which takes this non-recursive lock.
        held.unlock();
        guarded("the game services' files", job);
        // What the job holds goes before it counts as done.
        job = nullptr;
        held.lock();
        if (--unfinished_ == 0) jobsDone_.notify_all();
    }
}

}  // namespace engine
