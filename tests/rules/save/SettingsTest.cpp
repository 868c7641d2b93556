/*
 * These tests store the settings through SettingsSave, alter or block the file behind them, and
 * load again to see what survived. ObjectStore gives the file's path and its record keys,
 * engine::files reads and writes the raw bytes, and RoundTrip checks single records without the
 * whole file. Several cases work on the stored layout itself, so a change to that layout means
 * changing the byte helpers here too. The failure cases also listen on the fixture's bus for the
 * event that tells of settings not kept.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "rules/input/GamePadButtons.h"
#include "support/RoundTrip.h"
#include "support/RulesTest.h"

using engine::ObjectStore;
using testing::ElementsAre;
using Settings = RulesTest;

TEST_F(Settings, SurviveARestart) {
    const auto first = SettingsSave::LoadSettings();
    // With no file stored yet, loading still yields a usable object and marks it as new; the
    // second load below must find that mark cleared.
    EXPECT_TRUE(first->_settings2.isNew);
    first->_settings.lang = "ru";
    first->_settings2.binded3Button = 9;
    first->_settings3.SetBindValueByButtonName("BTN_A", "BUTTON_96");
    first->_settings4.onlineTasks = true;
    first->_mods.isTexturesOn = true;
    ASSERT_TRUE(first->SaveSettings());
    // ElementsAre checks order as well as names, and the damage cases further down rely on it: the
    // general record comes first, so harm to later ones can leave it readable.
    EXPECT_THAT(ObjectStore::open("VT2_settings4")->keys(),
                ElementsAre("SettingsData", "ModsData", "SettingsData2", "SettingsData3", "SettingsData4"));

    const auto second = SettingsSave::LoadSettings();
    EXPECT_FALSE(second->_settings2.isNew);
    EXPECT_EQ(second->_settings2.saveVersion, 106012);
    EXPECT_EQ(second->_settings.lang, "ru");
    EXPECT_EQ(second->_settings2.binded3Button, 9U);
    // The map runs from the pad's code to the game's button, the reverse of the call that set the
    // binding, so this also proves that the reverse lookup is filled again after loading.
    EXPECT_EQ(second->_settings3.gamePad_buttons.at("BUTTON_96"), GamePadButtons::BTN_BOOST);
    EXPECT_TRUE(second->_settings4.onlineTasks && second->_mods.isTexturesOn);
}

TEST_F(Settings, OneDamagedRecordGivesDefaultsAndLeavesTheFileAlone) {
    Game::save_settings->_settings.sound_master = 0;
    Game::save_settings->SaveSettings();
    const std::string path = ObjectStore("VT2_settings4").path();
    // One byte off the end cuts only the tail of the file, yet the sound setting near its start
    // falls back to its default of 1 as well. The last check holds that loading alone writes
    // nothing, so the cut file stays as it was.
    std::string content = engine::files::read(path, engine::limits::kSave).content;
    content.pop_back();
    engine::files::write(path, content);

    EXPECT_EQ(SettingsSave::LoadSettings()->_settings.sound_master, 1);
    EXPECT_EQ(engine::files::read(path, engine::limits::kSave).content, content);
}

/// Where an entry's kind, a byte, lies in a store: right after its key.
std::size_t KindOf(const std::string& store, const std::string& key) {
    // A key is stored as a two-byte length, high byte first, and then its text. For
    // "SettingsData4" that is 0, 13 and 13 characters, so the result lies 15 bytes past the match.
    // The length also keeps "SettingsData" from matching the start of a longer key. The key must
    // be present, since the result of a failed find is not checked.
    const std::string stored = std::string{'\0', static_cast<char>(key.size())} + key;
    return store.find(stored) + stored.size();
}

// Changes the first match only. The replacements used below are as long as what they replace, so
// the sizes stored around them stay true and only the value is bad. A failed ASSERT leaves this
// helper but not the test that called it.
void Replace(std::string& store, std::string_view what, std::string_view with) {
    const std::size_t at = store.find(what);
    ASSERT_NE(at, std::string::npos) << what;
    store.replace(at, what.size(), with);
}

// Each damage leaves the general record whole, so the sound stays off; a setting changed then is stored over a file
// that holds more than the game took in, which must be kept first.
TEST_F(Settings, ReadInPartAreKeptAsideBeforeTheFirstStoreOverThem) {
    // Each row damages freshly stored bytes in one way and says whether a copy must be kept. The
    // row for a foreign entry spells a full one: length 5, "Other", kind 0, a four-byte size of 1
    // and one byte of content. The frame rate row skips 14 bytes, one before the name and 13 of
    // the name, to reach the first byte after it.
    const struct {
        const char* name;
        std::function<void(std::string&)> damage;
        bool kept;
    } cases[] = {
        {"read whole", [](std::string&) {}, false},
        {"bytes after the last entry that are no entry", [](std::string& store) { store.append(7, '\0'); }, true},
        {"a record kept as plain bytes", [](std::string& store) { store.at(KindOf(store, "SettingsData4")) = 0; },
         true},
        {"a record's size that takes in the records after it",
         [](std::string& store) {
             // The size follows the kind byte and takes four bytes, so what remains after it is
             // the store's size less this offset less 4.
             const std::size_t size = KindOf(store, "SettingsData2") + 1;
             const std::uint32_t rest = store.size() - size - 4;
             // Writes the size with its high byte first: the shifts are 24, 16, 8 and 0.
             for (int i = 0; i < 4; ++i) store.at(size + i) = static_cast<char>(rest >> (24 - 8 * i));
         },
         true},
        {"an entry that is none of the records",
         [](std::string& store) { store += std::string("\0\x05Other\0\0\0\0\x01x", 13); }, true},
        // A value that the game refuses keeps its default, and the store's rewrite would lose it.
        {"the gamepad's rows as a list of another kind", [](std::string& store) { Replace(store, "String", "Strinx"); },
         true},
        {"a gamepad row that binds no button", [](std::string& store) { Replace(store, "BTN_A=", "BTN_?="); }, true},
        {"a language code that is no plain code", [](std::string& store) { Replace(store, "\x02ru", "\x02r!"); }, true},
        {"a frame rate that no game stores",
         [](std::string& store) { store.at(store.find("\x1bSettingsData2") + 14) = '\x7F'; }, true},
    };
    const std::string path = ObjectStore("VT2_settings4").path();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // A copy left by the row before would make the check for a kept file pass or fail for the
        // wrong reason.
        std::filesystem::remove(path + ".damaged");
        const auto first = SettingsSave::LoadSettings();
        first->_settings.sound_master = 0;
        // Differs from the 1 set after the damage, so the last load can tell the new store from
        // this one.
        first->_settings.graphics_particles = 3;
        first->_settings.lang = "ru";
        first->_settings3.SetBindValueByButtonName("BTN_A", "BUTTON_96");
        ASSERT_TRUE(first->SaveSettings());
        std::string damaged = engine::files::read(path, engine::limits::kSave).content;
        each.damage(damaged);
        ASSERT_TRUE(engine::files::write(path, damaged));

        // Capturing starts before the load, so the message is caught whether loading or saving
        // prints it.
        testing::internal::CaptureStderr();
        const auto live = SettingsSave::LoadSettings();
        EXPECT_EQ(live->_settings.sound_master, 0);
        live->_settings.graphics_particles = 1;
        EXPECT_TRUE(live->SaveSettings());
        const std::string said = testing::internal::GetCapturedStderr();

        EXPECT_EQ(engine::files::exists(path + ".damaged"), each.kept);
        if (each.kept) {
            // The copy must hold the damaged bytes exactly, not what the game made of them.
            EXPECT_EQ(engine::files::read(path + ".damaged", engine::limits::kSave).content, damaged);
            EXPECT_THAT(said, testing::HasSubstr(path + ": it was damaged, and is kept as " + path + ".damaged"));
        }
        const auto again = SettingsSave::LoadSettings();
        EXPECT_EQ(again->_settings.graphics_particles, 1);
        EXPECT_EQ(again->_settings.sound_master, 0);
        // A second save over the rewritten file must find nothing more to keep aside.
        EXPECT_TRUE(again->SaveSettings());
        EXPECT_FALSE(engine::files::exists(path + ".damaged2")) << "the new file reads whole";
    }
}

// A folder at the draft's name keeps the store from being written, as a full disk or a folder of another user's does.
TEST_F(Settings, AStoreThatFailsIsToldOnceForARunOfFailuresAndNeverPassesAsKept) {
    int told = 0;
    subscriptions += bus.on(Events::SETTINGS_NOT_KEPT, [&] { ++told; });
    const auto live = SettingsSave::LoadSettings();
    EXPECT_TRUE(live->Kept());
    // The last column is a running total, not a count for the step. The second failure adds
    // nothing, the successful store ends the run, and the next failure is told again: 1, 1, 1, 2.
    const struct {
        const char* what;
        bool fails;
        int toldSoFar;
    } steps[] = {
        {"a store fails", true, 1},
        {"and the next", true, 1},
        {"one writes", false, 1},
        {"and the next fails", true, 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // A file in the place of the settings' folder: no store can be written there until it goes.
        const std::filesystem::path folder = std::filesystem::path(ObjectStore("VT2_settings4").path()).parent_path();
        const std::filesystem::path aside = folder.string() + ".aside";
        if (step.fails) {
            // Nothing may have been stored before the first step, and renaming a folder that does
            // not exist would throw.
            std::filesystem::create_directories(folder);
            std::filesystem::rename(folder, aside);
            ASSERT_TRUE(engine::files::write(folder.string(), "no folder"));
        }
        EXPECT_EQ(live->SaveSettings(), !step.fails);
        if (step.fails) {
            // The blocking file must go before the real folder can take its name back, and the
            // next step needs the aside name free.
            std::filesystem::remove(folder);
            std::filesystem::rename(aside, folder);
        }
        // The folder is back in place by now, so Kept() must report how the last store went, not
        // whether one would work at present.
        EXPECT_EQ(live->Kept(), !step.fails);
        EXPECT_EQ(told, step.toldSoFar);
    }
}

TEST_F(Settings, ThatTheGameMayNotReadAreNotKeptAndNotToldAgainWhenAStoreFails) {
    int told = 0;
    subscriptions += bus.on(Events::SETTINGS_NOT_KEPT, [&] { ++told; });
    // A folder at the file's own path makes the settings unreadable. They count as not kept from
    // the load on, so the failed save is no news and sends no event.
    std::filesystem::create_directories(ObjectStore("VT2_settings4").path());
    const auto live = SettingsSave::LoadSettings();
    ASSERT_TRUE(live->_unreadable);
    EXPECT_FALSE(live->Kept()) << "the title screen says so";
    EXPECT_FALSE(live->SaveSettings());
    EXPECT_FALSE(live->Kept());
    EXPECT_EQ(told, 0);
}

TEST_F(Settings, ReadingCorrectsWhatWouldBreakTheGame) {
    // Both buttons are given 51: the first keeps it and the second is cleared to 0. A rate of 150
    // falls back to 60, while 120 passes unchanged.
    const SettingsData2 read = RoundTrip(SettingsData2{
        .fps = 150, .UIScale = 0, .bindedButton = 51, .game_dynamic = 2, .pauseInBG = false, .binded2Button = 51});
    EXPECT_EQ(read.fps, 60);
    EXPECT_EQ(read.UIScale, 1.25);
    EXPECT_EQ(read.bindedButton, 51U);
    EXPECT_EQ(read.binded2Button, 0U);
    EXPECT_EQ(read.game_dynamic, 1);
    EXPECT_TRUE(read.pauseInBG);
    EXPECT_EQ(RoundTrip(SettingsData2{.fps = 120}).fps, 120);
}

TEST_F(Settings, ABadBindingCostsOnlyItself) {
    SettingsData3 pad;
    // An empty row, one without a sign and one for an unknown button are lost. The row with two
    // signs is kept whole, though its value reads as AXIS_3 alone.
    pad.gamePad_Bind = {"", "BTN_L2=AXIS_3=2", "no sign", "NOPE=3", "BTN_L=BUTTON_102"};
    pad = RoundTrip(pad);
    EXPECT_EQ(pad.GetBindValueByButtonName("BTN_L2"), "AXIS_3");
    // Binding again replaces the button's row instead of adding one, and must also drop the old
    // code from the reverse map, or BUTTON_102 would still act.
    pad.SetBindValueByButtonName("BTN_L", "BUTTON_103");
    EXPECT_THAT(pad.gamePad_Bind, ElementsAre("BTN_L2=AXIS_3=2", "BTN_L=BUTTON_103"));
    EXPECT_FALSE(pad.gamePad_buttons.contains("BUTTON_102"));
}
