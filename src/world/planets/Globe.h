// A strip of surface or clouds wrapped around a turning sphere. Its origin is the sphere's top-left corner.
#pragma once

#include "engine/display/Image.h"

class Globe : public engine::Image {
public:
    /// The strip is three times as wide as high and its last third repeats its first, so that the half of the
    /// sphere in view is always one unbroken stretch of it.
    Globe(Ref<engine::Texture> strip, double diameter);

    /// Moves the surface to the right; twice the diameter is a whole turn.
    void Turn(double distance);

    /// Tints the surface towards the edge, where a star shows its cooler outer layers.
    engine::Color limbColor = engine::kWhite;

    engine::DisplayObject* hitTest(engine::Point local) override;
    void paint(engine::Painter& painter) override;

private:
    double radius_;
    double longitude_ = 0;  ///< Of the left edge, in turns.
};
