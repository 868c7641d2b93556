// One hired wingman: the pilot, the state of his ship, and how the save stores the list of them.
// FleetManager gives a record its ship while the wingman is in the player's system.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

struct CharacterType;
class Ship;
class ShipInfo;
struct ShipLevel;
struct ShipType;

class Fleet : public RefCounted {
public:
    /// A pilot for hire, drawn from the seeded generator as it stands. `seed` fixes the look and fit of his ship.
    static Ref<Fleet> GetPilot(std::uint32_t seed);
    /// Reads a fleet string, skipping damaged records.
    static std::vector<Ref<Fleet>> GetFleet(std::string_view text);
    /// Writes the fleet string, refreshing each record from its ship first.
    static std::string PackFleet(const std::vector<Ref<Fleet>>& wingmen);
    /// The share of every reward that the hired wingmen take together, 0 to 0.9.
    static double TotalRewardShare();

    /// The mean fill of the ship's ammunition weapons, 0 to 1; 1 when it has none, 0 without a ship.
    static double CalcAmmoLeft(ShipInfo* ship);
    static void SetAmmoByPercent(ShipInfo* ship, double share);

    double RewardPercent() const;
    bool isAllowedByLevel() const;
    bool isAllowedByFleetSize() const;
    bool isAllowedByBigShips() const;

    /// Seconds that the wingman trails the player by after a jump of `lightYears`. Takes one seeded draw.
    int TravelDelay(double lightYears) const;

    void Link(Ref<Ship> ship, Ref<ShipInfo> statistics);
    void Unlink();
    /// Copies hull, shields, ammunition, range and firepower from the ship, while there is one.
    void UpdateParams();

    /// The player's wingmen in hiring order.
    inline static std::vector<Ref<Fleet>> hired;

    std::string Name;  ///< Also the name of his ship.
    const ShipType* shipType = nullptr;
    std::uint32_t seed = 0;
    const ShipLevel* Level = nullptr;
    int Hull = 100;          ///< Percent.
    int Shields = 100;       ///< Percent.
    double Ammo = 1;         ///< 0 to 1.
    int awayFromPlayer = 0;  ///< Seconds until he catches up with the player.
    const CharacterType* char_ = nullptr;
    Ref<Ship> shipLink;   ///< Set by Link while he is in the system.
    double maxJump = 10;  ///< Light years; known once he has had a ship.
    int damage = 0;       ///< Per second; likewise.

private:
    void CalcDamage();

    Ref<ShipInfo> shipInfo;
};
