/*
 * Blends packed colours one byte at a time: both public functions hand their own interpolation to
 * a shared channel loop, which truncates the result and repacks it.
 */
#include "rules/common/Gradientmaker.h"

#include <cmath>

namespace {

constexpr int kAlphaShift = 24;

/// Builds a colour channel by channel; `mix` gets the channel's two values.
template <class Mix>
std::uint32_t MixChannels(std::uint32_t from, std::uint32_t to, int alphaAdd, Mix mix) {
    std::uint32_t color = 0;
    for (int shift = 0; shift <= kAlphaShift; shift += 8) {
        const double channel = mix(static_cast<int>(from >> shift & 0xFF), static_cast<int>(to >> shift & 0xFF));
        const int value = static_cast<int>(channel) + (shift == kAlphaShift ? alphaAdd : 0);
        color |= (static_cast<std::uint32_t>(value) & 0xFF) << shift;
    }
    return color;
}

}  // namespace

std::vector<std::uint32_t> Gradientmaker::MakeGradient(std::span<const std::uint32_t> keyColours, int steps,
                                                       int alphaAdd) {
    std::vector<std::uint32_t> gradient;
    // Starting at 1 pairs each key with the one before it, so an empty list or a single key gives
    // an empty gradient.
    for (size_t key = 1; key < keyColours.size(); ++key) {
        for (int step = 0; step < steps; ++step) {
            gradient.push_back(MixChannels(keyColours[key - 1], keyColours[key], alphaAdd, [&](int a, int b) {
                // From 0 to 100 in 4 steps a channel gives 0, 25, 50 and 75.
                return std::floor(a + static_cast<double>(step) * (b - a) / steps);
            }));
        }
    }
    return gradient;
}

std::uint32_t Gradientmaker::MakeMiddleColor(std::uint32_t from, std::uint32_t to, int alphaAdd, double t) {
    // `t` is not clamped: 200 to 250 at 2 gives 300, which the mask wraps to 44.
    return MixChannels(from, to, alphaAdd, [t](int a, int b) { return a + t * (b - a); });
}
