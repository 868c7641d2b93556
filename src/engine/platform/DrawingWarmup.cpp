/*
 * Draws a tiny triangle for every combination of target, state and kind of texture on a worker
 * thread. The constructor opens the side context and starts run, which makes that context current,
 * builds its helpers, draws, and tears everything down again on the same thread. The owner and the
 * worker share drawn_ under mutex_, and two atomic flags: stopping_ asks the worker to end, done_
 * tells that it has. The destructor joins the thread before it touches the side context.
 */
#include "engine/platform/DrawingWarmup.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <array>
#include <bit>
#include <exception>
#include <map>
#include <utility>

#include "engine/display/Batcher.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {

constexpr int kTargetSide = 16;

/// A texture for each way of reading one: sides of a power of two or not, and with room for smaller copies or
/// without, which the driver reads by different code. An atlas has that room whether or not they are read.
class SampledTextures {
public:
    SampledTextures() = default;
    SampledTextures(const SampledTextures&) = delete;
    SampledTextures& operator=(const SampledTextures&) = delete;
    ~SampledTextures() {
        for (const auto& [sampling, texture] : textures_) glDeleteTextures(1, &texture);
    }

    void bind(int unit, const Sampling& sampling, bool withCopies) {
        glActiveTexture(GL_TEXTURE0 + unit);
        // One texture is made for each pair of sampling and copies, then reused. make works on
        // whatever is bound to the active unit, so the new texture must be bound before it is
        // called.
        auto found = textures_.find({sampling, withCopies});
        if (found != textures_.end()) return glBindTexture(GL_TEXTURE_2D, found->second);
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        make(sampling, withCopies);
        textures_.emplace(std::pair{sampling, withCopies}, texture);
    }

    /// The ways of reading it that the driver tells apart.
    static std::vector<bool> withCopies(const std::optional<Sampling>& sampling) {
        // The result drives the loops in run, so it is never empty: without a sampling it gives
        // one turn, whose value goes unused. An atlas picture read without smaller copies gives
        // two, so with no map that state is drawn twice, and with such an atlas as its map too,
        // four times.
        if (!sampling || sampling->filter == TextureFilter::FromSmallerCopies) return {true};
        if (sampling->kind == GpuTexture::Kind::Atlas) return {false, true};
        return {false};
    }

private:
    static void make(const Sampling& sampling, bool withCopies) {
        // For a power of two the count of trailing zeros is the number of halvings down to one
        // pixel: a side of 64 would give 6. Adding 0U makes the value unsigned, as countr_zero
        // demands.
        constexpr int kAtlasLevels = std::countr_zero(0U + GpuTexture::kAtlasCell);
        // Two less than a larger power of two is never a power of two itself, as with 62 and 64.
        const int width = sampling.widthPowerOfTwo ? GpuTexture::kAtlasCell : GpuTexture::kAtlasCell - 2;
        const int height = sampling.heightPowerOfTwo ? GpuTexture::kAtlasCell : GpuTexture::kAtlasCell - 2;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (sampling.kind == GpuTexture::Kind::Atlas) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, withCopies ? kAtlasLevels : 0);
        }
        // The rows of the one-byte format are packed without padding. At GL's default alignment of
        // 4, a row of 62 bytes would be read as 64.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const std::vector<std::uint8_t> blank(static_cast<std::size_t>(width) * height * 4, 0);
        if (sampling.kind == GpuTexture::Kind::Coverage) {
            // The shader then reads the single stored channel as the same value in all four.
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
            }
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.data());
        }
        if (withCopies && sampling.kind != GpuTexture::Kind::Coverage) glGenerateMipmap(GL_TEXTURE_2D);
        applyFilter(sampling.filter);
    }

    std::map<std::pair<Sampling, bool>, GLuint> textures_;
};

/// A small picture to draw into, with room for masks or without.
class Targets {
public:
    Targets() {
        glGenTextures(textures_.size(), textures_.data());
        glGenFramebuffers(framebuffers_.size(), framebuffers_.data());
        glGenRenderbuffers(1, &stencil_);
        for (std::size_t i = 0; i < textures_.size(); ++i) {
            glBindTexture(GL_TEXTURE_2D, textures_[i]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTargetSide, kTargetSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[i]);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures_[i], 0);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kTargetSide, kTargetSide);
        // The loop has left the second framebuffer bound, so the stencil goes to that one alone;
        // bind counts on this order.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    }
    Targets(const Targets&) = delete;
    Targets& operator=(const Targets&) = delete;
    ~Targets() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(framebuffers_.size(), framebuffers_.data());
        glDeleteRenderbuffers(1, &stencil_);
        glDeleteTextures(textures_.size(), textures_.data());
    }

    void bind(DrawTarget target) const {
        glBindFramebuffer(GL_FRAMEBUFFER, target == DrawTarget::Window    ? 0
                                          : target == DrawTarget::Texture ? framebuffers_[0]
                                                                          : framebuffers_[1]);
        glViewport(0, 0, kTargetSide, kTargetSide);
        glScissor(0, 0, kTargetSide, kTargetSide);
    }

private:
    /// Without masks, and with.
    std::array<GLuint, 2> textures_{};
    std::array<GLuint, 2> framebuffers_{};
    GLuint stencil_ = 0;
};

/// One small triangle, in the batcher's layout.
class Triangle {
public:
    Triangle() {
        glGenVertexArrays(1, &vertexArray_);
        // The vertex array comes first because it records the index buffer and the vertex layout
        // that are set while it is bound. It stays bound afterwards, which the static draw relies
        // on.
        glBindVertexArray(vertexArray_);
        glGenBuffers(buffers_.size(), buffers_.data());
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        describeVertices();
        const std::array<BatchVertex, 3> vertices{
            {{0, 0, 0, 0, {0, 0, 0, 0}}, {2, 0, 1, 0, {0, 0, 0, 0}}, {0, 2, 0, 1, {0, 0, 0, 0}}}};
        const std::array<std::uint32_t, 3> indices{0, 1, 2};
        glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices.data(), GL_STATIC_DRAW);
    }
    Triangle(const Triangle&) = delete;
    Triangle& operator=(const Triangle&) = delete;
    ~Triangle() {
        glDeleteBuffers(buffers_.size(), buffers_.data());
        glDeleteVertexArrays(1, &vertexArray_);
    }

    // The null pointer means offset 0 in the bound index buffer, whose indices are 32 bits wide.
    static void draw() { glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr); }

private:
    GLuint vertexArray_ = 0;
    std::array<GLuint, 2> buffers_{};
};

}  // namespace

DrawingWarmup::DrawingWarmup(Window& window, std::vector<DrawState> states, DrawTarget screen)
    : window_(window), side_(window.openSideContext()) {
    // No thread is started here, so joinable is false in the destructor, which still closes the
    // side context.
    if (!side_.context || states.empty()) {
        done_ = true;
        return;
    }
    thread_ = std::thread([this, states = std::move(states), screen]() mutable { run(std::move(states), screen); });
}

DrawingWarmup::~DrawingWarmup() {
    // The flag goes up before the join, or the wait would last until every state is drawn. The
    // side context is closed after it, since the worker uses side_ until its end.
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    window_.closeSideContext(side_);
}

std::set<TargetedDrawState> DrawingWarmup::drawn() const {
    const std::scoped_lock lock(mutex_);
    return drawn_;
}

void DrawingWarmup::run(std::vector<DrawState> states, DrawTarget screen) {
    if (SDL_GL_MakeCurrent(side_.window, side_.context) != 0) {
        SDL_TLSCleanup();
        done_ = true;
        return;
    }
    try {
        glEnable(GL_SCISSOR_TEST);
        glDisable(GL_DITHER);
        // These live inside the try block so that they are destroyed while the context is still
        // current, even after an exception: their destructors make GL calls.
        const Triangle triangle;
        const Targets targets;
        SampledTextures textures;
        Shaders shaders;
        // The screen goes first and is not repeated: for Texture the order is Texture, Window,
        // TextureWithStencil.
        std::vector<DrawTarget> order{screen};
        for (const DrawTarget target : {DrawTarget::Window, DrawTarget::Texture, DrawTarget::TextureWithStencil}) {
            if (target != screen) order.push_back(target);
        }
        for (const DrawTarget target : order) {
            targets.bind(target);
            for (const DrawState& state : states) {
                // This leaves only the loop over states; each target still to come is bound and
                // then left at its first state.
                if (stopping_) break;
                applyMasking(state.masking, 0);
                glUseProgram(shaders.program(state.program).id);
                applyBlending(state.blending);
                for (const bool pictureCopies : SampledTextures::withCopies(state.picture)) {
                    for (const bool mapCopies : SampledTextures::withCopies(state.map)) {
                        if (state.picture) textures.bind(0, *state.picture, pictureCopies);
                        if (state.map) textures.bind(1, *state.map, mapCopies);
                        Triangle::draw();
                        // So that the renderer holds no more than one small drawing at a time.
                        glFinish();
                    }
                }
                // Recorded only after the last glFinish of the state, so drawn never names one
                // that is still being worked on. The lock covers the insertion alone.
                const std::scoped_lock lock(mutex_);
                drawn_.insert({state, target});
            }
        }
        glUseProgram(0);
    } catch (const std::exception& failure) {
        // An exception that left the thread would end the program. The states recorded so far stay
        // in drawn_.
        fmt::print(stderr, "The drawings could not be readied ahead: {}\n", failure.what());
    }
    SDL_GL_MakeCurrent(side_.window, nullptr);
    // The context holds the code that it compiled, and the compiler what it worked with: that goes back at once.
    SDL_GL_DeleteContext(side_.context);
    // Keeps the destructor from handing an already deleted context to closeSideContext.
    side_.context = nullptr;
    // What the system kept for this thread, which it frees by itself only for threads that it made.
    SDL_TLSCleanup();
    giveBackFreeMemory();
    // Set last, so that an owner who sees it and destroys this object hardly waits in the join.
    done_ = true;
}

}  // namespace engine
