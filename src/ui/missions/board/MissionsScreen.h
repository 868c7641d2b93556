// A station's mission board, where missions are taken, handed in and given up. It is empty until `SET_MISSIONS`
// brings the offers, and is drawn anew after every change.
#pragma once

#include <string>
#include <vector>

#include "rules/career/MissionCard.h"
#include "ui/kit/MenuScreen.h"

class MissionCardPanel;
struct MissionChoice;

class MissionsScreen : public MenuScreen {
protected:
    void initialize() override;

private:
    using Cards = std::vector<Ref<MissionCardPanel>>;

    void Draw();
    void DrawStation();
    Cards DrawCards(const MissionCards& cards, bool active);

    void onMissionSelect(const MissionChoice& choice);
    void Offer(const MissionCardPanel& card);
    void Accept(const Ref<MissionCard>& offer);
    void GoToMissionPoint(const MissionCard& offer);
    void Settle(const Ref<MissionCard>& mission, bool forceCompleted);
    void HandIn(const Ref<MissionCard>& mission);
    void WriteOff(const Ref<MissionCard>& mission, const EffectsSound* sound);

    std::string station;
    MissionCards missions;  ///< The offers that are left.
    Cards cardsActive;
    Cards cardsNew;
};
