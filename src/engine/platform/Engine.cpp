/*
 * Ties window, stage, input and drawing together in one loop, and lets free functions such as
 * stage() reach the parts of the one running engine. run alternates step and draw: step takes
 * events, delivers input, then runs deferred calls, tweens and frame handlers, and draw paints the
 * result to the window or, when headless, to an offscreen picture. At a frame rate of 0 only
 * events are taken and nothing is drawn. The painting paths all meet in paintStage, which also
 * renews the drawing figures.
 */
#include "engine/platform/Engine.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "engine/core/Restorer.h"
#include "engine/display/FrameScope.h"
#include "engine/display/GpuTexture.h"
#include "engine/display/Tweens.h"
#include "engine/platform/EngineParts.h"
#include "engine/platform/Later.h"

namespace engine {
namespace {

Engine* running = nullptr;

constexpr Color kOpaque = 0xFF000000;
/// A stall, or a stay in the background, counts as no longer than this.
constexpr double kLongestFrame = 0.25;
/// Pictures are large and mostly short-lived: from this size on, each has memory of its own that goes back to the
/// system when it is freed. Left to itself the allocator raises the bound as it goes, and the heaps of the drawing
/// threads then keep every page that a picture once held.
constexpr int kOwnMappingBytes = 256 * 1024;

/// Draws into the offscreen picture, which has the size that the window had at the start.
Surface paintOffscreen(Engine::Parts& parts) {
    const Point size = parts.window.startSize();
    if (!parts.offscreen) parts.offscreen = makeRef<GpuTexture>(toInt(size.x), toInt(size.y));
    Surface surface = Surface::of(*parts.offscreen);
    parts.paintStage(surface);
    return surface;
}

/// The window's picture, within its borders.
Surface windowSurface(const Engine::Parts& parts) {
    // GL counts from the bottom edge and the picture area from the top: in a window 600 high, an
    // area from 50 to 450 starts at 600 - 450 = 150. The null texture stands for the window.
    const Point size = parts.window.size();
    const Rect area = parts.window.pictureArea();
    return {nullptr, {area.x, size.y - area.bottom(), area.width, area.height}};
}

}  // namespace

Stage& stage() {
    return *Engine::current().parts().stage;
}

Assets& assets() {
    return Engine::current().parts().assets;
}

Painter& painter() {
    return Engine::current().parts().painter;
}

GlyphAtlas& glyphAtlas() {
    return Engine::current().parts().glyphs;
}

Engine::Parts::Parts(Engine& owner, const EngineOptions& options)
    : engine(owner),
      headless(options.headless),
      atlasPagesWhenShown(options.atlasPagesWhenShown),
      window(options),
      assets(options.assetsFolder) {
    if (!options.icon.empty()) window.setIcon(assets.path(options.icon));
    Typefaces::instance();
    // The stage starts with one unit to a pixel of the window's starting size.
    stage->setStageSize(window.startSize().x, window.startSize().y);
    // The game does without controllers if they cannot be read.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) openController(index);
}

void Engine::Parts::paintStage(const Surface& surface) {
    stage->validate();
    Batcher& batcher = painter.batcher();
    batcher.drawCalls = batcher.triangles = 0;
    painter.startFrame();
    // Maps stage units to pixels: a stage 1000 wide on a viewport 500 wide is scaled by 0.5.
    const Matrix toPixels =
        Matrix::scaling(surface.viewport.width / stage->stageWidth(), surface.viewport.height / stage->stageHeight());
    guarded("drawing", [&] {
        painter.onto(surface, toPixels, [&] {
            // Fills in the alpha bits: a stage colour of 0x112233 clears to 0xFF112233.
            painter.clear(kOpaque | stage->color);
            painter.paint(*stage, {});
        });
    });
    stats = {batcher.drawCalls, batcher.triangles, painter.filterPasses};
}

Engine::Engine(const EngineOptions& options) {
    if (running) throw std::logic_error("an engine is running already");
    // Set before the parts are built, so that their allocations come under it too. A picture of
    // 256 by 256 pixels at four bytes each just reaches the bound.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    parts_ = std::make_unique<Parts>(*this, options);
    // Only now do current and the functions built on it work; a call to them from the constructor
    // of Parts would throw.
    running = this;
}

Engine::~Engine() {
    guarded("closing", [this] {
        parts_->stage->dispose();
        while (!gamepads().devices().empty()) gamepads().remove(gamepads().devices().back());
    });
    dropLater();
    tweens().clear();
    endFrame();
    // Sweeps out the handlers of the nodes that have just gone, with all that they captured.
    frameHandlers().clear();
    endFrame();
    // Cleared last, because handlers that run while the stage and the controllers go may still
    // call stage() or painter(). The parts themselves are destroyed after this body.
    running = nullptr;
}

Engine& Engine::current() {
    if (!running) throw std::logic_error("no engine is running");
    return *running;
}

bool Engine::exists() {
    return running != nullptr;
}

bool Engine::atlasPagesWhenShown() const {
    return parts_->atlasPagesWhenShown;
}

void Engine::run() {
    using Time = std::chrono::steady_clock;
    constexpr int kIdleMilliseconds = 100;
    Time::time_point previous = Time::now();
    Time::time_point due = previous;
    while (!parts_->quitting) {
        const Time::time_point now = Time::now();
        step(std::min(std::chrono::duration<double>(now - previous).count(), kLongestFrame));
        previous = now;
        if (frameRate() > 0) {
            draw();
            // A late frame is not made up for by hurrying the next ones.
            due = std::max(due + Time::duration(std::chrono::seconds(1)) / frameRate(), Time::now());
            // At 60 frames a second `due` moves on by about 16.7 ms. If that moment has passed,
            // `due` is the present time and the sleep returns at once.
            std::this_thread::sleep_until(due);
        } else {
            // Wakes early when an event comes; the null pointer leaves that event in the queue for
            // pollEvents. Resetting `previous` keeps the wait out of the next step's seconds.
            SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
            previous = Time::now();
        }
    }
    // Lets run be called again. A quit asked for before run makes it return without a step.
    parts_->quitting = false;
}

void Engine::quit() {
    parts_->quitting = true;
}

void Engine::hideWindow() {
    parts_->window.hide();
}

bool Engine::windowShown() const {
    return parts_->window.shown();
}

void Engine::step(double seconds) {
    // The finished list is copied out before the warmup goes, since drawnUnreadied needs it for
    // the rest of the run.
    if (parts_->warmup && parts_->warmup->done()) {
        parts_->readied = parts_->warmup->drawn();
        parts_->warmup.reset();
    }
    parts_->pollEvents();
    // The rate is read after the events, so a change made while they are handled counts in this
    // very step.
    if (frameRate() == 0) return;
    parts_->deliverInput();
    runLater();
    tweens().advance(seconds);
    guarded("frame", [&] { frameStarted.emit(seconds); });
    frameHandlers().emit(seconds);
    parts_->stage->validate();
    endFrame();
}

void Engine::draw() {
    GpuTexture::handBands(GpuTexture::kBandsAFrame);
    if (std::exchange(parts_->rehearseFirst, false)) rehearse();
    if (parts_->headless) {
        paintOffscreen(*parts_);
        return;
    }
    const Point size = parts_->window.size();
    const Rect area = parts_->window.pictureArea();
    // The picture leaves borders, which paintStage does not reach. The whole window is cleared to
    // black first, as doing it later would wipe out the picture.
    if (area.width != size.x || area.height != size.y) {
        painter().onto({nullptr, {0, 0, size.x, size.y}}, {}, [] { painter().clear(kOpaque); });
    }
    parts_->paintStage(windowSurface(*parts_));
    parts_->window.present();
}

void Engine::rehearse() {
    parts_->rehearseFirst = false;
    // paintStage overwrites the figures, and without this drawStats would report the rehearsal in
    // place of the last frame.
    const Restorer drawn(parts_->stats);
    bool& rehearsing = parts_->painter.batcher().rehearsing;
    // Made before the flag is raised, so that it holds the earlier value.
    const Restorer drawing(rehearsing);
    rehearsing = true;
    if (parts_->headless) {
        paintOffscreen(*parts_);
    } else {
        parts_->paintStage(windowSurface(*parts_));
    }
}

void Engine::rehearseBeforeNextDraw() {
    parts_->rehearseFirst = true;
}

void Engine::readyDrawings(std::vector<DrawState> states) {
    // The new states are dropped while a warmup exists, even a finished one that step has not yet
    // collected.
    if (parts_->warmup) return;
    // Without a window, frames are drawn into a texture.
    const DrawTarget screen = parts_->headless ? DrawTarget::Texture : DrawTarget::Window;
    parts_->warmup = std::make_unique<DrawingWarmup>(parts_->window, std::move(states), screen);
}

bool Engine::drawingsReady() const {
    return !parts_->warmup || parts_->warmup->done();
}

std::vector<TargetedDrawState> Engine::drawnUnreadied() const {
    const std::set<TargetedDrawState> readied = parts_->warmup ? parts_->warmup->drawn() : parts_->readied;
    std::vector<TargetedDrawState> unreadied;
    for (const TargetedDrawState& drawn : parts_->painter.batcher().statesDrawn()) {
        if (!readied.contains(drawn)) unreadied.push_back(drawn);
    }
    return unreadied;
}

void Engine::finish() {
    glFinish();
    // Told only after glFinish has returned, when GL has completed all that it was given.
    GpuTexture::rendererCaughtUp();
}

PixelBuffer Engine::screenshot() {
    // Paints the stage afresh at the window's starting size, whatever its size now, and so
    // replaces the figures of drawStats as well.
    const Surface surface = paintOffscreen(*parts_);
    return surface.texture->read(surface.area());
}

DrawStats Engine::drawStats() const {
    return parts_->stats;
}

int Engine::pixelWidth() const {
    return toInt(parts_->window.startSize().x);
}

int Engine::pixelHeight() const {
    return toInt(parts_->window.startSize().y);
}

double Engine::pixelsPerUnit() const {
    // Follows the present picture, unlike pixelHeight: 1080 pixels for a stage 540 high give 2.
    return parts_->window.pictureArea().height / parts_->stage->stageHeight();
}

int Engine::frameRate() const {
    return parts_->frameRate;
}

void Engine::setFrameRate(int framesPerSecond) {
    parts_->frameRate = std::max(framesPerSecond, 0);
}

void Engine::setVerticalSync(bool on) {
    parts_->window.setVerticalSync(on);
}

void Engine::setKeepAwake(bool on) {
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool Engine::openLink(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:")) {
        return false;
    }
    return parts_->headless || SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace engine
