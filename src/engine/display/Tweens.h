// Moves numbers to new values over time, on the engine's clock. There is one set for the run: `tweens()`.
//
//     tweens().to(spot, 0.5, {{&spot->centerX, 0.2}, {&spot->radius, 1.5}});
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

enum class Ease { Linear, In, Out, InOut };

class Tweens {
public:
    /// A number inside the target, and where it is to end.
    struct Goal {
        double* value;
        double end;
    };

    /// Starts from the present values, taking each over from any tween that is moving it. The target is kept
    /// alive meanwhile.
    void to(Ref<RefCounted> target, double seconds, const std::vector<Goal>& goals, Ease ease = Ease::Linear,
            std::function<void()> done = {});
    /// Calls `apply` every frame with the eased progress, ending on exactly 1: for values behind setters.
    void run(Ref<RefCounted> target, double seconds, std::function<void(double)> apply, Ease ease = Ease::Linear,
             std::function<void()> done = {});
    /// Stops the target's tweens where they are; their `done` is not called. Disposing a node does this too.
    void remove(const RefCounted* target);

    void advance(double seconds);
    void clear();

private:
    struct Tween;
    std::vector<Ref<Tween>> tweens_;
};

Tweens& tweens();

}  // namespace engine
