// vorthane-bench: plays the real game at 1280 x 720 (or the size given) with default settings, drawing every frame in
// software, and prints one JSON object of what it measured: twice, as on a new machine, with the driver's shader
// cache empty ("cold"), and as on any later start, with that cache filled by the first ("warm"). "cpu" figures are the
// main thread's own time for a frame (the update and the building of the draw calls): neither the rasteriser's threads
// nor the driver's work on the main thread are counted. "ms" figures without "cpu" are wall time; those that the
// machine's other work may disturb have a "cpu" twin, the main thread's own time for the same span.
#include <dlfcn.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameRoot.h"
#include "engine/assets/AtlasPacker.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/display/DrawStates.h"
#include "engine/display/DriverTime.h"
#include "engine/display/GpuTexture.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Later.h"
#include "engine/services/GameServices.h"
#include "playtest/Battle.h"
#include "playtest/Pilot.h"
#include "playtest/Playtest.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/WorldState.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/galaxy/RealStar.h"
#include "rules/quests/MainStory.h"
#include "rules/save/Achievements.h"
#include "rules/save/CloudSave.h"
#include "rules/save/Save.h"
#include "rules/save/SettingsSave.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"
#include "ui/menus/LoadingScreen.h"
#include "world/Universe.h"
#include "world/planets/PlanetManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/surface/UniversePlanet.h"

namespace bench {

/// While it is set, every flush of a file or folder in it first waits `kSlowFlush`, on whichever thread makes it, as
/// on a slow disk or a folder on another machine. It is set before `slowFlushes`, and read after it.
std::string slowFolder;
std::atomic<bool> slowFlushes = false;
constexpr auto kSlowFlush = std::chrono::milliseconds(300);
/// The slow flushes begun and ended so far.
std::atomic<int> slowFlushesBegun = 0;
std::atomic<int> slowFlushesEnded = 0;

}  // namespace bench

// The game flushes through here: this program's own stands in for the system's, so that a bench can make flushes
// slow where the game itself has no such seam.
extern "C" int fsync(int descriptor) {
    static auto* const real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    std::error_code error;
    const std::string flushed =
        bench::slowFlushes
            ? std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).string()
            : "";
    const bool slow =
        !flushed.empty() && (flushed == bench::slowFolder || flushed.starts_with(bench::slowFolder + "/"));
    if (!slow) return real(descriptor);
    ++bench::slowFlushesBegun;
    std::this_thread::sleep_for(bench::kSlowFlush);
    const int result = real(descriptor);
    ++bench::slowFlushesEnded;
    return result;
}

namespace {

using Clock = std::chrono::steady_clock;
using namespace ButtonNames;

const Clock::time_point kLaunch = Clock::now();

/// How long the title menu takes to fade into the loading screen.
constexpr double kLoadingScreenFadeIn = 0.3;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double threadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The main thread's processor time without the driver's share.
double ownCpuMilliseconds() {
    return threadCpuMilliseconds() - engine::DriverTime::milliseconds();
}

/// The processor time of all threads.
double processCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    const auto at = static_cast<size_t>(std::lround(fraction * static_cast<double>(samples.size() - 1)));
    return samples[std::min(at, samples.size() - 1)];
}

/// What the process holds in memory now.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// A row of the table of `DrawingsToReady`, with what it was drawn into.
std::string describe(const engine::TargetedDrawState& drawn) {
    using engine::Blending, engine::Masking, engine::TextureFilter, engine::Shading;
    constexpr std::array kShadings{"Solid", "Textured", "Lit", "Displaced", "Pixelated"};
    constexpr std::array kBlends{"Cover", "Normal", "Add", "Multiply"};
    constexpr std::array kMaskings{"None", "Within", "Raise", "Lower"};
    constexpr std::array kKinds{"Picture", "Atlas", "Coverage"};
    constexpr std::array kFilters{"Nearest", "Linear", "FromSmallerCopies"};
    constexpr std::array kTargets{"the window", "a texture", "a texture with masks"};
    const auto sampling = [&](const std::optional<engine::Sampling>& read) -> std::string {
        if (!read) return "{}";
        return fmt::format("Sampling{{{}, {}, {}, {}}}", kKinds.at(static_cast<std::size_t>(read->kind)),
                           read->widthPowerOfTwo, read->heightPowerOfTwo,
                           kFilters.at(static_cast<std::size_t>(read->filter)));
    };
    const engine::DrawState& state = drawn.state;
    return fmt::format("{{{{{}, {}, {}, {}}}, {}, {}, {}, {}}},  // into {}",
                       kShadings.at(static_cast<std::size_t>(state.program.shading)), state.program.disc,
                       state.program.spotlight, state.program.glow,
                       kBlends.at(static_cast<std::size_t>(state.blending)),
                       kMaskings.at(static_cast<std::size_t>(state.masking)), sampling(state.picture),
                       sampling(state.map), kTargets.at(static_cast<std::size_t>(drawn.target)));
}

double rounded(double value) {
    return std::round(value * 100) / 100;
}

/// What a step took, on the clock and on the main thread.
struct Span {
    double wall = 0;
    double cpu = 0;
};

/// What frames cost while a scene plays.
struct Frames {
    std::vector<double> cpu;
    std::vector<double> wall;
};

struct Size {
    int width = 1280;
    int height = 720;
};

class Bench {
public:
    explicit Bench(Size size = {})
        : game(PlaytestOptions{
              .width = size.width, .height = size.height, .atlasPagesAtStart = true, .settledServices = false}),
          pilot(game) {}

    /// Launch to the first title frame.
    nlohmann::json startUp() {
        game.engine().draw();
        return {{"startup_ms", rounded(millisecondsSince(kLaunch))}, {"startup_cpu_ms", rounded(ownCpuMilliseconds())}};
    }

    /// Every vector atlas of a start in a window, packed and drawn afresh on all cores. The CPU time is that of all
    /// threads.
    static nlohmann::json drawAtlases() {
        const auto start = Clock::now();
        const double cpuStart = processCpuMilliseconds();
        engine::DrawingAhead drawing;
        drawing.add(GameRoot::PackVectorAtlases());
        drawing.wait();
        return {{"atlases_ms", rounded(millisecondsSince(start))},
                {"atlases_cpu_ms", rounded(processCpuMilliseconds() - cpuStart)}};
    }

    nlohmann::json run() {
        nlohmann::json figures = startUp();
        const Span loading = load();
        figures["title_rss_mb"] = rounded(titleMegabytes);
        figures["load_ms"] = rounded(loading.wall);
        figures["load_cpu_ms"] = rounded(loading.cpu);
        figures["flight_cpu_p99_ms"] = rounded(percentile(play(10).cpu, 0.99));
        const Span jump = jumpIntoSol();
        figures["jump_ms"] = rounded(jump.wall);
        figures["jump_cpu_ms"] = rounded(jump.cpu);
        const Span screen = slowestScreen();
        figures["screen_open_ms"] = rounded(screen.wall);
        figures["screen_open_cpu_ms"] = rounded(screen.cpu);
        figures["map_cpu_p99_ms"] = rounded(percentile(onTheMap().cpu, 0.99));
        figures["route_ms"] = rounded(route());
        figures["save_ms"] = rounded(lateSave());

        const Frames battle = fight(30);
        figures["battle_cpu_p99_ms"] = rounded(percentile(battle.cpu, 0.99));
        figures["battle_frame_p50_ms"] = rounded(percentile(battle.wall, 0.5));
        figures["battle120_cpu_p99_ms"] = rounded(percentile(fight(120).cpu, 0.99));
        figures["surface_cpu_p99_ms"] = rounded(percentile(onTheSurface().cpu, 0.99));
        // Last of the scenes: its seconds of flight would move the ship, and so change what the scenes after it draw.
        figures["store_frame_ms"] = rounded(storeWin());
        figures["first_show_ms"] = rounded(worstFirstShowing);

        const auto unreadied = game.engine().drawnUnreadied();
        figures["drawings_unreadied"] = unreadied.size();
        for (const engine::TargetedDrawState& drawn : unreadied) fmt::print(stderr, "{}\n", describe(drawn));

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        figures["peak_rss_mb"] = rounded(static_cast<double>(usage.ru_maxrss) / 1024);
        // Last, as the drawn pages would count toward the peak.
        figures.update(drawAtlases());
        return figures;
    }

private:
    /// One frame, drawn, with the GPU's work finished so that the wall time is the whole frame's.
    void frame(Frames* into = nullptr) {
        const auto wallStart = Clock::now();
        const double cpuStart = ownCpuMilliseconds();
        const int pagesShown = engine::GpuTexture::atlasPagesShown();
        game.frame();
        game.engine().draw();
        const double cpu = ownCpuMilliseconds() - cpuStart;
        game.engine().finish();
        if (engine::GpuTexture::atlasPagesShown() != pagesShown) {
            worstFirstShowing = std::max(worstFirstShowing, millisecondsSince(wallStart));
        }
        if (into) {
            into->cpu.push_back(cpu);
            into->wall.push_back(millisecondsSince(wallStart));
        }
    }

    Frames play(double seconds, const std::function<void()>& eachFrame = {}) {
        Frames frames;
        for (long count = std::lround(seconds * 60); count > 0; --count) {
            if (eachFrame) eachFrame();
            frame(&frames);
        }
        return frames;
    }

    /// From a chosen save, past the lessons, to the first frame drawn in flight.
    Span load() {
        // A player is longer on the title and the save slots than the game takes to draw its pictures and hand them
        // to the card.
        constexpr double kLongestDrawing = 30;
        if (!game.waitForTitlePictures(kLongestDrawing)) {
            throw PlaytestFailure("the pictures were not drawn while the title stood");
        }
        titleMegabytes = residentMegabytes();
        const Ref<Save> save = makeRef<Save>();
        save->_progress.storyQuestID = MainStory::CampaignStart;
        // As the loading screen does while it fades in.
        LoadingScreen::Opening();
        play(kLoadingScreenFadeIn);
        const auto start = Clock::now();
        const double cpuStart = ownCpuMilliseconds();
        GameRoot::instance->LoadUniverse(save);
        frame();
        const Span elapsed{millisecondsSince(start), ownCpuMilliseconds() - cpuStart};
        // Drawn, as a player sees them: flight's pages reach the card in bands over these frames, not in flight's.
        play(2);
        game.readDialogs();
        return elapsed;
    }

    /// The worst frame of a jump from Alpha Centauri into Sol, whose system has 15 bodies.
    Span jumpIntoSol() {
        game.set("arrive", "Alpha Centauri");
        game.wait(3);
        game.readDialogs();
        const RealStar* sol = DBs::GetSystem("Sol");
        pilot.plotRoute({sol->x_pixel, sol->y_pixel});
        pilot.stop();
        ShipsManager::jumpOut = true;
        Frames frames;
        for (int count = 0; count < 60 * 30 && WorldState::currSystemName != "Sol"; ++count) frame(&frames);
        for (int count = 0; count < 60 * 2; ++count) frame(&frames);
        if (WorldState::currSystemName != "Sol") throw PlaytestFailure("the jump into Sol did not happen");
        bodiesInSol = Universe::getInstance()->planetManager->systemObjects.size();
        game.readDialogs();
        return {std::ranges::max(frames.wall), std::ranges::max(frames.cpu)};
    }

    /// The station's screens, each opened from its menu; the ship's, from the ship's menu; and the galaxy map.
    Span slowestScreen() {
        game.set("near", "station");
        Span slowest;
        const auto open = [&](ActionName screen) {
            const auto start = Clock::now();
            const double cpuStart = ownCpuMilliseconds();
            game.tap(screen);
            frame();
            slowest.wall = std::max(slowest.wall, millisecondsSince(start));
            slowest.cpu = std::max(slowest.cpu, ownCpuMilliseconds() - cpuStart);
            pilot.backToFlight();
        };
        for (const ActionName screen :
             {BUTTON_SCREEN_PORT_MARKET, BUTTON_SCREEN_PORT_SHIPYARD, BUTTON_SCREEN_PORT_MISSIONS,
              BUTTON_SCREEN_PORT_SERVICE, BUTTON_SCREEN_PORT_BAR, BUTTON_SCREEN_PORT_DISCOVERIES}) {
            pilot.dockAt(GalaxyMapStation());
            open(screen);
        }
        for (const ActionName screen : {BUTTON_SCREEN_CARGO, BUTTON_SCREEN_SPECS, BUTTON_SCREEN_MODULES,
                                        BUTTON_SCREEN_MISSIONS_SHIP, BUTTON_SCREEN_SYSTEM_OBJECTS}) {
            pilot.openShipMenu();
            open(screen);
        }
        open(BUTTON_SCREEN_GALAXY_MAP);
        return slowest;
    }

    static std::string GalaxyMapStation() { return DBs::GetStations(WorldState::currSystemName).at(0)->Name; }

    /// The galaxy map, dragged about.
    Frames onTheMap() {
        pilot.backToFlight();
        game.tap(BUTTON_SCREEN_GALAXY_MAP);
        // Drawn, as the window plays them: its far pictures go to the card in bands over its first frames.
        play(1);
        Frames frames;
        const engine::Point centre{355, 200};
        for (int drag = 0; drag < 8; ++drag) {
            const double dx = drag % 2 ? 120 : -120;
            game.engine().injectFingerDown(1, centre);
            for (int step = 1; step <= 30; ++step) {
                game.engine().injectFingerMove(1, {centre.x + dx * step / 30, centre.y + dx * step / 60});
                frame(&frames);
            }
            game.engine().injectFingerUp(1, {centre.x + dx, centre.y + dx / 2});
            frame(&frames);
        }
        pilot.backToFlight();
        return frames;
    }

    /// A plan across a thousand light years, for a ship that jumps 35 at a time.
    double route() {
        GalaxyMap& map = *GalaxyMap::_instance;
        constexpr double kPixels = 1000 / 43.74;
        map.MoveToPoint(map.PointCurrent->secXf, map.PointCurrent->secYf - kPixels);
        const double range = ShipsManager::player_ship->info->JumpMaxFullFuel;
        ShipsManager::player_ship->info->JumpMaxFullFuel = 35;
        const auto start = Clock::now();
        map.calculatePath();
        const double elapsed = millisecondsSince(start);
        ShipsManager::player_ship->info->JumpMaxFullFuel = range;
        routeJumps = map.route.size() - 1;
        map.route.clear();
        return elapsed;
    }

    /// Encoding a save that has been to 5,000 systems; writing it to disk is not counted.
    double lateSave() {
        auto& scans = Game::save->_scan;
        for (std::uint32_t system = 1; system <= 5000; ++system) {
            scans.Visited.push_back({.systemId = system << 8, .discovered = 0xFFFF, .scanned = 0xFF});
        }
        const auto start = Clock::now();
        const auto bytes = Save::CreateByteSave(*Game::save);
        const double elapsed = millisecondsSince(start);
        if (!bytes) throw PlaytestFailure("the late save could not be encoded");
        return elapsed;
    }

    /// The longest frame while the game services store a win, and upload the game, into a folder whose every flush
    /// takes 300 ms.
    double storeWin() {
        if (!Game::GameAchivesReady) throw PlaytestFailure("the game services were not ready for a win");
        const auto open = std::ranges::find_if(Achievement::all, [](const Achievement* achievement) {
            return !Game::GameService->isUnlocked(achievement->_typeName);
        });
        if (open == Achievement::all.end()) throw PlaytestFailure("every achievement was won already");
        play(1);
        bench::slowFolder = std::filesystem::weakly_canonical(ServicesFolder()).string();
        bench::slowFlushes = true;
        const int begun = bench::slowFlushesBegun;
        Frames frames;
        // Won inside a frame, as play wins it, and uploaded as the save slots screen asks for it.
        bool uploading = false;
        engine::later([achievement = *open, &uploading] {
            Game::CloudAchives->Unlock(achievement);
            uploading = Game::CloudSaves->Save(Game::save);
        });
        frame(&frames);
        // Until the store's flushes are over, and a few frames more for what it does after the last.
        constexpr int kMostFrames = 60 * 20;
        int quiet = 0;
        for (int count = 0; count < kMostFrames && quiet < 30; ++count) {
            frame(&frames);
            const bool over = bench::slowFlushesBegun > begun && bench::slowFlushesEnded == bench::slowFlushesBegun;
            quiet = over ? quiet + 1 : 0;
        }
        bench::slowFlushes = false;
        if (bench::slowFlushesBegun == begun) throw PlaytestFailure("the win was not stored");
        if (!uploading) throw PlaytestFailure("the upload did not start");
        if (quiet < 30) throw PlaytestFailure("the store of the win did not end");
        return std::ranges::max(frames.wall);
    }

    /// Ships of both sides around the player, who cannot die, in deep space.
    Frames fight(int ships) {
        auto& manager = *Universe::getInstance()->shipsManager;
        StageBattle(ships - 1);
        const auto keepAlive = [&] {
            if (Ship* live = ShipsManager::LivePlayer()) {
                live->info->SetHull(live->info->HullMax);
                live->info->Temperature = 20;
            }
        };
        play(5, keepAlive);
        Frames frames = play(10, keepAlive);
        manager.DestroyNPC();
        game.wait(1);
        return frames;
    }

    /// The rover landed on a rocky world a second after the tap on it, as a player lands it, driven along for a while
    /// and brought back aboard. The frames are those of the drive.
    Frames onTheSurface() {
        // The arrival is drawn, as a player sees it, so that its first frame is not also the planet menu's.
        game.set("arrive", "Sol");
        play(2);
        game.readDialogs();
        game.set("slot.14", "PlanetaryVehicle:2E");
        const SystemObjects& bodies = Universe::getInstance()->planetManager->systemObjects;
        const auto body =
            std::ranges::find(bodies, PlanetType::planetRocky, [](const auto& each) { return each->type; });
        if (body == bodies.end()) throw PlaytestFailure("Sol has no rocky world");
        game.set("near", (*body)->fullName);
        pilot.stop();
        bus.emit(Events::PLANET_SELECTED, static_cast<int>(body - bodies.begin()));
        play(1);
        SendAction(BUTTON_ACTION_PLANET_LANDING);
        play(3);
        if (!UniversePlanet::getInstance()) throw PlaytestFailure("the rover did not land");
        game.engine().injectKey(engine::Key::Right, true);
        Frames frames = play(10);
        game.engine().injectKey(engine::Key::Right, false);
        constexpr double kTakeOffHold = 3.2;
        SendPress(BUTTON_PLANET_TAKEOFF);
        play(kTakeOffHold);
        SendAction(BUTTON_PLANET_TAKEOFF);
        play(2);
        if (UniversePlanet::getInstance()) throw PlaytestFailure("the rover did not take off");
        return frames;
    }

    Playtest game;
    Pilot pilot;
    /// The worst frame in which an atlas page was first drawn from.
    double worstFirstShowing = 0;
    /// Held while the title stands, its pictures drawn.
    double titleMegabytes = 0;

public:
    size_t bodiesInSol = 0;
    size_t routeJumps = 0;
};

/// 2,000 sprites of one atlas that move every frame, on a bare engine: what they cost the main thread a frame, and in
/// how many draw calls.
nlohmann::json movingSprites(Size size) {
    using namespace engine;
    Engine engine({.title = "", .width = size.width, .height = size.height, .headless = true, .assetsFolder = ""});
    const auto atlas =
        packAtlas({Picture::fromPixels("a", {8, 8, 0xFFFFFFFF}), Picture::fromPixels("b", {16, 4, 0xFF80C0FF})});
    std::vector<Ref<Image>> sprites;
    for (int i = 0; i < 2000; ++i) sprites.push_back(stage().add<Image>(atlas->texture(i % 2 ? "a" : "b")));
    std::vector<double> cpu;
    for (int frame = 0; frame < 300; ++frame) {
        const double cpuStart = ownCpuMilliseconds();
        engine.step(1.0 / 60);
        for (size_t i = 0; i < sprites.size(); ++i) {
            const double turn = 0.01 * static_cast<double>(frame + i);
            sprites[i]->setPosition(640 + 300 * std::cos(turn), 360 + 200 * std::sin(1.3 * turn));
            sprites[i]->setRotation(turn);
        }
        engine.draw();
        cpu.push_back(ownCpuMilliseconds() - cpuStart);
        engine.finish();
    }
    return {{"sprites2000_cpu_p50_ms", rounded(percentile(cpu, 0.5))},
            {"sprites2000_cpu_p99_ms", rounded(percentile(cpu, 0.99))},
            {"sprites2000_draw_calls", engine.drawStats().drawCalls}};
}

/// "WxH", or nothing for a size that cannot be.
std::optional<Size> parseSize(const std::string& text) {
    Size size;
    char by = 0;
    std::istringstream in(text);
    if (!(in >> size.width >> by >> size.height) || by != 'x' || !in.eof() || size.width < 320 || size.height < 240 ||
        size.width > 7680 || size.height > 4320) {
        return std::nullopt;
    }
    return size;
}

/// The limits that a start must keep at 1280x720, on a new machine as on any later start.
constexpr std::pair<const char*, double> kLimits[] = {
    {"startup_ms", 1000},   {"load_ms", 300},        {"jump_ms", 100},
    {"screen_open_ms", 16}, {"first_show_ms", 16.6}, {"store_frame_ms", 100},
};

/// Runs this program again with these arguments and the driver's shader cache in `cache`, and returns what it printed.
nlohmann::json runWithCache(std::vector<std::string> arguments, const std::filesystem::path& cache) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) throw std::runtime_error("no pipe for the measuring run");
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    arguments.insert(arguments.begin(), self);
    arguments.emplace_back("--one-run");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        // Mesa's: its cache is then on, and kept in that folder.
        unsetenv("MESA_SHADER_CACHE_DISABLE");
        setenv("MESA_SHADER_CACHE_DIR", cache.c_str(), 1);
        execv(self.c_str(), argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string printed;
    std::array<char, 4096> chunk{};
    for (ssize_t got = 0; (got = read(pipeEnds[0], chunk.data(), chunk.size())) > 0;) printed.append(chunk.data(), got);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("a measuring run failed");
    return nlohmann::json::parse(printed);
}

/// A first start, then a later one, each in a process of its own, and the figures of either that miss their limits.
nlohmann::json coldAndWarm(const std::vector<std::string>& arguments) {
    std::string folder = (std::filesystem::temp_directory_path() / "vorthane-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw std::runtime_error("no folder for the shader cache");
    nlohmann::json figures;
    try {
        figures["cold"] = runWithCache(arguments, folder);
        figures["warm"] = runWithCache(arguments, folder);
    } catch (...) {
        std::filesystem::remove_all(folder);
        throw;
    }
    std::filesystem::remove_all(folder);
    nlohmann::json over = nlohmann::json::array();
    for (const char* start : {"cold", "warm"}) {
        for (const auto& [figure, limit] : kLimits) {
            const auto found = figures[start].find(figure);
            if (found != figures[start].end() && found->get<double>() > limit) {
                over.push_back(fmt::format("{}.{}", start, figure));
            }
        }
    }
    figures["over_limits"] = over;
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    bool spritesOnly = false;
    bool startUpOnly = false;
    bool oneRun = false;
    bool understood = true;
    Size size;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--sprites") {
            spritesOnly = true;
        } else if (argument == "--startup") {
            startUpOnly = true;
        } else if (argument == "--one-run") {
            oneRun = true;
        } else if (const auto given =
                       argument == "--size" && i + 1 < arguments.size() ? parseSize(arguments[++i]) : std::nullopt) {
            size = *given;
        } else {
            understood = false;
        }
    }
    if (!understood || (spritesOnly && startUpOnly)) {
        fmt::print(
            "Usage: vorthane-bench [--sprites | --startup] [--size WxH]\nPlays the game at 1280x720, or at the size "
            "given, drawing in software, and prints its figures as one JSON object: those of a first start, with an "
            "empty shader cache of its own (\"cold\"), those of a second (\"warm\"), and which figures miss their "
            "limits (\"over_limits\"). --sprites measures only 2,000 moving sprites, --startup only the way to the "
            "title and the drawing of the vector atlases. Drawings that the game does not ready ahead are listed on "
            "stderr.\n");
        return arguments.size() == 1 && arguments[0] == "--help" ? 0 : 2;
    }
    try {
        if (!oneRun) {
            std::cout << coldAndWarm(arguments).dump() << '\n';
            return 0;
        }
        engine::DriverTime::setCounting(true);
        nlohmann::json figures;
        if (startUpOnly) {
            Bench bench(size);
            nlohmann::json figures = bench.startUp();
            figures.update(Bench::drawAtlases());
            std::cout << figures.dump() << '\n';
            return 0;
        }
        if (!spritesOnly) {
            Bench bench(size);
            figures = bench.run();
            figures["sol_bodies"] = bench.bodiesInSol;
            figures["route_jumps"] = bench.routeJumps;
        }
        figures.update(movingSprites(size));
        std::cout << figures.dump() << '\n';
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "vorthane-bench: {}\n", failure.what());
        return 1;
    }
}
