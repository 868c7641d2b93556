/*
 * Runs the real game in this process and advances it one frame at a time on a frozen clock, so
 * that a run depends on its options and not on the machine's speed. Waits, taps and drags all pass
 * through frame(), which moves the clock and the engine together. To touch something by its label,
 * the stage tree is listed as sightings, these are ranked by how well they match, and a point is
 * sought where a hit test really reaches the object. Steps that cannot be done throw
 * PlaytestFailure.
 */
#include "playtest/Playtest.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "app/GameRoot.h"
#include "app/Launcher.h"
#include "engine/audio/SoundMixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/display/Stage.h"
#include "engine/platform/Engine.h"
#include "engine/services/GameServices.h"
#include "engine/widgets/ScrollView.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/save/SettingsSave.h"

using namespace engine;

namespace {

// In milliseconds, the unit in which frame() advances the clock.
constexpr double kWallClockAtStart = 1'780'000'000'000;  // A Thursday evening in May 2026.
// Measured in frames of the virtual clock, so this allows 7200 of them.
constexpr double kLongestStartUpSeconds = 120;
constexpr int kTappingFinger = 9;

std::string makeThrowawayFolder() {
    std::string path = std::filesystem::temp_directory_path() / "vorthane-playtest-XXXXXX";
    // mkdtemp replaces the six X in the string itself, which is why `path` is not const.
    if (!mkdtemp(path.data())) throw PlaytestFailure("cannot make a data folder");
    return path;
}

/// A playtest asks no time server, unless its folder's own configuration names one.
void keepOffTheNetwork(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    // An existing configuration is left as it is.
    if (!std::filesystem::exists(dataDir / "config.json")) {
        std::ofstream(dataDir / "config.json") << R"({"timeServers": [], "playerId": "playtester"})" << '\n';
    }
}

// Lists a node before its children, so later entries are drawn on top. A hidden node hides its
// whole subtree, and one node can give two sightings, one by name and one by text. The entries
// point into the stage, so they should be used before further frames change it.
void collectSightings(DisplayObject& node, std::vector<Sighting>& found) {
    if (!node.visible) return;
    if (!node.name.empty() && node.touchable) found.push_back({&node, node.name, true, node.stageBounds()});
    if (!node.shownText().empty()) found.push_back({&node, std::string(node.shownText()), false, node.stageBounds()});
    if (Container* container = node.asContainer()) {
        for (const auto& child : container->children()) collectSightings(*child, found);
    }
}

/// Whether a finger that lands on `touched` is on the thing sought. A label often lets touches through to its
/// button, or to the ground beside it in that button.
bool lands(const DisplayObject& touched, const DisplayObject& sought) {
    if (touched.isWithin(sought)) return true;
    // The nearest touchable ancestor, normally the button that a label belongs to.
    const DisplayObject* owner = sought.parent();
    while (owner && !owner->touchable) owner = owner->parent();
    // The stage is excluded because everything lies within it: a finger that hits empty ground
    // would otherwise count as a hit on whatever is sought.
    return &touched != &stage() && (sought.isWithin(touched) || (owner && touched.parent() == owner));
}

/// A point of the object that a finger reaches, the middle if possible.
std::optional<Point> reachablePoint(DisplayObject& object) {
    // Scrolling and layout come before measuring, as both can move the object.
    scrollIntoView(object);
    stage().validate();
    // Cut to the visible stage, so that the points tried are on the screen even if the object is
    // partly off it.
    const Rect box = object.stageBounds().intersected({0, 0, stage().stageWidth(), stage().stageHeight()});
    if (box.empty()) return std::nullopt;
    // Tries nine points, the centre first, since something may cover part of the object. In a box
    // at (100, 200) of 200 by 40, these begin with (200, 220), (140, 220) and (260, 220).
    for (const double down : {0.5, 0.25, 0.75}) {
        for (const double across : {0.5, 0.2, 0.8}) {
            const Point point{box.x + box.width * across, box.y + box.height * down};
            if (lands(*stage().objectAt(point), object)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

Playtest::Playtest(const PlaytestOptions& options)
    : dataDir_(options.dataDir.empty() ? makeThrowawayFolder() : options.dataDir),
      ownsDataDir_(options.dataDir.empty()),
      seed_(options.seed),
      settledServices_(options.settledServices) {
    static bool played = false;
    // Marked as played before the start is tried, so a failed start uses up the process as well.
    if (std::exchange(played, true)) throw PlaytestFailure("one game to a process: run game tests through ctest");

    keepOffTheNetwork(dataDir_);
    // The environment, clock, random seed and sound output are set before the launcher exists,
    // because the game may read them while it starts.
    setenv("LC_ALL", "C", 1);
    Clock::freeze(kWallClockAtStart);
    fixUnseededRandom(options.seed);
    if (options.window) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SoundMixer::defaultOutput = SoundMixer::Output::Silent;
    }
    launcher_ = std::make_unique<Launcher>(LaunchOptions{.width = options.width,
                                                         .height = options.height,
                                                         .dataDir = dataDir_,
                                                         .headless = !options.window,
                                                         .atlasPagesWhenShown = !options.atlasPagesAtStart,
                                                         .assetsFolder = options.assetsFolder});
    // Set once the launcher is made, as the settings are reached through the game's own save
    // object.
    if (!options.lang.empty()) Game::save_settings->_settings.lang = lang::PlainCodeOrEnglish(options.lang, "--lang");
    // Comes after the choice made for a window, so with both options the sound is looped back
    // rather than silent.
    if (options.hearing) SoundMixer::defaultOutput = SoundMixer::Output::Loopback;
    if (!waitUntil([this] { return launcher_->started(); }, kLongestStartUpSeconds)) {
        throw PlaytestFailure("the title screen never came");
    }
}

Playtest::~Playtest() {
    // The game is shut down first, so that it is done with its files when the folder goes. A
    // folder given by the caller is kept, and an error in removing does not throw out of the
    // destructor.
    launcher_.reset();
    std::error_code ignored;
    if (ownsDataDir_) std::filesystem::remove_all(dataDir_, ignored);
}

Engine& Playtest::engine() {
    return Engine::current();
}

void Playtest::frame() {
    // Writing is finished before the clock moves, so that the answers belong to the same frame in
    // each run. The service may not exist yet in early frames.
    if (settledServices_ && Game::GameService) Game::GameService->finishWriting();
    ++frames_;
    Clock::advance(kFrameSeconds * 1000);
    engine().step(kFrameSeconds);
    // The window's loop presents every frame, which hands the driver what the step asked of it. Without that, the
    // driver would keep every texture dropped since the last picture.
    engine().finish();
}

void Playtest::runUntilClosed() {
    launcher_->run();
}

void Playtest::wait(double seconds) {
    // Rounds to whole frames: half a second is 30, and less than half a frame is none.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) frame();
}

void Playtest::playDrawn(double seconds) {
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
        frame();
        engine().draw();
    }
}

bool Playtest::waitForTitlePictures(double seconds) {
    // A real clock, because frame() would move the virtual one on however little the drawing
    // threads had done.
    const auto start = std::chrono::steady_clock::now();
    const auto ready = [] {
        return GameRoot::instance && GameRoot::instance->PicturesReady() && Engine::current().drawingsReady();
    };
    while (!ready() && std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
        frame();
        // Gives the drawing threads time to work between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return ready();
}

// Checks before each frame and once more after the last. With 0 seconds it checks once and runs no
// frame.
bool Playtest::waitUntil(const std::function<bool()>& condition, double seconds) {
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
        if (condition()) return true;
        frame();
    }
    return condition();
}

// Down and up fall in separate frames, so the game sees a press and then a release. One more frame
// passes before the caller looks at the result.
void Playtest::tap(Point point) {
    engine().injectFingerDown(kTappingFinger, point);
    frame();
    engine().injectFingerUp(kTappingFinger, point);
    frame();
    frame();
}

void Playtest::tap(std::string_view label) {
    tap(locate(label));
}

void Playtest::tap(DisplayObject& object) {
    const auto point = reachablePoint(object);
    if (!point) throw PlaytestFailure(fmt::format("\"{}\" is covered or off the screen", object.name));
    tap(*point);
}

Point Playtest::locate(std::string_view label) {
    const std::vector<Sighting> found = matches(label);
    // Backwards, since the last one drawn is on top. A match that is covered or off the screen
    // gives way to the next below it.
    for (auto sighting = found.rbegin(); sighting != found.rend(); ++sighting) {
        if (const auto point = reachablePoint(*sighting->object)) return *point;
    }
    throw PlaytestFailure(
        fmt::format("\"{}\" is {}", label, found.empty() ? "not shown" : "covered or off the screen"));
}

void Playtest::drag(Point from, Point to, double seconds) {
    engine().injectFingerDown(kTappingFinger, from);
    frame();
    // At least one move is made, however short the drag. The default 0.3 seconds gives 18 moves,
    // and the last has the fraction 1, so it ends exactly at `to`.
    const long frames = std::max(1L, std::lround(seconds / kFrameSeconds));
    for (long done = 1; done <= frames; ++done) {
        engine().injectFingerMove(kTappingFinger, from + (to - from) * (static_cast<double>(done) / frames));
        frame();
    }
    engine().injectFingerUp(kTappingFinger, to);
    frame();
}

std::vector<Sighting> Playtest::sightings() {
    stage().validate();
    std::vector<Sighting> found;
    collectSightings(stage(), found);
    return found;
}

/// Exact matches if there are any, else texts that contain the label.
std::vector<Sighting> Playtest::matches(std::string_view label) {
    // A language key is turned into its text, and a label that is no key stands for itself. Case
    // and outer spaces do not matter for texts.
    const std::string wording = toLowerCase(trimmed(textOr(label, label)));
    // A button named so is meant before a text that only reads the same, as a title may read as its screen's button.
    std::vector<Sighting> named, exact, partial;
    for (Sighting& sighting : sightings()) {
        const std::string shown = toLowerCase(trimmed(sighting.label));
        // Names must match exactly, case included, and are not matched in part.
        if (sighting.isName && sighting.label == label) {
            named.push_back(std::move(sighting));
        } else if (sighting.label == label || (!sighting.isName && shown == wording)) {
            exact.push_back(std::move(sighting));
        } else if (!sighting.isName && contains(shown, wording)) {
            partial.push_back(std::move(sighting));
        }
    }
    // The weaker kinds count only if the stronger are absent: "start" finds "Start game" only
    // while no text reads just "Start".
    if (!named.empty()) return named;
    return exact.empty() ? partial : exact;
}

bool Playtest::sees(std::string_view label) {
    return !matches(label).empty();
}

bool Playtest::seesNamed(std::string_view name) {
    return std::ranges::any_of(sightings(), [name](const Sighting& seen) { return seen.isName && seen.label == name; });
}

void Playtest::shot(const std::string& file) {
    if (!engine().screenshot().savePng(file)) throw PlaytestFailure("cannot write " + file);
}
