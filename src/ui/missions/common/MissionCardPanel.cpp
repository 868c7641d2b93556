/*
 * Turns one mission into a tappable card. The constructor draws up a `MissionSummary`, keeps from
 * it the title and the `choice` that a tap sends, and hands it to `Show`, which picks the colours
 * by state and lays out the icon and the lines.
 */
#include "ui/missions/common/MissionCardPanel.h"

#include "rules/common/Events.h"
#include "rules/missions/MissionSummary.h"

using namespace kit;

namespace {

constexpr double kMissionIconSide = 32;
constexpr engine::Color kLockedIcon = 0xA6A6A6;
constexpr engine::Color kReputationLacking = 0xFF7575;
constexpr engine::Color kReputationReached = 0x75D6FF;

const TextColorScreens* ColorOf(MissionState state) {
    switch (state) {
        case MissionState::Ready: return TextColorScreens::Green;
        case MissionState::Failed: return TextColorScreens::Red;
        case MissionState::Running: return TextColorScreens::Blue;
        case MissionState::Story: return TextColorScreens::Gold;
        case MissionState::OnOffer: break;
    }
    return TextColorScreens::White;
}

}  // namespace

// The tap handler reads `choice` through `this` when it runs, so the body may fill `choice` after
// the handler is made.
MissionCardPanel::MissionCardPanel(int index, Ref<MissionCard> card, bool active, std::string_view station)
    : TapRow(TextColorScreens::White, [this] { bus.emit(Events::MISSION_SELECTED, MissionChoice(choice)); }),
      _card(std::move(card)) {
    // `card` has been moved from by now, so the body has to use `_card`.
    const MissionSummary summary = MissionSummary::Of(*_card, active, station);
    choice = {index, active, summary.forceCompleted};
    title = summary.title;
    name = (active ? "mission" : "offer") + std::to_string(index);
    Show(summary);
}

void MissionCardPanel::Show(const MissionSummary& summary) {
    const TextColorScreens* state = ColorOf(summary.state);
    const bool onOffer = summary.state == MissionState::OnOffer;
    // Only an offer can be barred and lose its tap. A locked mission that is already active has
    // its title and details dimmed to 0.3, but stays tappable.
    const bool barred = onOffer && summary.locked;
    setState(state);
    touchable = !barred;

    const TextStyle detail{.size = 9, .color = state, .alpha = summary.locked ? 0.3 : 1};
    const Ink accent = onOffer && !barred ? TextColorScreens::Blue : state;
    const Ink standing = onOffer ? Ink(barred ? kReputationLacking : kReputationReached) : state;
    append({Icon(SpritePicture(_card->Type->_icon), kMissionIconSide, barred ? kLockedIcon : accent, barred ? 0.5 : 1),
            Fill(Column({Line(summary.title, detail.sized(10).colored(accent)),
                         Line(summary.reputation, {.size = 9, .color = standing}), Line(summary.destination, detail),
                         Line(summary.reward, detail)}))});
}
