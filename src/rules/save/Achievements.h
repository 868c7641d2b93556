// The achievements and the three boards, and how they are reported to the game services.
//
// Nothing of this is in the save. Callers report whenever their condition holds and leave repeats to the services:
// `Game::CloudAchives->Unlock(Achievement::Courier)`. Before the services are ready, every call does nothing.
#pragma once

#include <string>

#include "rules/common/Catalogue.h"

class Save;

struct Achievement {
    std::string _typeName;  ///< Its id in the game services.

    std::string Name() const;
    std::string Description() const;

    static void Init();

    inline static Rows<Achievement> all;
    inline static const Achievement *SeeYouAgain, *NewSpaceship, *BountyHunter, *Courier, *AnExperiencedMiner,
        *TheTransporter, *GreatExplorer, *ExcellentFighter, *GalacticMerchant, *TheEmpireAppreciatesYou,
        *PillarOfTheAlliance, *FederationElite, *AlmostLikeHome, *ThereCouldBeLifeHere, *FlightToDistantStars,
        *NewWorld, *AbsolutePrime, *CompleteIndependence, *ItExists, *MassiveAndDangerous, *AmazingStar,
        *ThereSafetyInNumbers, *SwarmHunter, *AlienTech, *RiskyRefueling, *Lawbreaker, *HeavyCargo, *Collector;
};

struct Leaderboard {
    std::string _typeName;             ///< Its id in the game services.
    int (*scoreOf)(const Save& save);  ///< What a game scores on this board.
    int most;                          ///< The highest score that play reaches on it, from a game that a save holds.

    std::string Name() const;
    std::string Description() const;

    static void Init();

    inline static Rows<Leaderboard> all;
    inline static const Leaderboard *ExploredPlanets, *ExploredSystems, *ArenaScore;
};

class CloudAchievements {
public:
    void Unlock(const Achievement* achievement) const;
    /// Opens the services' view of all achievements.
    void Show() const;
};

/// A game restored from another player's backup neither submits to the boards nor opens them.
class CloudLeaderboards {
public:
    /// Submits the live game's score to each board.
    void SubmitScores() const;

    void ShowExploredSystems() const { Show(Leaderboard::ExploredSystems); }
    void ShowExploredPlanets() const { Show(Leaderboard::ExploredPlanets); }
    void ShowArenaScore() const { Show(Leaderboard::ArenaScore); }

private:
    void Show(const Leaderboard* board) const;
};
