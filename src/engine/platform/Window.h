// The system's window and its GL context. Headless, it is an unseen one that needs no display. The Engine owns it.
#pragma once

#include <string>

#include "engine/display/Geometry.h"

struct SDL_Window;

namespace engine {

struct EngineOptions;

/// A GL context of its own, on an unseen window of the same kind, for another thread to draw with.
struct SideContext {
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

class Window {
public:
    /// Throws std::runtime_error when the system gives no window or no OpenGL ES 3 context.
    explicit Window(const EngineOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels: the whole window as last measured, and the picture as it was at the start.
    Point size() const { return size_; }
    Point startSize() const { return startSize_; }
    /// Measures the window anew, as the display server has it; returns whether its size changed.
    bool measure();
    /// The largest centred rectangle of the starting shape that the window holds, in whole pixels.
    Rect pictureArea() const;
    /// From the system's pointer coordinates to pixels.
    Point pointerToPixels(Point pointer) const;

    void present();
    /// Takes the window off the screen, as the system does a closed one. It and its context stay, for what is freed
    /// on the way out.
    void hide();
    /// On the screen, as far as the system knows: neither hidden nor minimised.
    bool shown() const;
    void setVerticalSync(bool on);
    /// Draws an SVG file as the window's icon. One that cannot be drawn is reported as a fault; the icon stays as it
    /// was.
    void setIcon(const std::string& svgFile);
    /// Empty where the system gives none. It is current on no thread; the window's own context stays current here.
    SideContext openSideContext();
    /// Once no thread draws with it. Its context may have been deleted already, by the thread that drew with it.
    void closeSideContext(SideContext& side);

private:
    [[noreturn]] void fail(const char* what);
    /// Gives the window the whole screen, and the picture the screen's shape. Where no window manager would carry out
    /// a request for the full screen, the window takes the screen's size at its corner itself.
    void fillScreen();
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool headless_;
    Point startSize_;
    Point size_;
    /// Pixels to a unit of the system's pointer coordinates.
    double pixelsPerPoint_ = 1;
};

}  // namespace engine
