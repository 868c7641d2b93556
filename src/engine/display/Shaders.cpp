/*
 * Assembles GLSL programs from one shared source and caches them by variant. On a miss, program()
 * calls build(), which puts a few #define lines before the vertex and fragment text, compiles both
 * through attach(), links them and notes where the uniforms are. The defines pick one shade() body
 * and switch the disc, spotlight and glow steps. An OpenGL context must be current whenever a
 * variant is first asked for.
 */
#include "engine/display/Shaders.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// `view` holds a scale in xy and an offset in zw that take surface positions to clip space. The
// unscaled position is passed on as `pixel`, because the disc, the lights and the filters measure
// in surface units.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinate;
layout(location = 2) in vec4 color;
uniform vec4 view;
out vec2 pixel;
out vec2 uv;
out vec4 tint;

void main() {
    pixel = position;
    uv = coordinate;
    tint = color;
    gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
}
)";

// All colours are premultiplied. `pixel` is the position on the surface that is being painted.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform highp sampler2D picture;
uniform highp sampler2D map;
uniform vec4 values[6];
uniform vec4 source[2];     // a filter's input: scale and offset from pixels to uv; the least and greatest uv
uniform vec4 disc;          // centre and radii
uniform vec4 spotlight[2];  // centre and 1 / radii; colour
uniform vec4 glow[2];       // the same
in vec2 pixel;
in vec2 uv;
in vec4 tint;
out vec4 result;

// Leans toward the larger mipmap, which keeps shrunken art crisp.
const float kSharpen = -0.5;

vec4 sourceAt(vec2 at) {
    return texture(picture, clamp(at * source[0].xy + source[0].zw, source[1].xy, source[1].zw));
}

#if defined(SOLID)
vec4 shade() {
    return vec4(1.0);
}
#elif defined(TEXTURED)
vec4 shade() {
    return texture(picture, uv, kSharpen);
}
#elif defined(LIT)
vec4 shade() {
    vec4 toMap = values[0];
    vec3 toLight = values[1].xyz, halfway = values[2].xyz;
    float ambient = values[3].x, diffuse = values[3].y, specular = values[3].z, shininess = values[3].w;

    vec4 base = texture(picture, uv, kSharpen);
    vec4 stored = texture(map, uv * toMap.xy + toMap.zw, kSharpen);
    vec3 normal = normalize(stored.rgb * 2.0 - stored.a + vec3(0.0, 0.0, 0.01));
    float light = ambient + diffuse * max(dot(normal, toLight), 0.0);
    float gloss = specular * pow(max(dot(normal, halfway), 0.0001), shininess);
    return vec4(min(base.rgb * (light + gloss), base.a), base.a);
}
#elif defined(DISPLACED)
vec4 shade() {
    vec3 toMapX = values[0].xyz, toMapY = values[1].xyz;
    vec4 mapRegion = values[2], channelX = values[3], channelY = values[4];
    mat2 toPixels = mat2(values[5]);

    vec2 inMap = vec2(dot(toMapX, vec3(pixel, 1.0)), dot(toMapY, vec3(pixel, 1.0)));
    vec2 clamped = clamp(inMap, 0.0, 1.0);
    vec4 stored = textureLod(map, mapRegion.xy + clamped * mapRegion.zw, 0.0);
    vec2 shift = vec2(dot(stored, channelX), dot(stored, channelY)) * 255.0 - 128.0 * stored.a;
    return sourceAt(inMap == clamped ? pixel + toPixels * shift : pixel);
}
#elif defined(PIXELATED)
vec4 shade() {
    vec2 origin = values[0].xy, block = values[0].zw;
    return sourceAt(origin + (floor((pixel - origin) / block) + 0.5) * block);
}
#endif

// A light that falls off from its centre to nothing at its radii.
vec3 lightAt(vec4 spot[2]) {
    float nearness = max(1.0 - length((pixel - spot[0].xy) * spot[0].zw), 0.0);
    return spot[1].rgb * nearness * nearness;
}

// Without it, so dark a gradient as a light's shows as rings.
float dither() {
    return (fract(dot(pixel, vec2(0.7548777, 0.5698403))) - 0.5) / 255.0;
}

void main() {
    result = shade() * tint;
#if SPOTLIGHT
    result.rgb = result.rgb * lightAt(spotlight) + dither() * result.a;
#endif
#if DISC
    result *= clamp((1.0 - length((pixel - disc.xy) / disc.zw)) * min(disc.z, disc.w) + 0.5, 0.0, 1.0);
#endif
#if GLOW
    result = vec4(result.rgb + (lightAt(glow) + dither()) * (1.0 - result.a), 1.0);
#endif
}
)";

// Compiles one stage and attaches it. OpenGL copies the source text, so the string need not
// outlive the call. A compile error is thrown with as much of the log as fits the buffer.
void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 512> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("a shader did not compile: {}", log.data()));
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
}

ShaderProgram build(const ShaderVariant& variant) {
    // Indexed by the value of Shading, so the order must match the enumerators. A value past the
    // end makes at() throw.
    constexpr std::array kShadingNames{"SOLID", "TEXTURED", "LIT", "DISPLACED", "PIXELATED"};
    // GLSL wants #version before all else, so this header leads both stages. The flags are printed
    // as 1 or 0 for the #if tests: a textured disc gets TEXTURED, DISC 1, SPOTLIGHT 0 and GLOW 0.
    const std::string header = fmt::format(
        "#version 300 es\n#define {}\n#define DISC {:d}\n#define SPOTLIGHT {:d}\n#define GLOW {:d}\n",
        kShadingNames.at(static_cast<std::size_t>(variant.shading)), variant.disc, variant.spotlight, variant.glow);
    const GLuint id = glCreateProgram();
    attach(id, GL_VERTEX_SHADER, header + kVertexShader);
    // The order in the fragment main() matters: the spotlight scales the colour, the disc then
    // fades colour and alpha together, and the glow last fills what alpha leaves open and makes
    // the result opaque. The disc's edge is about a pixel wide: with both radii 10, the factor is
    // 1 at a distance of 9.5, 0.5 at 10 and 0 at 10.5.
    attach(id, GL_FRAGMENT_SHADER, header + kFragmentShader);
    glLinkProgram(id);
    // The sampler assignments below go to the program in use, so this must come first. They stay
    // with the program and need no repeating.
    glUseProgram(id);
    // A uniform that a variant does not use is reported as -1, and OpenGL ignores values set at
    // that location.
    const auto location = [id](const char* name) { return glGetUniformLocation(id, name); };
    glUniform1i(location("picture"), 0);
    // Read by the lit and displaced variants. For displacement, an opaque texel storing 128 shifts
    // nothing, and 138 shifts by 10 with a channel weight of 1. For light, the small 0.01 added to
    // the normal keeps normalize() off a zero vector where the map is transparent.
    glUniform1i(location("map"), 1);
    return {id,
            location("view"),
            location("values"),
            location("source"),
            location("disc"),
            location("spotlight"),
            location("glow")};
}

}  // namespace

// Map entries do not move, so the returned reference outlasts later insertions. If build() throws,
// nothing is stored and the next request tries again.
const ShaderProgram& Shaders::program(const ShaderVariant& variant) {
    auto found = programs_.find(variant);
    if (found == programs_.end()) found = programs_.emplace(variant, build(variant)).first;
    return found->second;
}

}  // namespace engine
