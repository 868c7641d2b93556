// A picture in main memory: rows of AARRGGBB pixels from the top, alpha not premultiplied.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Color.h"

namespace engine {

class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height, Color fill = 0);

    /// Reads a PNG or JPEG file, pixel for pixel. Nothing, and the reason in `whyNot` when it is given, when it cannot
    /// be read, it is cut short, or its header gives it more pixels than the largest picture that the game makes.
    static std::optional<PixelBuffer> load(const std::string& path, std::string* whyNot = nullptr);
    /// The same for the bytes of such a file.
    static std::optional<PixelBuffer> decode(std::string_view bytes, std::string* whyNot = nullptr);
    struct Size {
        int width = 0;
        int height = 0;
    };
    /// The size that the header of a PNG or JPEG file gives, without decoding it; nothing, and the reason, where
    /// `decode` would refuse it for its header or for being cut short.
    static std::optional<Size> measure(std::string_view bytes, std::string* whyNot = nullptr);
    /// The bytes of a PNG file; empty when encoding fails.
    std::string encodePng() const;
    /// Returns whether the file was written.
    bool savePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    /// Outside the picture, reading gives 0 and writing does nothing.
    Color pixel(int x, int y) const { return inside(x, y) ? pixels_[indexOf(x, y)] : 0; }
    void setPixel(int x, int y, Color color) {
        if (inside(x, y)) pixels_[indexOf(x, y)] = color;
    }
    std::vector<Color>& pixels() { return pixels_; }
    const std::vector<Color>& pixels() const { return pixels_; }

    /// A copy of a rectangle of pixels.
    PixelBuffer cropped(int x, int y, int cropWidth, int cropHeight) const;
    /// Overwrites the pixels under `source`, placed with its corner at (x, y).
    void paste(const PixelBuffer& source, int x, int y);
    /// A copy of another size: averaged when it shrinks, interpolated when it grows.
    PixelBuffer resized(int newWidth, int newHeight) const;

    friend bool operator==(const PixelBuffer&, const PixelBuffer&) = default;

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace engine
