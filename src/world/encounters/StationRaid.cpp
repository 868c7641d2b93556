// Pirates at the player's own station, who leave for a ransom or have to be beaten.
#include "rules/ownstation/StationRaids.h"
#include "rules/save/SaveBounds.h"
#include "world/encounters/EncounterKit.h"
#include "world/sound/Sounds.h"

namespace {

// The raid ends in one of two ways: Pay calms the raiders and switches off the watch for their
// defeat, or the fight runs until CheckOutcome finds no survivor. The refused flag tells a fight
// chosen in the dialogue from one that began with an early shot.
class StationRaid final : public Encounter {
public:
    using Encounter::Encounter;

    void Spawn() override {
        SkipDraw();
        BringWaitingPirates(ShipLevel::Level4);
        // The raid is over when the last raider is, however the fight began.
        event.checkForReward = true;
        SendAction(ButtonNames::BUTTON_EVENT_OWNSTATION_PIRATES);
    }

    Then Hail() override {
        // No ransom is named once shots have fallen. Since refused stays false here, CheckOutcome
        // later ends the raid without the closing message and without the guards' debriefing.
        if (AttackedEarly(event.pirateLink)) {
            Close();
            return Then::PassOn;
        }

        std::vector lines{PirateLine(Speech::AnyKey("OwnStationMsgPirate", 1, 3))};
        // The sum is added while the pirate's line is still the last one; after the guards' line
        // has been pushed, back() would put it into their text.
        lines.back().text += std::to_string(StationRaids::Ransom());
        if (!Station()._guards.empty()) lines.push_back(PoliceLine(Speech::AnyKey("OwnStationGuardsMsg", 1, 3)));
        // The first answer depends on whether a ransom can be offered: answer C leads to Pay,
        // answer D to a refusal with its own reply. Answer A, the plain refusal, is there in both
        // cases.
        std::string answers = StationRaids::CanOfferRansom() ? Speech::Answer(EVENT_ANSWER_C, "OwnStationAnswPirate1")
                                                             : Speech::Answer(EVENT_ANSWER_D, "OwnStationAnswPirate2");
        answers += Speech::Answer(EVENT_ANSWER_A, Speech::AnyKey("OwnStationAnswPirate", 3, 4));
        lines.push_back(PirateLine("OwnStationMsgPirate4", answers));
        for (DialogText& line : lines) line.showTimeSec = kParleySeconds;
        Speech::Say(lines);
        SendAction(ButtonNames::BUTTON_EVENT_ACTIVATE_PIRATES);
        return Then::PassOn;
    }

    Then Answer(int answer) override {
        // Without a leader there is nobody to pay or defy, so the event is abandoned before the
        // answer is looked at.
        if (!Leader(event.pirateLink)) return Abandon();
        if (answer == EVENT_ANSWER_C) Pay();
        if (answer == EVENT_ANSWER_D) Refuse("OwnStationAngryPirate1");
        if (answer == EVENT_ANSWER_A) Refuse(Speech::AnyKey("OwnStationAngryPirate", 2, 3));
        Close();
        return Then::PassOn;
    }

    // Ends the raid once the last raider is gone, with the flag cleared first so the ending runs
    // once. Message, action and debriefing follow only if the player had refused the ransom.
    void CheckOutcome() override {
        if (!Survivors(event.pirateLink).empty()) return;
        event.checkForReward = false;
        StationRaids::End();
        Close();
        if (!refused) return;

        Speech::AssistantSays(text("OwnStationFightOver"), kNoticeSeconds);
        SendAction(ButtonNames::BUTTON_EVENT_END_OWNSTATION_PIRATES);
        DebriefGuards();
    }

private:
    static constexpr int kParleySeconds = 5;

    static OwnStationData& Station() { return Game::save->_ownStation; }

    void Pay() {
        Calm(event.pirateLink, NPCType::Trader);
        // The guards must let go of their targets too, or they would keep after raiders who have
        // just been paid. A guard who is not flying has no ship and is passed over.
        for (const ShipData* guard : Station()._guards) {
            if (guard->shipLink) guard->shipLink->targetObject.reset();
        }
        StationRaids::PayRansom();
        // Takes back what Spawn switched on: raiders who leave after payment are not a beaten
        // raid.
        event.checkForReward = false;

        DialogText farewell = PirateLine(Speech::AnyKey("OwnStationEndPirate", 1, 3));
        farewell.showTimeSec = kParleySeconds;
        Speech::Say(farewell);
        Sounds().play_effect(EffectsSound::missionCompleted);
    }

    void Refuse(std::string_view replyKey) {
        Speech::Say(PirateLine(replyKey));
        EngageGroup(event.pirateLink);
        refused = true;
    }

    // The station's lists run in step, so index i means the same guard in all three. Each guard
    // gains experience, flying or not, while health is stored just for ships still alive.
    static void DebriefGuards() {
        OwnStationData& station = Station();
        for (std::size_t i = 0; i < station._guards.size(); ++i) {
            SaveBounds::AddRankPoints(station._guardsExp[i], StationRaids::GuardExperienceOfBeatenRaid());
            const Ship* ship = station._guards[i]->shipLink;
            // Despite its name the entry holds the share of hull that is left: 300 of 400 is
            // stored as 0.75. The same share sets the hull when the guard is launched again.
            if (ship && ship->IsAlive()) station._guardsDamage[i] = ship->info->Hull() / ship->info->HullMax;
        }
    }

    // Set by Refuse, read by CheckOutcome.
    bool refused = false;
};

}  // namespace

Ref<Encounter> MakeStationRaid(StarSystemEvent& event) {
    return event.type == StarSystemEventType::PirateStationAttack ? makeRef<StationRaid>(event) : nullptr;
}
