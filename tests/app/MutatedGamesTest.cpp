// Damaged saves, quest files and world mods, as far as they load, made the live game and played at random for a few
// seconds each; and damaged settings, with which the game starts. VORTHANE_PLAYED_MUTANTS sets how many of each (a few
// by default) and VORTHANE_MUTANT_SEED the first seed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Faults.h"
#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "playtest/Playtest.h"
#include "rules/common/Game.h"
#include "rules/mods/PlayerMods.h"
#include "rules/save/Save.h"
#include "rules/save/SettingsSave.h"
#include "support/Mutator.h"
#include "support/RulesTest.h"
#include "support/TempDataFolder.h"
#include "world/Universe.h"

namespace {

namespace files = engine::files;
using nlohmann::json;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtoull(value, nullptr, 10) : fallback;
}

json ReadJson(const std::string& path) {
    return json::parse(files::read(path, engine::limits::kSave).content);
}

TEST(MutatedGames, WhatStillLoadsCanBePlayed) {
    Playtest game;
    game.newGame(true);
    game.wait(10);
    ASSERT_TRUE(Game::save->SaveGame(Save::kAutoSlots));
    const std::string slotPath = engine::ObjectStore("VT2_3").path();
    const engine::Bytes slot = engine::toBytes(files::read(slotPath, engine::limits::kSave).content);
    const std::string assets = RulesTest::AssetsFolder();
    const json quests[] = {ReadJson(assets + "/questsen/Quest100002.json"),
                           ReadJson(assets + "/questsen/Quest100010.json")};
    const json world = ReadJson(assets + "/../docs/example-mod/StarsStations.json");
    Game::save_settings->_mods.isStarsOn = true;

    const std::uint64_t count = FromEnvironment("VORTHANE_PLAYED_MUTANTS", 10);
    const std::uint64_t firstSeed = FromEnvironment("VORTHANE_MUTANT_SEED", 1);
    for (std::uint64_t seed = firstSeed; seed < firstSeed + count; ++seed) {
        SCOPED_TRACE("mutant " + std::to_string(seed));
        Mutator mutator(seed);
        ASSERT_TRUE(files::write(slotPath, engine::toContent(mutator.bytes(slot))));
        ASSERT_TRUE(files::write(files::dataPath("Quest1.json"), mutator.text(quests[mutator.below(2)])));
        ASSERT_TRUE(files::write(files::dataPath(PlayerMods::kWorldModFile), mutator.text(world)));
        PlayerMods::LoadMods();

        if (!Universe::getInstance()) game.newGame(true);
        testing::internal::CaptureStderr();
        const Ref<Save> loaded = Save::LoadGame(Save::kAutoSlots);
        const std::string said = testing::internal::GetCapturedStderr();
        // A slot that is named on stderr and can be played all the same shows that part of it could not be read.
        if (!loaded->_damaged) {
            EXPECT_EQ(loaded->_readInPart, said.find(slotPath) != std::string::npos) << said;
            EXPECT_EQ(said.find("skipped"), std::string::npos) << said;
        }
        Save::MakeLive(loaded);
        Universe::getInstance()->ReLoadGame();
        game.monkey(3);
    }
}

/// Settings are read once, at the start, so each damaged store starts a game of its own, in a child process: the
/// game's state lives in statics, which allow one game in a process's life.
TEST(MutatedGames, DamagedSettingsStillStartAGame) {
    std::string sound;
    {
        const TempDataFolder folder;
        SettingsSave settings;
        settings._settings.lang = "en";
        settings._settings.gameplay_zoom = 0.2;
        settings._settings2.UIScale = 1.5;
        settings._settings3.SetBindValueByButtonName("BTN_A", "BUTTON_96");
        settings._settings4.settingsLightingQuality = 2;
        ASSERT_TRUE(settings.SaveSettings());
        sound = files::read(engine::ObjectStore("VT2_settings4").path(), engine::limits::kSave).content;
    }

    const std::uint64_t count = FromEnvironment("VORTHANE_PLAYED_MUTANTS", 4);
    const std::uint64_t firstSeed = FromEnvironment("VORTHANE_MUTANT_SEED", 1);
    for (std::uint64_t seed = firstSeed; seed < firstSeed + count; ++seed) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            int status = 0;
            try {
                const TempDataFolder folder;
                Mutator mutator(seed);
                files::write(engine::ObjectStore("VT2_settings4").path(),
                             engine::toContent(mutator.bytes(engine::toBytes(sound))));
                Playtest game({.dataDir = folder.path(), .seed = seed});
                game.newGame(true);
                game.monkey(3);
                for (const std::string& fault : takeFaults()) {
                    std::cerr << "settings mutant " << seed << ": " << fault << "\n";
                    status = 2;
                }
            } catch (const std::exception& error) {
                std::cerr << "settings mutant " << seed << ": " << error.what() << "\n";
                status = 3;
            }
            std::cerr.flush();
            _exit(status);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "settings mutant " << seed << " ended with " << status;
    }
}

}  // namespace
