/*
 * Turns picture files into named, measured Pictures whose pixels are made only when their `draw`
 * is called. Vector folders are scanned and measured first, and `draw` then rasterises an SVG at
 * whatever size is asked, while raster files are kept as encoded bytes or as shared pixels and
 * resized. Drawing runs through a parallel loop that collects failures by index and reports them
 * once all the work has ended. Pictures cut from one file share its decoded pixels under a mutex
 * and a future.
 */
#include "engine/assets/Pictures.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "engine/core/Parallel.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Rounds up, but not for the crumb that 100 x 0.8 leaves over 80.
int wholeLength(double length) {
    // Any real fraction still rounds up, so 80.2 gives 81, and a length of 0 gives 1, so that no
    // picture ends up without pixels.
    constexpr double kCrumb = 1e-6;
    return std::max(1, toInt(std::ceil(length - kCrumb)));
}

/// A filtered drawing against a plain one of the same size: blurs and noise cost some twenty times as much.
constexpr double kFilteredEffort = 20;

// The load result is not checked: a file that cannot be opened leaves an empty document, for which
// declaredSize throws.
pugi::xml_document svgOutline(const std::string& path) {
    pugi::xml_document document;
    document.load_file(path.c_str(), pugi::parse_minimal);
    return document;
}

bool isFiltered(const pugi::xml_document& document) {
    return document.find_node([](const pugi::xml_node& node) { return std::string_view(node.name()) == "filter"; });
}

/// The width and height that the file declares, else those of its view box. Far quicker than parsing the drawing.
Point declaredSize(const pugi::xml_document& document) {
    const pugi::xml_node root = document.child("svg");
    const auto length = [&](const char* name) {
        return parseNumber(replaceAll(root.attribute(name).value(), "px", ""));
    };
    Point size{length("width"), length("height")};
    // Negated rather than written as <= 0, so that a NaN also falls through to the view box, and
    // from there to the throw.
    if (!(size.x > 0 && size.y > 0)) {
        // Both separators are allowed: "0, 0, 64, 32" becomes words with empty ones between them,
        // which are erased, and the last two give 64 x 32.
        auto box = split(replaceAll(root.attribute("viewBox").value(), ",", " "), " ");
        std::erase(box, "");
        if (box.size() == 4) size = {parseNumber(box[2]), parseNumber(box[3])};
    }
    if (!(size.x > 0 && size.y > 0)) throw std::runtime_error("it declares no size");
    return size;
}

// "walk.3.svg" has the stem "walk.3", whose own extension gives frame 3 and so walk_00003.
// "walk.svg" has no inner extension, gets -1 and becomes walk_00000. An inner extension that does
// not parse to 0 or more stays part of the name.
std::string textureNameOf(const fs::path& file) {
    const fs::path stem = file.stem();
    const std::string suffix = stem.extension().string();
    const double frame = suffix.size() > 1 ? parseNumber(suffix.substr(1)) : -1;
    return frame >= 0 ? TextureAtlas::frameName(stem.stem().string(), toInt(frame))
                      : TextureAtlas::frameName(stem.string(), 0);
}

// An SVG is only measured here, and its file is read again at each drawing, so it must stay in
// place until then. Any other file is decoded at once and its pixels are held by `draw`.
Picture vectorPicture(const fs::path& file, double scale) {
    Picture picture;
    Point size;
    if (file.extension() == ".svg") {
        const pugi::xml_document outline = svgOutline(file);
        size = declaredSize(outline);
        picture.draw = [path = file.string()](int width, int height) { return rasteriseSvg(path, width, height); };
        if (isFiltered(outline)) picture.effort = kFilteredEffort;
    } else {
        std::string whyNot;
        auto pixels = PixelBuffer::load(file, &whyNot);
        if (!pixels) throw std::runtime_error(whyNot);
        size = {1.0 * pixels->width(), 1.0 * pixels->height()};
        // The empty name is dropped: only `draw` and `effort` are taken over into the result
        // below.
        picture = Picture::fromPixels({}, std::move(*pixels));
    }
    return {textureNameOf(file), wholeLength(size.x * scale), wholeLength(size.y * scale), std::move(picture.draw),
            picture.effort};
}

/// Without a copy where it has that size already.
PixelBuffer sizedTo(PixelBuffer pixels, int width, int height) {
    return width == pixels.width() && height == pixels.height() ? pixels : pixels.resized(width, height);
}

/// Runs `work(i)` on all cores, and afterwards reports each failure under `nameOf(i)`.
void forEachReporting(std::size_t count, const std::function<void(int)>& work,
                      const std::function<std::string(std::size_t)>& nameOf) {
    // One slot for each index lets the threads write without a lock. Reporting waits until the
    // loop is done, so faults come out in index order and not in the order the threads met them.
    std::vector<std::string> failures(count);
    parallelFor(static_cast<int>(count), [&](int i) {
        try {
            work(i);
        } catch (const std::exception& error) {
            failures[i] = error.what();
        }
    });
    for (std::size_t i = 0; i < count; ++i) {
        if (!failures[i].empty()) reportFault(nameOf(i), failures[i]);
    }
}

}  // namespace

std::shared_ptr<const PictureFile> PictureFile::read(const std::string& path, std::string* whyNot) {
    files::ReadResult file = files::read(path, limits::kPicture);
    if (!file) {
        if (whyNot) *whyNot = file.reason;
        return nullptr;
    }
    // Only measured here, not decoded, so damage behind a good header shows up first in `decoded`.
    const std::optional<PixelBuffer::Size> size = PixelBuffer::measure(file.content, whyNot);
    return size ? std::make_shared<const PictureFile>(path, std::move(file.content), *size) : nullptr;
}

PixelBuffer PictureFile::decoded() const {
    std::string whyNot;
    std::optional<PixelBuffer> pixels = PixelBuffer::decode(bytes_, &whyNot);
    if (pixels) return std::move(*pixels);
    reportSkipped(path_, whyNot);
    // Blank, but of the measured size, so that rectangles cut from it still lie inside.
    return {size_.width, size_.height};
}

// A caller meets one of three cases: the pixels are still alive and are returned, another thread
// is decoding and its future is awaited, or this thread becomes the decoder. The weak pointer
// keeps nothing alive, so once the last user lets go the next call decodes afresh.
std::shared_ptr<const PixelBuffer> PictureFile::shared() const {
    using Pixels = std::shared_ptr<const PixelBuffer>;
    std::unique_lock lock(mutex_);
    if (Pixels pixels = shared_.lock()) return pixels;
    if (decoding_.valid()) {
        // Copied while locked, because the decoding thread resets `decoding_` when it finishes.
        const std::shared_future<Pixels> pending = decoding_;
        lock.unlock();
        return pending.get();
    }
    std::promise<Pixels> promise;
    decoding_ = promise.get_future().share();
    lock.unlock();
    Pixels pixels;
    try {
        pixels = std::make_shared<const PixelBuffer>(decoded());
    } catch (const std::exception&) {
        lock.lock();
        // Cleared before the waiters are woken, so that a later call tries again instead of
        // finding the failed future. Those already waiting get the same exception.
        decoding_ = {};
        lock.unlock();
        promise.set_exception(std::current_exception());
        throw;
    }
    lock.lock();
    // Both change under one lock, so a newcomer finds either the finished pixels or the pending
    // future and does not start a second decoding.
    shared_ = pixels;
    decoding_ = {};
    lock.unlock();
    promise.set_value(pixels);
    return pixels;
}

Picture Picture::fromFile(std::string name, std::shared_ptr<const PictureFile> file) {
    // Read before `file` is moved into the lambda, which leaves it null.
    const int width = file->width();
    const int height = file->height();
    return {std::move(name), width, height, [file = std::move(file)](int drawnWidth, int drawnHeight) {
                return sizedTo(file->decoded(), drawnWidth, drawnHeight);
            }};
}

Picture Picture::fromFile(std::string name, std::shared_ptr<const PictureFile> file, int x, int y, int width,
                          int height) {
    return {std::move(name), width, height,
            [file = std::move(file), x, y, width, height](int drawnWidth, int drawnHeight) {
                // The rectangle is in the file's own pixels, so it is cropped before any scaling.
                return sizedTo(file->shared()->cropped(x, y, width, height), drawnWidth, drawnHeight);
            }};
}

Picture Picture::fromPixels(std::string name, PixelBuffer pixels) {
    // Held by a shared pointer so that copying the Picture, and with it the std::function, does
    // not copy the pixels.
    const auto shared = std::make_shared<const PixelBuffer>(std::move(pixels));
    return {std::move(name), shared->width(), shared->height(),
            [shared](int width, int height) { return shared->resized(width, height); }};
}

std::vector<Picture> vectorPictures(const std::string& folder, double scale) {
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields no entries, and so an empty
    // result.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".svg" || entry.path().extension() == ".png") files.push_back(entry.path());
    }
    std::vector<Picture> pictures(files.size());
    forEachReporting(
        files.size(), [&](int i) { pictures[i] = vectorPicture(files[i], scale); },
        [&](std::size_t i) { return files[i].string(); });
    // A file that failed above left its slot untouched, without a `draw`. The sort then makes the
    // order independent of the directory's, which is unspecified.
    std::erase_if(pictures, [](const Picture& picture) { return !picture.draw; });
    std::ranges::stable_sort(pictures, {}, &Picture::name);
    return pictures;
}

PixelBuffer rasteriseSvg(const std::string& path, int width, int height) {
    const Point size = declaredSize(svgOutline(path));
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg_handle_new_from_file(path.c_str(), nullptr), g_object_unref);
    if (!drawing) throw std::runtime_error("it is no valid SVG");

    // Cairo draws straight into this buffer's memory, so it must outlive the surface. The stride
    // assumes rows without gaps and a Color laid out as an ARGB32 pixel.
    PixelBuffer picture(width, height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(picture.pixels().data()), CAIRO_FORMAT_ARGB32, width, height,
        width * static_cast<int>(sizeof(Color)));
    cairo_t* context = cairo_create(surface);
    // Each axis has its own factor: a 100 x 50 drawing asked for at 200 x 200 is scaled by 2 and
    // by 4.
    cairo_scale(context, width / size.x, height / size.y);
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    const bool drawn = rsvg_handle_render_document(drawing.get(), context, &viewport, nullptr);
    // Both are released before the failure is thrown, since nothing else frees them, and before
    // the pixels are read, so that Cairo has finished with the memory.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn) throw std::runtime_error("it could not be drawn");
    // Cairo stores colours already multiplied by their alpha.
    for (Color& pixel : picture.pixels()) pixel = unpremultiplied(pixel);
    return picture;
}

int pixelLength(int nominal, double contentScale) {
    return wholeLength(nominal * contentScale);
}

std::vector<PixelBuffer> drawAll(const std::vector<Picture>& pictures, double contentScale) {
    std::vector<PixelBuffer> drawn(pictures.size());
    // Each index has its own slot, so the threads need no lock; a picture that fails keeps its
    // default-constructed buffer.
    drawEach(pictures, contentScale, [&](std::size_t i, PixelBuffer pixels) { drawn[i] = std::move(pixels); });
    return drawn;
}

// `use` may run on several threads at once, for different indices. It is not called for a picture
// whose drawing threw, and an exception from `use` itself is reported under that picture's name.
void drawEach(const std::vector<Picture>& pictures, double contentScale,
              const std::function<void(std::size_t, PixelBuffer)>& use) {
    forEachReporting(
        pictures.size(),
        [&](int i) {
            const Picture& picture = pictures[i];
            use(i, picture.draw(pixelLength(picture.width, contentScale), pixelLength(picture.height, contentScale)));
        },
        [&](std::size_t i) { return "picture " + pictures[i].name; });
}

}  // namespace engine
