/*
 * Carries each object from `paint`, which works out its matrix, alpha and blend, through clip and
 * mask in `paintClipped` and the filter in `paintFiltered`, to the object's own `paint`, which
 * calls back here to draw. What is inherited lives in two places: `state_` holds matrix, alpha and
 * blend, and the batcher's canvas holds target, scissor, disc and stencil depth. `Restorer` and
 * `CanvasScope` put them back when a scope ends, so code that changes either belongs inside one.
 * Filters paint into scratch textures borrowed from a pool, which `startFrame` empties after a
 * long spell without filters.
 */
#include "engine/display/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Numbers.h"
#include "engine/core/Restorer.h"
#include "engine/display/Filters.h"

namespace engine {
namespace {

/// The pixels whose centres lie in the rectangle.
Rect wholePixels(const Rect& rect) {
    // The edges are rounded, not the width, so rectangles that meet at 10.5 both take 11 there and
    // leave neither gap nor overlap.
    const double left = std::round(rect.x);
    const double top = std::round(rect.y);
    return {left, top, std::round(rect.right()) - left, std::round(rect.bottom()) - top};
}

// A zero determinant flattens everything to a line or a point. NaN passes that first test, so the
// sum is tested too: one NaN or infinite term makes it not finite.
bool drawable(const Matrix& matrix) {
    return matrix.determinant() != 0 && std::isfinite(matrix.determinant() + matrix.tx + matrix.ty);
}

}  // namespace

/// Draws on another canvas until the scope ends.
class Painter::CanvasScope {
public:
    CanvasScope(Batcher& batcher, const Canvas& canvas) : batcher_(batcher), outer_(batcher.canvas()) {
        batcher.setCanvas(canvas);
    }
    // Destructors are noexcept unless told otherwise, and an exception from `setCanvas` would then
    // end the program.
    ~CanvasScope() noexcept(false) { batcher_.setCanvas(outer_); }

private:
    Batcher& batcher_;
    Canvas outer_;
};

void Painter::onto(const Surface& surface, const Matrix& toPixels, const std::function<void()>& drawing) {
    const Restorer restorer(state_);
    // Alpha and blend fall back to 1 and Normal, so nothing of the object being painted leaks into
    // the surface.
    state_ = {toPixels};
    // Already drawing there: the current canvas stays, with its scissor and masks.
    if (surface.texture && surface.texture == batcher_.canvas().surface.texture) return drawing();
    const CanvasScope scope(batcher_, {surface, surface.area()});
    drawing();
}

void Painter::paint(DisplayObject& object, const Matrix& transform, double alpha) {
    const Restorer restorer(state_);
    state_.alpha *= object.alpha_ * alpha;
    state_.matrix = state_.matrix * transform;
    // Tested after both products, so a hidden or flattened parent stops its whole branch before
    // any clip, mask or filter work.
    if (state_.alpha <= 0 || !drawable(state_.matrix)) return;
    if (object.blend != Blend::Inherit) state_.blend = object.blend;
    if (object.extras_) {
        paintClipped(object, restorer.saved().matrix, transform);
    } else {
        object.paint(*this);
    }
}

void Painter::paintClipped(DisplayObject& object, const Matrix& parentMatrix, const Matrix& transform) {
    const std::optional<Rect> clip = object.clip();
    // While a mask's shape is being stencilled the canvas is set to Raise or Lower, so masks of
    // objects within that shape are ignored; their clips still count.
    DisplayObject* mask = batcher_.canvas().stencilUse == StencilUse::Test ? object.mask() : nullptr;
    if (!clip && !mask) return paintFiltered(object, parentMatrix, transform);

    Canvas canvas = batcher_.canvas();
    const auto narrowTo = [&](const Rect& pixels) { canvas.scissor = canvas.scissor.intersected(wholePixels(pixels)); };
    if (clip) narrowTo(state_.matrix.apply(*clip));

    const Matrix maskMatrix = mask ? state_.matrix * object.maskTransform() : Matrix{};
    bool stencilled = false;
    if (mask) {
        const auto shape = maskMatrix.upright() ? mask->simpleShape() : std::nullopt;
        // An upright rectangle needs only the scissor, and an upright round shape the canvas's one
        // disc. The stencil is left for other shapes, turned ones, and a round mask inside
        // another.
        stencilled = !shape || (shape->round && canvas.disc);
        const Rect pixels = shape ? maskMatrix.apply(shape->rect) : mask->boundsUnder(maskMatrix);
        // A soft edge needs its partly covered pixels: a left edge at 10.6 would round to 11 and
        // lose pixel 10, but a margin of one makes it 9.6, which rounds to 10.
        narrowTo(shape && !shape->round ? pixels : pixels.inflated(1));
        if (!stencilled && shape->round) canvas.disc = pixels;
    }
    if (canvas.scissor.empty()) return;

    if (stencilled) {
        stencil(*mask, maskMatrix, canvas, StencilUse::Raise);
        // Raised only after the shape is drawn at the outer depth; what is painted next is tested
        // at the new one.
        ++canvas.stencilDepth;
    }
    const CanvasScope scope(batcher_, canvas);
    paintFiltered(object, parentMatrix, transform);
    // The outermost mask leaves its marks, since the next one starts by clearing.
    if (stencilled && canvas.stencilDepth > 1) stencil(*mask, maskMatrix, canvas, StencilUse::Lower);
}

void Painter::stencil(DisplayObject& mask, const Matrix& matrix, Canvas canvas, StencilUse use) {
    canvas.stencilUse = use;
    const CanvasScope scope(batcher_, canvas);
    // Depth 0 means the outermost mask. A nested one arrives with at least 1 and must keep the
    // marks around it.
    if (canvas.stencilDepth == 0) batcher_.clearStencil();
    const Restorer restorer(state_);
    state_ = {matrix};
    // Called on the mask directly, not through `paint`, so the mask's own alpha, blend, clip and
    // filter play no part.
    if (drawable(matrix)) mask.paint(*this);
}

void Painter::paintFiltered(DisplayObject& object, const Matrix& parentMatrix, const Matrix& transform) {
    const Filter* filter = object.filter();
    if (filter && filter->active()) {
        filter->paint(*this, object, {object.boundsUnder(transform), parentMatrix});
    } else {
        object.paint(*this);
    }
}

void Painter::paintUnder(DisplayObject& object, const Spotlight& spotlight) {
    Canvas canvas = batcher_.canvas();
    canvas.spotlight = spotlight;
    const CanvasScope scope(batcher_, canvas);
    // `state_` already holds this object's transform and alpha; going through `paint` would apply
    // them twice.
    object.paint(*this);
}

void Painter::paintOver(const Spotlight& light, const std::function<void()>& drawing) {
    Canvas canvas = batcher_.canvas();
    canvas.glow = light;
    const CanvasScope scope(batcher_, canvas);
    drawing();
}

void Painter::paintThrough(DisplayObject& object, const Rect& pixels, double reach, Effect effect) {
    constexpr double kGreatestReach = 256;
    const Rect& scissor = batcher_.canvas().scissor;
    const Rect shown = wholePixels(pixels).intersected(scissor);
    if (shown.empty()) return;
    // Only `shown` is drawn in the end, but the effect also reads around it, so what lies just
    // outside the scissor is painted too: a reach of 12.3 adds 13 pixels a side, never beyond
    // `pixels`.
    const Rect area = wholePixels(pixels).intersected(scissor.inflated(std::ceil(std::min(kGreatestReach, reach))));

    // Additive light survives the detour by itself, having no alpha; multiplying needs what lies beneath.
    const Restorer restorer(state_);
    const State outer = state_;
    const bool multiply = outer.blend == Blend::Multiply;
    const Ref<GpuTexture> scratch = borrowScratch(area);
    {
        const CanvasScope scope(batcher_, {Surface::of(*scratch), {0, 0, area.width, area.height}});
        // A borrowed scratch may still hold an earlier picture.
        batcher_.clearColor(0);
        // Painted at full alpha; the outer alpha is applied once to the finished picture, so
        // overlapping parts do not show through each other.
        state_ = {Matrix::translation(-area.x, -area.y) * outer.matrix, 1, multiply ? Blend::Normal : outer.blend};
        object.paint(*this);
    }

    const Point texel{1.0 / scratch->width(), 1.0 / scratch->height()};
    // The first vector takes a surface pixel to the scratch: with `area.x` 100 and a scratch 256
    // wide, 164.5 gives 64.5 / 256. The second holds the centres of the first and last texels in
    // use, as the scratch may be larger than the area.
    effect.source = {vec4(texel.x, texel.y, -area.x * texel.x, -area.y * texel.y),
                     vec4(texel.x / 2, texel.y / 2, (area.width - 0.5) * texel.x, (area.height - 0.5) * texel.y)};
    state_ = {outer.matrix, outer.alpha, multiply ? Blend::Multiply : Blend::Normal};
    withEffect(effect, [&] { pixelRectangle(shown, scratch, {}, Smoothing::Bilinear, kWhite); });
    // Handed back only now, so a filter nested inside the object borrowed a different one.
    scratch_.push_back(scratch);
    ++filterPasses;
}

void Painter::paintCoarse(DisplayObject& object, const Rect& pixels, int step) {
    const Rect shown = wholePixels(pixels).intersected(batcher_.canvas().scissor);
    if (shown.empty()) return;
    const State outer = state_;
    if (outer.blend == Blend::Multiply) return object.paint(*this);

    // A coarse pixel to spare on each side, so that sampling at the edge finds what lies there.
    const Point corner{shown.x - step, shown.y - step};
    // A double, since `1 / step` in integers would be 0 for any step above 1.
    const double side = step;
    // With 100 pixels shown and a step of 8, 12.5 rounds up to 13, and the spare pixels make 15.
    const Rect coarse{0, 0, std::ceil(shown.width / side) + 2, std::ceil(shown.height / side) + 2};
    const Restorer restorer(state_);
    const Ref<GpuTexture> scratch = borrowScratch(coarse);
    {
        const CanvasScope scope(batcher_, {Surface::of(*scratch), coarse});
        batcher_.clearColor(0);
        // Read from the right: to surface pixels, then the corner to the origin, then shrunk.
        state_ = {Matrix::scaling(1 / side, 1 / side) * Matrix::translation(-corner.x, -corner.y) * outer.matrix, 1,
                  outer.blend};
        object.paint(*this);
    }

    // Normal blending lays a premultiplied picture over what lies beneath and adds what has no alpha, as additive
    // light has.
    state_ = {{}, outer.alpha, outer.blend};
    const Point texel{1.0 / scratch->width(), 1.0 / scratch->height()};
    // Starts one texel in, past the spare one, and keeps the fraction: 12.5 texels in the example
    // above, not 13.
    const Rect uv{(shown.x - corner.x) / side * texel.x, (shown.y - corner.y) / side * texel.y,
                  shown.width / side * texel.x, shown.height / side * texel.y};
    pixelRectangle(shown, scratch, uv, Smoothing::Bilinear, kWhite);
    scratch_.push_back(scratch);
    ++filterPasses;
}

Ref<GpuTexture> Painter::borrowScratch(const Rect& area) {
    int width = toInt(area.width);
    int height = toInt(area.height);
    if (!scratch_.empty()) {
        Ref<GpuTexture> last = std::move(scratch_.back());
        scratch_.pop_back();
        // One that is too small is dropped, and its replacement covers both sizes, so the pool
        // settles. After 256 x 128, a request for 100 x 300 makes 256 x 384.
        if (last->width() >= width && last->height() >= height) return last;
        width = std::max(width, last->width());
        height = std::max(height, last->height());
    }
    const auto roomy = [](int length) {
        constexpr int kStep = 128;
        return std::min((length + kStep - 1) / kStep * kStep, GpuTexture::maxSize());
    };
    return makeRef<GpuTexture>(roomy(width), roomy(height));
}

void Painter::startFrame() {
    // Long enough that a battle's flashes, some seconds apart, keep theirs, and making one anew is then rare.
    constexpr int kUnusedFrames = 3 * 60;
    // `filterPasses` still counts the previous frame here, so it is read before it is reset.
    framesWithoutFilters_ = filterPasses > 0 ? 0 : framesWithoutFilters_ + 1;
    if (framesWithoutFilters_ >= kUnusedFrames) scratch_.clear();
    filterPasses = 0;
}

void Painter::withEffect(const Effect& effect, const std::function<void()>& drawing) {
    batcher_.setEffect(effect);
    drawing();
    // Leaves no effect set, even if there was one before the call.
    batcher_.setEffect(std::nullopt);
}

bool Painter::sees(const Rect& rect) const {
    const Rect pixels = state_.matrix.apply(rect);
    const Rect& scissor = batcher_.canvas().scissor;
    return pixels.x < scissor.right() && pixels.y < scissor.bottom() && pixels.right() > scissor.x &&
           pixels.bottom() > scissor.y;
}

std::array<std::uint8_t, 4> Painter::blended(Color color, double alpha) const {
    // The result is premultiplied, and the colour's own alpha is ignored. Red 200 at alpha 0.5
    // under an inherited 0.5 becomes 50. Additive light gets alpha 0, so that it hides nothing
    // beneath.
    const double opacity = alpha > 0 ? std::min(alpha, 1.0) * state_.alpha : 0;
    const auto scaled = [opacity](unsigned channel) {
        return static_cast<std::uint8_t>(std::lround(channel * opacity));
    };
    return {scaled(redOf(color)), scaled(greenOf(color)), scaled(blueOf(color)),
            scaled(state_.blend == Blend::Add ? 0 : 255)};
}

BatchVertex* Painter::triangles(GpuTexture* texture, Smoothing smoothing, std::size_t vertexCount,
                                std::span<const std::uint32_t> indices) {
    // Only Multiply needs telling: Add already shows in the zero alpha from `blended`.
    return batcher_.add(texture, smoothing, state_.blend == Blend::Multiply, vertexCount, indices);
}

BatchVertex Painter::vertex(Point position, Point uv, Color color, double alpha) const {
    const Point pixel = state_.matrix.apply(position);
    const auto [x, y, u, v] = vec4(pixel.x, pixel.y, uv.x, uv.y);
    return {x, y, u, v, blended(color, alpha)};
}

void Painter::rectangle(const Rect& rect, GpuTexture* texture, const Rect& uv, Smoothing smoothing, Color color,
                        double alpha) {
    if (sees(rect)) quad(state_.matrix, rect, texture, uv, smoothing, blended(color, alpha));
}

void Painter::pixelRectangle(const Rect& rect, GpuTexture* texture, const Rect& uv, Smoothing smoothing, Color color) {
    // Skips the matrix and the `sees` test, but the inherited alpha and blend still apply.
    quad({}, rect, texture, uv, smoothing, blended(color, 1));
}

void Painter::quad(const Matrix& matrix, const Rect& rect, GpuTexture* texture, const Rect& uv, Smoothing smoothing,
                   std::array<std::uint8_t, 4> color) {
    BatchVertex* out = triangles(texture, smoothing, 4, kQuadIndices);
    // Top left, top right, bottom left, bottom right: the order that `kQuadIndices` counts on.
    for (const double down : {0, 1}) {
        for (const double across : {0, 1}) {
            const Point pixel = matrix.apply(Point{rect.x + across * rect.width, rect.y + down * rect.height});
            const auto [x, y, u, v] = vec4(pixel.x, pixel.y, uv.x + across * uv.width, uv.y + down * uv.height);
            *out++ = {x, y, u, v, color};
        }
    }
}

}  // namespace engine
