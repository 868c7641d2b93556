#include "engine/display/GpuTexture.h"

#include <SDL_video.h>
#include <epoxy/gl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/core/Parallel.h"
#include "engine/display/DrawStates.h"
#include "engine/display/DriverTime.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "pixels are handed to the card as the bytes R, G, B, A");

/// Counts GL contexts, so that a texture which outlives its own never touches another.
int currentContext = 1;

int pagesShown = 0;

/// Whether anything has been drawn, from a texture or into one, since the renderer last let go of all it drew from.
bool drawnSinceLetGo = false;

/// Batches of work that the renderer may have been handed since it last finished all it had: one for each change of
/// the picture drawn into, for each smaller copy that it draws of a texture and for the picture drawn into after
/// them, and for each write into a texture that the batch at work may draw from.
int handedSinceCaughtUp = 0;

/// The software renderer keeps as many batches as it was ever handed at once, each holding what it drew from, and
/// `letGoOfAllDrawnFrom` must reach them all. A frame that brings back pages with their smaller copies would hand it
/// many more than a frame's own changes of picture, were it not made to finish what it has first.
constexpr int kMostBatchesInHand = 12;

/// About to hand the renderer this many batches of work.
void handing(int batches) {
    if (handedSinceCaughtUp + batches > kMostBatchesInHand && handedSinceCaughtUp > 0) {
        glFinish();
        GpuTexture::rendererCaughtUp();
    }
    handedSinceCaughtUp += batches;
}

/// The framebuffer drawn into, as this side last bound it.
GLuint boundTarget = 0;

void bindTarget(GLuint framebuffer) {
    if (boundTarget != framebuffer) handing(1);
    boundTarget = framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

/// An atlas's cells stay apart down to a pixel each.
constexpr int kAtlasLevels = std::countr_zero(0U + GpuTexture::kAtlasCell);

/// Uploads and edits use a unit of their own, to leave alone what a drawing has bound.
constexpr GLenum kWorkUnit = GL_TEXTURE2;

constexpr Color withRedAndBlueSwapped(Color color) {
    return argb(alphaOf(color), blueOf(color), greenOf(color), redOf(color));
}

/// Premultiplies the pixels and puts them in the card's byte order; a large picture on all cores.
void prepareForCard(std::span<Color> pixels) {
    constexpr std::size_t kShare = std::size_t{1} << 18;
    const auto shares = static_cast<int>((pixels.size() + kShare - 1) / kShare);
    const auto prepare = [&](int share) {
        const std::span<Color> part = pixels.subspan(share * kShare, std::min(kShare, pixels.size() - share * kShare));
        for (Color& pixel : part) pixel = withRedAndBlueSwapped(premultiplied(pixel));
    };
    if (shares > 1) {
        parallelFor(shares, prepare);
    } else if (shares == 1) {
        prepare(0);
    }
}

/// A texture on its way to the card, and who hears if the card refuses it.
struct OnItsWay {
    WeakRef<GpuTexture> texture;
    std::function<void(const TextureRefused&)> refused;
};

/// Textures on their way to the card, in the order they were asked for.
std::deque<OnItsWay>& onTheirWay() {
    static std::deque<OnItsWay> queue;
    return queue;
}

/// Set by a painting together, whose frame has waited for it: what it painted goes from the next frame on.
bool frameWaitedForPainting = false;

/// Gives the memory of pixels that are on the card back to the system. The buffer stays allocated, its pixels read 0,
/// until it is freed.
void giveBack(std::span<Color> pixels) {
    static const auto kPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(pixels.data());
    const std::uintptr_t first = (start + kPage - 1) / kPage * kPage;
    const std::uintptr_t last = (start + pixels.size_bytes()) / kPage * kPage;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): whole pages inside the buffer.
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

/// A program of which each pixel takes the software renderer a while, so that the batch that draws a picture with it
/// is still at work while more are handed over, which wait behind it. 0 if the driver would not build it.
GLuint slowProgram() {
    constexpr const char* kVertex = R"(#version 300 es
void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0.0, 1.0);
}
)";
    constexpr const char* kFragment = R"(#version 300 es
precision highp float;
precision highp int;
uniform int steps;
out vec4 result;
void main() {
    float x = gl_FragCoord.x * 0.001;
    for (int step = 0; step < steps; ++step) x = fract(x * 1.618 + 0.1);
    result = vec4(x);
}
)";
    const GLuint program = glCreateProgram();
    for (const auto& [stage, text] : {std::pair{GL_VERTEX_SHADER, kVertex}, std::pair{GL_FRAGMENT_SHADER, kFragment}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    glDeleteProgram(program);
    return 0;
}

/// What `letGoOfAllDrawnFrom` changes of the GL state, put back as it was.
class KeptState {
public:
    KeptState() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
        glGetIntegerv(GL_VIEWPORT, viewport_.data());
        glGetBooleanv(GL_COLOR_WRITEMASK, mask_.data());
    }
    ~KeptState() {
        glBindVertexArray(static_cast<GLuint>(vertexArray_));
        glUseProgram(static_cast<GLuint>(program_));
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
        glColorMask(mask_[0], mask_[1], mask_[2], mask_[3]);
        if (scissored_) glEnable(GL_SCISSOR_TEST);
        if (blended_) glEnable(GL_BLEND);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
        boundTarget = static_cast<GLuint>(framebuffer_);
    }
    KeptState(const KeptState&) = delete;
    KeptState& operator=(const KeptState&) = delete;

private:
    GLint framebuffer_ = 0, program_ = 0, vertexArray_ = 0;
    std::array<GLint, 4> viewport_{};
    std::array<GLboolean, 4> mask_{};
    bool scissored_ = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    bool blended_ = glIsEnabled(GL_BLEND) == GL_TRUE;
};

/// Hands the renderer a picture drawn slowly into the bound framebuffer with `program`, unless there is none, and,
/// while that is drawn, `clears` clears of it, each flushed. Returns whether the picture was done before the last clear
/// was handed over.
bool drawSlowlyAndClear(GLuint program, GLint stepsAt, int steps, int clears) {
    if (program != 0) {
        glUseProgram(program);
        glUniform1i(stepsAt, steps);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    constexpr std::array<GLfloat, 4> kTransparent{};
    for (int clear = 0; clear < clears; ++clear) {
        glClearBufferfv(GL_COLOR, 0, kTransparent.data());
        glFlush();
    }
    GLint status = GL_UNSIGNALED;
    glGetSynciv(drawn, GL_SYNC_STATUS, 1, nullptr, &status);
    glDeleteSync(drawn);
    return status == GL_SIGNALED;
}

/// The software renderer holds what each of its batches of work drew from until it takes that batch up again, and
/// takes up the first that is free: a batch used once, while the others were busy, would hold a page that has left the
/// card, and all its room, for the rest of the run. It keeps as many batches as it was ever handed at once, which is
/// never more than `kMostBatchesInHand`, a few that are not counted, and the run of clears here. So this waits for the
/// work in hand, so that every batch is free, then has a small picture of its own drawn slowly and, while that is
/// drawn, cleared a few times more than that, each clear flushed: the clears wait behind the picture, each in a batch
/// of its own, so that the renderer takes up one batch after another and lets go of what each held. Where the picture
/// was done before the last clear was handed over, it is drawn more slowly, and the clears handed again. Last this
/// waits for them all, since anything drawn while they are at work would be in one batch more.
void letGoOfAllDrawnFrom() {
    constexpr int kSide = 256;
    constexpr int kClears = kMostBatchesInHand + 4;
    constexpr int kLeastSteps = 256;
    constexpr int kMostSteps = 1 << 13;
    constexpr int kMostTries = 4;
    static int madeIn = 0;
    static GLuint target = 0;
    static GLuint framebuffer = 0;
    static GLuint slow = 0;
    static GLint stepsAt = -1;
    static int steps = 4 * kLeastSteps;
    const DriverTime::Scope driver;
    const KeptState kept;
    glFinish();
    if (std::exchange(madeIn, currentContext) != currentContext) {
        glGenTextures(1, &target);
        glActiveTexture(kWorkUnit);
        glBindTexture(GL_TEXTURE_2D, target);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
        slow = slowProgram();
        stepsAt = slow != 0 ? glGetUniformLocation(slow, "steps") : -1;
        // Refused or not, none of it is a page's refusal.
        glGetError();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, kSide, kSide);
    glBindVertexArray(0);
    for (int tries = 0; tries < kMostTries; ++tries) {
        if (!drawSlowlyAndClear(slow, stepsAt, steps, kClears) || slow == 0) {
            // A little faster the next time, so that it stays near what this machine needs.
            steps = std::max(steps - (steps / 8), kLeastSteps);
            break;
        }
        steps = std::min(steps * 2, kMostSteps);
    }
    glFinish();
    GpuTexture::rendererCaughtUp();
}

/// What the card held of a texture, this many bytes, has been deleted. The driver is made to give its room back once
/// for all that are deleted before anything is drawn again, since only drawing puts a texture in a batch.
void deleted(std::size_t bytes) {
    if (bytes >= GpuTexture::kBandsAFrame && std::exchange(drawnSinceLetGo, false)) letGoOfAllDrawnFrom();
}

[[noreturn]] void refuse(int width, int height) {
    throw TextureRefused(fmt::format("the graphics card refused a texture of {} x {} pixels", width, height));
}

}  // namespace

GpuTexture::GpuTexture(int width, int height, Kind kind, std::function<PixelBuffer()> source)
    : width_(width), height_(height), kind_(kind), source_(std::move(source)) {
    if (width < 1 || height < 1 || width > maxSize() || height > maxSize()) refuse(width, height);
}

GpuTexture::~GpuTexture() {
    if (!made()) return;
    // Deleted while bound, it leaves the window's picture bound.
    if (framebuffer_ != 0 && boundTarget == framebuffer_) boundTarget = 0;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
    unmake();
}

void GpuTexture::unmake() {
    glDeleteTextures(1, &texture_);
    texture_ = 0;
    context_ = 0;
    deleted(static_cast<std::size_t>(width_) * height_ * sizeof(Color));
}

int GpuTexture::maxSize() {
    constexpr GLint kWithoutContext = 4096;
    GLint size = kWithoutContext;
    if (SDL_GL_GetCurrentContext()) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

void GpuTexture::contextLost() {
    ++currentContext;
    boundTarget = 0;
    handedSinceCaughtUp = 0;
}

void GpuTexture::readyMipmapping() {
    static int readyIn = 0;
    if (std::exchange(readyIn, currentContext) == currentContext) return;
    const DriverTime::Scope driver;
    constexpr int kSide = 8;
    const std::vector<Color> pixels(kSide * kSide, 0);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(kWorkUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glDeleteTextures(1, &texture);
}

void GpuTexture::bindScreenAsTarget() {
    bindTarget(0);
}

void GpuTexture::rendererCaughtUp() {
    handedSinceCaughtUp = 0;
}

int GpuTexture::atlasPagesShown() {
    return pagesShown;
}

bool GpuTexture::made() const {
    return context_ == currentContext;
}

bool GpuTexture::onCard() const {
    return made() && bandsOnCard_ == bands();
}

int GpuTexture::bands() const {
    if (kept_) return kept_->bands();
    const int rows = PackedPixels::rowsABand(width_);
    return (height_ + rows - 1) / rows;
}

PixelBuffer GpuTexture::sourcePixels() {
    // Transparent pixels read the same either way.
    if (!source_) return {width_, height_};
    return fromSource_ ? source_() : std::exchange(source_, nullptr)();
}

PixelBuffer GpuTexture::cardPixels() {
    PixelBuffer picture = sourcePixels();
    prepareForCard(picture.pixels());
    return picture;
}

std::vector<GpuTexture*> GpuTexture::toPaint(std::span<GpuTexture* const> textures) {
    std::vector<GpuTexture*> unpainted;
    for (GpuTexture* texture : textures) {
        if (texture->source_ && !texture->kept_ && !texture->onCard() && !texture->painted_) {
            unpainted.push_back(texture);
        }
    }
    // Several pictures may share a page of an atlas, which only one thread may paint.
    std::ranges::sort(unpainted);
    unpainted.erase(std::unique(unpainted.begin(), unpainted.end()), unpainted.end());
    // The largest first, so that no thread is left with a large one at the end.
    std::ranges::stable_sort(unpainted, std::greater{}, [](const GpuTexture* texture) {
        return static_cast<long>(texture->width_) * texture->height_;
    });
    return unpainted;
}

void GpuTexture::paintAndUpload(std::span<GpuTexture* const> textures,
                                const std::function<void(const TextureRefused&)>& refused) {
    const std::vector<GpuTexture*> unpainted = toPaint(textures);
    const auto upload = [&](GpuTexture& texture) {
        try {
            texture.upload();
        } catch (const TextureRefused& refusal) {
            refused(refusal);
        }
    };

    std::mutex guard;
    std::condition_variable changed;
    std::vector<GpuTexture*> painted;
    bool allPainted = false;
    std::exception_ptr failure;
    {
        const std::jthread painter([&] {
            try {
                parallelFor(static_cast<int>(unpainted.size()), [&](int i) {
                    unpainted[i]->painted_ = unpainted[i]->cardPixels();
                    unpainted[i]->paintedForCard_ = true;
                    const std::lock_guard lock(guard);
                    painted.push_back(unpainted[i]);
                    changed.notify_one();
                });
            } catch (const std::exception&) {
                failure = std::current_exception();
            }
            const std::lock_guard lock(guard);
            allPainted = true;
            changed.notify_one();
        });
        std::unique_lock lock(guard);
        for (;;) {
            changed.wait(lock, [&] { return !painted.empty() || allPainted; });
            if (painted.empty()) break;
            const std::vector<GpuTexture*> ready = std::exchange(painted, {});
            lock.unlock();
            for (GpuTexture* texture : ready) upload(*texture);
            lock.lock();
        }
    }
    if (failure) std::rethrow_exception(failure);
    for (GpuTexture* texture : textures) upload(*texture);
}

void GpuTexture::paintTogether(std::span<GpuTexture* const> textures,
                               const std::function<void(const TextureRefused&)>& refused) {
    const std::vector<GpuTexture*> unpainted = toPaint(textures);
    // Painted on a thread of its own with the workers, while this one waits, so that this thread's time stays that of
    // the frames' own work.
    std::exception_ptr failure;
    std::thread([&] {
        try {
            parallelFor(static_cast<int>(unpainted.size()), [&](int i) {
                unpainted[i]->painted_ = unpainted[i]->cardPixels();
                unpainted[i]->paintedForCard_ = true;
            });
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
    }).join();
    for (GpuTexture* texture : textures) texture->handLater(refused);
    frameWaitedForPainting = true;
    if (failure) std::rethrow_exception(failure);
}

void GpuTexture::make(bool shownAtOnce) {
    const DriverTime::Scope driver;
    context_ = currentContext;
    framebuffer_ = stencil_ = 0;
    filter_.reset();
    mipmapsFresh_ = false;
    bandsOnCard_ = 0;
    glGenTextures(1, &texture_);
    glActiveTexture(kWorkUnit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The driver sets aside room for as many smaller copies as it is told there may be, and fills it, when the full
    // size is made; making room later copies the whole page inside the frame that first draws it shrunk, after the
    // drawing in flight. So room is made for a page that has been drawn shrunk, one kept to come back (the world's
    // pictures, which flight and the station's screens show shrunk) unless it was shown and never shrunk before it
    // left, which it likely will not be this time either, one made as it is first drawn (the title's,
    // shrunk as soon as shown) and a small one, whose room is worth less than that wait. Large pages readied ahead of
    // need for the interface or a map are drawn at their size: room comes only if one is drawn shrunk after all.
    const bool small = static_cast<std::size_t>(width_) * height_ * sizeof(Color) <= kBandsAFrame;
    roomForSmallerCopies_ =
        kind_ == Kind::Atlas && (drawnSmall_ || (kept_ && !shownOnlyAtItsSize_) || shownAtOnce || small);
    if (kind_ == Kind::Atlas)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, roomForSmallerCopies_ ? kAtlasLevels : 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (kind_ == Kind::Coverage) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width_, height_, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    if (glGetError() == GL_OUT_OF_MEMORY) refuse(width_, height_);
}

std::size_t GpuTexture::handBand() {
    const int band = bandsOnCard_;
    const int bandRows = kept_ ? kept_->bandRows() : PackedPixels::rowsABand(width_);
    const int firstRow = band * bandRows;
    const int rowCount = std::min(bandRows, height_ - firstRow);
    const std::size_t pixels = static_cast<std::size_t>(rowCount) * width_;
    // From what it keeps, one band's worth reused, since the pixels are copied by the time the call returns; else from
    // its pixels, each band given back once the card has it, so that the picture is not held twice while it goes over.
    static std::vector<Color> scratch;
    std::span<Color> rows;
    if (kept_) {
        scratch.resize(pixels);
        rows = {scratch.data(), pixels};
        kept_->unpackBand(band, rows);
        prepareForCard(rows);
    } else {
        // Handed over several frames, each band is made ready for the card as it goes.
        if (!painted_) {
            painted_ = sourcePixels();
            paintedForCard_ = false;
        }
        rows = std::span(painted_->pixels()).subspan(static_cast<std::size_t>(firstRow) * width_, pixels);
        if (!paintedForCard_) prepareForCard(rows);
    }
    {
        const DriverTime::Scope driver;
        glActiveTexture(kWorkUnit);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width_, rowCount, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    }
    if (!kept_) giveBack(rows);
    if (++bandsOnCard_ == bands()) painted_.reset();
    return pixels * sizeof(Color);
}

void GpuTexture::upload() {
    upload(false);
}

void GpuTexture::upload(bool shownAtOnce) {
    if (onCard()) return;
    if (kind_ == Kind::Coverage) {
        make(shownAtOnce);
        // Blank until glyphs are written into it: a byte a pixel.
        const std::vector<std::uint8_t> blank(static_cast<std::size_t>(width_) * height_, 0);
        const DriverTime::Scope driver;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RED, GL_UNSIGNED_BYTE, blank.data());
        bandsOnCard_ = bands();
        return;
    }
    // The pixels first, since making them may throw.
    if (!kept_ && !painted_) {
        painted_ = cardPixels();
        paintedForCard_ = true;
    }
    if (!made()) make(shownAtOnce);
    if (paintedWhole()) {
        handWhole();
        return;
    }
    while (!onCard()) handBand();
}

bool GpuTexture::paintedWhole() const {
    return bandsOnCard_ == 0 && !kept_ && painted_ && paintedForCard_;
}

// The driver has set aside and filled the room when the texture was made, so bands would hold nothing less here, and
// giving each back costs a pass over every core.
std::size_t GpuTexture::handWhole() {
    const DriverTime::Scope driver;
    glActiveTexture(kWorkUnit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, painted_->pixels().data());
    bandsOnCard_ = bands();
    painted_.reset();
    return static_cast<std::size_t>(width_) * height_ * sizeof(Color);
}

void GpuTexture::makeSmallerCopies() {
    // The renderer draws them.
    drawnSinceLetGo = true;
    if (kind_ == Kind::Atlas && !std::exchange(roomForSmallerCopies_, true)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kAtlasLevels);
    }
    const int levels =
        kind_ == Kind::Atlas ? kAtlasLevels : std::bit_width(static_cast<unsigned>(std::max(width_, height_))) - 1;
    // And the picture drawn into after them.
    handing(levels + 1);
    glGenerateMipmap(GL_TEXTURE_2D);
    mipmapsFresh_ = true;
}

void GpuTexture::keep(std::shared_ptr<const PackedPixels> pixels) {
    if (kept_) return;
    kept_ = std::move(pixels);
    source_ = nullptr;
    painted_.reset();
    // What the card has came from the same pixels.
    if (made()) bandsOnCard_ = kept_->bands();
}

void GpuTexture::leaveCard() {
    if (!canLeave()) return;
    // Put away again before it was back: it stays away.
    std::erase_if(onTheirWay(), [this](const OnItsWay& each) { return each.texture.get() == this; });
    painted_.reset();
    if (!made()) return;
    const DriverTime::Scope driver;
    unmake();
    shownOnlyAtItsSize_ = shown_ && !drawnSmall_;
    bandsOnCard_ = 0;
    shown_ = false;
    mipmapsFresh_ = false;
    filter_.reset();
}

bool GpuTexture::comingBack() const {
    return std::ranges::any_of(onTheirWay(), [this](const OnItsWay& each) { return each.texture.get() == this; });
}

void GpuTexture::bringBack() {
    if (canLeave()) handLater();
}

void GpuTexture::handLater(std::function<void(const TextureRefused&)> refused) {
    if (!goesInBands() || onCard() || comingBack()) return;
    onTheirWay().push_back({WeakRef<GpuTexture>(this), std::move(refused)});
}

void GpuTexture::handBands(std::size_t bytes) {
    if (std::exchange(frameWaitedForPainting, false)) return;
    std::deque<OnItsWay>& queue = onTheirWay();
    std::size_t handed = 0;
    while (!queue.empty() && handed < bytes) {
        const Ref<GpuTexture> texture = queue.front().texture.get();
        if (!texture || !texture->goesInBands() || texture->onCard()) {
            queue.pop_front();
            continue;
        }
        const std::size_t size = static_cast<std::size_t>(texture->width_) * texture->height_ * sizeof(Color);
        // Making a large one takes the driver about as long as a frame's bands, so that is all its frame does.
        const bool large = size > bytes;
        const bool making = !texture->made();
        // Pixels painted whole go in one call if they fit in a frame, in a frame of their own unless they fit in what
        // is left of this one.
        const bool whole = texture->paintedWhole() && !large;
        if (handed > 0 && ((making && large) || (whole && handed + size > bytes))) return;
        try {
            if (making) texture->make(false);
        } catch (const TextureRefused& refusal) {
            // Left unmade, so that drawing from it tries again and says so.
            texture->unmake();
            const auto refused = std::move(queue.front().refused);
            queue.pop_front();
            if (refused) refused(refusal);
            continue;
        }
        if (making && large) return;
        handed += whole ? texture->handWhole() : texture->handBand();
        if (!texture->onCard()) continue;
        queue.pop_front();
        // Its smaller copies too, if it was drawn shrunk before it left, so that its first frame back makes nothing.
        if (texture->drawnSmall_) {
            const DriverTime::Scope driver;
            texture->makeSmallerCopies();
            handed += static_cast<std::size_t>(texture->width_) * texture->height_ * sizeof(Color) / 3;
        }
    }
}

void GpuTexture::bind(int unit, Smoothing smoothing, bool shrunk) {
    upload(true);
    if (kind_ == Kind::Atlas && !std::exchange(shown_, true)) ++pagesShown;
    drawnSinceLetGo = true;
    const DriverTime::Scope driver;
    writePending();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Atlas pictures are often shown far below their size, where plain bilinear sampling would sparkle.
    const bool mipmapped = shrunk && drawnSmall_ && usesSmallerCopies(smoothing);
    if (mipmapped && !mipmapsFresh_) makeSmallerCopies();
    const TextureFilter filter = filterOf(smoothing, mipmapped);
    if (std::exchange(filter_, filter) == filter) return;
    applyFilter(filter);
}

bool GpuTexture::sampledFromSmallerCopies() const {
    return filter_ == TextureFilter::FromSmallerCopies;
}

void GpuTexture::bindAsTarget(bool withStencil) {
    upload();
    drawnSinceLetGo = true;
    const DriverTime::Scope driver;
    writePending();
    mipmapsFresh_ = false;
    const bool isNew = framebuffer_ == 0;
    if (isNew) glGenFramebuffers(1, &framebuffer_);
    bindTarget(framebuffer_);
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (!withStencil || stencil_ != 0) return;
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

void GpuTexture::dropStencil() {
    if (stencil_ == 0 || !made()) return;
    const DriverTime::Scope driver;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    bindTarget(framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    bindTarget(static_cast<GLuint>(bound));
    glDeleteRenderbuffers(1, &stencil_);
    stencil_ = 0;
    // Depth and stencil together, four bytes a pixel.
    deleted(static_cast<std::size_t>(width_) * height_ * 4);
}

void GpuTexture::writeCoverage(int x, int y, int columns, int rows, const std::uint8_t* bytes) {
    pending_.push_back({x, y, columns, rows, {bytes, bytes + static_cast<std::ptrdiff_t>(columns) * rows}});
}

void GpuTexture::writePending() {
    if (pending_.empty()) return;
    handing(1);
    glActiveTexture(kWorkUnit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const CoverageWrite& write : std::exchange(pending_, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, write.x, write.y, write.columns, write.rows, GL_RED, GL_UNSIGNED_BYTE,
                        write.bytes.data());
    }
}

PixelBuffer GpuTexture::read(const Rect& region) {
    PixelBuffer picture(toInt(region.width), toInt(region.height));
    bindAsTarget(false);
    glReadPixels(toInt(region.x), toInt(region.y), picture.width(), picture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels().data());
    // Reading waits for all that the renderer was handed before.
    rendererCaughtUp();
    for (Color& pixel : picture.pixels()) pixel = unpremultiplied(withRedAndBlueSwapped(pixel));
    return picture;
}

}  // namespace engine
