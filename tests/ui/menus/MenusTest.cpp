/*
 * Plays the title menu, the settings, the controller screen, the mods, and the help and ratings
 * views, and compares what the screen shows, what the running game holds and what has reached the
 * store. Tap goes through labels on the screen as a player does, while Send raises an action
 * directly, which opens screens in flight. Live is the settings object in memory and Stored loads
 * a fresh one, so a difference between them is a change not stored yet. Screens stay open between
 * steps, so the order of the taps matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/fsuid.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/GameServices.h"
#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "engine/text/TextField.h"
#include "playtest/Playtest.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/quests/MainStory.h"
#include "rules/save/Achievements.h"
#include "rules/save/Save.h"
#include "rules/save/SettingsSave.h"
#include "support/AnotherUser.h"
#include "support/EachLanguage.h"
#include "support/TempDataFolder.h"
#include "ui/kit/GamePad.h"
#include "ui/menus/MainMenu.h"
#include "world/Universe.h"
#include "world/sound/SoundLite.h"
#include "world/story/StoryManager.h"

namespace {

class MenusTest : public testing::Test {
protected:
    /// Leaves time for a cross-fade after each tap.
    void Tap(std::initializer_list<const char*> labels) {
        for (const char* label : labels) {
            game.tap(label);
            game.wait(0.5);
        }
    }
    void Send(std::string_view action) {
        SendAction(std::string(action));
        game.wait(0.1);
    }
    /// The settings as the next start would find them.
    static Ref<SettingsSave> Stored() { return SettingsSave::LoadSettings(); }
    static SettingsSave& Live() { return *Game::save_settings; }

    /// Some taps are played as nobody, who may not enter the folder that the build lies in.
    const ProgramCopies copies;
    // Declared after copies, since members are built in the order of their declaration and this
    // one takes its assets folder from copies.
    Playtest game{{.assetsFolder = copies.assets()}};
};

TEST_F(MenusTest, SettingsHoldAtOnceAndAreStoredOnTime) {
    Game::externalLangs.push_back("de");
    Tap({"MenuSettingsBTN"});
    EXPECT_FALSE(game.sees("SkipTutorialBTN"));
    EXPECT_TRUE(Stored()->_settings2.isNew) << "opening the screen stores nothing";

    const engine::Point slider = game.locate("SettingsSoundMaster");
    game.drag(slider, {0, slider.y});
    const SoundLite& sound = *Game::SoundManager;
    for (const auto* group : {sound.effectsGroup, sound.engineGroup, sound.musicGroup}) {
        EXPECT_EQ(group->masterVolume(), 0);
    }
    Tap({"SettingsFPS", "90 fps", "BindButtonH#2", "FN_brakes"});
    EXPECT_EQ(screen::fps, 90);
    // The frame rate is in force at once but still 60 in the store while the screen is open. The
    // lighting quality and the language below, in contrast, must be found in the store before the
    // screen is left.
    EXPECT_EQ(Stored()->_settings2.fps, 60);

    Tap({"SettingsDynamicLightQuality", "SettingsDynamicLightLow", "OkButton"});
    Tap({"SettingsDynamicLightQuality", "SettingsDynamicLightHigh"});
    EXPECT_FALSE(game.sees("SettingsDynLightAlert"));
    EXPECT_EQ(Stored()->_settings4.settingsLightingQuality, 2);
    Tap({"SettingsLanguage", "MOD: de", "OkButton"});
    EXPECT_EQ(Stored()->_settings.lang, "de");

    Tap({"MiniMapSetting", "SettingsStoryOff", "MenuReturn"});
    EXPECT_TRUE(game.sees("MenuPlayBTN"));
    EXPECT_FALSE(Stored()->_settings2.minimap);
    EXPECT_EQ(Stored()->_settings.sound_master, 0);
    EXPECT_EQ(Stored()->_settings2.binded2Button, 15U);
}

TEST_F(MenusTest, SettingsThatCannotBeStoredAreToldOnceAndShownOnTheirScreen) {
    // A folder that stands in the store's place keeps it from being written, as a full disk does.
    const std::string store = engine::ObjectStore("VT2_settings4").path();
    // Removes whatever stands at the path first, a file or the empty folder of an earlier call, so
    // that it can be called again. Only this one store is blocked: stickControl, kept in another,
    // is still found stored below.
    const auto block = [&] {
        std::filesystem::remove(store);
        std::filesystem::create_directories(store);
    };
    block();
    Tap({"MenuSettingsBTN"});
    EXPECT_FALSE(game.sees("SettingsNotKept"));
    Tap({"SettingsStick", "SettingsStoryOff", "MenuReturn"});
    EXPECT_TRUE(game.sees("SettingsNotKeptAlert"));
    EXPECT_TRUE(Stored()->_settings2.stickControl);
    Tap({"OkButton", "MenuSettingsBTN"});
    EXPECT_TRUE(game.sees("SettingsNotKept"));
    // What the next start would bring is not promised.
    const struct {
        const char* row;
        const char* choice;
        const char* promise;
    } restarts[] = {
        {"SettingsUIScale", "SettingsUIScaleT", "SettingsUIScaleAlert"},
        {"SettingsPlanetQuality", "SettingsPlanetQualityHigh", "HighTextrAlert"},
        {"SettingsDynamicLightQuality", "SettingsDynamicLightLow", "SettingsDynLightAlert"},
        {"SettingsLanguage", "Russian", "SettingsLanguageAlert"},
    };
    for (const auto& restart : restarts) {
        SCOPED_TRACE(restart.row);
        // Each of these choices has a notice of its own, named in promise, that must stay away
        // while the store is failing. The failure itself was told on the title menu and must not
        // be told again for any of the four.
        Tap({restart.row, restart.choice});
        EXPECT_FALSE(game.sees(restart.promise));
        EXPECT_FALSE(game.sees("SettingsNotKeptAlert")) << "a run of failures is told once";
    }
    Tap({"MenuReturn"});
    EXPECT_FALSE(game.sees("SettingsNotKeptAlert")) << "a run of failures is told once";

    // In flight, the strip tells it once the screen that covers it is closed.
    std::filesystem::remove(store);
    game.newGame(true);
    Send(ButtonNames::BUTTON_ACTION_SETTINGS);
    Tap({"MenuReturn"});
    // The store works again here, and the test cannot go on without that: the next failure has to
    // be the first of a new run to be told afresh.
    ASSERT_TRUE(Live().Kept());
    block();
    Send(ButtonNames::BUTTON_ACTION_SETTINGS);
    Tap({"SettingsParticles", "SettingsParticlesQualityLow"});
    EXPECT_TRUE(game.sees("SettingsNotKept")) << "the screen says so at once";
    // A store that works between two that fail leaves one line on the screen.
    std::filesystem::remove(store);
    Tap({"SettingsParticles", "SettingsParticlesQualityHigh"});
    block();
    Tap({"SettingsParticles", "SettingsParticlesQualityLow"});
    const auto lines = game.sightings();
    const std::string notKept = text("SettingsNotKept");
    // Exactly one is required, not just its presence: two failures with a success between them
    // could otherwise leave two lines.
    EXPECT_EQ(std::ranges::count_if(lines, [&](const Sighting& seen) { return seen.label == notKept; }), 1);
    Tap({"MenuReturn"});
    EXPECT_TRUE(game.sees("SettingsNotKept")) << "the strip says so";
    EXPECT_FALSE(game.sees("SettingsNotKeptAlert")) << "in flight the title menu's notice is not shown";
}

TEST_F(MenusTest, ABoundControlIsStoredAndFiresInFlight) {
    Tap({"MenuSettingsBTN", "GamePadSetUp"});
    // A virtual controller with 6 axes, 15 buttons and no hats. The wait lets the game notice and
    // open it, which the lookup by instance id below needs, as SDL finds only opened joysticks
    // that way.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    game.wait(0.1);
    ASSERT_TRUE(GamePad::Active);
    EXPECT_TRUE(game.sees(GamePad::ActiveName));
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    // Holds each state for a wait, so that the game sees the button go down before it comes up;
    // both set in one go could pass unnoticed.
    const auto press = [&](SDL_GameControllerButton button) {
        for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
            SDL_JoystickSetVirtualButton(pad, button, state);
            game.wait(0.1);
        }
    };

    EXPECT_TRUE(game.sees("GamePadUnbound")) << "no control is bound at first";
    // Tapping a second tile moves the wait for a key from A to B. X is then bound to B, and Y,
    // pressed when nothing waits, changes nothing: the list stored below is just "BTN_B=BUTTON_X".
    Tap({"Panel_BTN_A", "Panel_BTN_B"});
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 1000);
    game.wait(0.1);
    EXPECT_TRUE(game.sees("GamePad_PressKey")) << "a stick inside the dead zone binds nothing";
    press(SDL_CONTROLLER_BUTTON_X);
    press(SDL_CONTROLLER_BUTTON_Y);
    // The tile names the control as the player knows it, not by the driver's id.
    EXPECT_TRUE(game.sees("GamePadControl_BUTTON_X"));
    EXPECT_FALSE(game.sees("BUTTON_X"));
    EXPECT_FALSE(game.sees("GamePad_PressKey"));

    // Leaves the screen while A still waits for a key. The wait has to end with it, with raw
    // buttons off and no binding for A stored.
    Tap({"Panel_BTN_A", "MenuReturn"});
    EXPECT_FALSE(GamePad::SendRawButtons);
    EXPECT_EQ(Stored()->_settings3.gamePad_Bind, std::vector<std::string>{"BTN_B=BUTTON_X"});

    Tap({"MenuReturn"});
    game.newGame(true);
    bool fired = false;
    const Subscription hearing = bus.on(Events::BUTTON_START_TOUCH, [&](const std::string& action) {
        fired |= action == ButtonNames::BUTTON_ACTION_FIRE;
    });
    press(SDL_CONTROLLER_BUTTON_X);
    EXPECT_TRUE(fired);
}

// Two controllers of one model are two devices: the one the player holds is known by itself, not by its model.
TEST_F(MenusTest, APadOfTheSameModelComingAndGoingLeavesTheOtherAsItWas) {
    Live()._settings3.gamePad_Bind = {"BTN_B=BUTTON_X"};
    Live()._settings3.ProcessBinds();
    int presses = 0;
    const Subscription hearing =
        bus.on(Events::GAMEPAD_EVENT, [&](const GamePadButtonState& state) { presses += state.state() ? 1 : 0; });
    // Counts presses afresh and wants exactly one: 0 means that the pad is not heard, 2 that it is
    // heard twice. Releases are not counted by the handler above.
    const auto pressedOn = [&](SDL_JoystickID pad) {
        presses = 0;
        for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
            SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(pad), SDL_CONTROLLER_BUTTON_X, state);
            game.wait(0.1);
        }
        return presses == 1;
    };
    // Gives back the instance id, not the index, because indices shift when a device is detached
    // while an instance id stays with its device. pull turns it back into the current index.
    const auto plug = [&] {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
        game.wait(0.1);
        return SDL_JoystickGetDeviceInstanceID(index);
    };
    const auto pull = [&](SDL_JoystickID pad) {
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == pad) SDL_JoystickDetachVirtual(index);
        }
        game.wait(0.1);
    };
    Tap({"MenuSettingsBTN", "GamePadSetUp"});

    const SDL_JoystickID older = plug();
    const SDL_JoystickID newer = plug();
    const std::string name = GamePad::ActiveName;
    // The newer pad is the current one, so losing the older must change nothing on the screen.
    // Both are of one model, which is why the presses, and not the name alone, show which one is
    // heard.
    pull(older);
    EXPECT_TRUE(GamePad::Active);
    EXPECT_TRUE(game.sees(name));
    EXPECT_TRUE(pressedOn(newer)) << "the current pad still drives its bindings";
    pull(newer);
    EXPECT_FALSE(GamePad::Active);
    EXPECT_TRUE(game.sees(GamePad::kNoDeviceName));

    // Pulling the current pad leaves none current; one plugged before it is still heard.
    const SDL_JoystickID first = plug();
    const SDL_JoystickID second = plug();
    pull(second);
    EXPECT_FALSE(GamePad::Active);
    EXPECT_TRUE(game.sees(GamePad::kNoDeviceName));
    EXPECT_TRUE(pressedOn(first));
    pull(first);
}

// Chinese sets a label before its value with the full-width colon alone.
TEST(GamePadScreenInChinese, LabelsTheControllersNameAsChineseIsSet) {
    Playtest game{{.lang = "cn"}};
    game.tap("MenuSettingsBTN");
    game.wait(0.5);
    // The button's text is the settings screen's title too.
    const std::vector<Sighting> shown = game.sightings();
    const auto button =
        std::ranges::find_if(shown, [](const Sighting& seen) { return seen.object->name == "GamePadSetUp"; });
    ASSERT_NE(button, shown.end());
    game.tap(*button->object);
    game.wait(0.5);
    EXPECT_TRUE(game.sees(text("GamePad_Name") + "："));
}

TEST_F(MenusTest, AnUpdateSwitchesModsOffAndADeniedFileIsTriedAgain) {
    Tap({"MenuModsBTN", "isTexturesOn", "OkButton"});
    EXPECT_TRUE(Stored()->_mods.isTexturesOn);
    // Makes the settings look like those of an earlier version that has been played: not new, and
    // with version 1. Going back to the root then brings the check, which must switch the mod off
    // in the store as well.
    Live()._settings2.isNew = false;
    Live()._settings2.saveVersion = 1;
    MainMenu::_instance->navigator().returnToRoot();
    game.wait(0.5);
    EXPECT_TRUE(game.sees("ModsUpdateReq"));
    EXPECT_FALSE(Stored()->_mods.isTexturesOn);
    Tap({"ModsWarnOk"});

    using std::filesystem::perms;
    const std::string quest = engine::files::dataPath("Quest7.json");
    engine::files::write(quest, R"({"settings": {"ID": 707}, "questParts": [{}, {}]})");
    std::filesystem::permissions(game.dataDir(), perms::all);
    std::filesystem::permissions(quest, perms::none);
    Tap({"MenuModsBTN", "isStoryOn"});
    // The superuser may read anything, so files are opened as nobody meanwhile.
    constexpr uid_t kNobody = 65534;
    // setfsuid returns the previous id, which is kept to be put back after the tap. It changes
    // only the file access of the calling thread, so the quest file has to be tried on this one.
    const auto user = static_cast<uid_t>(setfsuid(kNobody));
    Tap({"MenuReturn"});
    setfsuid(user);
    // Nor may nobody write the settings, which leaving the screen stores.
    ASSERT_TRUE(game.sees("SettingsNotKeptAlert"));
    Tap({"OkButton"});
    ASSERT_TRUE(game.sees("ModsAllow"));

    std::filesystem::permissions(quest, perms::owner_read);
    Tap({"ModsAllowYes"});
    // The second try can read the file, since its owner may now, and the one quest in it adds one
    // to the list.
    EXPECT_EQ(std::ssize(Game::eQuests), Game::eQuestInitialCount + 1);
}

TEST_F(MenusTest, AModsNameTakenByTheWrongKindOfEntryIsNoModFound) {
    for (const char* mod : {"Quest0.json", "StarsStations.json"}) {
        // Folders stand under the names of two mod files, and a file under the name of the texture
        // folder below, so all three must be reported as no mod found.
        engine::files::createFolder(engine::files::dataPath(mod));
    }
    // The texture pack is a folder.
    engine::files::write(engine::files::dataPath("textures"), "");
    Tap({"MenuModsBTN"});
    const auto sightings = game.sightings();
    EXPECT_EQ(std::ranges::count(sightings, text("ModsNotExistNo"), &Sighting::label), 3) << "quests, stars, textures";

    Tap({"isStoryOn", "MenuReturn"});
    EXPECT_TRUE(game.sees("ModsNotExist"));
}

TEST_F(MenusTest, InFlightTheStoryCanBeSkippedAndReset) {
    game.newGame(true);
    const StoryManager& story = *Universe::getInstance()->storyManager;
    game.set("storyStep", "10");
    game.wait(1);
    game.readDialogs();
    Send(ButtonNames::BUTTON_ACTION_SETTINGS);
    Tap({"SkipTutorialBTN", "NoAnswer"});
    EXPECT_EQ(story.storyQuestID, 10);
    Tap({"SkipTutorialBTN", "YesAnswer"});
    EXPECT_EQ(story.storyQuestID, MainStory::CampaignStart);
    EXPECT_EQ(Game::save->_progress.storyQuestID, MainStory::CampaignStart);

    game.readDialogs();
    Tap({"ResetStoryBTN", "YesAnswer"});
    EXPECT_TRUE(game.waitUntil([&] { return story.storyQuestID == 0; }, 5));
}

TEST_F(MenusTest, HelpAndRatingsOpenAfterEachOtherAndShowTheServicesViews) {
    game.newGame(true);
    // One achievement and one score are entered before the views open, so that "1 / 28" and the
    // grouped "1,234" can be traced back to them.
    Game::CloudAchives->Unlock(Achievement::Courier);
    Game::GameService->submitScore(Leaderboard::ExploredSystems->_typeName, 1234);

    Send(ButtonNames::BUTTON_ACTION_HELP);
    EXPECT_LT(game.locate("TutorialQuestH").x, screen::width / 2);
    EXPECT_GT(game.locate("TutorialFleetH").x, screen::width / 2);
    Tap({"MenuReturn"});

    Send(ButtonNames::BUTTON_ACTION_ACHIVES);
    Tap({"BUTTON_ACHIVs"});
    EXPECT_TRUE(game.sees("1 / 28"));
    EXPECT_FALSE(game.sees("BoardNotKept"));
    Tap({"MenuClose", "BUTTON_LEADER_BOARD_SYSTEMS"});
    EXPECT_TRUE(game.sees("1,234"));
    Tap({"MenuClose", "MenuReturn"});

    Send(ButtonNames::BUTTON_ACTION_HELP);
    EXPECT_TRUE(game.sees("TutorialBattleT"));
    Send(ButtonNames::BUTTON_ACHIVs);
    EXPECT_FALSE(game.sees("1 / 28"));
}

// A file in place of the services folder: neither the shared file of progress nor the user's own can be written.
TEST(RatingsWhereNothingCanBeStored, SayThatWhatIsWonIsNotKept) {
    const TempDataFolder folder;
    // The stream is a temporary and is closed at the end of the statement, so the file is complete
    // before the game starts. folder is declared before game and so outlives it.
    std::ofstream(folder.path() + "/services") << "a file where the folder should be";
    Playtest game{{.dataDir = folder.path()}};
    game.newGame(true);
    Game::CloudAchives->Unlock(Achievement::Courier);

    SendAction(std::string(ButtonNames::BUTTON_ACTION_ACHIVES));
    game.wait(0.1);
    for (const char* view : {"BUTTON_ACHIVs", "BUTTON_LEADER_BOARD_SYSTEMS"}) {
        game.tap(view);
        game.wait(0.5);
        EXPECT_TRUE(game.sees("BoardNotKept")) << view;
        game.tap("MenuClose");
        game.wait(0.5);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() + "/services"));
}

}  // namespace

namespace {

/// The settings in every language, whose longest labels are Russian, Portuguese and Spanish.
class SettingsLabels : public testing::TestWithParam<const char*> {
protected:
    Playtest game{{.lang = GetParam()}};
};

// A label too long for its half of the row wraps: set smaller than the rows around it, it reads as less important.
TEST_P(SettingsLabels, AreSetAsLargeAsTheirNeighbours) {
    game.tap("MenuSettingsBTN");
    game.wait(0.5);
    constexpr const char* kRows[] = {"SettingsLanguage",    "SettingsZoom",         "SettingsAutoZoom",
                                     "MiniMapSetting",      "AutoEnergies",         "SettingsAutoAttack",
                                     "ChangeTargetAuto",    "SettingShipList",      "settings_onlineTasks",
                                     "SettingsSoundMaster", "SettingsSoundEffects", "SettingsPlanetQuality"};
    std::vector<std::pair<std::string, double>> sizes;
    for (const Sighting& seen : game.sightings()) {
        const auto* field = dynamic_cast<const engine::TextField*>(seen.object);
        const bool isRow = std::ranges::any_of(kRows, [&](const char* key) { return seen.label == text(key); });
        // Keeps only text fields whose whole label is one of the rows; sightings made by an
        // object's name are passed over, so that they do not add to the count.
        if (field && !seen.isName && isRow) sizes.emplace_back(seen.label, field->format().size);
    }
    // All 12 have to be found, or a missing row would go unmeasured and the test would still pass.
    ASSERT_EQ(sizes.size(), std::size(kRows));
    double largest = 0;
    for (const auto& [label, size] : sizes) largest = std::max(largest, size);
    // Comparing with the largest names the odd ones out: of 14, 14 and 12 only the 12 fails.
    for (const auto& [label, size] : sizes) EXPECT_EQ(size, largest) << label;
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsLabels, testing::ValuesIn(kShippedLanguages), LanguageCode);

}  // namespace
