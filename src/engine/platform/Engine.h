// The window, the frame loop and everything that lives by them: the stage, input, tweens and assets.
// One exists at a time, made by main or by a test, which may drive it with `step` and `draw` in place of `run`.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/display/Geometry.h"
#include "engine/display/PixelBuffer.h"
#include "engine/input/Keyboard.h"

namespace engine {

struct DrawState;
struct TargetedDrawState;

struct EngineOptions {
    std::string title;
    /// The picture's size in pixels. In full screen the display's size is taken instead.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// No window and no real input; links are only recorded.
    bool headless = false;
    /// Each atlas page is drawn when it is first shown, instead of as it is packed: a test is spared the pages that it
    /// never shows.
    bool atlasPagesWhenShown = false;
    std::string assetsFolder;
    /// An SVG file of the assets folder that the window shows as its icon. Without one the desktop shows its own.
    std::string icon;
};

/// What the last `draw` cost.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    int filterPasses = 0;
};

class Engine {
public:
    /// Throws std::runtime_error, with one line for the player, when there is no window, GL context or font.
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws when there is none.
    static Engine& current();
    static bool exists();

    bool atlasPagesWhenShown() const;

    /// Runs frames until the window is closed or `quit` is called.
    void run();
    void quit();
    /// Takes the window off the screen at once, for a program that ends more slowly than the player expects once they
    /// closed it. Frames drawn later are not seen.
    void hideWindow();
    /// On the screen, as far as the system knows; an unseen window never is.
    bool windowShown() const;
    /// One frame without drawing: input, `later` callbacks, tweens, `frameStarted`, the nodes' frame handlers.
    /// At frame rate 0 it only takes in window events.
    void step(double seconds);
    void draw();
    /// Lays out and paints the stage as `draw` would, but draws nothing: what the next frame shows is then ready, its
    /// textures on the card with the smaller copies that they are drawn from, its glyphs and its programs. After a step
    /// that built much, such as a new world, this spares the frame that first shows it that work.
    void rehearse();
    /// The next `draw` rehearses first. For a frame that brings much new text, such as one that opens a screen: its
    /// glyphs then reach the card before anything is drawn from them, where each batch of them would otherwise wait
    /// for all that was drawn before it.
    void rehearseBeforeNextDraw();
    /// Has these states drawn once, out of sight, on a thread of their own, so that a renderer in software compiles
    /// their code there, the first ones first, instead of in the frame that first draws with each. Once a run.
    void readyDrawings(std::vector<DrawState> states);
    /// All that `readyDrawings` was given is drawn, or could not be.
    bool drawingsReady() const;
    /// The states drawn with so far that were not readied ahead: each cost the frame that first drew with it the
    /// compiling of its code, where the driver compiles.
    std::vector<TargetedDrawState> drawnUnreadied() const;
    /// Waits until the GPU has done all that was asked of it.
    void finish();
    /// Draws and reads the picture back.
    PixelBuffer screenshot();
    DrawStats drawStats() const;

    /// Every frame, before the nodes' handlers, with the seconds since the previous one.
    Signal<double> frameStarted;
    /// False when the window goes to the background, true when it returns; also while frames are stopped.
    Signal<bool> focusChanged;
    /// The window's size changed. The picture is scaled into it and keeps its shape.
    Signal<> resized;

    /// The picture's size at start, in pixels: what the stage's size is worked out from.
    int pixelWidth() const;
    int pixelHeight() const;
    /// Pixels for each unit of the stage, as it is drawn now.
    double pixelsPerUnit() const;
    /// 0 stops frames.
    int frameRate() const;
    void setFrameRate(int framesPerSecond);
    void setVerticalSync(bool on);
    void setKeepAwake(bool on);

    /// Opens a web or mail address in the player's own program; anything else opens nothing and returns false.
    bool openLink(const std::string& address);

    /// Input, entering where the window's does and taking effect in the next `step`. Points are in stage units.
    void injectFingerDown(int id, Point point);
    void injectFingerMove(int id, Point point);
    void injectFingerUp(int id, Point point);
    void injectMouseMove(Point point);
    void injectMouseButton(bool down, Point point);
    void injectWheel(double notches, Point point);
    void injectKey(Key key, bool down);
    void injectText(std::string text);
    /// Plugs in a virtual controller at the first call. Returns false for an unknown control.
    bool injectPad(std::string_view controlId, double value);
    void injectFocus(bool focused);

    struct Parts;
    /// For the engine's own sources.
    Parts& parts() { return *parts_; }

private:
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
