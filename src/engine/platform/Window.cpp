#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Pictures.h"
#include "engine/core/Faults.h"
#include "engine/display/GpuTexture.h"
#include "engine/platform/Engine.h"

// Last: it brings in the display server's headers, whose macros nothing above may meet.
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end: once it is unloaded, what its globals held reads as leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace engine {
namespace {

void setHints(bool headless) {
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without a window there is no focus to wait for, and nobody to answer the request to quit that a signal becomes.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, headless ? "1" : "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

void askForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// The system falls back to an unseen window when there is no display; a player would wait for it in vain.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// The window's size as the display server has it, where the system is one whose server may be asked. SDL takes a
/// request for the full screen as granted: where no window manager carries it out, the window keeps its size while SDL
/// reports the screen's.
std::optional<Point> serverSize([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return std::nullopt;
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!XGetGeometry(system.info.x11.display, system.info.x11.window, &root, &x, &y, &width, &height, &border,
                      &depth)) {
        return std::nullopt;
    }
    return Point{1.0 * width, 1.0 * height};
#else
    return std::nullopt;
#endif
}

#if defined(SDL_VIDEO_DRIVER_X11)
int overlookError(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

/// The values of a window's property of 32-bit items, or none where it has no such property of the type.
std::vector<unsigned long> propertyOf(Display* display, ::Window window, const char* name, Atom type) {
    std::vector<unsigned long> values;
    const Atom property = XInternAtom(display, name, True);
    if (property == None) return values;
    Atom typeGiven = None;
    int bits = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &typeGiven, &bits, &count, &left, &data) ==
            Success &&
        typeGiven == type && bits == 32 && data) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data) XFree(data);
    return values;
}
#endif

/// Whether a window manager runs that carries out a request for the full screen. Where the system cannot tell, SDL's
/// request is trusted.
bool managerFillsScreen([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return true;
    Display* display = system.info.x11.display;
    const ::Window root = DefaultRootWindow(display);
    // A running manager names a window of its own on the root window, and that window names itself. A name left by one
    // that ended points at a window that is gone, whose reading is an error to overlook.
    const std::vector<unsigned long> named = propertyOf(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (named.empty()) return false;
    XSync(display, False);
    const auto previous = XSetErrorHandler(overlookError);
    const std::vector<unsigned long> itself = propertyOf(display, named[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (itself.empty() || itself[0] != named[0]) return false;
    const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    const std::vector<unsigned long> supported = propertyOf(display, root, "_NET_SUPPORTED", XA_ATOM);
    return fullscreen != None && std::ranges::find(supported, fullscreen) != supported.end();
#else
    return true;
#endif
}

}  // namespace

Window::Window(const EngineOptions& options)
    : headless_(options.headless), startSize_{1.0 * options.width, 1.0 * options.height} {
    setHints(headless_);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot open a window");
    if (fellBackToNoDisplay()) {
        SDL_SetError("there is no display");
        fail("cannot open a window");
    }
    askForContext();
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) fail("cannot open a window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("cannot draw with OpenGL ES 3");

    if (options.fullscreen && !headless_) fillScreen();
    setVerticalSync(true);
    measure();
}

Window::~Window() {
    close();
}

void Window::fail(const char* what) {
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    close();
    throw std::runtime_error(message);
}

void Window::close() {
    GpuTexture::contextLost();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool Window::measure() {
    if (headless_) return std::exchange(size_, startSize_) != startSize_;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    int pixelsAcross = 0;
    int pixelsDown = 0;
    SDL_GL_GetDrawableSize(window_, &pixelsAcross, &pixelsDown);
    Point points{1.0 * std::max(width, 1), 1.0 * std::max(height, 1)};
    Point pixels{1.0 * std::max(pixelsAcross, 1), 1.0 * std::max(pixelsDown, 1)};
    if (const std::optional<Point> served = serverSize(window_)) {
        pixels = {std::max(1.0, pixels.x * served->x / points.x), std::max(1.0, pixels.y * served->y / points.y)};
        points = *served;
    }
    pixelsPerPoint_ = pixels.x / points.x;
    return std::exchange(size_, pixels) != pixels;
}

Rect Window::pictureArea() const {
    const Point window = size();
    const Point fitted = startSize_ * std::min(window.x / startSize_.x, window.y / startSize_.y);
    const Point whole{std::max(1.0, std::round(fitted.x)), std::max(1.0, std::round(fitted.y))};
    return {std::floor((window.x - whole.x) / 2), std::floor((window.y - whole.y) / 2), whole.x, whole.y};
}

Point Window::pointerToPixels(Point pointer) const {
    return pointer * pixelsPerPoint_;
}

void Window::setIcon(const std::string& svgFile) {
    // Window managers scale it down to what their panels show.
    constexpr int kIconPixels = 128;
    if (headless_) return;
    guarded("the window's icon", [&] {
        PixelBuffer picture = rasteriseSvg(svgFile, kIconPixels, kIconPixels);
        SDL_Surface* icon =
            SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels().data(), kIconPixels, kIconPixels, 32,
                                               kIconPixels * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_ARGB8888);
        if (!icon) throw std::runtime_error(SDL_GetError());
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    });
}

void Window::present() {
    // The software renderer finishes the frame to show it.
    SDL_GL_SwapWindow(window_);
    GpuTexture::rendererCaughtUp();
}

void Window::hide() {
    SDL_HideWindow(window_);
}

bool Window::shown() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::setVerticalSync(bool on) {
    if (!headless_) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::fillScreen() {
    const int display = SDL_GetWindowDisplayIndex(window_);
    SDL_DisplayMode desktop;
    SDL_Rect bounds;
    if (SDL_GetDesktopDisplayMode(display, &desktop) != 0 || SDL_GetDisplayBounds(display, &bounds) != 0) return;
    startSize_ = {1.0 * desktop.w, 1.0 * desktop.h};
    if (managerFillsScreen(window_)) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // Nobody would carry out the request: the window covers the screen from its corner by itself.
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
}

SideContext Window::openSideContext() {
    SideContext side;
    side.window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (side.window) side.context = SDL_GL_CreateContext(side.window);
    SDL_GL_MakeCurrent(window_, context_);
    if (!side.context) closeSideContext(side);
    return side;
}

void Window::closeSideContext(SideContext& side) {
    if (side.context) SDL_GL_DeleteContext(side.context);
    if (side.window) SDL_DestroyWindow(side.window);
    side = {};
    SDL_GL_MakeCurrent(window_, context_);
}

}  // namespace engine
