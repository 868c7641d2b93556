/*
 * Draws a station's offers and the missions already taken, and settles both through dialogs.
 * `SET_MISSIONS` stores the offers and draws; a tap on a card comes back as `MISSION_SELECTED` and
 * leads to `Offer` for a new card or `Settle` for an active one. `Draw` also rebuilds the two
 * panel lists that tapped indices point into, so a change to the missions has to be followed by a
 * redraw. Dialog answers run later, so their handlers hold a `Ref` to the mission instead of an
 * index.
 */
#include "ui/missions/board/MissionsScreen.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/widgets/Overlay.h"
#include "rules/career/FactionType.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/galaxy/DBs.h"
#include "rules/missions/MissionBoard.h"
#include "rules/missions/MissionSettlement.h"
#include "rules/missions/MissionSummary.h"
#include "rules/missions/MissionTraits.h"
#include "rules/save/CargoData.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"
#include "ui/HandOver.h"
#include "ui/kit/ColumnsLayout.h"
#include "ui/kit/Tables.h"
#include "ui/missions/common/BandGauge.h"
#include "ui/missions/common/MissionCardPanel.h"
#include "ui/missions/common/ShowOnMap.h"

using namespace kit;

namespace {

Ref<engine::LayoutGroup> Gauge(std::string_view reading, Ref<engine::Control> bar) {
    return Column({Line(toUpperCase(reading), kValue), bar}, 3, {1, 6, 4, 6});
}

Ref<engine::LayoutGroup> CargoBar() {
    const int used = Game::save->_cargo->cargoTotal();
    // Without a player ship the capacity is 0, and the reading becomes, for example, "5 / 0".
    const int capacity = ShipInfo::player ? ShipInfo::player->fullCargo() : 0;
    return Gauge(fmt::format("{} / {}", used, capacity), StockBar(used, capacity));
}

Ref<engine::LayoutGroup> ReputationBar(double reputation) {
    return Gauge(text("RepLevel" + ReputationLevel::GetLevel(reputation)->Name()),
                 makeRef<BandGauge>(ReputationLevel::AllTypes, reputation));
}

}  // namespace

void MissionsScreen::initialize() {
    // Kept as the screen's own copy, so later draws and acceptances stay with this station even if
    // the selection changes.
    station = SelectedStation::Name;
    setTitle(text("MissionsBoardHeader"));
    setBackButton("MenuClose", goAway());
    setBanner("menumissions");
    listen(Events::SET_MISSIONS, [this](const MissionCards& offers) {
        missions = offers;
        Draw();
    });
    listen(Events::MISSION_SELECTED, [this](const MissionChoice& choice) { onMissionSelect(choice); });
    Play(EffectsSound::menu_open);
}

void MissionsScreen::Draw() {
    clear();
    DrawStation();

    const BoardListing listing = BoardListing::Of(missions, station);
    if (!listing.accepted.empty()) append(SectionHeader(text("ActiveMissionsHeader")));
    // Assigned even when nothing is accepted: the empty result drops the panels of the previous
    // draw.
    cardsActive = DrawCards(listing.accepted, true);

    append(SectionHeader(text("AvailableMissionsHeader")));
    if (listing.moralityRefusal) append(Note(*listing.moralityRefusal));
    cardsNew = DrawCards(listing.offered, false);
}

void MissionsScreen::DrawStation() {
    const StationDBItem* entry = DBs::GetStation(station);
    append({CaptionRow({text("StationNameHeader"), text("FactionHeader")}),
            ValueRow({toUpperCase(station), entry ? toUpperCase(entry->fractionType()->Name()) : "-"}),
            CaptionRow({text("MarketSellBuyCargo"), text("ReputationNoDots")}),
            Cells({CargoBar(), ReputationBar(MissionReputation(station))})});
}

MissionsScreen::Cards MissionsScreen::DrawCards(const MissionCards& cards, bool active) {
    if (cards.empty()) return {};
    const auto columns = append(ColumnsLayout::ForScreen());
    Cards panels;
    for (const Ref<MissionCard>& card : cards) {
        // The index is the list's size before the push, so the first card gets 0 and the third
        // gets 2. A tap sends it back, and `onMissionSelect` finds the panel at that place.
        panels.push_back(makeRef<MissionCardPanel>(static_cast<int>(panels.size()), card, active, station));
        columns->deal(panels.back());
    }
    return panels;
}

void MissionsScreen::onMissionSelect(const MissionChoice& choice) {
    // Taps are dropped while a dialog is open, so a second question can't be stacked on the first.
    if (engine::Alert::anyOpen()) return;
    // Held by its own `Ref`, because settling a mission can redraw the board and replace the list
    // that this panel came from.
    const Ref<MissionCardPanel> card = (choice.isActive ? cardsActive : cardsNew).at(choice.index);
    if (choice.isActive) return Settle(card->_card, choice.forceCompleted);
    Offer(*card);
}

void MissionsScreen::Offer(const MissionCardPanel& card) {
    const Ref<MissionCard> offer = card._card;
    // A refused offer gets a dialog with a single answer and stays on the board.
    if (const auto refusal = CheckAcceptance(*offer)) {
        Play(EffectsSound::infoSound);
        return choose(refusal->header, refusal->message, {{"MissionNotEnoughAnswer"}},
                      {.answerSound = EffectsSound::infoSound});
    }
    Play(EffectsSound::acceptMission);
    choose(text("MissionAcceptHeader"), text("MissionAcceptQuestion") + card.title,
           {{"MissionAcceptYes", [this, offer] { Accept(offer); }},
            {"MissionAcceptNo"},
            {"ShowOnMap", [this, offer] { GoToMissionPoint(*offer); }}},
           {.cancelButton = 1});
}

void MissionsScreen::Accept(const Ref<MissionCard>& offer) {
    Play(EffectsSound::infoSound);
    // `offer` refers to the copy held by the dialog's answer, not to the erased element, so it is
    // still valid for `AcceptMission`.
    std::erase(missions, offer);
    AcceptMission(*offer, station);
    Draw();
}

void MissionsScreen::GoToMissionPoint(const MissionCard& offer) {
    const RealStar* star = OfferPoint(offer);
    // Without a point to show, the board stays open.
    if (!star) return;
    ShowOnMap(*star);
    leave();
}

void MissionsScreen::Settle(const Ref<MissionCard>& mission, bool forceCompleted) {
    // The mission may have gone since its card was drawn; the redraw then replaces the stale card.
    if (!IsHeld(*mission)) return Draw();
    // Failure is tested before completion, so a failed mission is written off even when
    // `forceCompleted` is set.
    if (mission->Failed()) return WriteOff(mission, EffectsSound::infoSound);
    if (mission->Complete || forceCompleted) return HandIn(mission);
    // A story mission under way gets no dialog, so it can't be declined from the board.
    if (mission->Story) return;
    Play(EffectsSound::infoSound);
    choose(text("MissionStillActiveHeader"), text("MissionStillActive"),
           {{"MissionStillActiveAnswerContinue", [] { Play(EffectsSound::infoSound); }},
            {"MissionStillActiveAnswerDecline", [this, mission] { WriteOff(mission, EffectsSound::missionFailed); }}});
}

void MissionsScreen::HandIn(const Ref<MissionCard>& mission) {
    // The mission is settled before the redraw, so that the board is built from the state after
    // the hand-in.
    const Reward reward = HandInMission(mission);
    Draw();
    Play(EffectsSound::missionReward);
    ShowReward(reward);
    // Other missions leave the player at the board; a story mission goes on to send its action and
    // close the screen.
    if (!mission->Story) return;
    SendAction(ButtonNames::BUTTON_GET_STORY_REWARD);
    Play(EffectsSound::button);
    leave();
}

void MissionsScreen::WriteOff(const Ref<MissionCard>& mission, const EffectsSound* sound) {
    // Asked again because the decline answer arrives after a dialog, when the mission may already
    // be gone. Without this test its loss could be taken a second time.
    if (!IsHeld(*mission)) return Draw();
    const Reward loss = GiveUpMission(mission);
    Draw();
    Play(sound);
    ShowReward(loss);
}
