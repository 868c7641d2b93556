/*
 * Paints display objects into a texture by pointing the shared painter at the texture's own
 * surface. Both clear() and draw() go through drawBundled(), which sets that target and the scale
 * from nominal units to pixels for the length of a callback. The GPU texture is uploaded during
 * construction, before anything can be drawn into it.
 */
#include "engine/display/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/GpuTexture.h"
#include "engine/display/Painter.h"

namespace engine {
namespace {

/// At least one pixel for any length above 0; 0, which the card refuses, for lengths that make no sense.
int pixelsFor(double length) {
    constexpr double kAbsurd = 1e6;
    // NaN fails the comparisons and gives 0, as negative lengths do. A length of 0.3 rounds to 0
    // and is raised to 1.
    return length > 0 && length < kAbsurd ? std::max(1, toInt(std::round(length))) : 0;
}

}  // namespace

RenderTexture::RenderTexture(double width, double height, double contentScale)
    : RenderTexture(makeRef<GpuTexture>(pixelsFor(width * contentScale), pixelsFor(height * contentScale)),
                    {width, height}) {}

RenderTexture::RenderTexture(const Ref<GpuTexture>& gpu, Point size)
    : Texture(gpu, {0, 0, 1.0 * gpu->width(), 1.0 * gpu->height()}, size) {
    gpu->upload();
}

// Uses the real pixel count, not the requested scale, to absorb rounding: a width of 10.3 held in
// 10 pixels is scaled by 10 / 10.3, so its far edge still meets the last pixel.
Matrix RenderTexture::toPixels() const {
    return Matrix::scaling(region().width / width(), region().height / height());
}

void RenderTexture::clear(Color color) {
    drawBundled([&] { painter().clear(color); });
}

void RenderTexture::draw(DisplayObject& object) {
    draw(object, object.transform());
}

void RenderTexture::draw(DisplayObject& object, const Matrix& matrix, double alpha) {
    drawBundled([&] { painter().paint(object, matrix, std::clamp(alpha, 0.0, 1.0)); });
}

void RenderTexture::drawBundled(const std::function<void()>& drawing) {
    painter().onto(Surface::of(gpu()), toPixels(), drawing);
}

void RenderTexture::doneDrawing() {
    gpu().dropStencil();
}

}  // namespace engine
