/*
 * Draws the mission log in two columns, tasks and career, and handles taps on missions and quests.
 * Mission panels carry their place in `cards`, quest panels the id of their story manager, and the
 * two events bring these numbers back. Giving up a mission or cancelling a quest ends in
 * `DrawMissions`, which rebuilds the whole log along with `cards`. Dialog answers run later, so
 * they test that the mission or quest is still the current one before they change anything.
 */
#include "ui/missions/log/MissionsShipScreen.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/widgets/Overlay.h"
#include "rules/bar/BarVisit.h"
#include "rules/career/TimeServer.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/galaxy/DBs.h"
#include "rules/missions/CareerReview.h"
#include "rules/missions/MissionSettlement.h"
#include "rules/missions/MissionTraits.h"
#include "rules/quests/QuestSettings.h"
#include "rules/save/Save.h"
#include "rules/save/SettingsSave.h"
#include "ui/kit/ColumnsLayout.h"
#include "ui/missions/common/MissionCardPanel.h"
#include "ui/missions/common/QuestItemPlnel.h"
#include "ui/missions/common/ShowOnMap.h"
#include "ui/missions/log/CareerTables.h"
#include "ui/missions/log/OnlineTasks.h"
#include "world/Universe.h"
#include "world/story/StoryManager.h"

using namespace kit;

namespace {

// These values are the column numbers for `addChildToColumn`: tasks in 0, career in 1.
enum LogColumn { kTasksColumn, kCareerColumn };

/// Null for a story that is at no step.
Ref<QuestItemPlnel> StoryPanel(const StoryManager& story) {
    const bool isMain = story.managerID == StoryManager::MainStoryID;
    const StoryPart* step = story.CurrentStep();
    const QuestSettings* quest = isMain ? nullptr : story.Quest();
    // The main story needs only a step, since it is shown without `QuestSettings`; a side story
    // needs both a step and a quest.
    if (!step || (!isMain && !quest)) return nullptr;

    // The speaker is whoever has the last line of the step's dialogue. A step without dialogue
    // passes null, and the panel gets no portrait.
    const CharacterType* speaker = step->dialogText.empty() ? nullptr : step->dialogText.back().character;
    // The manager's id serves as the panel's index, so a tap hands it to `onQuestSelected` as the
    // slot.
    auto panel = makeRef<QuestItemPlnel>(story.managerID);
    if (quest) {
        panel->ChangeData(TextColorScreens::Blue, speaker, quest->QuestName, step->ToDO, DifficultyForPlayer(*quest));
    } else {
        panel->ChangeData(TextColorScreens::Gold, speaker, text("MainQuestHeader"), step->ToDO, QuestDifficulty::Story);
    }
    return panel;
}

Ref<engine::LayoutGroup> QuestList() {
    const Universe& world = *Universe::getInstance();
    auto list = Column({SectionHeader(text("QuestHeader")), StoryPanel(*world.storyManager)});
    for (const StoryManager* story : world.sideStoryManagers()) list->append(Nodes{StoryPanel(*story)});
    return list;
}

}  // namespace

void MissionsShipScreen::initialize() {
    setTitle(text("MissionsBoardHeader"));
    setBackButton("MenuClose", goAway());
    // The mission gets a `Ref` of its own: giving up redraws the log and reassigns `cards`, which
    // would leave a reference into that list dangling.
    listen(Events::MISSION_SELECTED,
           [this](const MissionChoice& choice) { onMissionSelect(Ref(cards.at(choice.index))); });
    listen(Events::QUEST_SELECTED, [this](int slot) { onQuestSelected(slot); });
    DrawMissions();
}

void MissionsShipScreen::DrawMissions() {
    clear();
    const auto columns = append(ColumnsLayout::ForScreen());
    columns->addChildToColumn(CareerTables::Pilot(), kCareerColumn);
    columns->addChildToColumn(CareerTables::Factions(), kCareerColumn);
    columns->addChildToColumn(MissionList(), kTasksColumn);
    columns->addChildToColumn(CareerTables::Fines(), kCareerColumn);
    columns->addChildToColumn(CareerTables::Bounties(), kCareerColumn);
    columns->addChildToColumn(QuestList(), kTasksColumn);
    if (Game::save_settings->_settings4.onlineTasks) {
        columns->addChildToColumn(makeRef<DailyTaskItem>(), kTasksColumn);
        columns->addChildToColumn(makeRef<ExpeditionTaskItem>(), kTasksColumn);
        TimeServer::GetTime();
    }
    // Runs on every draw, so also after a mission is given up or a quest cancelled.
    UnlockCareerAchievements();
}

Ref<engine::LayoutGroup> MissionsShipScreen::MissionList() {
    // Taken together with the panels, so a tapped index still finds its own mission if the save's
    // list changes before the next draw.
    cards = Game::save->_progress.missions;
    auto list = Column({SectionHeader(text("BTN_Missions"))});
    for (int i = 0; i < std::ssize(cards); ++i) list->add<MissionCardPanel>(i, cards[i], true, "");
    if (cards.empty()) list->append(Padded(12, Line(toUpperCase(text("NoMissionsText")), kValue)));
    return list;
}

void MissionsShipScreen::onMissionSelect(const Ref<MissionCard>& mission) {
    if (engine::Alert::anyOpen()) return;
    // A failed mission is given up on the tap itself, with no question asked.
    if (mission->Failed()) return GiveUp(mission);

    Play(EffectsSound::infoSound);
    const Choice showOnMap{"ShowOnMap", [this, mission] { GoToMissionPoint(*mission); }};
    if (mission->Complete) {
        // A home station that isn't found leaves the system's name blank in the message, but the
        // dialog still opens.
        const StationDBItem* home = DBs::GetStation(mission->HomeStation);
        choose(text("MissionGoToStationCompletedHeader"),
               fmt::format("{}{} ({} {})", text("MissionGoToStationCompleted"), mission->HomeStation,
                           text("SystemText"), home ? home->system : ""),
               {showOnMap, {"MissionCompletedGetAnswer", [] { Play(EffectsSound::button); }}});
    } else if (!mission->Story) {
        // A story mission under way doesn't get here, so it can't be declined from the log; a tap
        // on it only plays the sound above. `cancelButton` 1 stands for the answer that continues
        // the mission, counting from 0.
        choose(text("MissionStillActiveHeader"), text("MissionStillActive"),
               {showOnMap,
                {"MissionStillActiveAnswerContinue", [] { Play(EffectsSound::infoSound); }},
                {"MissionStillActiveAnswerDecline", [this, mission] { GiveUp(mission); }}},
               {.cancelButton = 1});
    }
}

void MissionsShipScreen::GiveUp(const Ref<MissionCard>& mission) {
    // The mission may be gone by the time the question is answered. Then no loss is taken, but the
    // log is still redrawn to remove the stale card.
    if (IsHeld(*mission)) {
        Play(EffectsSound::missionFailed);
        ShowReward(GiveUpMission(mission));
    }
    DrawMissions();
}

void MissionsShipScreen::GoToMissionPoint(const MissionCard& mission) {
    const RealStar* star = MissionPoint(mission);
    // Without a point to show, the log stays open.
    if (!star) return;
    ShowOnMap(*star);
    leave();
}

void MissionsShipScreen::onQuestSelected(int slot) {
    // The main story can't be cancelled, so a tap on its panel does nothing.
    if (slot == StoryManager::MainStoryID) return;
    // The slot is a manager's id used as a place in the side list, so ids and places have to
    // agree: the manager with id 2 must stand at index 2.
    StoryManager* story = Universe::getInstance()->sideStoryManagers().at(slot);
    const QuestSettings* quest = story->Quest();
    if (!quest) return;

    const auto cancel = [this, story, quest] {
        // The story may have moved on while the dialog was open; without this comparison the
        // answer could cancel a different quest from the one named in the question.
        if (story->Quest() == quest) story->CancelQuest();
        DrawMissions();
        Play(EffectsSound::error);
    };
    Play(EffectsSound::infoSound);
    choose(text("QuestCancelHeader"), fmt::format("{} [{}] ?", text("QuestCancelText"), quest->QuestName),
           {{"QuestCancelYes", cancel}, {"QuestCancelNo"}});
}
