/*
 * Stores a picture as run-length coded bands of rows, each coded on its own so that it can be
 * unpacked without the others. packed() writes a sequence of head words followed by colours, and
 * unpackBand() reads it back, so the two must agree on the format.
 */
#include "engine/display/PackedPixels.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color kRun = 0x80000000U;
// Also serves as the mask that takes the count out of a head word, so it must not overlap kRun.
constexpr std::size_t kLongestCount = 0x7FFFFFFF;

// A repeat becomes a marked count and one colour; other pixels become a plain count and the
// colours themselves. A A A A A B C is stored as 0x80000005, A, 2, B, C.
std::vector<Color> packed(std::span<const Color> pixels) {
    // A run of three would take two words and could force another head for the literals after it,
    // saving nothing.
    constexpr std::size_t kShortestRun = 4;
    std::vector<Color> words;
    std::size_t literals = 0;
    std::size_t countAt = 0;
    for (std::size_t i = 0; i < pixels.size();) {
        std::size_t run = 1;
        while (i + run < pixels.size() && pixels[i + run] == pixels[i] && run < kLongestCount) ++run;
        if (run >= kShortestRun) {
            words.push_back(static_cast<Color>(run) | kRun);
            words.push_back(pixels[i]);
            literals = 0;
            i += run;
            continue;
        }
        if (literals == 0 || literals == kLongestCount) {
            // The head's place is kept as an index because push_back may move the words. The count
            // is filled in as literals arrive.
            countAt = words.size();
            words.push_back(0);
            literals = 0;
        }
        for (std::size_t j = 0; j < run; ++j) words.push_back(pixels[i + j]);
        literals += run;
        words[countAt] = static_cast<Color>(literals);
        i += run;
    }
    // bytes() counts capacity, so spare room would show up there.
    words.shrink_to_fit();
    return words;
}

}  // namespace

PackedPixels::PackedPixels(const PixelBuffer& picture)
    : width_(picture.width()), height_(picture.height()), bandRows_(rowsABand(picture.width())) {
    for (int row = 0; row < height_; row += bandRows_) {
        const std::span<const Color> band(picture.pixels().data() + static_cast<std::ptrdiff_t>(row) * width_,
                                          static_cast<std::size_t>(std::min(bandRows_, height_ - row)) * width_);
        bands_.push_back(packed(band));
    }
}

int PackedPixels::rowsABand(int width) {
    // Even a row larger than kBandBytes gets a band, and a width of 0 does not divide by zero.
    return std::max(1, static_cast<int>(kBandBytes / (sizeof(Color) * std::max(1, width))));
}

int PackedPixels::rowsOf(int band) const {
    // The last band may be shorter: 10 rows in bands of 4 give 4, 4 and 2.
    return std::min(bandRows_, height_ - firstRowOf(band));
}

// The target must have room for rowsOf(band) full rows, as the size of the span is not checked.
void PackedPixels::unpackBand(int band, std::span<Color> to) const {
    const std::vector<Color>& words = bands_[band];
    Color* at = to.data();
    for (std::size_t i = 0; i < words.size();) {
        const Color head = words[i++];
        const std::size_t count = head & kLongestCount;
        if (head & kRun) {
            std::fill(at, at + count, words[i++]);
        } else {
            std::copy(words.begin() + static_cast<std::ptrdiff_t>(i),
                      words.begin() + static_cast<std::ptrdiff_t>(i + count), at);
            i += count;
        }
        at += count;
    }
}

PixelBuffer PackedPixels::unpacked() const {
    PixelBuffer picture(width_, height_);
    for (int band = 0; band < bands(); ++band) {
        unpackBand(band, std::span(picture.pixels())
                             .subspan(static_cast<std::size_t>(firstRowOf(band)) * width_,
                                      static_cast<std::size_t>(rowsOf(band)) * width_));
    }
    return picture;
}

std::size_t PackedPixels::bytes() const {
    std::size_t total = sizeof(*this);
    for (const auto& band : bands_) total += band.capacity() * sizeof(Color);
    return total;
}

}  // namespace engine
