// The card of one mission, on a station's board or in the log. It shows how the mission stood when the card was made,
// and reports a tap with `MISSION_SELECTED`.
#pragma once

#include "rules/career/MissionCard.h"
#include "rules/common/Payloads.h"
#include "ui/kit/TapRow.h"

struct MissionSummary;

class MissionCardPanel : public kit::TapRow {
public:
    /// `station` is the one whose board shows the card, or empty in flight.
    MissionCardPanel(int index, Ref<MissionCard> card, bool active, std::string_view station);

    const Ref<MissionCard> _card;
    std::string title;

private:
    void Show(const MissionSummary& summary);

    MissionChoice choice;
};
