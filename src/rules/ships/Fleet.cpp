/*
 * Draws wingmen for hire, checks whether they may be hired, and packs them into a string of
 * nine-field records and back. While a ship is linked, its live statistics are the source of a
 * record's figures, and UpdateParams copies them over; without one the last figures stand. The
 * hiring limits and the reward share read the common list `hired`, and two of the limits also need
 * a loaded save for the player's rank.
 */
#include "rules/ships/Fleet.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "rules/career/NameGenerator.h"
#include "rules/career/Ranks.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/save/Save.h"
#include "rules/save/SaveBounds.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"

namespace {

/// The fields of one record of the fleet string, in their order.
enum Field : size_t { kName, kModel, kSeed, kLevel, kHull, kShields, kAway, kAmmo, kPortrait, kFieldCount };

constexpr double kLargestRewardShare = 0.9;
constexpr int kLargestSmallShip = 2;
constexpr double kSecondsPerExtraJump = 15;
constexpr double kLongestDelay = 24 * 60 * 60;  // Seconds; bounds the wait for a ship that cannot jump at all.

const CombatRanks& PlayerRank() {
    return *CombatRanks::GetRank(Game::save->_progress.battleProgress);
}

bool FliesBigShip(const Fleet* wingman) {
    return wingman->shipType->shipSize > kLargestSmallShip;
}

std::vector<Module*> AmmunitionWeapons(const ShipInfo& ship) {
    std::vector<Module*> weapons;
    for (const int slot : ship.weaponIDsStraight()) {
        Module* weapon = ship.modules->At(slot);
        // Weapons with a full load of 1 or less do not count as using ammunition. This also keeps
        // CalcAmmoLeft from dividing by zero.
        if (weapon && weapon->Type()->fullAmmo > 1) weapons.push_back(weapon);
    }
    return weapons;
}

// The caller must have checked that there are exactly kFieldCount fields, as they are indexed
// unchecked.
Ref<Fleet> ReadRecord(const std::vector<std::string>& fields) {
    const ShipType* model = ShipType::GetTypeByName(fields[kModel]);
    const ShipLevel* level = ShipLevel::GetTypeByName(fields[kLevel]);

    auto wingman = makeRef<Fleet>();
    wingman->Name = fields[kName];
    // An unknown model or level gets a stand-by, because both pointers are later followed without
    // a check.
    wingman->shipType = model ? model : ShipType::ION;
    wingman->seed = toUint(parseNumber(fields[kSeed]));
    wingman->Level = level ? level : ShipLevel::Level1;
    wingman->Hull = toInt(parseNumber(fields[kHull]));
    wingman->Shields = toInt(parseNumber(fields[kShields]));
    wingman->awayFromPlayer = toInt(parseNumber(fields[kAway]));
    wingman->Ammo = parseNumber(fields[kAmmo]);
    wingman->char_ = CharacterType::GetChar(fields[kPortrait]);
    return wingman;
}

}  // namespace

Ref<Fleet> Fleet::GetPilot(std::uint32_t seed) {
    using C = CharacterType;
    auto pilot = makeRef<Fleet>();
    pilot->Name = NameGenerator::GetName();
    pilot->shipType = Rndm::pick(ShipType::enumForFleet);
    // The level depends on the ship's size, so the ship must be drawn first.
    pilot->Level = ShipLevel::RollWingman(pilot->shipType->shipSize);
    pilot->char_ = Rndm::pick(
        std::array{C::Pirate1, C::Pirate2, C::Pirate3, C::Pirate4, C::Tourist1, C::Tourist2, C::Tourist3, C::Tourist4});
    pilot->seed = seed;
    return pilot;
}

std::vector<Ref<Fleet>> Fleet::GetFleet(std::string_view text) {
    std::vector<Ref<Fleet>> wingmen;
    for (const std::string& record : split(text, "|")) {
        const auto fields = split(record, "#");
        // The piece after the closing "|" has too few fields and drops out here too.
        if (fields.size() == kFieldCount) wingmen.push_back(ReadRecord(fields));
    }
    return wingmen;
}

std::string Fleet::PackFleet(const std::vector<Ref<Fleet>>& wingmen) {
    std::string packed;
    for (Fleet* wingman : wingmen) {
        // Without a linked ship this changes nothing, and the stored figures are written again.
        wingman->UpdateParams();
        packed += fmt::format("{}#{}#{}#{}#{}#{}#{}#{}#{}|", wingman->Name, wingman->shipType->_typeName, wingman->seed,
                              wingman->Level->_typeName, wingman->Hull, wingman->Shields, wingman->awayFromPlayer,
                              numberText(wingman->Ammo), wingman->char_->_typeName);
    }
    return packed;
}

double Fleet::RewardPercent() const {
    return Level->RewardShare(shipType->shipSize);
}

double Fleet::TotalRewardShare() {
    double share = 0;
    for (const Fleet* wingman : hired) share += wingman->RewardPercent();
    // Shares of 0.5 and 0.6 add up to 1.1 and are cut to 0.9, so the player keeps at least a
    // tenth.
    return std::min(share, kLargestRewardShare);
}

bool Fleet::isAllowedByLevel() const {
    return shipType->baseCost <= PlayerRank()._maxFleetShipCost;
}

bool Fleet::isAllowedByFleetSize() const {
    return std::ssize(hired) < PlayerRank()._maxFleetSize;
}

bool Fleet::isAllowedByBigShips() const {
    // A fleet takes one big ship at most; a small one passes whatever is already hired.
    return !FliesBigShip(this) || std::ranges::none_of(hired, FliesBigShip);
}

int Fleet::TravelDelay(double lightYears) const {
    // A jump of 35 light years with a range of 10 gives 3 extra jumps, or 45 seconds on top of the
    // draw. A range of 0 makes the quotient infinite, which the bound below turns into a day.
    const double extraJumps = lightYears > 0 ? std::floor(lightYears / maxJump) : 0;
    return Rndm::integer(2, 6) + toInt(std::min(extraJumps * kSecondsPerExtraJump, kLongestDelay));
}

double Fleet::CalcAmmoLeft(ShipInfo* ship) {
    if (!ship) return 0;
    const auto weapons = AmmunitionWeapons(*ship);
    double sum = 0;
    for (const Module* weapon : weapons) {
        // Loaded and spare rounds count together: 10 loaded and 30 spare of 100 make 0.4. The
        // clamp keeps an overfull weapon from making up for an empty one.
        sum += std::clamp(static_cast<double>(weapon->totalAmmo + weapon->ammo) / weapon->Type()->fullAmmo, 0.0, 1.0);
    }
    return weapons.empty() ? 1 : sum / static_cast<double>(weapons.size());
}

void Fleet::SetAmmoByPercent(ShipInfo* ship, double share) {
    if (!ship) return;
    for (Module* weapon : AmmunitionWeapons(*ship)) {
        // All rounds go into the spare store and none stay loaded, so CalcAmmoLeft reads back the
        // same share, less the rounding.
        weapon->totalAmmo = toInt(weapon->Type()->fullAmmo * share);
        weapon->ammo = 0;
    }
}

void Fleet::Link(Ref<Ship> ship, Ref<ShipInfo> statistics) {
    shipLink = std::move(ship);
    shipInfo = std::move(statistics);
}

void Fleet::Unlink() {
    // The figures are not refreshed here; call UpdateParams first to keep the ship's latest state.
    Link(nullptr, nullptr);
}

void Fleet::UpdateParams() {
    if (!shipInfo || !shipInfo->modules) return;
    constexpr int kMost = SaveBounds::kMostWingmanPercent;
    Shields =
        shipInfo->ShieldMax > 0 ? std::clamp(toInt(shipInfo->Shield() / shipInfo->ShieldMax * kMost), 0, kMost) : 0;
    // A hull of 0 would come back as a wreck.
    Hull = std::clamp(toInt(shipInfo->Hull() / shipInfo->HullMax * kMost), shipInfo->Hull() > 0 ? 1 : 0, kMost);
    Ammo = CalcAmmoLeft(shipInfo);
    // Kept after the ship is unlinked, since TravelDelay needs it while the wingman is away.
    maxJump = shipInfo->JumpMaxFullFuel;
    CalcDamage();
}

// Needs a linked ship, which UpdateParams has checked. A weapon of damage 12 and speed 2.5 adds
// 30.
void Fleet::CalcDamage() {
    double perSecond = 0;
    for (const int slot : shipInfo->weaponIDsStraight()) {
        if (const Module* weapon = shipInfo->modules->At(slot))
            perSecond += weapon->Type()->damage * weapon->Type()->speed;
    }
    damage = toInt(perSecond);
}
