/*
 * Brings the process-wide state that the rules read into a known condition before a test, and
 * clears part of it afterwards. The constructor sets configuration, clock, random source, settings
 * and texts before it builds the catalogues and makes a new save live. It subscribes to the bus
 * last, so what is announced during the set-up is not recorded. The parsed texts, the catalogues
 * and the galaxy stay for the whole process, so a test that changes them changes them for the
 * tests after it.
 */
#include "support/RulesTest.h"

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/platform/Later.h"
#include "engine/services/Config.h"
#include "engine/storage/Files.h"
#include "rules/Catalogues.h"
#include "rules/common/Rndm.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyFiles.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/StarConfig.h"

namespace {

// Milliseconds since the Unix epoch, in UTC: 1,893,456,000 s for the start of 2030, plus 14 days
// and 12 hours, make 1,894,708,800 s.
constexpr double kNoonOf15January2030 = 1'894'708'800'000;

nlohmann::json ShippedFile(const std::string& name) {
    return nlohmann::json::parse(
        engine::files::read(RulesTest::AssetsFolder() + "/" + name + ".json", engine::limits::kDocument).content);
}

}  // namespace

RulesTest::RulesTest() {
    engine::loadConfig({});
    Clock::freeze(kNoonOf15January2030);
    fixUnseededRandom(1);

    Game::save_settings = makeRef<SettingsSave>();
    Game::save_settings->_settings.lang = "en";
    // Static because the lambda below hands out a pointer to it, which must stay good after this
    // fixture ends.
    static const nlohmann::json english = ShippedFile("lang_en");
    lang::Init([](const std::string&) { return lang::File{&english, "lang_en.json"}; });
    [[maybe_unused]] static const bool built = (BuildCatalogues(), true);

    Save::MakeLive(makeRef<Save>());
    Rndm::reseed(0);
    subscriptions += bus.on(Events::BUTTON_END_TOUCH, [this](const std::string& name) { actions.push_back(name); });
    subscriptions += bus.on(Events::SHOW_MESSAGE, [this](const MessageInfo& line) { messages.push_back(line); });
}

// Gives up quietly after ten seconds, without failing the test. The limit runs on the steady
// clock, which the frozen `Clock` does not stop.
void RulesTest::AwaitServices() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Game::GameService && !Game::GameServiceReady && std::chrono::steady_clock::now() < until) {
        engine::runLater();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Runs before the members end, so the data folder still exists here. Work still put off is dropped
// before the save goes, so that it cannot run in the next test. The ship record is cleared because
// a derived fixture may have set it.
RulesTest::~RulesTest() {
    engine::dropLater();
    Save::liveShipRecord = nullptr;
    Game::save.reset();
}

std::string RulesTest::AssetsFolder() {
    // Found from the running program and not from the working directory: /build/rules gives
    // /build/assets.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets");
}

void RulesTest::LoadDatabases() {
    // A filled `typeDB` stands for the whole set, so its own loading comes last.
    if (!StarConfig::typeDB.empty()) return;
    GalaxyFiles::ReadAnomalies(ShippedFile("AnomaliesDB"));
    GalaxyFiles::ReadStars(ShippedFile("starsDBv2"));
    GalaxyFiles::ReadStations(ShippedFile("StationsDB"));
    GalaxyFiles::ReadPlanets(ShippedFile("PlanetsDB"));
    StarConfig::init(ShippedFile("StarTypes"));
}

void RulesTest::LoadGalaxy() {
    LoadDatabases();
    if (GalaxyMap::IsCharted()) return;
    // As the game does while its title stands, so that the chart's tests see the pictures read ahead.
    GalaxyMap::ReadChartPicturesAhead(AssetsFolder());
    GalaxyMap::Chart(ShippedFile("Sectors"), ShippedFile("NebulaDB"), ShippedFile("MapPointsDB"), AssetsFolder());
}
