/*
 * Gathers triangles that share a texture, smoothing and kind of blending into one vertex list and
 * one index list, and sends them to GL in one call. A change of any of these, of the canvas or of
 * the effect flushes what has gathered, because a batch is drawn with the settings that stand when
 * it is flushed. A flush readies the textures, binds the canvas, works out the draw state from the
 * settings and the vertices' alphas, applies it and draws. It then leaves the batch empty, with no
 * texture held.
 */
#include "engine/display/Batcher.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/core/Numbers.h"
#include "engine/display/DrawStates.h"
#include "engine/display/DriverTime.h"

namespace engine {
namespace {

// Gives the bound buffer a new store on each call, so a draw still pending on the old contents is
// not disturbed. The size is in bytes.
template <class T>
void stream(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

// The limits start crossed, so the first vertex sets both.
struct Alphas {
    std::uint8_t least = 255;
    std::uint8_t greatest = 0;
};

// Colours between the corners of a triangle are blends of the corners, so the extremes over the
// vertices bound the alpha of every pixel's colour.
Alphas alphasOf(const std::vector<BatchVertex>& vertices) {
    Alphas found;
    for (const BatchVertex& vertex : vertices) {
        found.least = std::min(found.least, vertex.color[3]);
        found.greatest = std::max(found.greatest, vertex.color[3]);
    }
    return found;
}

}  // namespace

// The buffers stay bound for as long as the context lives, and go with it.
Batcher::Batcher() {
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    // The index buffer's binding is recorded in the vertex array that is bound, so the array has
    // to be bound before the buffers are.
    glBindVertexArray(vertexArray);
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    describeVertices();
    glEnable(GL_BLEND);
    // Clears obey the scissor test as drawing does, which is what keeps clearColor and
    // clearStencil within the canvas's scissor.
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
}

// The flush comes first, since the triangles gathered so far were meant for the old canvas. The
// same goes for setEffect.
void Batcher::setCanvas(const Canvas& canvas) {
    flush();
    canvas_ = canvas;
}

void Batcher::setEffect(std::optional<Effect> effect) {
    flush();
    effect_ = std::move(effect);
}

// The indices count from 0 within the caller's own vertices and are shifted past those already
// gathered: with 4 vertices present, 0, 1, 2 become 4, 5, 6. The place returned holds until the
// next add or flush, as the list may move when it grows.
BatchVertex* Batcher::add(GpuTexture* texture, Smoothing smoothing, bool multiply, std::size_t vertexCount,
                          std::span<const std::uint32_t> indices) {
    // Without a texture the smoothing makes no difference, so it does not split the batch.
    if (texture != texture_.get() || (texture && smoothing != smoothing_) || multiply != multiply_) {
        flush();
        texture_ = texture;
        smoothing_ = smoothing;
        multiply_ = multiply;
    }
    // Taken after the possible flush, which sets the count back to 0.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const std::uint32_t index : indices) indices_.push_back(first + index);
    vertices_.resize(first + vertexCount);
    return vertices_.data() + first;
}

// Needs a texture in place. For each triangle it compares the area in pixels with the area in
// texels, and finds how many texels one step of a pixel crosses. A right triangle with sides of
// 100 pixels that shows 300 by 300 texels has 10000 against 90000, which is below half, and
// crosses 3 texels a pixel, which is over 1.3.
Batcher::Shrinking Batcher::shrinking(bool untilBelowHalf) const {
    // The shader leans half a level toward the larger copies, so the card takes smaller copies only where a pixel spans
    // more than the square root of two texels along either of its sides; a margin keeps clear of the card's rounding.
    constexpr double kMostTexelsAtFullSize = 1.3;
    const double width = texture_->width();
    const double height = texture_->height();
    Shrinking found;
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const BatchVertex& a = vertices_[indices_[i]];
        const BatchVertex& b = vertices_[indices_[i + 1]];
        const BatchVertex& c = vertices_[indices_[i + 2]];
        const double x1 = b.x - a.x, y1 = b.y - a.y, x2 = c.x - a.x, y2 = c.y - a.y;
        const double u1 = (b.u - a.u) * width, v1 = (b.v - a.v) * height;
        const double u2 = (c.u - a.u) * width, v2 = (c.v - a.v) * height;
        // Twice the signed area in pixels. The sign depends on the order of the corners, so what
        // follows takes absolute values or squares.
        const double shown = (x1 * y2) - (x2 * y1);
        // A triangle without area covers no pixel.
        if (shown == 0) continue;
        const double covered = (u1 * v2) - (u2 * v1);
        // Areas: a quarter is half across.
        found.belowHalf = found.belowHalf || std::abs(shown) < 0.25 * std::abs(covered);
        // Texels that a step of one pixel crosses, rightward and downward, each times the area shown.
        const double uRight = (u1 * y2) - (u2 * y1), vRight = (v1 * y2) - (v2 * y1);
        const double uDown = (u2 * x1) - (u1 * x2), vDown = (v2 * x1) - (v1 * x2);
        // The squares still carry the factor of the area shown, so the limit is multiplied by its
        // square instead of dividing and taking roots.
        const double spanned = std::max((uRight * uRight) + (vRight * vRight), (uDown * uDown) + (vDown * vDown));
        found.toSmallerCopies =
            found.toSmallerCopies || spanned > kMostTexelsAtFullSize * kMostTexelsAtFullSize * shown * shown;
        // Stops as soon as the answers are settled. Unless `untilBelowHalf` is set, `belowHalf`
        // may stay false though a later triangle would have set it.
        if (found.toSmallerCopies && (found.belowHalf || !untilBelowHalf)) break;
    }
    return found;
}

void Batcher::flush() {
    if (!indices_.empty()) {
        if (texture_) {
            // Where nothing is shrunk as far as the smaller copies, sampling without them gives the same pixels at
            // less cost to a renderer in software.
            bool shrunk = false;
            if (texture_->usesSmallerCopies(smoothing_)) {
                // Only while the texture awaits its smaller copies does `belowHalf` matter, so
                // only then does the scan go on for it.
                const bool awaits = texture_->awaitsSmallerCopies(smoothing_);
                const Shrinking found = shrinking(awaits);
                if (awaits && found.belowHalf) texture_->drawnSmall();
                shrunk = found.toSmallerCopies;
            }
            texture_->bind(0, smoothing_, shrunk);
        }
        if (effect_ && effect_->map) effect_->map->bind(1, Smoothing::Bilinear);
        const DriverTime::Scope driver;
        bindCanvas(false);
        const DrawState state = drawState();
        applyMasking(state.masking, canvas_.stencilDepth);
        applyShader(state.program);
        // In a rehearsal the textures and the program have been readied by now. Leaving out the
        // draw also leaves the counts and the list of states drawn as they were.
        if (!rehearsing) draw(state);
    }
    // Done for an empty or rehearsed batch too. Dropping the texture means that the next add with
    // one sets its texture and smoothing afresh.
    vertices_.clear();
    indices_.clear();
    texture_.reset();
}

DrawState Batcher::drawState() const {
    // Cheaper ways to the same pixels for a renderer in software. Light that only adds has no alpha to weigh what lies
    // beneath by; a plain colour or a glow that covers it need not read it, and lets the renderer drop what was drawn
    // there.
    const Alphas alphas = alphasOf(vertices_);
    // One vertex with an alpha of 254 is enough to make a plain batch blend normally. A glow
    // covers whatever the alphas are.
    const bool covers = !multiply_ && (glows() || (!texture_ && !effect_ && !canvas_.disc && alphas.least == 255));
    // The order matters: a glowing batch whose alphas are all 0 has to cover, not add, since the
    // glow replaces what lay there.
    const Blending blending = multiply_              ? Blending::Multiply
                              : covers               ? Blending::Cover
                              : alphas.greatest == 0 ? Blending::Add
                                                     : Blending::Normal;
    // Raising and lowering need their masking even at depth 0, where the first mask is counted;
    // painting at depth 0 needs none.
    const bool painting = canvas_.stencilUse == StencilUse::Test;
    const Masking masking = !painting ? (canvas_.stencilUse == StencilUse::Raise ? Masking::Raise : Masking::Lower)
                            : canvas_.stencilDepth == 0 ? Masking::None
                                                        : Masking::Within;
    const Shading plain = texture_ ? Shading::Textured : Shading::Solid;
    // An effect's shading takes the place of the plain one, with or without a texture.
    DrawState state{
        {effect_ ? effect_->shading : plain, canvas_.disc.has_value(), canvas_.spotlight.has_value(), glows()},
        blending,
        masking};
    if (texture_) state.picture = samplingOf(*texture_, smoothing_);
    if (effect_ && effect_->map) state.map = samplingOf(*effect_->map, Smoothing::Bilinear);
    return state;
}

DrawTarget Batcher::drawTarget() const {
    const GpuTexture* target = canvas_.surface.texture.get();
    if (!target) return DrawTarget::Window;
    return target->hasStencil() ? DrawTarget::TextureWithStencil : DrawTarget::Texture;
}

void Batcher::draw(const DrawState& state) {
    // The set tells whether the state is new, and the list keeps the order in which states first
    // came.
    if (const TargetedDrawState drawn{state, drawTarget()}; drawn_.insert(drawn).second) drawnInOrder_.push_back(drawn);
    applyBlending(state.blending);
    stream(GL_ARRAY_BUFFER, vertices_);
    stream(GL_ELEMENT_ARRAY_BUFFER, indices_);
    // With an index buffer bound, the null pointer is an offset of 0 into it.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
    triangles += static_cast<int>(indices_.size() / 3);
}

// What was added earlier is flushed first, so that the clear wipes it rather than lying beneath
// it. A rehearsal still flushes, to ready that batch.
void Batcher::clearColor(Color color) {
    flush();
    if (rehearsing) return;
    const DriverTime::Scope driver;
    bindCanvas(false);
    // The target holds premultiplied colours, so a clear must too: 0x80FF0000 is stored with red
    // 128 and alpha 128.
    const Color stored = premultiplied(color);
    const Vec4 channels =
        vec4(redOf(stored) / 255.0, greenOf(stored) / 255.0, blueOf(stored) / 255.0, alphaOf(stored) / 255.0);
    // A clear obeys the colour mask, so all four channels are opened first.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearBufferfv(GL_COLOR, 0, channels.data());
}

void Batcher::clearStencil() {
    flush();
    if (rehearsing) return;
    const DriverTime::Scope driver;
    bindCanvas(true);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void Batcher::bindCanvas(bool withStencil) const {
    const auto& [texture, viewport] = canvas_.surface;
    const Rect& scissor = canvas_.scissor;
    if (texture) {
        texture->bindAsTarget(withStencil);
    } else {
        GpuTexture::bindScreenAsTarget();
    }
    // The scissor is measured from the viewport's top, but GL measures the window from its bottom.
    // In a window 600 high, a scissor from 50 to 150 starts at 600 - 150 = 450. A texture needs no
    // flip.
    const double scissorY = texture ? scissor.y : viewport.height - scissor.bottom();
    glViewport(toInt(viewport.x), toInt(viewport.y), toInt(viewport.width), toInt(viewport.height));
    glScissor(toInt(viewport.x + scissor.x), toInt(viewport.y + scissorY), toInt(scissor.width), toInt(scissor.height));
}

void Batcher::applyShader(const ShaderVariant& variant) {
    const ShaderProgram& program = shaders_.program(variant);
    glUseProgram(program.id);
    // Reads the first vector to find the data, so the span must not be empty.
    const auto set = [](int location, std::span<const Vec4> vectors) {
        glUniform4fv(location, static_cast<GLsizei>(vectors.size()), vectors.front().data());
    };

    const Rect& viewport = canvas_.surface.viewport;
    // Scale and offset from pixels to GL's range of -1 to 1: at a width of 800, x = 400 gives 400
    // * 2 / 800 - 1 = 0. For the window y = 0 lands at 1, the top; for a texture it lands at -1,
    // its first row.
    const double down = canvas_.surface.texture ? 1 : -1;
    set(program.view, std::array<Vec4, 1>{vec4(2 / viewport.width, 2 * down / viewport.height, -1, -down)});
    if (effect_) {
        set(program.values, effect_->values);
        set(program.source, effect_->source);
    }
    // The disc goes over as its centre and half its sizes, unlike the lights below, whose radii go
    // over as reciprocals.
    if (const auto& disc = canvas_.disc) {
        set(program.disc,
            std::array<Vec4, 1>{vec4(disc->center().x, disc->center().y, disc->width / 2, disc->height / 2)});
    }
    const auto setLight = [&](int location, const Spotlight& spot) {
        set(location, std::array{vec4(spot.center.x, spot.center.y, 1 / spot.radii.x, 1 / spot.radii.y), spot.color});
    };
    if (canvas_.spotlight) setLight(program.spotlight, *canvas_.spotlight);
    if (glows()) setLight(program.glow, *canvas_.glow);
}

}  // namespace engine
