/*
 * Builds the title screen from small tables and tells the player what start-up found. `initialize`
 * adds the footer, the logo and a button for each shown row of `kEntries`; a press comes back over
 * the bus to `onAction`, which finds the row and fires its screen id. The messages about the data
 * folder and the settings, and the loading of mods, are each held to once a run by a static flag,
 * since this screen may be built again.
 */
#include "ui/menus/MainMenuScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/assets/TextureAtlas.h"
#include "engine/input/Touch.h"
#include "engine/platform/Engine.h"
#include "engine/services/Config.h"
#include "engine/storage/Files.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/mods/PlayerMods.h"
#include "rules/save/CloudSave.h"
#include "rules/save/SettingsSave.h"
#include "ui/menus/MainMenu.h"
#include "ui/menus/SideButton.h"

using namespace engine;
using namespace kit;

namespace {

// One main button. `onAction` finds the row by `action`, so that has to differ from row to row.
// `labelKey` picks only the words: the mods row has the action MenuModsBTN but the label
// ModsHeader.
struct Entry {
    const char* action;
    const char* labelKey;
    std::string_view screenId;
    bool shown;
};

// clang-format off
constexpr Entry kEntries[] = {
    {"MenuPlayBTN",     "MenuPlayBTN",     MainMenu::LOAD_SLOTS_SCREEN_ID, true},
    {"MenuSettingsBTN", "MenuSettingsBTN", MainMenu::SETTINGS_SCREEN_ID,   true},
    {"MenuCreditsBTN",  "MenuCreditsBTN",  MainMenu::CREDITS_SCREEN_ID,    true},
    {"MenuModsBTN",     "ModsHeader",      MainMenu::MODS_SCREEN_ID,       !Main::isIOS},
};
// clang-format on

using Use = files::FolderUse;
using Kept = KeptWithoutDataFolder;

/// What the title tells of a data folder where no game is saved, with what still goes to a services folder outside it.
struct FolderNotice {
    // `use` and `kept` together are the key that `TellFolderUse` looks for; InUse with Progress,
    // for example, gives the body DataFolderInUseScoresKept.
    Use use;
    Kept kept;
    const char* header;
    const char* body;
};

// clang-format off
constexpr FolderNotice kFolderNotices[] = {
    {Use::InUse,      Kept::Nothing,              "DataFolderInUseH",      "DataFolderInUse"},
    {Use::InUse,      Kept::Progress,             "DataFolderInUseH",      "DataFolderInUseScoresKept"},
    {Use::InUse,      Kept::ProgressAndCloudSave, "DataFolderInUseH",      "DataFolderInUseServicesKept"},
    {Use::Unwritable, Kept::Nothing,              "DataFolderUnwritableH", "DataFolderUnwritable"},
    {Use::Unwritable, Kept::Progress,             "DataFolderUnwritableH", "DataFolderUnwritableScoresKept"},
    {Use::Unwritable, Kept::ProgressAndCloudSave, "DataFolderUnwritableH", "DataFolderUnwritableServicesKept"},
};
// clang-format on

/// The logo's share of a wide screen's height, and of a tall screen's width.
constexpr double kLogoHeightShare = 0.35;
constexpr double kLogoWidthShare = 0.65;
constexpr double kPictureAlpha = 0.8;
constexpr double kLinkSide = 28;

// A wide screen of 800 by 400 gives a logo 0.35 * 400 = 140 high, and a tall one of 400 by 800
// gives one 0.65 * 400 = 260 wide. A square screen meets neither condition and leaves the logo at
// its own size.
Ref<Image> MakeLogo() {
    auto logo = makeRef<Image>(Game::VECTOR_SPRITES_CHARS->texture("gameLogo"));
    logo->setAlpha(kPictureAlpha);
    if (screen::width > screen::height) logo->setScale(kLogoHeightShare * screen::height / logo->height());
    if (screen::width < screen::height) logo->setScale(kLogoWidthShare * screen::width / logo->width());
    return logo;
}

/// `link` names both the picture and the address in the configuration.
Ref<Control> MakeLink(const std::string& link) {
    const auto icon = Icon(Game::VECTOR_SPRITES_CHARS->texture("icon_" + link), kLinkSide, {}, kPictureAlpha);
    icon->name = link;
    // The handler belongs to the icon, so it takes a bare pointer: a `Ref` to the icon would make
    // it hold itself. The link opens when the touch ends, unless the touch was cancelled.
    icon->onTouch([link, self = icon.get()](TouchEvent& event) {
        const Touch* touch = event.touch(*self, TouchPhase::Ended);
        if (touch && !touch->cancelled) Engine::current().openLink(config().link(link));
    });
    return icon;
}

Ref<Control> MakeFooter() {
    const bool russian = Game::save_settings->_settings.lang == "ru";
    const auto links =
        Row({russian ? MakeLink("telegram") : nullptr, MakeLink("discord"), MakeLink("reddit")}, kLinkSide);
    const std::string version =
        fmt::format("ver {}.{}.{}{}", Main::version1, Main::version2, Main::version3, Main::isZQversion ? "r" : "");
    auto footer = Column({Centered(links), Line(version, {.size = 7, .alpha = 0.5, .align = HAlign::Center})}, 2, 4);
    footer->setBackground(0x000000, 0.1);
    return footer;
}

// Runs when the player has answered yes. A second Denied ends in a plain message, so the question
// does not come round again.
void RetryLoadMods() {
    if (PlayerMods::StartLoadMods() != PlayerMods::Start::Denied) return;
    Tell(text("ModsErrorHeader"), text("ModsError"), {"ModsLoadedOk"});
}

// Turns two answers of `PlayerMods::StartLoadMods` into dialogs: NoMods into a message, Denied
// into a question whose yes tries once more.
void StartLoadMods() {
    const PlayerMods::Start start = PlayerMods::StartLoadMods();
    if (start == PlayerMods::Start::NoMods) Tell(text("ModsNotExistHeader"), text("ModsNotExist"), {"ModsLoadedOk"});
    if (start == PlayerMods::Start::Denied) {
        Choose(text("ModsAllowHeader"), text("ModsAllow"), {{"ModsAllowYes", RetryLoadMods}, {"ModsAllowNo"}},
               {.answerSound = EffectsSound::button});
    }
}

}  // namespace

void MainMenuScreen::initialize() {
    setBackground(nullptr);
    hideHeader();
    setFooter(MakeFooter());
    body().setLayout(Layout::column(1, Align::Center, Align::Center));
    if (PlayerMods::SwitchOffAfterUpdate()) Tell(text("ModsWarnHeader"), text("ModsUpdateReq"), {"ModsWarnOk"});
    // The services may have looked at their folder before this screen was built or may do so
    // later, so the check runs now and again on the event.
    TellFolderUse();
    listen(Events::SERVICES_KEPT_FOUND, [this] { TellFolderUse(); });
    // The flag is exchanged last, so it is used up only when there is something to tell.
    if (Game::save_settings->_unreadable && !std::exchange(toldSettingsUnreadable, true)) {
        Tell(text("SettingsUnreadableH"), text("SettingsUnreadable"));
    }

    append(MakeLogo());
    // The landscape setting decides here, not the screen's shape: a width of 900 gives buttons of
    // 300 with it and 450 without.
    const double buttonWidth = screen::width / (Game::save_settings->_settings2.landscape ? 3.0 : 2.0);
    for (const Entry& entry : kEntries) {
        if (entry.shown) body().add<SideButton>(entry.action, text(entry.labelKey), buttonWidth);
    }
    listen(Events::BUTTON_END_TOUCH, [this](const std::string& action) { onAction(action); });

    const ModsData& mods = Game::save_settings->_mods;
    // `initMods` is set only once a switch is found on, so a player who turns mods on later still
    // gets them loaded by the next title screen.
    if ((mods.isStoryOn || mods.isStarsOn) && !std::exchange(initMods, true)) StartLoadMods();
}

void MainMenuScreen::TellFolderUse() {
    // What the services still keep comes once they have looked at their folder, which may be slow to answer.
    const std::optional<Kept> kept = ServicesKeptWithoutDataFolder();
    // An empty `kept` leaves the flag unset, so the event can bring the call back.
    if (toldFolderUse || !kept) return;
    toldFolderUse = true;
    const files::FolderUse use = files::dataFolderUse();
    const auto* notice = std::ranges::find_if(
        kFolderNotices, [&](const FolderNotice& row) { return row.use == use && row.kept == *kept; });
    // A pair without a row in the table has nothing to tell, yet it too counts as told.
    if (notice != std::end(kFolderNotices)) Tell(text(notice->header), text(notice->body));
}

// An action that is in no row passes without a sound or a move.
void MainMenuScreen::onAction(const std::string& action) {
    const auto* entry = std::ranges::find_if(kEntries, [&](const Entry& each) { return each.action == action; });
    if (entry == std::end(kEntries)) return;
    Play(EffectsSound::button);
    fire(entry->screenId);
}
