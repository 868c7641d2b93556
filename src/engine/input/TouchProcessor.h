// Turns what fingers and the mouse did into touch events on the stage, once a frame. The Engine owns it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class Stage;

class TouchProcessor {
public:
    enum class Action : std::uint8_t { Down, Move, Up, Wheel, CancelAll };
    struct Input {
        Action action = Action::Move;
        int id = 0;
        /// On the stage.
        Point point;
        double wheel = 0;
    };

    explicit TouchProcessor(Stage& stage) : stage_(stage) {}

    void enqueue(const Input& input);
    /// Moves that follow each other make one event; every press, release and turn of the wheel has its own.
    void process();

private:
    using Path = std::vector<Ref<DisplayObject>>;

    void apply(const Input& input);
    void press(const Input& input);
    void move(const Input& input);
    void release(Touch& touch, Point point, bool cancelled);
    void hover(Point point);
    void aim(Touch& touch, Point point);
    Path pathAt(Point point);
    Touch* find(int id);
    /// Sends one event along the paths that changed, then lets the touches come to rest.
    void dispatch(double wheel = 0);

    Stage& stage_;
    std::vector<Input> queue_;
    /// A hovering mouse comes last.
    std::vector<Touch> touches_;
    std::vector<Path> changed_;
};

}  // namespace engine
