/*
 * Translates blending, masking, filtering and vertex layout into OpenGL calls that act on whatever
 * is bound at the time, so callers bind the vertex array, buffer or texture first. Nothing here
 * remembers what was set before. `samplingOf` goes the other way and describes how a texture is
 * read.
 */
#include "engine/display/DrawStates.h"

#include <epoxy/gl.h>

#include <bit>
#include <cstddef>

#include "engine/display/Batcher.h"

namespace engine {
namespace {

// Types other than float are normalised: a byte of 255 reaches the shader as 1.0.
void describeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

bool powerOfTwo(int side) {
    return side > 0 && std::has_single_bit(static_cast<unsigned>(side));
}

}  // namespace

void describeVertices() {
    describeAttribute(0, 2, GL_FLOAT, offsetof(BatchVertex, x));
    describeAttribute(1, 2, GL_FLOAT, offsetof(BatchVertex, u));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color));
}

void applyBlending(Blending blending) {
    if (blending == Blending::Cover) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
    switch (blending) {
        // Gives source x beneath + beneath x (1 - alpha): a premultiplied 0.25 at alpha 0.5 over
        // 0.8 leaves 0.2 + 0.4 = 0.6. The alpha beneath is kept.
        case Blending::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        case Blending::Add: return glBlendFunc(GL_ONE, GL_ONE);
        case Blending::Cover:
        case Blending::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void applyMasking(Masking masking, int depth) {
    const bool painting = masking == Masking::None || masking == Masking::Within;
    // Must precede the early return, or colour would stay off after a mask was counted.
    glColorMask(painting, painting, painting, painting);
    if (masking == Masking::None) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, depth, 0xFF);
    // Only pixels that equal `depth` change: raising at 1 makes them 2, and lowering at 2 makes
    // them 1 again.
    glStencilOp(GL_KEEP, GL_KEEP, painting ? GL_KEEP : masking == Masking::Raise ? GL_INCR : GL_DECR);
}

void applyFilter(TextureFilter filter) {
    const GLint magnified = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == TextureFilter::FromSmallerCopies ? GL_LINEAR_MIPMAP_LINEAR : magnified);
    // Magnifying cannot use mipmaps, so this never gets the mipmap filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnified);
}

TextureFilter filterOf(Smoothing smoothing, bool fromSmallerCopies) {
    if (fromSmallerCopies) return TextureFilter::FromSmallerCopies;
    return smoothing == Smoothing::None ? TextureFilter::Nearest : TextureFilter::Linear;
}

Sampling samplingOf(const GpuTexture& texture, Smoothing smoothing) {
    // Reflects the filter last set on the texture, so bind it for the drawing first.
    return {texture.kind(), powerOfTwo(texture.width()), powerOfTwo(texture.height()),
            filterOf(smoothing, texture.sampledFromSmallerCopies())};
}

}  // namespace engine
