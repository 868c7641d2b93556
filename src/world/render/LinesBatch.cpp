#include "world/render/LinesBatch.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/Numbers.h"

using namespace engine;

LinesBatch::LinesBatch() : batch(add<MeshBatch>()) {}

void LinesBatch::lineStyle(double thickness, Color color, double alpha) {
    thickness_ = thickness;
    lineColor_ = color;
    lineAlpha_ = alpha;
}

void LinesBatch::moveTo(double toX, double toY) {
    pen_ = {toX, toY};
}

void LinesBatch::lineTo(double toX, double toY, const std::vector<double>& alphas) {
    const Point to{toX, toY};
    const std::optional<Point> from = std::exchange(pen_, to);
    if (!from || *from == to) return;
    const Point along = to - *from;
    const Point side = Point{along.y, -along.x} * (thickness_ / (2 * along.length()));
    std::array<double, 4> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = lineAlpha_ * (alphas.empty() ? 1 : alphas.at(i));
    batch->addRibbon(std::array{to + side, *from + side}, std::array{to - side, *from - side}, lineColor_, corners);
}

void LinesBatch::square(double left, double top, double width, double height, Color color, double alpha) {
    batch->addRect({left, top, width, height}, color, alpha);
}

void LinesBatch::circle(double centerX, double centerY, double radius, Color color, double alpha, int segments) {
    batch->addCircle({centerX, centerY}, radius, color, alpha, segments);
}

void LinesBatch::circlePart(double centerX, double centerY, double innerRadius, double outerRadius, Color color,
                            double alpha, int side, double squash) {
    constexpr int kSteps = 18;
    std::array<Point, kSteps + 1> outer;
    std::array<Point, kSteps + 1> inner;
    for (int step = 0; step <= kSteps; ++step) {
        const double angle = kPi * step / kSteps + side * kPi / 2;
        const Point direction{std::sin(angle), std::cos(angle) * squash};
        outer[step] = Point{centerX, centerY} + direction * outerRadius;
        inner[step] = Point{centerX, centerY} + direction * innerRadius;
    }
    batch->addRibbon(outer, inner, color, std::array{alpha});
}

void LinesBatch::polygon(const std::vector<Point>& points, Color color, const std::vector<double>& alphas) {
    batch->addPolygon(points, color, alphas);
}

void LinesBatch::clear() {
    batch->clear();
}
