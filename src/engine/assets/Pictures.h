// Pictures on their way into an atlas: named and measured, but perhaps not yet drawn.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/display/PixelBuffer.h"

namespace engine {

/// A PNG or JPEG file kept as its bytes, which take a fraction of its pixels' memory. Its pixels are decoded each time
/// a picture of it is drawn. A body that cannot be decoded is named on stderr and decodes as clear pixels.
class PictureFile {
public:
    /// Nothing, and the reason in `whyNot`, when it cannot be read or its header is refused.
    static std::shared_ptr<const PictureFile> read(const std::string& path, std::string* whyNot);

    int width() const { return size_.width; }
    int height() const { return size_.height; }
    PixelBuffer decoded() const;
    /// Decoded, and shared with whoever else wants them until the last has let go, so that the pictures cut from one
    /// file and drawn together decode it about once.
    std::shared_ptr<const PixelBuffer> shared() const;

    PictureFile(std::string path, std::string bytes, PixelBuffer::Size size)
        : path_(std::move(path)), bytes_(std::move(bytes)), size_(size) {}

private:
    std::string path_;
    std::string bytes_;
    PixelBuffer::Size size_;
    /// Guards the two below, and is never held while the file is decoded, since a frame may wait on it.
    mutable std::mutex mutex_;
    mutable std::weak_ptr<const PixelBuffer> shared_;
    /// While one thread decodes the file: its pixels, for the others who ask meanwhile.
    mutable std::shared_future<std::shared_ptr<const PixelBuffer>> decoding_;
};

struct Picture {
    std::string name;
    /// The nominal size: what its texture will measure.
    int width = 0;
    int height = 0;
    /// Gives the picture at a size in pixels. It is called from any thread, and throws when the picture is broken.
    std::function<PixelBuffer(int, int)> draw;
    /// How long drawing it takes, for each nominal pixel, against a plain drawing's 1. Costly pictures are begun first.
    double effort = 1;

    static Picture fromPixels(std::string name, PixelBuffer pixels);
    /// The whole of a file, drawn from its bytes.
    static Picture fromFile(std::string name, std::shared_ptr<const PictureFile> file);
    /// A rectangle of a file, which must lie inside it.
    static Picture fromFile(std::string name, std::shared_ptr<const PictureFile> file, int x, int y, int width,
                            int height);
};

/// The pictures of a vector container, a folder of `name.svg` and further frames `name.1.svg`, as textures named
/// name_00000 and up. Each measures its declared size times `scale`, rounded up. A PNG counts as a drawing of its size.
/// Filters such as blurs make a drawing many times slower, which its `effort` says.
std::vector<Picture> vectorPictures(const std::string& folder, double scale);

/// Draws one SVG file, stretched to a size in pixels. Throws std::runtime_error when it cannot be read.
PixelBuffer rasteriseSvg(const std::string& path, int width, int height);

/// Draws them on all cores, at `contentScale` pixels for each nominal unit. A broken one is reported and left blank.
std::vector<PixelBuffer> drawAll(const std::vector<Picture>& pictures, double contentScale);
/// The same, handing each drawing to `use(index, pixels)` on the thread that drew it, so that it need not be kept.
void drawEach(const std::vector<Picture>& pictures, double contentScale,
              const std::function<void(std::size_t, PixelBuffer)>& use);
/// The pixels that a nominal length takes.
int pixelLength(int nominal, double contentScale);

}  // namespace engine
