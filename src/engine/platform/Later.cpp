/*
 * Keeps deferred callbacks in one list for the whole process, which is swapped out before it is
 * run or dropped.
 */
#include "engine/platform/Later.h"

#include <utility>
#include <vector>

#include "engine/core/Faults.h"

namespace engine {
namespace {

std::vector<std::function<void()>>& waiting() {
    // Never destroyed, so it outlives other statics at exit.
    static auto& work = *new std::vector<std::function<void()>>;
    return work;
}

}  // namespace

void later(std::function<void()> work) {
    waiting().push_back(std::move(work));
}

void runLater() {
    for (const auto& work : std::exchange(waiting(), {})) guarded("deferred work", work);
}

void dropLater() {
    std::exchange(waiting(), {}).clear();
}

}  // namespace engine
