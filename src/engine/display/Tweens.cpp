/*
 * Steps a list of running tweens. to() records start and end values as tracks on a tween that
 * run() registers, and advance() moves each one and then sweeps out the finished. The `over` flag
 * is how to(), remove() and a failed step end a tween: they only mark it, which leaves the list
 * intact while callbacks run.
 */
#include "engine/display/Tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Faults.h"

namespace engine {
namespace {

double eased(Ease ease, double t) {
    switch (ease) {
        case Ease::In: return t * t * t;
        // The cubic curve turned about its middle: at t = 0.5 In gives 0.125 and Out gives 0.875.
        case Ease::Out: return 1 - eased(Ease::In, 1 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::Linear: break;
    }
    return t;
}

}  // namespace

struct Tweens::Tween : RefCounted {
    struct Track {
        double* value;
        double start;
        double end;
    };

    // The tracks hold raw pointers into this object, so the reference must last as long as they
    // do.
    Ref<RefCounted> target;
    double duration = 0;
    double elapsed = 0;
    Ease ease = Ease::Linear;
    std::vector<Track> tracks;
    std::function<void(double)> apply;
    std::function<void()> done;
    bool over = false;

    void advance(double seconds) {
        elapsed += seconds;
        // A duration of 0 or less is over at the first step, which also avoids dividing by it.
        const bool last = elapsed >= duration;
        const double progress = last ? 1 : eased(ease, elapsed / duration);
        for (const Track& track : tracks) *track.value = std::lerp(track.start, track.end, progress);
        if (apply) apply(progress);
        // Marked before `done` runs. If apply() has already removed this tween, the flag is set
        // and `done` is not called.
        if (last && !std::exchange(over, true) && done) done();
    }
};

void Tweens::to(Ref<RefCounted> target, double seconds, const std::vector<Goal>& goals, Ease ease,
                std::function<void()> done) {
    std::vector<Tween::Track> tracks;
    for (const Goal& goal : goals) {
        // Two tweens must not write the same number. One that loses its last track ends without
        // its `done`; one with tracks left goes on. Tweens made by run() have no tracks, and the
        // check on `taken` spares them.
        for (const auto& earlier : tweens_) {
            const auto taken =
                std::erase_if(earlier->tracks, [&](const auto& track) { return track.value == goal.value; });
            if (taken > 0 && earlier->tracks.empty()) earlier->over = true;
        }
        tracks.push_back({goal.value, *goal.value, goal.end});
    }
    run(std::move(target), seconds, nullptr, ease, std::move(done));
    // run() has just appended the new tween, so it is the last in the list.
    tweens_.back()->tracks = std::move(tracks);
}

void Tweens::run(Ref<RefCounted> target, double seconds, std::function<void(double)> apply, Ease ease,
                 std::function<void()> done) {
    const auto tween = makeRef<Tween>();
    tween->target = std::move(target);
    tween->duration = seconds;
    tween->ease = ease;
    tween->apply = std::move(apply);
    tween->done = std::move(done);
    tweens_.push_back(tween);
}

void Tweens::remove(const RefCounted* target) {
    for (const auto& tween : tweens_) tween->over = tween->over || tween->target.get() == target;
}

void Tweens::advance(double seconds) {
    // The copy also keeps ended tweens, whose targets may call back here as they die, until the list is in order.
    const auto running = tweens_;
    for (const auto& tween : running) {
        // The flag is read afresh for each tween, as an earlier callback may have ended it. Tweens
        // added by callbacks are not in the copy and take their first step in the next call.
        if (!tween->over && !guarded("tween", [&] { tween->advance(seconds); })) tween->over = true;
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->over; });
}

void Tweens::clear() {
    // Empties the member first and destroys the tweens afterwards, so a dying target that calls
    // back finds a valid list.
    std::exchange(tweens_, {}).clear();
}

Tweens& tweens() {
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static auto& all = *new Tweens;
    return all;
}

}  // namespace engine
