// The game services' writer: a thread of their own that does what they are given, one job at a time in the order
// given, so that a disk that is slow to answer holds no frame, and keeps what the jobs answer until the main thread
// takes it. `LocalGameServices` owns one, and gives it every read, write and look at its folder.
//
// What runs where. The main thread makes and ends it, gives the jobs, takes the answers and waits for the writer. A job
// runs on the writer's thread, and keeps its answers there; where the system gives no thread, it runs on the main
// thread as it is given. Nothing but a job runs on the writer's thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class ServicesWriter {
public:
    /// The main thread's: it starts the thread, which waits for jobs.
    ServicesWriter();
    /// The main thread's: it waits for the jobs still to do, and then for the thread to end.
    ~ServicesWriter();
    ServicesWriter(const ServicesWriter&) = delete;
    ServicesWriter& operator=(const ServicesWriter&) = delete;

    /// The main thread's: `job` is done after all given before it. A standard exception that it throws is reported and
    /// ends only that job.
    void give(std::function<void()> job);
    /// A job's: `answer` is kept for the main thread, after those kept before it, and let go there once called.
    void keepAnswer(std::function<void()> answer);

    /// What the main thread takes: the answers kept so far, in order, and whether any job given was still to finish as
    /// they were taken, whose answers come at a later take.
    struct Taken {
        std::deque<std::function<void()>> answers;
        bool busy = false;
    };
    /// The main thread's.
    Taken take();
    /// The main thread's: waits until every job given so far is done.
    void finish() const;

private:
    /// The thread's loop, until the writer ends and no job is left.
    void serve();

    // Guarded by `lock_`, which is held only while these are looked at or changed, never across a job.
    mutable std::mutex lock_;
    /// The jobs in order, and how many are not yet done, the one at work included.
    std::deque<std::function<void()>> jobs_;
    std::size_t unfinished_ = 0;
    std::deque<std::function<void()>> answers_;
    /// The writer ends: the thread does what is left, and stops.
    bool ending_ = false;
    mutable std::condition_variable jobCame_;
    mutable std::condition_variable jobsDone_;
    /// Started in the constructor's body, once every field above is made, and joined in the destructor's body,
    /// before any of them goes.
    std::thread thread_;
};

}  // namespace engine
