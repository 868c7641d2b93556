// The set-up that tests of the rules share. Derive a fixture from `RulesTest`, or use it as it is.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/save/Save.h"
#include "rules/save/SettingsSave.h"
#include "support/TempDataFolder.h"

/// An empty data folder, English texts, the catalogues, default settings, a new game in `Game::save`, a stopped clock
/// and a fixed unseeded source. It also records what the rules announce.
class RulesTest : public testing::Test {
public:
    /// The shipped assets, which the build links beside the test programs.
    static std::string AssetsFolder();
    /// Takes the work put off to later frames until the game services are ready, as the title's first frames do while
    /// the services read what is stored; at once where there are none.
    static void AwaitServices();

protected:
    RulesTest();
    ~RulesTest() override;

    static Save& save() { return *Game::save; }
    /// Loads the shipped stars, stations and planets, once per process, for the tests that need them.
    static void LoadDatabases();
    /// The same, and charts the galaxy, for the tests that list stars or plan routes.
    static void LoadGalaxy();

    TempDataFolder dataFolder;
    std::vector<std::string> actions;  ///< Sent with BUTTON_END_TOUCH.
    std::vector<MessageInfo> messages;
    Subscriptions subscriptions;
};
