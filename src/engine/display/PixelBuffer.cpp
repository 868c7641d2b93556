#include "engine/display/PixelBuffer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/storage/Files.h"

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The image library starts its decoders on first use, which is not safe from several threads.
void startDecoders() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

struct Header {
    const char* type = nullptr;  ///< as the image library names it, or null for neither PNG nor JPEG
    long long width = 0;
    long long height = 0;
    /// A JPEG's: each is decoded over the whole picture, so they, not its bytes, say what it costs.
    int scans = 0;
    /// Whether its bytes reach its end: a decoder takes a picture cut short for one with the rest left blank, or
    /// writes its own line about it, which names no file.
    bool whole = false;
};

long long bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    long long value = 0;
    for (std::size_t i = at; i < at + count && i < bytes.size(); ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// The size that a PNG's first chunk gives; its chunks are walked to the last.
Header pngHeader(std::string_view bytes) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t kWidthAt = 16;
    constexpr std::size_t kHeightAt = 20;
    // Its length and type before a chunk's data, and its check after.
    constexpr std::size_t kAroundChunk = 12;
    if (!bytes.starts_with(kSignature) || bytes.size() < kHeightAt + 4 || bytes.substr(12, 4) != "IHDR") return {};
    Header header{"PNG", bigEndian(bytes, kWidthAt, 4), bigEndian(bytes, kHeightAt, 4)};
    for (std::size_t at = kSignature.size(); at + kAroundChunk <= bytes.size() && !header.whole;) {
        const bool last = bytes.substr(at + 4, 4) == "IEND";
        at += kAroundChunk + static_cast<std::size_t>(bigEndian(bytes, at, 4));
        header.whole = last && at <= bytes.size();
    }
    return header;
}

/// Where the coded data of a scan that begins at `at` ends: at the first marker that is neither an escaped 0xFF nor a
/// restart.
std::size_t endOfScan(std::string_view bytes, std::size_t at) {
    while ((at = bytes.find('\xFF', at)) != std::string_view::npos && at + 1 < bytes.size()) {
        const auto next = static_cast<unsigned char>(bytes[at + 1]);
        if (next != 0x00 && next != 0xFF && (next < 0xD0 || next > 0xD7)) return at;
        at += next == 0xFF ? 1 : 2;
    }
    return bytes.size();
}

/// The size that a JPEG's frame header gives, and its scans: the segments are walked to the end of the picture. Stray
/// bytes between segments are passed over to the next marker, as the decoder passes over them.
Header jpegHeader(std::string_view bytes) {
    constexpr unsigned char kStartOfScan = 0xDA;
    constexpr unsigned char kEnd = 0xD9;
    if (!bytes.starts_with("\xFF\xD8")) return {};
    Header header{"JPG"};
    bool framed = false;
    std::size_t at = 2;
    while (at + 2 <= bytes.size()) {
        if (bytes[at] != '\xFF') {
            at = bytes.find('\xFF', at);
            if (at == std::string_view::npos) break;
            continue;
        }
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame && !framed && at + 9 <= bytes.size()) {
            header.width = bigEndian(bytes, at + 7, 2);
            header.height = bigEndian(bytes, at + 5, 2);
            framed = true;
        }
        if (marker == kEnd) {
            header.whole = true;
            break;
        }
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        at += 2 + static_cast<std::size_t>(bigEndian(bytes, at + 2, 2));
        if (marker == kStartOfScan) {
            ++header.scans;
            at = endOfScan(bytes, at);
        }
    }
    return header;
}

Header headerOf(std::string_view bytes) {
    const Header png = pngHeader(bytes);
    return png.type ? png : jpegHeader(bytes);
}

/// Why a picture of this header is not decoded, or nothing.
std::string refusalOf(const Header& header) {
    if (!header.type) return "it is neither a PNG nor a JPEG picture";
    if (header.width <= 0 || header.height <= 0) return "its header gives no size";
    if (header.width > limits::kLongestSide || header.height > limits::kLongestSide ||
        header.width * header.height > limits::kMostPixels) {
        return fmt::format(
            "it is {} x {} pixels, more than any picture of the game's (at most {} on a side and {} "
            "million pixels)",
            header.width, header.height, limits::kLongestSide, limits::kMostPixels >> 20);
    }
    if (header.scans > limits::kMostScans) {
        return fmt::format("it is a JPEG of {} scans, more than any picture of the game's (at most {})", header.scans,
                           limits::kMostScans);
    }
    return header.whole ? "" : "it is cut short";
}

/// Stretches every row to a new length and turns rows into columns, so that two calls resize both ways.
PixelBuffer resampledAndTransposed(const PixelBuffer& source, int length) {
    PixelBuffer result(source.height(), length);
    const double step = static_cast<double>(source.width()) / length;
    const double reach = std::max(step, 1.0);
    for (int x = 0; x < length; ++x) {
        const double center = (x + 0.5) * step - 0.5;
        const int first = std::max(0, static_cast<int>(std::ceil(center - reach)));
        const int last = std::min(source.width() - 1, static_cast<int>(center + reach));
        for (int y = 0; y < source.height(); ++y) {
            double weights = 0, alpha = 0, red = 0, green = 0, blue = 0;
            for (int from = first; from <= last; ++from) {
                const Color color = source.pixel(from, y);
                const double weight = 1 - std::abs(from - center) / reach;
                const double cover = weight * alphaOf(color);
                weights += weight;
                alpha += cover;
                red += cover * redOf(color);
                green += cover * greenOf(color);
                blue += cover * blueOf(color);
            }
            if (alpha <= 0) continue;
            const auto byte = [](double value) { return static_cast<unsigned>(std::lround(value)); };
            result.setPixel(y, x,
                            argb(byte(alpha / weights), byte(red / alpha), byte(green / alpha), byte(blue / alpha)));
        }
    }
    return result;
}

}  // namespace

PixelBuffer::PixelBuffer(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(indexOf(0, height_), fill) {}

std::optional<PixelBuffer> PixelBuffer::load(const std::string& path, std::string* whyNot) {
    const files::ReadResult file = files::read(path, limits::kPicture);
    if (!file) {
        if (whyNot) *whyNot = file.reason;
        return std::nullopt;
    }
    return decode(file.content, whyNot);
}

std::optional<PixelBuffer::Size> PixelBuffer::measure(std::string_view bytes, std::string* whyNot) {
    const Header header = headerOf(bytes);
    if (std::string refusal = refusalOf(header); !refusal.empty()) {
        if (whyNot) *whyNot = std::move(refusal);
        return std::nullopt;
    }
    return Size{static_cast<int>(header.width), static_cast<int>(header.height)};
}

std::optional<PixelBuffer> PixelBuffer::decode(std::string_view bytes, std::string* whyNot) {
    const auto refuse = [whyNot](std::string reason) {
        if (whyNot) *whyNot = std::move(reason);
        return std::nullopt;
    };
    const Header header = headerOf(bytes);
    if (std::string refusal = refusalOf(header); !refusal.empty()) return refuse(std::move(refusal));

    startDecoders();
    const SurfacePtr decoded(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, header.type),
        SDL_FreeSurface);
    if (!decoded || decoded->w != header.width || decoded->h != header.height) {
        return refuse("it is no picture that can be read");
    }
    PixelBuffer picture(decoded->w, decoded->h);
    const int pitch = decoded->w * static_cast<int>(sizeof(Color));
    // Plain colours go straight into the picture. A palette or a transparent colour needs the whole conversion.
    if (!SDL_ISPIXELFORMAT_INDEXED(decoded->format->format) && !SDL_HasColorKey(decoded.get())) {
        if (SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels, decoded->pitch,
                              SDL_PIXELFORMAT_ARGB8888, picture.pixels_.data(), pitch) != 0) {
            return refuse("its pixels could not be converted");
        }
        return picture;
    }
    const SurfacePtr surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!surface) return refuse("its pixels could not be converted");
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, picture.pixels_.data(), pitch);
    return picture;
}

std::string PixelBuffer::encodePng() const {
    startDecoders();
    const SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels_.data()), width_, height_, 32,
                                           width_ * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (empty() || !surface) return {};
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return IMG_SavePNG_RW(surface.get(), &sink, 0) == 0 ? bytes : std::string();
}

bool PixelBuffer::savePng(const std::string& path) const {
    const std::string bytes = encodePng();
    return !bytes.empty() && files::write(path, bytes);
}

PixelBuffer PixelBuffer::cropped(int x, int y, int cropWidth, int cropHeight) const {
    PixelBuffer result(cropWidth, cropHeight);
    result.paste(*this, -x, -y);
    return result;
}

void PixelBuffer::paste(const PixelBuffer& source, int x, int y) {
    const int left = std::max(x, 0);
    const int count = std::min(x + source.width_, width_) - left;
    if (count <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height_, height_); ++row) {
        std::copy_n(&source.pixels_[source.indexOf(left - x, row - y)], count, &pixels_[indexOf(left, row)]);
    }
}

PixelBuffer PixelBuffer::resized(int newWidth, int newHeight) const {
    if (newWidth == width_ && newHeight == height_) return *this;
    if (empty() || newWidth <= 0 || newHeight <= 0) return {newWidth, newHeight};
    return resampledAndTransposed(resampledAndTransposed(*this, newWidth), newHeight);
}

}  // namespace engine
