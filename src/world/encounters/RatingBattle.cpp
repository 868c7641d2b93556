// The fight for one level of the ladder.
#include <fmt/format.h>

#include "rules/galaxy/GalaxyMap.h"
#include "rules/save/SettingsSave.h"
#include "world/encounters/EncounterKit.h"

namespace {

// Goes into the event's dangerousLevel; the strength of the fight itself comes from the bots of
// the ladder level.
constexpr int kRatingBattleDanger = 5;

// The event's pirateLink carries the fight from step to step: Spawn fills it with the bots, Hail
// and Answer change how they behave, and CheckOutcome waits until none is left. Within this class,
// accepting the fight in Answer is the one step that sets checkForReward.
class RatingBattle final : public Encounter {
public:
    using Encounter::Encounter;

    void Spawn() override {
        // The check comes before any bot is brought in, so a refused fight closes with no ships to
        // remove.
        if (ModsInUse()) {
            Speech::AssistantSays(text("Arena_NoMods"), kNoticeSeconds);
            Close();
            return;
        }
        for (int number = 1; const ArenaBot& bot : event.bots) {
            // A positive seed restarts the random sequence just before the bot's order is made, so
            // what is drawn for this bot starts from the same point in each fight. A seed of 0
            // leaves the running sequence as it is.
            if (bot.seed > 0) Rndm::reseed(bot.seed);
            // The counter goes up once per bot, so three bots carry the translated name followed
            // by 1, 2 and 3.
            MissionTask order = Order(bot.ship, NPCType::Trader, bot.level,
                                      fmt::format("{} {}", text("Arena_Enemy"), number++), event.Pirate_char, Marker());
            order.seed = bot.seed;
            Bring(order, event.pirateLink);
        }
        Hold(event.pirateLink);
        SpreadOut();
    }

    Then Hail() override {
        if (PlayerTargets(event.pirateLink)) GiveRole(event.pirateLink, NPCType::Enemy);
        // Shooting before the question ends the talk without setting checkForReward, so this way
        // in does not ask for a ladder win.
        if (AttackedEarly(event.pirateLink)) {
            Close();
            Speech::AssistantSays(text("Arena_EarlyStart"), kNoticeSeconds);
            return Then::PassOn;
        }
        SkipDraw();
        Speech::Say(DialogText{.text = text("ArenaQuestion"),
                               .character = CharacterType::Assistant,
                               .showTimeSec = kNoticeSeconds,
                               .options = TwoAnswers("QuestCancelNo", "QuestCancelYes")});
        return Then::PassOn;
    }

    Then Answer(int answer) override {
        // The question may be answered after the group has lost its leader; there is then nobody
        // to calm or to fight.
        if (!Leader(event.pirateLink)) return Abandon();
        if (answer == EVENT_ANSWER_A) {
            Calm(event.pirateLink, NPCType::Trader);
        } else if (answer == EVENT_ANSWER_B) {
            SkipDraw();
            GiveRole(event.pirateLink, NPCType::Enemy);
            EngageGroup(event.pirateLink);
            // From here a beaten group counts as a win. Declining leaves the flag alone and turns
            // the bots into traders instead.
            event.checkForReward = true;
        }
        Close();
        return Then::PassOn;
    }

    // Does nothing while a single bot survives. The flag is cleared before the win is recorded, so
    // the reward is not asked for a second time.
    void CheckOutcome() override {
        if (!Survivors(event.pirateLink).empty()) return;
        event.checkForReward = false;
        // The time handed over runs from the activation of the event to the fall of the last bot,
        // and the credits shown are what RecordWin returns for it.
        const std::uint32_t reward = ArenaLevels::RecordWin(Game::PlayTime() - event.activatedTime);
        ShowReward({.title = text("Ev_Reward"), .faction = "ARENA", .credits = reward});

        // Looked up after RecordWin has run. Without a level to name, the assistant gives the
        // closing message of the ladder.
        const ArenaLevel* next = ArenaLevel::At(Game::save->_extra.arenaLVL);
        Speech::AssistantSays(next ? text("Arena_Done") + next->systemName : text("Arena_FinishMax"), kNoticeSeconds);
        // The map draws its badges again, and so moves the ladder's to the next system.
        bus.emit(Events::MARKET_MAP_FILTER_CHANGE, std::string(GalaxyMap::goodsFilter));
    }

private:
    static constexpr int kWidestSpread = 35;  // System units.

    static bool ModsInUse() {
        const auto& mods = Game::save_settings->_mods;
        return mods.isStoryOn || mods.isStarsOn || Game::QuestModsUsed || Game::StarModsUsed;
    }

    void SpreadOut() const {
        // One reach is drawn for the whole group, then each bot gets its own shift within it on
        // both axes. With a draw of 20, a bot moves up to 20 system units either way along x and
        // along y.
        const double reach = Rndm::integer(kWidestSpread) * screen::systemScale;
        for (Ship* bot : event.pirateLink) {
            const int dx = Rndm::integer(-reach, reach);
            const int dy = Rndm::integer(-reach, reach);
            bot->MoveBy(dx, dy);
        }
    }
};

}  // namespace

Ref<Encounter> MakeRatingBattle(StarSystemEvent& event) {
    return event.type == StarSystemEventType::Arena ? makeRef<RatingBattle>(event) : nullptr;
}

// Creates the event when the active level belongs to this system and is open. The level must have
// at least one bot, since the event takes its ship and pilot level from the first.
void OfferRatingBattle(const std::string& system) {
    const ArenaLevel* level = ArenaLevels::Active();
    if (!level || level->systemName != system || !level->IsOpen()) return;

    auto event = makeRef<StarSystemEvent>(StarSystemEventType::Arena);
    event->dangerousLevel = kRatingBattleDanger;
    event->Pirate_char = CharacterType::None;
    event->bots = level->Bots;
    event->shipPirate = level->Bots.front().ship;
    event->Pirate_level = level->Bots.front().level;
    bus.emit(Events::CREATE_SYSTEM_EVENT, event);
    // Reached after an offer has been made; a call that returns early, for example for another
    // system, leaves the forced level standing.
    ArenaLevels::forcedArenaLevel = ArenaLevels::kNoReplay;
}
