// The screen's questions about the warp, stored goods and guards, and what it says of the results.
#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "rules/ownstation/OwnStation.h"
#include "rules/ownstation/StationGuards.h"
#include "rules/ships/ShipInfo.h"
#include "ui/ownstation/OwnStationRows.h"
#include "ui/ownstation/OwnStationScreen.h"
#include "world/Universe.h"
#include "world/ownstation/OwnStationManger.h"

using namespace kit;

namespace {

// The single answer shared by the notices about taken goods and about guards that could not be
// returned or repaired.
const Choice kUnderstood{"MissionCompletedGetAnswer"};

// Asked when a guard row is tapped and again when its question is answered, because the list may
// have shrunk in between and the index would run past its end.
bool IsGuard(int index) {
    return index >= 0 && index < std::ssize(OwnStation()._guards);
}

}  // namespace

// The question comes before any test: range, target and damage are judged after the player agrees.
void OwnStationScreen::onWarpBTN() {
    Play(EffectsSound::error);
    choose(text("OwnStationWarpHeader"), text("StationWarpQstn"),
           {{"OwnStationWarpHdr3", [this] { Warp(); }}, {"StationSystemUpdNo"}});
}

void OwnStationScreen::Warp() {
    using Result = StationOrders::WarpResult;
    const Result result = StationOrders::Warp();
    // A damaged station is left out because `ShowNeedRepair` plays its own sound.
    if (result != Result::Damaged) Play(EffectsSound::button);
    // Each result but `Done` returns from here, so the code after the switch runs only for a warp
    // that was accepted.
    switch (result) {
        case Result::Damaged: return ShowNeedRepair();
        case Result::NoTarget: return TellRefusal(text("OwnStationWarpHeader"), text("OwnStationWarpHdr4"));
        case Result::TooFar:
            return TellRefusal(text("OwnStationWarpHdr1"),
                               fmt::format("{}{} ly", text("OwnStationWarpHdr2"), OwnStation().SS_warpJumpDistance()));
        case Result::Occupied: return TellRefusal(text("OwnStationWarpHdr1"), text("OwnStationCantWarpToSysWS"));
        // Ends quietly: the button sound is the sole reply, and the screen stays open.
        case Result::AlreadyThere: return;
        case Result::Done: break;
    }
    Play(EffectsSound::infoSound);
    Play(EffectsSound::missionCompleted);
    Tell(text("OwnStationWarpHeader"), text("OwnStationWarpHdr10"));
    // The screen is told to leave before the station's departure in the world begins.
    leave();
    Universe::getInstance()->ownStationManager->BeginWarpOut();
}

void OwnStationScreen::onCargoSelect(int entry) {
    const std::vector<std::string>& stored = OwnStation().cargoType;
    // The range is tested before the name is looked up, since the tapped entry may already be
    // gone. An entry out of range and a name with no known goods both end without a question.
    const GoodsType* goods = entry >= 0 && entry < std::ssize(stored) ? GoodsType::getByName(stored[entry]) : nullptr;
    if (!goods) return;

    // A visiting ship may buy an entry away while the question is open, so the answers go by the goods, not the row.
    const auto throwAway = [this, goods] {
        StationOrders::ThrowAway(goods->_typeName);
        ShowStorage();
    };
    Play(EffectsSound::infoSound);
    choose(text("OwnStationCargoHeader"),
           text("OwnStationCargoH11") + goods->Name() + "\n" + text("OwnStationCargoH12"),
           {{"OwnStationCargoH4", [this, goods] { TakeCargo(*goods); }},
            {"OwnStationCargoH3", throwAway},
            {"FleetCancel"}},
           {.answerSound = EffectsSound::btn_click});
}

void OwnStationScreen::TakeCargo(const GoodsType& goods) {
    // Counted before `Take`, so the message sets what was moved against what had been there: with
    // 50 stored and 20 moved it names 20 and then 50. If the goods were sold off while the
    // question was open, the count is 0 and nothing happens.
    const int stored = OwnStation().GetCargoTypeCount(&goods);
    if (stored == 0 || !ShipInfo::player) return;
    const int moved = StationOrders::Take(goods._typeName, ShipInfo::player->fullCargo());
    Tell(text("OwnStationCargoHeader"),
         fmt::format("{}{}{}{}", asLabel(text("OwnStationTookCargo")), moved, text("OwnStationCargoH8"), stored),
         kUnderstood);
    // Redrawn even if little was moved, as the counts and possibly the entries have changed.
    ShowStorage();
}

// The two orders carry the guard's index, and each tests it again before acting. The cancel answer
// just clicks.
void OwnStationScreen::onGuardSelect(int guard) {
    if (!IsGuard(guard)) return;
    Play(EffectsSound::infoSound);
    choose(text("OwnStationGuardsH11"), text("OwnStationGuardsH10"),
           {{"OwnStationGuardsH2", [this, guard] { ReturnGuard(guard); }},
            {"OwnStationGuardsH4", [this, guard] { RepairGuard(guard); }},
            {"OwnStationGuardsH5", [] { Play(EffectsSound::btn_click); }}});
}

void OwnStationScreen::ReturnGuard(int guard) {
    if (!IsGuard(guard)) return;
    // Takes its own reference before `Return` changes the guard list, so that `Recall` still has
    // the right ship when that index no longer leads to it.
    const Ref<ShipData> ship = OwnStation()._guards[guard];
    // On a refusal the ship is not recalled and the rows stay as they are.
    if (!StationGuards::Return(guard)) {
        return TellRefusal(text("OwnStationGuardsH11"), text("OwnStationGuardsH12"), kUnderstood);
    }
    OwnStationManger::Recall(*ship);
    Play(EffectsSound::btn_click);
    ShowGuards();
}

void OwnStationScreen::RepairGuard(int guard) {
    if (!IsGuard(guard)) return;
    if (!StationGuards::Repair(guard)) {
        // The price is worked out just for the refusal, which tells the player, as a whole number,
        // what the repair would cost.
        const std::string price = std::to_string(toInt(StationGuards::RepairPrice(guard)));
        return TellRefusal(text("OwnStationGuardsH13"), text("OwnStationGuardsH14") + price, kUnderstood);
    }
    Play(EffectsSound::repairOnStation);
    // The condition is written into the row when it is made, so the repaired guard needs a new row
    // to show it.
    ShowGuards();
}
