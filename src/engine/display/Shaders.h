// The one shader of the engine, in the variants that drawings ask for. Each is compiled when it is first used.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <map>

namespace engine {

/// Where a pixel's colour comes from.
enum class Shading : std::uint8_t { Solid, Textured, Lit, Displaced, Pixelated };

struct ShaderVariant {
    Shading shading = Shading::Solid;
    /// Fades out at the edge of an ellipse.
    bool disc = false;
    bool spotlight = false;
    /// Covers what lies beneath with a light, laying what is drawn over it.
    bool glow = false;

    // clang-tidy reads the zero that a defaulted comparison is measured against as a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    friend auto operator<=>(const ShaderVariant&, const ShaderVariant&) = default;
};

using Vec4 = std::array<float, 4>;

constexpr Vec4 vec4(double x, double y, double z = 0, double w = 0) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

/// The values that a `Shading` reads; Shaders.cpp names each.
using ShadingValues = std::array<Vec4, 6>;

struct ShaderProgram {
    unsigned id = 0;
    int view = -1;
    int values = -1;
    int source = -1;
    int disc = -1;
    int spotlight = -1;
    int glow = -1;
};

class Shaders {
public:
    const ShaderProgram& program(const ShaderVariant& variant);

private:
    std::map<ShaderVariant, ShaderProgram> programs_;
};

}  // namespace engine
