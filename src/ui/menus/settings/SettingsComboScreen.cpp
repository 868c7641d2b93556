/*
 * Ties each row to a field of the live settings object: the row writes the new value there, and
 * then its callback, if it has one, stores it, applies it or tells of a restart. The rows keep
 * references into Game::save_settings, so that object must stay in place while the screen is open.
 * The two story buttons change the saved game and the running story instead, and ask first. Close
 * is the last step, which stores whatever the callbacks have not.
 */
#include "ui/menus/settings/SettingsComboScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Faults.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/TextColor.h"
#include "rules/input/BindButtons.h"
#include "rules/quests/MainStory.h"
#include "rules/save/Save.h"
#include "rules/save/SettingsSave.h"
#include "rules/ships/ShipInfo.h"
#include "ui/kit/ColumnsLayout.h"
#include "ui/menus/FrameRate.h"
#include "ui/menus/MainMenu.h"
#include "ui/menus/SettingsMenu.h"
#include "ui/menus/settings/SettingRows.h"
#include "world/Universe.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/SoundLite.h"
#include "world/story/StoryManager.h"

using namespace kit;
using namespace settings;

namespace {

// Both the zoom slider and the clamp in initialize use these bounds, so the slider starts inside
// its range.
constexpr double kWidestZoom = -0.2;
constexpr double kClosestZoom = 0.3;
// The option and the test in onPlanetsChange share this constant, so comparing the doubles for
// equality is exact.
constexpr double kHighPlanetQuality = 1;
/// So long that the first step after the tutorial speaks at once.
constexpr double kLongSilence = 1e9;

/// Whether the next start will find the change. A failure is told on the title menu or the message strip, and the
/// screen says at its top that changes are not kept.
bool StoreSettings() {
    return Game::save_settings->SaveSettings();
}

// NotKeptLine sets this name and the listener in initialize searches for it, which is how a second
// line is prevented.
constexpr std::string_view kNotKeptLine = "settingsNotKept";

Ref<engine::Label> NotKeptLine() {
    Ref<engine::Label> line = Padded(4, Paragraph(text("SettingsNotKept"), kValue.colored(TextColorScreens::Red)));
    line->name = kNotKeptLine;
    return line;
}

// Sends all three volumes together, whichever slider moved, and reads them from the settings, so
// the field has to be written before the call.
void ApplyVolumes() {
    const SettingsData& sound = Game::save_settings->_settings;
    Game::SoundManager->SetVolumes(sound.sound_master, sound.sound_effects, sound.sound_music);
}

// ChoiceRow has written the field by now, so the test sees the new choice. Medium (0.5) is stored
// without a word; High (1) is stored and then brings the alert. After a failed store nothing more
// is said here.
void onPlanetsChange(double /*previous*/) {
    if (!StoreSettings()) return;
    if (Game::save_settings->_settings.graphics_planets_displ != kHighPlanetQuality) return;
    Tell(text("HighTextrAlertHeader"), text("HighTextrAlert"), {"ModsWarnOk"});
}

// The notice is for crossing between off and on, not for a change of strength. From 0 to 2 the two
// sides differ and it is shown; from 1 to 2 both are false, so the change is stored silently.
void onDynLightChange(int previous) {
    if (!StoreSettings()) return;
    if ((previous == 0) == (Game::save_settings->_settings4.settingsLightingQuality == 0)) return;
    Tell(text("SettingsDynLightAlertHeader"), text("SettingsDynLightAlert"));
}

// The restart is spoken of only if the choice was stored, since otherwise the next start would not
// find it.
void onUIScaleChange(double /*previous*/) {
    if (StoreSettings()) Tell(text("SettingsUIScaleAlertHeader"), text("SettingsUIScaleAlert"));
}

void onLangChange(const std::string& /*previous*/) {
    if (StoreSettings()) Tell(text("SettingsLanguageAlertHeader"), text("SettingsLanguageAlert"));
}

std::vector<Option<std::string>> Languages() {
    std::vector<Option<std::string>> languages{{"English", "en"},
                                               {"Russian", "ru"},
                                               {"Portuguese (Brazil) (Fan-made)", "pt"},
                                               {"Chinese (Fan-made)", "cn"},
                                               {"Spain (Fan-made)", "es"}};
    for (const std::string& code : Game::externalLangs) {
        // The search covers the built-in languages and the codes added so far. An external "ru"
        // therefore keeps the built-in label, and a code that comes twice is listed once; a new
        // code "xx" shows as "MOD: xx".
        const bool listed = std::ranges::count(languages, code, &Option<std::string>::value) > 0;
        if (!listed) languages.push_back({"MOD: " + code, code});
    }
    return languages;
}

std::vector<Option<double>> FrameRates() {
    std::vector<Option<double>> rates;
    for (const double rate : {30, 45, 60, 90, 120}) rates.push_back({fmt::format("{} fps", rate), rate});
    return rates;
}

RowRef FunctionButtonRow(int number, std::uint32_t& field) {
    std::vector<Option<std::uint32_t>> actions;
    for (const BindButtons& action : BindButtons::enum_) {
        // The stored number is the action's position in the list, as the size is read before the
        // entry is added: the first gets 0, the second 1. Reordering BindButtons::enum_ would thus
        // change the meaning of settings already stored.
        actions.push_back({action._description(), static_cast<std::uint32_t>(actions.size())});
    }
    return ChoiceRow({"BindButtonH", fmt::format("#{}", number)}, field, std::move(actions));
}

// Moving a slider is heard at once, but the volumes are stored only by a later save, at the latest
// the one in Close.
Nodes SoundRows(SettingsData& sound) {
    return {
        SliderRow("SettingsSoundMaster", sound.sound_master, 0, 1, ApplyVolumes),
        SliderRow("SettingsSoundEffects", sound.sound_effects, 0, 1, ApplyVolumes),
        SliderRow("SettingsSoundMusic", sound.sound_music, 0, 1, ApplyVolumes),
    };
}

// Four of these rows store at once through their callbacks: planets, particles, dynamic light
// quality and interface scale. The frame rate is applied at once but not stored by its callback,
// and the rows without a callback only write their field.
Nodes GraphicsRows(SettingsSave& live) {
    return {
        ChoiceRow("SettingsPlanetQuality", live._settings.graphics_planets_displ,
                  {{text("SettingsPlanetQualityHigh"), kHighPlanetQuality},
                   {text("SettingsPlanetQualityMedium"), 0.5},
                   {text("SettingsPlanetQualityLow"), 0.25}},
                  onPlanetsChange),
        ChoiceRow("SettingsParticles", live._settings.graphics_particles,
                  {{text("SettingsParticQualVeryHigh"), 3},
                   {text("SettingsParticlesQualityHigh"), 2},
                   {text("SettingsParticlesQualityMedium"), 1},
                   {text("SettingsParticlesQualityLow"), 0}},
                  [](double) { StoreSettings(); }),
        ChoiceRow("BackgroudSettingH", live._settings2.colorBG,
                  {{text("BackgroudSettingR"), false}, {text("BackgroudSettingC"), true}}),
        ChoiceRow("SettingsDynamicLightQuality", live._settings4.settingsLightingQuality,
                  {{text("SettingsDynamicLightOff"), 0},
                   {text("SettingsDynamicLightLow"), 1},
                   {text("SettingsDynamicLightHigh"), 2}},
                  onDynLightChange),
        SliderRow("SettingsDynamicLightBrightness", live._settings4.settingsLightingContrast, 0, 1),
        ChoiceRow("SettingsUIScale", live._settings2.UIScale,
                  {{text("SettingsUIScaleN"), 1}, {text("SettingsUIScaleS"), 1.25}, {text("SettingsUIScaleT"), 1.5}},
                  onUIScaleChange),
        ChoiceRow("SettingsFPS", live._settings2.fps, FrameRates(), [](double) { ApplyFrameRate(); }),
        ChoiceRow("SettingsShowFPS", live._settings2.showStats,
                  {{text("SettingsStoryOff"), false}, {text("SettingsStoryOn"), true}}),
    };
}

Nodes GameplayRows(SettingsSave& live) {
    return {
        ChoiceRow("SettingsLanguage", live._settings.lang, Languages(), onLangChange),
        SliderRow("SettingsZoom", live._settings.gameplay_zoom, kWidestZoom, kClosestZoom),
        SwitchRow("SettingsAutoZoom", live._settings.gameplay_autoZoom),
        SwitchRow("MiniMapSetting", live._settings2.minimap),
        ChoiceRow("SettingsControlFlightAssist", live._settings.gameplay_assist,
                  {{text("SettingsControlFlightAssistOn"), true}, {text("SettingsControlFlightAssistOff"), false}}),
        SwitchRow("AutoEnergies", live._settings2.autoEnergy),
        SwitchRow("SettingsAutoAttack", live._settings.gameplay_autoAttackAnswer),
        SwitchRow("ChangeTargetAuto", live._settings2.autoTargetSelect),
        SwitchRow("SettingShipList", live._settings2.showNearShips),
        SwitchRow("settings_onlineTasks", live._settings4.onlineTasks),
    };
}

// Sets the step in the save and in the running story together, so that the two agree. It needs a
// universe with a story manager, which is why the buttons that lead here are left out while
// `noSkipTutorial` is true.
void MoveMainStory(int step, double silence) {
    StoryManager& story = *Universe::getInstance()->storyManager;
    Game::save->_progress.storyQuestID = story.storyQuestID = step;
    // Skipping passes kLongSilence, so the wait before the next dialog counts as over; a reset
    // passes 0, so it starts afresh.
    story.timeSpentTillDialog = silence;
}

void onSkipTutorial() {
    // Skipping only moves forward. A story at the campaign's start or beyond it stays where it is,
    // even after the player has answered yes.
    if (Game::save->_progress.storyQuestID >= MainStory::CampaignStart) return;
    MoveMainStory(MainStory::CampaignStart, kLongSilence);
}

void onResetStory() {
    MoveMainStory(MainStory::NotStarted, 0);
}

// The keys are kept as bare pointers until the tap, so they must outlive the button, as string
// literals do. The story changes only through `onYes`, which is handed to the question.
Ref<engine::PushButton> StoryButton(const char* labelKey, const char* titleKey, const char* questionKey, Action onYes) {
    return TextButton(labelKey, [titleKey, questionKey, onYes = std::move(onYes)] {
        Play(EffectsSound::button);
        Play(EffectsSound::error);
        Ask(text(titleKey), text(questionKey), onYes, {.answerSound = EffectsSound::button});
    });
}

Nodes StoryButtons() {
    return {StoryButton("SkipTutorialBTN", "SkipTutorialHeader", "SkipTutorial", onSkipTutorial),
            StoryButton("ResetStoryBTN", "ResetStoryHeader", "ResetStory", onResetStory)};
}

/// The ships' figures depend on the flight settings.
void RecalcShips() {
    if (!ShipsManager::player_ship) return;
    ShipsManager::player_ship->info->recalc(false, false);
    for (const Ref<Ship>& ship : Universe::getInstance()->shipsManager->shipsNPC) {
        // The list can hold empty entries, ships marked for removal and ships without figures; all
        // three are passed over.
        if (ship && !ship->killMe && ship->info) ship->info->recalc(false, false);
    }
}

}  // namespace

void SettingsComboScreen::initialize() {
    setTitle(text("SettingsHeader"));
    setCloseButton("MenuReturn", [this] { Close(); });

    SettingsSave& live = *Game::save_settings;
    // Done before the rows are made, because the slider takes its position from this field. A
    // stored zoom of 0.8 becomes 0.3, and the next save keeps that.
    live._settings.gameplay_zoom = std::clamp(live._settings.gameplay_zoom, kWidestZoom, kClosestZoom);
    ApplyVolumes();

    // Appended ahead of the columns so that it stands at the top. A failure while the screen is
    // open puts the line in the same place through index 0.
    if (!live.Kept()) append(NotKeptLine());
    // A store that worked between two that failed leaves the line standing: it is said once.
    listen(Events::SETTINGS_NOT_KEPT, [this] {
        if (!body().childByName(kNotKeptLine)) body().addChildAt(NotKeptLine(), 0);
    });
    const auto columns = append(ColumnsLayout::ForScreen());
    columns->addChildToColumn(Section("SettingsSoundHeader", SoundRows(live._settings)), 1);
    columns->addChildToColumn(Section("SettingsControlHeader", ControlRows()), 0);
    columns->addChildToColumn(Section("SettingsGraphicsHeader", GraphicsRows(live)), 0);
    columns->addChildToColumn(Section("SettingsGameplayHeader", GameplayRows(live)), 1);
    if (!noSkipTutorial) columns->addChildToColumn(Column(StoryButtons(), 4, 4), 0);
}

// A member, unlike the other row builders, because the game pad button has to fire an event from
// this screen.
Nodes SettingsComboScreen::ControlRows() {
    SettingsSave& live = *Game::save_settings;
    const auto onGamePadSetup = [this] {
        Play(EffectsSound::button);
        fire(SettingsMenu::SCREEN_GAMEPAD_ID);  // The title menu has the same id.
    };
    return {
        Labeled(text("GamePadHeader"), TextButton("GamePadSetUp", onGamePadSetup)),
        SwitchRow("SettingsStick", live._settings2.stickControl),
        ChoiceRow("SettingsControlInversion", live._settings.gameplay_control_invert,
                  {{text("SettingsControlInversionNormal"), false}, {text("SettingsControlInversionInverted"), true}}),
        SwitchRow("SettingTapSelect", live._settings2.selectByTap),
        FunctionButtonRow(1, live._settings2.bindedButton),
        FunctionButtonRow(2, live._settings2.binded2Button),
        FunctionButtonRow(3, live._settings2.binded3Button),
    };
}

// An open SettingsMenu means the screen was reached in flight: it leaves, and the ships are
// recomputed with the new flight settings. Otherwise it goes to the main screen, where no ships
// are recomputed.
void SettingsComboScreen::Close() {
    if (SettingsMenu::_instance) {
        leave();
        guarded("recomputing the ships", RecalcShips);
    } else {
        fire(MainMenu::MAIN_SCREEN_ID);
    }
    // A failure is told where the player goes: the title menu, or the message strip in flight.
    StoreSettings();
}
