// A canvas of line segments and filled shapes, all drawn in one call. Maps, the HUD, planets and the planet surface
// each own theirs, and clear and redraw it when their view changes.
#pragma once

#include <optional>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/MeshBatch.h"

class LinesBatch : public engine::Container {
public:
    LinesBatch();

    /// Colours count by their low 24 bits.
    void lineStyle(double thickness = 1, engine::Color color = 0, double alpha = 1);
    void moveTo(double toX, double toY);
    /// `alphas`, when given, holds the four corners': two at the end point, then two at the start.
    void lineTo(double toX, double toY, const std::vector<double>& alphas = {});
    void square(double left, double top, double width, double height, engine::Color color = 0, double alpha = 1);
    void circle(double centerX, double centerY, double radius, engine::Color color = 0, double alpha = 1,
                int segments = -1);
    /// Half a ring of an ellipse: below the centre for side -1, above it for side 1.
    void circlePart(double centerX, double centerY, double innerRadius, double outerRadius, engine::Color color = 0,
                    double alpha = 1, int side = -1, double squash = 0.5);
    /// `alphas` holds none (opaque), one for all, or one for each point.
    void polygon(const std::vector<engine::Point>& points, engine::Color color, const std::vector<double>& alphas = {});
    /// The style and the pen stay.
    void clear();

    const Ref<engine::MeshBatch> batch;

private:
    double thickness_ = 1;
    engine::Color lineColor_ = 0;
    double lineAlpha_ = 1;
    std::optional<engine::Point> pen_;
};
