// A picture kept small in main memory while it is off the card, in bands of rows that come back one at a time.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/display/PixelBuffer.h"

namespace engine {

/// Runs of one colour are two words (the length with the top bit set, then the colour); other pixels are their count
/// followed by themselves. Atlas pages are mostly clear, so they shrink to a fraction and come back at the speed of a
/// copy. Each band is packed on its own, so that a band can go to the card without the rest being unpacked.
class PackedPixels {
public:
    /// About this many bytes of pixels a band.
    static constexpr std::size_t kBandBytes = std::size_t{1} << 20;

    explicit PackedPixels(const PixelBuffer& picture);
    /// How many rows of that width make a band.
    static int rowsABand(int width);

    int width() const { return width_; }
    int height() const { return height_; }
    int bands() const { return static_cast<int>(bands_.size()); }
    int bandRows() const { return bandRows_; }
    int firstRowOf(int band) const { return band * bandRows_; }
    int rowsOf(int band) const;
    /// Writes the band's pixels, `width() * rowsOf(band)` of them, to `to`.
    void unpackBand(int band, std::span<Color> to) const;
    PixelBuffer unpacked() const;
    /// What it holds in memory.
    std::size_t bytes() const;

private:
    int width_;
    int height_;
    int bandRows_;
    std::vector<std::vector<Color>> bands_;
};

}  // namespace engine
