// The real game without a window, on a virtual clock of 60 frames a second, played the way a person plays it.
//
// Input enters where the window's would and goes through real hit tests. Nothing is drawn until a picture is asked
// for. The game keeps its state in statics, so a process can hold only one Playtest in its life.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Geometry.h"

class Launcher;

namespace engine {
class DisplayObject;
class Engine;
}  // namespace engine

struct PlaytestOptions {
    /// Empty for a throwaway folder.
    std::string dataDir;
    int width = 1280;
    int height = 720;
    /// Empty for the language of the data folder's settings, which is English in a new one.
    std::string lang;
    std::uint64_t seed = 1;
    /// Mixes the game's sound into a buffer, where `SoundMixer::capture` reads it, instead of playing nothing.
    bool hearing = false;
    /// Draws every atlas page while the game starts, as the game itself does, instead of each when it is first shown.
    bool atlasPagesAtStart = false;
    /// Each frame first waits for what the game services were given, which they do beside the frames, so that their
    /// answers come on the same frame of the virtual clock in every run. Off, they come when they are done, as in
    /// play, for runs that look at the frames' own time.
    bool settledServices = true;
    /// Empty for the assets beside the program. A test that plays as another user, who may not enter the folder that
    /// the build lies in, gives copies of them that he may read.
    std::string assetsFolder;
    /// Opens a window as a player's game does, on the system's offscreen display, in place of an unseen one; a
    /// signal to end then closes it, as it would a player's.
    bool window = false;
};

/// A step of a playtest could not be done.
struct PlaytestFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A text or named button on the stage.
struct Sighting {
    engine::DisplayObject* object = nullptr;
    std::string label;
    bool isName = false;
    engine::Rect bounds;
};

class Playtest {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Starts the game and runs it up to the title screen.
    explicit Playtest(const PlaytestOptions& options = {});
    ~Playtest();

    engine::Engine& engine();
    const std::string& dataDir() const { return dataDir_; }

    // Time

    void frame();
    void wait(double seconds);
    /// Runs frames on the real clock, as `main` does, until the window is closed, and returns as the game's loop does.
    void runUntilClosed();
    /// Runs frames until the condition holds, and returns whether it did in time.
    bool waitUntil(const std::function<bool()>& condition, double seconds);
    /// Frames as the window plays them, each drawn, which is when bands of pictures go to the card.
    void playDrawn(double seconds);
    /// Runs frames while the title's pictures are drawn, up to that many seconds on the clock, since the virtual one
    /// runs far ahead of the drawing threads on a busy machine; returns whether they were drawn in time.
    bool waitForTitlePictures(double seconds);

    // Input, in UI units

    void tap(engine::Point point);
    /// Taps the topmost thing with that text, language key or name, scrolling it into view first.
    /// Fails when there is none or something covers it.
    void tap(std::string_view label);
    /// The same for a thing that has been sighted.
    void tap(engine::DisplayObject& object);
    /// Where `tap` would touch that thing.
    engine::Point locate(std::string_view label);
    void drag(engine::Point from, engine::Point to, double seconds = 0.3);
    /// Plays at random for that long, from the seed: taps, drags, keys and loads. A new game starts whenever the
    /// title shows. Fails on a fault, or when the player's ship has a position or speed that is no number.
    void monkey(double seconds);
    /// Game time since the start, by the virtual clock.
    double playedSeconds() const { return static_cast<double>(frames_) * kFrameSeconds; }

    // Looking

    /// Every shown text and named button in drawing order, also those scrolled away or covered.
    std::vector<Sighting> sightings();
    /// Whether something with that text, language key or name is shown.
    bool sees(std::string_view label);
    /// Whether a touchable thing of that name is shown, whatever the texts say: "answer" is also a word in a line.
    bool seesNamed(std::string_view name);
    void shot(const std::string& file);
    nlohmann::json state();
    /// The value at a path of `state`, such as "ship.speed" or "ships.0.name"; "ships.count" counts. Null if none.
    nlohmann::json valueAt(std::string_view path);
    /// A value of `state` as one line of JSON. Texts from a save or a mod need not be UTF-8: their stray bytes are
    /// shown as U+FFFD.
    static std::string shown(const nlohmann::json& value);

    // The game

    /// Taps from the title into a new game. With `skipLessons` it also declines them and reads the dialogs.
    void newGame(bool skipLessons);
    /// Taps through the dialog board until it is gone or asks a question.
    void readDialogs();
    /// Arranges a situation; see `arrangementHelp`.
    void set(std::string_view path, std::string_view value);
    static std::string arrangementHelp();

    /// Runs commands, one a line; see `commandHelp`. A failure names its line.
    void run(std::string_view script);
    static std::string commandHelp();

    /// While set, a missing picture, sound or text does not fail a script. Faults always do.
    bool tolerateMissing = false;

private:
    std::vector<Sighting> matches(std::string_view label);

    std::string dataDir_;
    bool ownsDataDir_ = false;
    std::uint64_t seed_ = 1;
    bool settledServices_ = true;
    long frames_ = 0;
    std::unique_ptr<Launcher> launcher_;
};
