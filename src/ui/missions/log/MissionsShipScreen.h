// The mission log: the whole career on one screen of the in-game menu. Here missions and side quests are given up or
// looked up on the map; they are paid at stations.
#pragma once

#include "rules/career/MissionCard.h"
#include "ui/kit/MenuScreen.h"

class MissionsShipScreen : public MenuScreen {
protected:
    void initialize() override;

private:
    void DrawMissions();
    Ref<engine::LayoutGroup> MissionList();

    void onMissionSelect(const Ref<MissionCard>& mission);
    void GiveUp(const Ref<MissionCard>& mission);
    void GoToMissionPoint(const MissionCard& mission);
    void onQuestSelected(int slot);

    MissionCards cards;  ///< As last drawn: the world runs on, and may end a mission meanwhile.
};
