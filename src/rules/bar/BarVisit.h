// One visit to a station's bar: the drinks bought, and the talk and the offers that they bring. The bar's screen
// owns it. Everything is drawn from `Rndm` where it stands.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "rules/bar/BarTalk.h"
#include "rules/career/MissionCard.h"
#include "rules/missions/JobRefusal.h"

struct QuestSettings;

struct BarDrink {
    std::string_view key;  ///< Of its name, its picture and the action that orders it.
    int price;
    int drunkenness;
    int strength;  ///< Going over to a stronger drink adds the difference.
};

class BarVisit {
public:
    // clang-format off
    static constexpr std::array<BarDrink, 4> drinks{{
        // key                price  drunkenness  strength
        {"BarDrinkWhiskey",     30,    15,           8},
        {"BarDrinkVodka",       10,    15,          10},
        {"BarDrinkBourbon",     35,    15,           7},
        {"BarDrinkEnergyDrink",  8,     8,           2},
    }};
    // clang-format on

    /// The bar lies at (x, y) light years from Sol. The barkeeper opens with a greeting.
    BarVisit(std::string station, int x, int y);

    /// Serves the drink and moves the talk on. False when the player cannot pay.
    bool Drink(const BarDrink& drink);
    /// Chooses what is said next: a side quest, an illegal job or a rumour.
    void UpdateBarText();

    BarTalk talk;
    /// What a tap on the talk takes up; the job comes first. The quest outlasts a drunken spell.
    Ref<MissionCard> MissionIllegal;
    const QuestSettings* questOnOffer = nullptr;

private:
    void Say(std::string words);
    bool OfferQuest();
    bool OfferIllegalJob();
    void ShowRumor();

    std::string stationName;
    int x_space;
    int y_space;
    std::optional<int> previousStrength;
    bool job_showed = false;  ///< A visit brings one side quest at most.
};

/// Why the quest's giver turns the player down, if he does.
std::optional<JobRefusal> CheckQuestOffer(const QuestSettings& quest);
/// How the quest's enemies compare with the player's ship. Without a ship it is `Story`, which shows nothing.
const QuestDifficulty* DifficultyForPlayer(const QuestSettings& quest);
