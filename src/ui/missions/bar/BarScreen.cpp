/*
 * Joins the state of one bar visit to its panels. Taps come back as events, and their handlers
 * check the offer, ask the player where an agreement is needed, act, and then refresh what is
 * shown. The visit holds the talk and the offers, and ShowTalk copies the talk to the quest panel,
 * so it must follow each change to the visit. The mercenaries are kept apart in two lists that
 * share one index.
 */
#include "ui/missions/bar/BarScreen.h"

#include <fmt/format.h>

#include "engine/widgets/Overlay.h"
#include "rules/bar/IllegalJobs.h"
#include "rules/bar/Mercenaries.h"
#include "rules/common/DrunkLevel.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/missions/MissionBoard.h"
#include "rules/quests/QuestSettings.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipType.h"
#include "ui/HandOver.h"
#include "ui/kit/ColumnsLayout.h"
#include "ui/missions/bar/MercenaryPlanel.h"
#include "ui/missions/common/BandGauge.h"
#include "ui/missions/common/QuestItemPlnel.h"
#include "world/Universe.h"
#include "world/ships/FleetManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/SoundLite.h"
#include "world/story/Stories.h"

using namespace kit;

namespace {

constexpr int kBarMusicLoops = 1000;
constexpr double kMusicDamping = 3;
constexpr double kGlassSide = 80;

/// A drink's name, picture and price. A tap orders it.
Ref<engine::LayoutGroup> DrinkTile(const BarDrink& drink) {
    const TextStyle style = kCaption.sized(9);
    auto tile =
        Column({OnGround(Ground("bg_tab_bg"), Padded({5, 3}, Line(text(drink.key), style))),
                Centered(Icon(SpritePicture(drink.key), kGlassSide)), Line(Price(drink.price), style.sized(11))},
               14, {0, 0, 10, 0});
    tile->setBackground(RowGround(TextColorScreens::Blue));
    tile->name = drink.key;
    tile->touchGroup = true;
    // The handler keeps a reference, so the drink must outlive the tile; Counter passes entries of
    // BarVisit::drinks. The key sent here is what the listener in initialize compares to find the
    // drink again.
    OnTap(*tile, [&drink] { SendAction(std::string(drink.key)); });
    return tile;
}

std::vector<std::string> PilotsInFlight() {
    std::vector<std::string> names;
    for (const Ref<Ship>& ship : Universe::getInstance()->shipsManager->shipsNPC) names.push_back(ship->Name);
    return names;
}

}  // namespace

// The visit is made with the screen, so a station must be selected before the constructor runs.
BarScreen::BarScreen() : visit(SelectedStation::Name, SelectedStation::x_space, SelectedStation::y_space) {}

void BarScreen::initialize() {
    StartMusic();
    setTitle(text("BarHeader"));
    setBackButton("MenuClose", [this] {
        StopMusic();
        leave();
    });
    setBanner("bar");

    append(ColumnsLayout::ForScreen({Counter(), Patrons()}));
    // Only after Patrons has made the quest panel that this writes to.
    ShowTalk();

    listen(Events::QUEST_SELECTED, [this] { onQuestSelected(); });
    listen(Events::MERCENARY_SELECTED, [this](int index) { onMercenarySelected(index); });
    listen(Events::BUTTON_END_TOUCH, [this](const std::string& action) {
        // The event carries the names of other actions as well; one that matches no drink does
        // nothing here.
        for (const BarDrink& drink : BarVisit::drinks) {
            if (drink.key == action) Drink(drink);
        }
    });
    if (IllegalJobs::CheckIllegalMissionDone(SelectedStation::Name)) Play(EffectsSound::missionReward);
}

void BarScreen::StartMusic() {
    SoundLite& sound = *Game::SoundManager;
    sound.play_effect(EffectsSound::BarMusic, kBarMusicLoops);
    // The volume is kept before it is lowered, say 0.6 before it becomes 0.2. A second call
    // without StopMusic between them would keep the lowered value and lose the first.
    savedMusicVolume = sound.musicGroup->volume();
    sound.musicGroup->setVolume(savedMusicVolume / kMusicDamping);
}

void BarScreen::StopMusic() {
    Game::SoundManager->stop_effect(EffectsSound::BarMusic);
    Game::SoundManager->musicGroup->setVolume(savedMusicVolume);
}

Ref<engine::LayoutGroup> BarScreen::Counter() {
    Nodes tiles;
    for (const BarDrink& drink : BarVisit::drinks) tiles.push_back(DrinkTile(drink));
    drunkBar = makeRef<BandGauge>(DrunkLevel::AllTypes, Game::save->_extra.drunk);
    return Column({SectionHeader(text("BarDrinkHeader")), Cells(tiles),
                   Padded(8, Cells({Line(text("BarDrinkDrunk"), kValue), drunkBar}))});
}

Ref<engine::LayoutGroup> BarScreen::Patrons() {
    QuestPanel = makeRef<QuestItemPlnel>(0);
    auto column = Column({SectionHeader(text("BarDrinkTalk")), QuestPanel, SectionHeader(text("MercenariesHeader"))});
    fleet = Mercenaries::AtBar(SelectedStation::stationID, PilotsInFlight());
    // The panel's number is its place in both `fleet` and `panels`, and the event brings it back.
    // Neither list may be reordered or shortened while the screen is up.
    for (int i = 0; i < std::ssize(fleet); ++i) panels.push_back(column->add<MercenaryPlanel>(*fleet[i], i));
    return column;
}

void BarScreen::ShowTalk() {
    const BarTalk& talk = visit.talk;
    // A talk without a difficulty offers nothing and is shown as plain words.
    if (!talk.difficulty) return QuestPanel->ShowSmallTalk(talk.header, talk.words);
    QuestPanel->ChangeData(TextColorScreens::Gold, talk.speaker, talk.header, talk.words, talk.difficulty);
}

void BarScreen::ChangeSubject() {
    visit.UpdateBarText();
    ShowTalk();
}

void BarScreen::Drink(const BarDrink& drink) {
    // If the visit turns the order down, the gauge and the talk stay as they were. Otherwise both
    // are read again, the gauge from the save.
    if (!visit.Drink(drink)) return tell(text("NotEnoughCreditsHeader"), text("NotEnoughCreditsWarning"));
    drunkBar->ChangeValue(Game::save->_extra.drunk);
    Play(EffectsSound::BarDrink);
    ShowTalk();
}

void BarScreen::onQuestSelected() {
    // An illegal job comes before a quest, and with neither the tap does nothing. The answer's
    // handler holds its own Ref, so the card lives until then even if the visit moves on to
    // another.
    if (const Ref<MissionCard> job = visit.MissionIllegal) {
        AskToAccept(text("IllegalTaskAcceptQstn"), [this, job] { AcceptIllegalJob(*job); });
    } else if (visit.questOnOffer) {
        OfferQuest(*visit.questOnOffer);
    }
}

void BarScreen::OfferQuest(const QuestSettings& quest) {
    // Checked before the question, so the player is not asked about a quest that would be refused.
    // Answering no changes the subject too, whereas turning down an illegal job leaves the talk as
    // it is.
    if (const auto refusal = CheckQuestOffer(quest)) return TellRefusal(refusal->header, refusal->message);
    AskToAccept(
        text("MissionAcceptQuestion") + quest.QuestName, [this, &quest] { AcceptQuest(quest); },
        [this] { ChangeSubject(); });
}

void BarScreen::AcceptQuest(const QuestSettings& quest) {
    // If the quest does not start, the offer stands and the talk does not change.
    if (!Stories::StartSideQuest(quest)) return;
    Play(EffectsSound::acceptMission);
    visit.questOnOffer = nullptr;
    ChangeSubject();
}

void BarScreen::AcceptIllegalJob(const MissionCard& job) {
    const auto shortfall = CheckDeliveryMeans(job);
    // The means are checked first, and the mission limit only if they suffice, so one refusal is
    // told at a time. The error sound is added for missing means alone.
    if (const auto refusal = shortfall ? shortfall : CheckMissionLimit()) {
        Play(EffectsSound::infoSound);
        if (shortfall) Play(EffectsSound::error);
        return tell(refusal->header, refusal->message, {"MissionNotEnoughAnswer"});
    }
    IllegalJobs::Accept(job);
    Play(EffectsSound::acceptMission);
    ChangeSubject();
}

void BarScreen::onMercenarySelected(int index) {
    // `at` throws for an index outside the list rather than reading past its end.
    const Fleet& pilot = *fleet.at(index);
    if (const auto refusal = Mercenaries::CheckHiring(pilot)) return TellRefusal(refusal->header, refusal->message);
    AskToAccept(joined({text("MercenarAlertAccept"), " ", pilot.Name, fmt::format(" [{}]", pilot.shipType->Name())}),
                [this, index] { Hire(index); });
}

void BarScreen::Hire(int index) {
    // Looked up when the answer comes, as the ship may have been lost since the question. Without
    // one nobody is hired and the panel stays.
    const Ship* player = ShipsManager::LivePlayer();
    if (!player) return;
    FleetManager::fleet.push_back(fleet.at(index));
    // The pilot appears at the player's place, divided by the system scale: 500 at a scale of 10
    // is passed as 50.
    FleetManager::SpawnFleet(*fleet[index], player->x / screen::systemScale, player->y / screen::systemScale, 0, 0, 0,
                             false);
    // Only the panel goes; its slot in the list remains, so the numbers of the other panels still
    // fit.
    panels[index]->dispose();
}

void BarScreen::AskToAccept(std::string question, Action onYes, Action onNo) {
    // While an alert is open a further tap is dropped, so questions do not pile up.
    if (engine::Alert::anyOpen()) return;
    Play(EffectsSound::infoSound);
    choose(text("MissionAcceptHeader"), std::move(question),
           {{"MissionAcceptYes", std::move(onYes)}, {"MissionAcceptNo", std::move(onNo)}});
}
