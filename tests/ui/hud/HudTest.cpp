#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/display/Stage.h"
#include "engine/services/Config.h"
#include "engine/storage/Files.h"
#include "engine/text/TextField.h"
#include "engine/text/TextLayout.h"
#include "playtest/GameTest.h"
#include "playtest/LayoutCase.h"
#include "playtest/Pilot.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/StringSupport.h"
#include "rules/common/TextColor.h"
#include "rules/common/lang.h"
#include "rules/flight/GateRepair.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/goods/GoodsType.h"
#include "rules/quests/QuestSettings.h"
#include "rules/quests/StoryPart.h"
#include "rules/save/Achievements.h"
#include "rules/save/Save.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"
#include "support/ChineseTypesetting.h"
#include "support/EachLanguage.h"
#include "ui/HandOver.h"
#include "ui/hud/HudParts.h"
#include "ui/hud/MessagePanel.h"
#include "ui/hud/inGameUI.h"
#include "ui/kit/VirtualStick.h"
#include "ui/maps/PlanetArrowInactive.h"
#include "ui/maps/system/PlanetSystemMap.h"
#include "ui/menus/SettingsMenu.h"
#include "ui/station/MarketMenu.h"
#include "world/Universe.h"
#include "world/planets/PlanetManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/stations/StationsManager.h"

namespace {

class HudTest : public GameTest {
protected:
    void tapAndSettle(std::string_view label) {
        game.tap(label);
        game.wait(0.5);
    }
    void select(const Event<int>& kind, int index) {
        bus.emit(kind, index);
        game.wait(0.5);
    }
    long timesShown(const std::string& line) { return std::ranges::count(game.sightings(), line, &Sighting::label); }
    engine::Rect boundsOf(std::string_view name) {
        const auto all = game.sightings();
        const auto found = std::ranges::find(all, name, &Sighting::label);
        return found == all.end() ? engine::Rect{} : found->bounds;
    }
};

TEST_F(HudTest, OneMenuIsOpenAtATimeAndAStationOnlyAtRest) {
    game.set("near", "station");
    select(Events::STATION_SELECTED, 0);
    EXPECT_TRUE(game.sees("BUTTON_SCREEN_PORT_MARKET"));
    EXPECT_EQ(SelectedStation::Name, StationsManager::_instance->stations.at(0)->Name);

    tapAndSettle("BUTTON_ACTION_SHOW_EXTERNAL");
    EXPECT_FALSE(game.sees("BUTTON_SCREEN_PORT_MARKET"));
    tapAndSettle("BUTTON_ACTION_SILENT_MODE");
    EXPECT_TRUE(ShipsManager::player_ship->silentMode);
    EXPECT_FALSE(game.sees("BUTTON_ACTION_SILENT_MODE"));

    select(Events::STATION_SELECTED, 0);
    game.run("down 0 100 300\nmove 0 100 270\nwait 2");
    EXPECT_FALSE(game.sees("BUTTON_SCREEN_PORT_MARKET"));
    select(Events::STATION_SELECTED, 0);
    select(Events::PLANET_SELECTED, 0);
    EXPECT_EQ(timesShown(text("WarpSpeedError")), 1);
    EXPECT_FALSE(game.sees("BUTTON_ACTION_PLANET_SCAN"));
}

TEST_F(HudTest, TheGalaxyMapSwapsTheFlightControlsForItsTools) {
    tapAndSettle("BUTTON_SCREEN_GALAXY_MAP");
    EXPECT_TRUE(game.sees("BUTTON_SCREEN_ACTION_MAP_ROUTE"));
    EXPECT_FALSE(game.sees("BUTTON_ACTION_FIRE"));
    tapAndSettle("BUTTON_SCREEN_GALAXY_MAP");
    EXPECT_FALSE(game.sees("BUTTON_SCREEN_ACTION_MAP_ROUTE"));
    EXPECT_TRUE(game.sees("BUTTON_ACTION_FIRE"));
    EXPECT_FALSE(game.sees("BUTTON_ENGINE_RIGHT"));
}

TEST_F(HudTest, ATapOnTheOwnShipOverAStationOpensTheShipsMenu) {
    game.set("near", "station");
    Ship& ship = *ShipsManager::player_ship;
    StationBase& station = *StationsManager::_instance->stations.at(0);
    ship.setPosition(station.x, station.y);
    game.wait(0.1);

    // A finger that lands just past a side of the hull, with the station beneath.
    constexpr double kPastTheEdge = 2;
    const engine::Point sides[] = {{ship.shipHalfWidth + kPastTheEdge, 0},
                                   {-ship.shipHalfWidth - kPastTheEdge, 0},
                                   {0, ship.shipHalfHeight + kPastTheEdge},
                                   {0, -ship.shipHalfHeight - kPastTheEdge}};
    std::optional<engine::Point> spot;
    for (const engine::Point side : sides) {
        const double turn = ship.rotation();
        const engine::Point world{ship.x + side.x * std::cos(turn) - side.y * std::sin(turn),
                                  ship.y + side.x * std::sin(turn) + side.y * std::cos(turn)};
        const engine::Point onStage = ship.parent()->localToGlobal(world);
        const engine::DisplayObject* touched = engine::stage().objectAt(onStage);
        const bool inSpace = touched && (touched->isWithin(ship) || touched->isWithin(station));
        if (inSpace && !ship.hitTest(ship.globalToLocal(onStage)) && station.hitTest(station.globalToLocal(onStage)))
            spot = onStage;
    }
    ASSERT_TRUE(spot);
    game.tap(*spot);
    game.wait(0.5);
    EXPECT_TRUE(game.sees("BUTTON_SCREEN_SPECS"));
    EXPECT_FALSE(game.sees("BUTTON_SCREEN_PORT_MARKET"));
}

TEST_F(HudTest, TheReadoutsShowTheNextJumpsFuelTheShieldsAndOverheating) {
    ShipInfo& ship = *ShipsManager::player_ship->info;
    ship.SetFuel(ship.FuelMax() / 2);
    ship.FuelJump = ship.FuelMax() / 5;
    ship.SetShield(ship.ShieldMax / 6);
    ship.Temperature = 96.4;
    bus.emit(Events::SHIP_INFO, ship);

    const engine::Rect full = boundsOf("barBG"), fuel = boundsOf("barGreen"), jump = boundsOf("barOrange");
    EXPECT_NEAR(fuel.width, full.width / 2, 0.01);
    EXPECT_NEAR(jump.width, full.width / 5, 0.01);
    EXPECT_NEAR(jump.right(), fuel.right(), 0.01);
    EXPECT_TRUE(game.sees(text("HUD_Shields") + " 16%"));
    EXPECT_TRUE(game.sees("HighTemperatureAlert"));
}

TEST_F(HudTest, DeepSpacePaysForADiscoveryAndForOneScanOfEachBody) {
    Game::save->_player.secXf = 1100;
    Game::save->_player.secYf = 1500;
    Universe::getInstance()->ReLoadGame();
    const auto unsold = [] { return Game::save->_scan.FreshDataValue.back(); };
    ASSERT_TRUE(game.waitUntil([&] { return unsold() > 0; }, 5));
    game.readDialogs();

    const PlanetConfig& star = *Universe::getInstance()->planetManager->systemObjects.front();
    game.set("ship.x", "0");
    game.wait(2);
    const auto before = unsold();
    select(Events::PLANET_SELECTED, 0);
    game.tap("BUTTON_ACTION_PLANET_SCAN");
    game.run("see PlanetScanMessageCompleted within 60");
    EXPECT_EQ(unsold() - before, static_cast<unsigned>(star.type->costDisc));

    game.run("set action BUTTON_ACTION_PLANET_SCAN\nsee PlanetScanAlreadyDone");
    game.set("slot.14", "PlanetaryVehicle:2E");
    game.run("set action BUTTON_ACTION_PLANET_LANDING\nsee LandingNotAllow");
}

TEST_F(HudTest, TheStripOffersTheNearestBoxesAndTheListTargetsAShip) {
    game.set("near", "station");
    Ship& player = *ShipsManager::player_ship;
    game.set("cargo.Robotics", "4");
    for (int box = 0; box < 4; ++box) player.DropCargo("Robotics", 1);
    player.MoveBy(150, 0);
    ShipSpawn stranger;
    stranger.Name = "Stranger";
    stranger.shipModel = ShipType::GetTypeByName("Falcon");
    stranger.shipBehaivor = NPCType::AllyAFK;
    stranger.distanceFromPlayer = 150;
    bus.emit(Events::SPAWN_SHIP, stranger);
    game.wait(2.5);
    EXPECT_EQ(timesShown("Robotic."), 3);
    // A name cut between two words loses the blank before the dot.
    game.set("cargo.BattleWeapons", "1");
    player.DropCargo("BattleWeapons", 1);
    game.wait(0.5);
    EXPECT_EQ(timesShown("Battle."), 1);

    tapAndSettle(stranger.shipModel->Name());
    game.run("expect ship.target == Stranger");
}

TEST_F(HudTest, TheSpectrumNamesAWavelengthsSubstancesAndABeltsMinerals) {
    game.set("module", "SpectrumAnalyzer:1E");
    const PlanetConfig& belt = *PlanetManager::currentAsteroidBelt;
    game.set("ship.x", numberText((belt.orbitFrom + belt.orbitTo) / 2 * screen::systemScale));
    game.run("set ship.y 0\nset action BUTTON_ACTION_SPECTRUM\nwait 2\ntap 2 390");
    const auto shows = [this](const std::string& words) {
        return std::ranges::any_of(game.sightings(), [&](const Sighting& seen) { return contains(seen.label, words); });
    };
    EXPECT_TRUE(shows("390 nm"));
    EXPECT_TRUE(shows(CompositionType::Nitrogen->Name()));
    EXPECT_TRUE(shows(text("SPAstBelt")));
    tapAndSettle("spectrumCloseBTN");
    EXPECT_FALSE(shows("390 nm"));
}

TEST_F(HudTest, TwoTapsOnABrokenGateChargeForOneRepair) {
    if (QuestsSave::FindQuestIndex(GateRepair::kQuest) < 0) {
        Game::eQuests.push_back(makeRef<StorySteps>());
        Game::eQuestsSettings.emplace_back().ID = GateRepair::kQuest;
    }
    game.run("set system Isar\nset questDone 100039\nset balance 60000000");
    Game::save->_cargo->AddCargo(GoodsType::ZentarksDiamond, 2);
    bus.emit(Events::GATES_SELECTED, 0);
    bus.emit(Events::GATES_SELECTED, 0);
    for (int offer = 0; offer < 2; ++offer) game.run("wait 2\nread\ntap GatesBrokenYes");
    EXPECT_TRUE(StationsManager::_instance->gate->currState);
    EXPECT_EQ(Game::save->_cargo->balance, GateRepair::kPrice);
}

struct Cover {
    const char* name;
    std::function<void()> put;
    std::function<void(Playtest&)> lift;
};

// Auto-saves that fail, as on a full disk: the player is told in flight, not behind what covers the strip, and once
// for a run of failures.
TEST_F(HudTest, AFailedAutoSaveIsToldInFlightAndAgainOnlyAfterOneThatWrote) {
    // A text longer than its encoding holds fails the write, as a full disk does.
    const auto autoSave = [](bool writes) {
        Game::save->_extra.MapBookmarks.assign(writes ? 1 : 70'000, 'x');
        EXPECT_EQ(Game::save->SaveGame(), writes);
    };
    constexpr bool kFails = false, kWrites = true;
    const Cover covers[] = {
        {"the station window", [] { MarketMenu::_instance->Open(MarketMenu::SCREEN_STATION_ID); },
         [](Playtest&) { MarketMenu::_instance->Close(); }},
        {"a dialog",
         [] {
             bus.emit(Events::SHOW_DIALOG, std::vector{DialogText{"Hello.", CharacterType::Assistant, -1}});
         },
         [](Playtest& game) { game.readDialogs(); }},
        {"the system map", [] { PlanetSystemMap::_instance->Open(); },
         [](Playtest&) { PlanetSystemMap::_instance->visible = false; }},
    };
    for (const Cover& cover : covers) {
        SCOPED_TRACE(cover.name);
        cover.put();
        game.wait(1);
        autoSave(kFails);
        game.wait(0.5);
        EXPECT_FALSE(game.sees("AutoSaveFailed"));
        cover.lift(game);
        game.wait(0.5);
        EXPECT_TRUE(game.sees("AutoSaveFailed"));

        game.wait(10);
        autoSave(kFails);
        game.wait(0.5);
        EXPECT_FALSE(game.sees("AutoSaveFailed"));
        autoSave(kWrites);
    }
    autoSave(kFails);
    game.wait(0.5);
    EXPECT_TRUE(game.sees("AutoSaveFailed"));
}

// A win that the game services cannot store, as where a file stands in place of their folder, is told in flight as
// it comes, once until one is stored.
TEST_F(HudTest, AWinThatCannotBeStoredIsToldInFlight) {
    const std::string services = engine::files::dataPath(engine::config().servicesFolder);
    std::filesystem::remove_all(services);
    std::ofstream(services) << "a file where the folder was";
    ASSERT_TRUE(Game::GameAchivesReady);
    Game::CloudAchives->Unlock(Achievement::AlienTech);
    game.wait(0.5);
    EXPECT_TRUE(game.sees("ProgressNotKept"));
    game.wait(10);
    Game::CloudAchives->Unlock(Achievement::SwarmHunter);
    game.wait(0.5);
    EXPECT_FALSE(game.sees("ProgressNotKept"));
}

/// The lines into which a field's text is broken at the field's width.
std::vector<std::string> BrokenLines(const engine::TextField& field, const std::string& words) {
    const engine::TextLayout layout(words, field.format(), false, field.width());
    const std::u32string plain = utf8Decode(layout.plainText);
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (const engine::TextLayout::Line& line : layout.lines) {
        lines.push_back(utf8Encode(plain.substr(at, line.glyphs.size())));
        at += line.glyphs.size();
        while (at < plain.size() && plain[at] == ' ') ++at;
    }
    return lines;
}

/// Where a wrapped notice reads badly: a last line of one word or one Chinese character, or, in Russian, a line that
/// ends in the "не" of the word after it. Empty where it reads well.
std::string BadBreak(const std::vector<std::string>& lines) {
    if (lines.size() < 2) return {};
    const std::u32string last = utf8Decode(lines.back());
    const bool chinese = std::ranges::any_of(last, [](char32_t c) { return c >= 0x2E80; });
    const bool oneWord = std::ranges::none_of(last, [](char32_t c) { return c == ' ' || c == 0xA0; });
    if (chinese ? last.size() < 2 : oneWord) return "the last line is \"" + lines.back() + "\" alone";
    for (const std::string& line : lines) {
        if (line.ends_with(" не")) return "\"" + line + "\" ends in the \"не\" of the next line";
    }
    return {};
}

// A win that cannot be stored, told just after a reward in credits: the notice names what is not kept, so that it is
// not read of the credits, and says how long they last in the words of the settings' notice; it stands inside the
// strip's band, wrapped where it is longer, on the smallest screen and the narrowest, and where it is wrapped, it and
// the other notices of what is not kept break where a reader expects.
class NotKeptNotice : public testing::TestWithParam<LayoutCase> {
protected:
    NotKeptNotice() : game(GetParam().options()) { game.newGame(true); }

    Playtest game;
};

TEST_P(NotKeptNotice, StandsInsideTheStripsBandAndSaysHowLongAsTheSettingsOneDoes) {
    const std::string services = engine::files::dataPath(engine::config().servicesFolder);
    std::filesystem::remove_all(services);
    std::ofstream(services) << "a file where the folder was";
    ShowMessage("+" + StringSupport::PriceAddDots(58'000, " CR"), 4, TextColor::Green, "scanMoney");
    Game::CloudAchives->Unlock(Achievement::AlmostLikeHome);
    game.wait(0.5);
    ASSERT_TRUE(game.sees("ProgressNotKept"));
    int lines = 0;
    for (const Sighting& seen : game.sightings()) {
        const auto* field = dynamic_cast<const engine::TextField*>(seen.object);
        const auto* strip = field ? dynamic_cast<const MessagePanel*>(field->parent()) : nullptr;
        if (!strip || seen.isName) continue;
        ++lines;
        const engine::Rect band = strip->stageStrip(), letters = LettersOf(seen, *field);
        EXPECT_TRUE(band.contains(letters)) << seen.label << ": " << letters.x << ".." << letters.right() << ", "
                                            << letters.y << ".." << letters.bottom() << " on a band of " << band.x
                                            << ".." << band.right() << ", " << band.y << ".." << band.bottom();
        if (seen.label != text("ProgressNotKept") || field->width() >= screen::width) continue;
        for (const char* notice : {"ProgressNotKept", "SettingsNotKept", "AutoSaveFailed"}) {
            EXPECT_EQ(BadBreak(BrokenLines(*field, text(notice))), "") << notice;
        }
    }
    EXPECT_EQ(lines, 2) << "the reward and the notice";

    const std::string progress = text("ProgressNotKept"), settings = text("SettingsNotKept");
    const auto [ownEnd, settingsEnd] =
        std::ranges::mismatch(progress.rbegin(), progress.rend(), settings.rbegin(), settings.rend());
    // As many bytes as "until the game is closed", or as the shortest such ending of another language.
    constexpr long kSameEnding = 20;
    EXPECT_GE(ownEnd - progress.rbegin(), kSameEnding) << progress << "\n" << settings;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, NotKeptNotice, testing::Values(
    LayoutCase{ 800,  480, "en"},
    LayoutCase{ 800,  480, "cn"},
    LayoutCase{ 800,  480, "es"},
    LayoutCase{ 800,  480, "pt"},
    LayoutCase{ 800,  480, "ru"},
    LayoutCase{1280, 1024, "en"},
    LayoutCase{1280, 1024, "cn"},
    LayoutCase{1280, 1024, "es"},
    LayoutCase{1280, 1024, "pt"},
    LayoutCase{1280, 1024, "ru"}),
    LayoutName);
// clang-format on

// A line of the strip that is wider than its band, as a long body's name makes a discovery's, stays one line as wide as
// the screen, and the line under it one row lower: only the game's own notices wrap inside the band, so that the strip
// grows no nearer to the ship.
TEST_F(HudTest, ALongLineOfTheStripStaysOneLineAsWideAsTheScreen) {
    std::string longLine = text("DiscoveredMessage") + "A1";
    while (engine::measureText(longLine, hud::ConsoleFormat(7)).x <= screen::width / 2.0) longLine += " Far Nebula";
    ShowMessage(longLine, 4, TextColor::Blue);
    ShowMessage(text("DiscoveredMessage") + "A2", 4, TextColor::Blue);
    game.wait(0.1);
    std::vector<const engine::TextField*> rows;
    for (const Sighting& seen : game.sightings()) {
        const auto* field = dynamic_cast<const engine::TextField*>(seen.object);
        if (field && !seen.isName && dynamic_cast<const MessagePanel*>(field->parent())) rows.push_back(field);
    }
    ASSERT_EQ(rows.size(), 2U);
    std::ranges::sort(rows, {}, &engine::TextField::y);
    EXPECT_EQ(rows[0]->text(), longLine);
    EXPECT_EQ(rows[0]->numLines(), 1);
    EXPECT_EQ(rows[0]->x, 0);
    EXPECT_EQ(rows[0]->width(), screen::width);
    EXPECT_EQ(rows[1]->y - rows[0]->y, 20);
}

// The notice of a failed auto-save belongs to the game it is about: a load of another one drops it.
TEST_F(HudTest, AFailedAutoSaveOfTheGameThatWasLeftIsNotTold) {
    const auto failAutoSave = [] {
        Game::save->_extra.MapBookmarks.assign(70'000, 'x');
        EXPECT_FALSE(Game::save->SaveGame());
    };
    ASSERT_TRUE(Game::save->SaveGame(Save::kAutoSlots));
    SettingsMenu::_instance->Open(SettingsMenu::SCREEN_MANUAL_SAVES_ID);
    game.wait(0.5);
    failAutoSave();
    for (const char* label : {"slot1", "MenuLoadBTN", "YesAnswer"}) tapAndSettle(label);
    ASSERT_FALSE(SettingsMenu::_instance->visible);
    game.wait(1);
    EXPECT_FALSE(game.sees("AutoSaveFailed"));

    failAutoSave();
    game.wait(0.5);
    EXPECT_TRUE(game.sees("AutoSaveFailed"));
}

TEST_F(HudTest, NewsWaitsItsTurnWhileAStatusLineIsUpdatedInPlace) {
    const auto strip = makeRef<MessagePanel>();
    const auto lines = [&] {
        std::map<double, std::string> byRow;
        for (const auto& child : strip->children()) byRow[child->y] = child->shownText();
        std::string joined;
        for (const auto& [row, line] : byRow) joined += line;
        return joined;
    };
    for (const char* news : {"a", "b", "c", "d"}) strip->AddMessage(news, 1, TextColor::Blue);
    strip->AddMessage("X", 0.1, TextColor::Red, "status");
    strip->AddMessage("Y", 5, TextColor::Red, "status");
    EXPECT_EQ(lines(), "Yabc");
    strip->Update(1.1);
    EXPECT_EQ(lines(), "Ybcd");
}

// The countdown shows at the top, where the arrow to a target straight ahead puts its label.
TEST_F(HudTest, TheJumpsCountdownKeepsClearOfTheEdgeArrowsLabel) {
    const Ref<StationBase> station = StationsManager::_instance->stations.at(0);
    constexpr double kFarBelow = 5000;
    game.set("ship.y", numberText(station->y + kFarBelow));
    game.set("ship.x", numberText(station->x));
    bus.emit(Events::SET_ARROW_TO_OBJECT, ArrowTarget{station->x, station->y, station, station->Name});
    game.set("route", "Alpha Centauri");
    Pilot pilot{game};
    pilot.useShipMenu(ButtonNames::BUTTON_ACTION_WARP_JUMP);
    int together = 0;
    for (int step = 0; step < 60 && (ShipsManager::jumpOut || ShipsManager::warpOut); ++step) {
        game.wait(0.1);
        std::vector<engine::Rect> arrowLines, messages;
        for (const Sighting& seen : game.sightings()) {
            const auto* field = dynamic_cast<const engine::TextField*>(seen.object);
            if (!field || seen.isName) continue;
            if (dynamic_cast<const PlanetArrowInactive*>(field->parent())) {
                arrowLines.push_back(LettersOf(seen, *field));
            }
            if (dynamic_cast<const MessagePanel*>(field->parent())) messages.push_back(LettersOf(seen, *field));
        }
        together += !arrowLines.empty() && !messages.empty();
        for (const engine::Rect& line : arrowLines) {
            for (const engine::Rect& message : messages) {
                EXPECT_TRUE(line.intersected(message).empty()) << "after " << step << " steps";
            }
        }
    }
    EXPECT_GT(together, 10) << "the countdown and the arrow showed together";
}

/// A column of buttons that the pilot may leave open over the flight view, by the button that opens it and an entry
/// that shows while it is open. None for the HUD as it stands.
struct OpenColumn {
    std::string_view opener;
    std::string_view entry;
    const char* name;
};

constexpr OpenColumn kNoColumn{{}, {}, ""};
constexpr OpenColumn kOpenColumns[] = {
    {ButtonNames::BUTTON_ACTION_BOTTOM_MENU, ButtonNames::BUTTON_ACTION_QUICKSAVE, "MenuOpen"},
    {ButtonNames::BUTTON_ACTION_SHOW_EXTERNAL, ButtonNames::BUTTON_ACTION_HEATSINK, "GearOpen"},
};

void PrintTo(const OpenColumn& column, std::ostream* out) {
    *out << (column.opener.empty() ? "no column" : column.opener);
}

using EdgeArrowCase = std::tuple<LayoutCase, OpenColumn>;

std::string EdgeArrowName(const testing::TestParamInfo<EdgeArrowCase>& row) {
    const auto& [layout, column] = row.param;
    return LayoutName({layout, row.index}) + column.name;
}

// A far ship's arrow carries two lines, and all round the screen's edge they keep by it and off the stick, the buttons,
// the open columns, the HUD's other lines and the pilot's own ship, whatever the screen's shape and the lettering, with
// either way of steering; where a gap is narrow they are never smaller than the HUD's smallest text.
class EdgeArrowHud : public testing::TestWithParam<EdgeArrowCase> {
protected:
    EdgeArrowHud() : game(layout().options()) {
        game.newGame(true);
        game.set("stickControl", layout().pads ? "0" : "1");
    }
    static const LayoutCase& layout() { return std::get<LayoutCase>(GetParam()); }
    static const OpenColumn& column() { return std::get<OpenColumn>(GetParam()); }

    /// The letters of the arrow's lines, and the places of everything else that the HUD shows, the arrow's own
    /// picture among them, and of the pilot's ship. The engine pads, each a quarter of the screen, are where the
    /// thumbs rest, and the arrow rides over them at the lower corners.
    void look(std::vector<engine::Rect>& label, std::vector<engine::Rect>& others) {
        engine::Rect arrow;
        look(label, others, arrow);
    }
    void look(std::vector<engine::Rect>& label, std::vector<engine::Rect>& others, engine::Rect& arrowPlace) {
        const inGameUI& hud = *inGameUI::_instance.lock();
        const PlanetArrowInactive* pointer = nullptr;
        for (const Sighting& seen : game.sightings()) {
            const bool pad =
                seen.label == ButtonNames::BUTTON_ENGINE_LEFT || seen.label == ButtonNames::BUTTON_ENGINE_RIGHT;
            if (!seen.object->isWithin(hud) || pad) continue;
            const auto* field = dynamic_cast<const engine::TextField*>(seen.object);
            const auto* onArrow = dynamic_cast<const PlanetArrowInactive*>(seen.object->parent());
            if (onArrow) pointer = onArrow;
            const engine::Rect place = field && !seen.isName ? LettersOf(seen, *field) : seen.bounds;
            (onArrow ? label : others).push_back(place);
        }
        if (pointer) {
            const engine::DisplayObject& arrow = *pointer->children().front();
            if (arrow.shown()) {
                arrowPlace = arrow.stageBounds();
                others.push_back(arrowPlace);
            }
        }
        for (const Ref<engine::DisplayObject>& element : hud.children()) {
            if (dynamic_cast<const VirtualStick*>(element.get()) && element->shown()) {
                others.push_back(element->stageBounds());
            }
        }
        others.push_back(ShipsManager::player_ship->stageBounds());
    }
    /// The size of the smallest letters of the arrow's lines, and of the HUD's other texts, on the stage.
    std::pair<double, double> smallestLetters() {
        const inGameUI& hud = *inGameUI::_instance.lock();
        double label = std::numeric_limits<double>::infinity(), others = label;
        for (const Sighting& seen : game.sightings()) {
            const auto* field = dynamic_cast<const engine::TextField*>(seen.object);
            if (!field || seen.isName || !field->isWithin(hud) || field->text().empty()) continue;
            const double size = field->format().size * seen.bounds.width * field->scale() / field->width();
            double& smallest = dynamic_cast<const PlanetArrowInactive*>(field->parent()) ? label : others;
            smallest = std::min(smallest, size);
        }
        return {label, others};
    }

    Playtest game;
};

TEST_P(EdgeArrowHud, KeepsItsLabelOffTheControlsAndTheHudsLines) {
    game.set("rival", "Hawk:Pirate:3000");
    const Ref<GameObject> rival = ShipsManager::player_ship->targetObject.lock();
    ASSERT_TRUE(rival);
    bus.emit(Events::SET_ARROW_TO_OBJECT, ArrowTarget{rival->x, rival->y, rival, rival->Name});
    if (!column().opener.empty()) {
        game.tap(column().opener);
        game.wait(0.5);
    }
    constexpr double kFar = 3000;
    // Further from their arrow than about four of their lines, with a control between, the lines are read as another
    // thing's. Only where no place so near is free for them at the HUD's smallest letters, as between the gear ring
    // and the enemy list on a 4:3 or 5:4 screen, do they stand a line or so further off, at the nearest free place.
    constexpr double kByItsArrow = 45, kNearestFree = 60;
    int labelled = 0;
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const double bearing = degrees * kPi / 180;
        game.set("ship.x", numberText(rival->x - kFar * std::cos(bearing)));
        game.set("ship.y", numberText(rival->y - kFar * std::sin(bearing)));
        game.wait(0.3);
        if (!column().entry.empty()) {
            ASSERT_TRUE(game.sees(column().entry)) << degrees << " degrees: the column closed";
        }
        std::vector<engine::Rect> label, others;
        engine::Rect arrow;
        look(label, others, arrow);
        labelled += label.size() == 2;
        const auto [labelLetters, smallestOthers] = smallestLetters();
        EXPECT_GE(labelLetters, smallestOthers) << degrees << " degrees: the lines are smaller than the HUD's smallest";
        if (label.size() == 2 && !arrow.empty()) {
            const engine::Rect lines = label[0].united(label[1]);
            const double across = std::max({0.0, arrow.x - lines.right(), lines.x - arrow.right()});
            const double down = std::max({0.0, arrow.y - lines.bottom(), lines.y - arrow.bottom()});
            constexpr double kRounding = 0.01;
            const bool smallest = labelLetters < smallestOthers + kRounding;
            EXPECT_LE(std::hypot(across, down), smallest ? kNearestFree : kByItsArrow)
                << degrees << " degrees: the lines are far from their arrow";
        }
        for (const engine::Rect& line : label) {
            for (const engine::Rect& other : others) {
                EXPECT_TRUE(line.intersected(other).empty())
                    << degrees << " degrees: the line at " << line.x << "," << line.y << " meets what is at " << other.x
                    << "," << other.y << " size " << other.width << "x" << other.height;
            }
        }
    }
    EXPECT_GT(labelled, 60) << "the arrow showed its two lines";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, EdgeArrowHud, testing::Combine(testing::Values(
    LayoutCase{1280,  720, "en"},
    LayoutCase{1280,  720, "cn"},
    LayoutCase{1920, 1080, "en"},
    LayoutCase{1024,  768, "en"},
    LayoutCase{1024,  768, "cn"},
    LayoutCase{1280, 1024, "ru"},
    LayoutCase{ 800,  480, "cn"},
    LayoutCase{1280,  720, "en", true},
    LayoutCase{1024,  768, "cn", true}),
    testing::Values(kNoColumn)),
    EdgeArrowName);
INSTANTIATE_TEST_SUITE_P(OpenColumns, EdgeArrowHud, testing::Combine(testing::Values(
    LayoutCase{1280,  720, "en"},
    LayoutCase{1280,  720, "cn"},
    LayoutCase{1280,  720, "es"},
    LayoutCase{ 800,  480, "en"},
    LayoutCase{ 800,  480, "cn"},
    LayoutCase{ 800,  480, "es"},
    LayoutCase{ 960,  720, "en"},
    LayoutCase{ 960,  720, "es"},
    LayoutCase{ 960,  720, "ru"},
    LayoutCase{1280, 1024, "en"},
    LayoutCase{1280, 1024, "es"},
    LayoutCase{1280, 1024, "ru"},
    LayoutCase{1920, 1080, "es"}),
    testing::ValuesIn(kOpenColumns)),
    EdgeArrowName);
// clang-format on

// A star's name may end in full-width brackets, as the yellow star's "黄星（G）" does, and the jump's message joins a
// remark to it.
class ChineseHud : public GameTest {
protected:
    ChineseHud() : GameTest({.lang = "cn"}) {}
};

TEST_F(ChineseHud, TheJumpsMessageSetsNoBlankBesideAStarsFullWidthBracket) {
    game.set("route", "Alpha Centauri");
    Pilot pilot{game};
    pilot.useShipMenu(ButtonNames::BUTTON_ACTION_WARP_JUMP);
    game.wait(0.5);
    int lines = 0;
    for (const Sighting& seen : game.sightings()) {
        const auto* field = dynamic_cast<const engine::TextField*>(seen.object);
        if (!field || seen.isName || !dynamic_cast<const MessagePanel*>(field->parent())) continue;
        ++lines;
        EXPECT_EQ(ChineseTypesettingFault(seen.label, Typesetting::Blanks), "") << seen.label;
    }
    EXPECT_GT(lines, 0) << "the jump's message showed";
}

// The shields' reading stands left of the hull's on one line of the bar, which is shortest on a 4:3 screen; in every
// language the two stay apart there, and do not read as one.
class NarrowHud : public testing::TestWithParam<const char*> {
protected:
    NarrowHud() { game.newGame(true); }

    /// Where the letters of that shown text lie on the stage.
    engine::Rect lettersOf(const std::string& line) {
        for (const Sighting& seen : game.sightings()) {
            const auto* field = dynamic_cast<const engine::TextField*>(seen.object);
            if (field && seen.label == line) return LettersOf(seen, *field);
        }
        ADD_FAILURE() << "not shown: " << line;
        return {};
    }

    Playtest game{{.width = 1024, .height = 768, .lang = GetParam()}};
};

TEST_P(NarrowHud, KeepsTheShieldAndHullReadingsApart) {
    ShipInfo& ship = *ShipsManager::player_ship->info;
    ship.SetShield(ship.ShieldMax);
    bus.emit(Events::SHIP_INFO, ship);
    const engine::Rect shields = lettersOf(text("HUD_Shields") + " 100%");
    const engine::Rect hull = lettersOf("100% " + text("HUD_Hull"));
    constexpr double kGap = 10;  // more than a space of the readings' font, whose letters are 6.3 wide
    EXPECT_GE(hull.x - shields.right(), kGap);
}

INSTANTIATE_TEST_SUITE_P(Languages, NarrowHud, testing::ValuesIn(kShippedLanguages), LanguageCode);

}  // namespace
