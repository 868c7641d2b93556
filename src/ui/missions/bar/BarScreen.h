// A station's bar: drinks, the talk and the offers that they bring, and pilots for hire. Opening it pays the smuggling
// runs that end here.
#pragma once

#include <vector>

#include "rules/bar/BarVisit.h"
#include "ui/kit/MenuScreen.h"

class BandGauge;
class Fleet;
class MercenaryPlanel;
class QuestItemPlnel;

class BarScreen : public MenuScreen {
public:
    BarScreen();

protected:
    void initialize() override;

private:
    void StartMusic();
    void StopMusic();
    Ref<engine::LayoutGroup> Counter();
    Ref<engine::LayoutGroup> Patrons();
    void ShowTalk();
    void ChangeSubject();

    void Drink(const BarDrink& drink);
    void onQuestSelected();
    void OfferQuest(const QuestSettings& quest);
    void AcceptQuest(const QuestSettings& quest);
    void AcceptIllegalJob(const MissionCard& job);
    void onMercenarySelected(int index);
    void Hire(int index);

    void AskToAccept(std::string question, kit::Action onYes, kit::Action onNo = {});

    BarVisit visit;
    Ref<BandGauge> drunkBar;
    Ref<QuestItemPlnel> QuestPanel;
    std::vector<Ref<Fleet>> fleet;
    std::vector<Ref<MercenaryPlanel>> panels;  ///< In step with `fleet`.
    double savedMusicVolume = 0;
};
