// The one place where NPC ships are made. The order of its seeded draws is what lets a seed stand for a ship.
#include <algorithm>
#include <array>

#include "rules/career/NameGenerator.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Rndm.h"
#include "rules/common/SystemSafety.h"
#include "rules/goods/GoodsType.h"
#include "rules/save/CargoData.h"
#include "rules/ships/ShipLevel.h"
#include "world/Universe.h"
#include "world/particles/ParticalsManager.h"
#include "world/planets/PlanetManager.h"
#include "world/ships/Flight.h"
#include "world/stations/StationBase.h"

namespace {

constexpr std::uint32_t kPoliceWhite = 0xFFFFFFFF;
constexpr double kWarpInMargin = 70;
constexpr double kWarpInSpeed = 3;
constexpr double kTrafficSpeed = 5;
constexpr double kScatter = 400 * screen::systemScale;

/// An alien that goes by its kind's name, counts as the highest level and carries a trophy.
struct Alien {
    // The references are to the pointers themselves, so the table follows them even if they are
    // filled in after it is built.
    const ShipType*& model;
    const char* nameKey;
    const GoodsType*& trophy;
};

// clang-format off
const Alien kAliens[] = {
    {ShipType::ANGLER_MOTHER, "ShipTypeAngler-B",  GoodsType::AnglerEye},
    {ShipType::ANGLER_B,      "ShipTypeAngler-B",  GoodsType::AnglerFang},
    {ShipType::AUTOMATON,     "ShipTypeAutomaton", GoodsType::AutomatonComponent},
};

/// What honest traders carry: the first list whose bound lies above a draw in [0, 100).
const struct { int below; const Rows<GoodsType>& goods; } kLegalFreight[] = {
    { 10, GoodsType::enumConsumerItems},
    { 20, GoodsType::enumChemicals},
    { 30, GoodsType::enumFood},
    { 40, GoodsType::enumMedicines},
    { 55, GoodsType::enumMetals},
    { 70, GoodsType::enumMinerals},
    { 80, GoodsType::enumTechnology},
    { 90, GoodsType::enumTextiles},
    {100, GoodsType::enumWeapons},
};
// clang-format on

bool IsGunForHire(const NPCType* role) {
    return role->FollowPlayer || IsOneOf(role, NPCType::Pirate, NPCType::Enemy);
}

// A level outside the four, null included, means no smugglers.
double SmugglerPercent(const SystemSafety* security) {
    if (security == SystemSafety::Anarchy) return 70;
    if (security == SystemSafety::Low) return 30;
    if (security == SystemSafety::Medium) return 20;
    return security == SystemSafety::High ? 5 : 0;
}

const GoodsType* DrawFreight(const SystemSafety* security) {
    // Freight is decided with unseeded draws, at least as far as the choice of list goes, so this
    // does not shift the seeded sequence.
    if (unseededRandom() * 100 < SmugglerPercent(security)) return GoodsType::GetRandomGoods(GoodsType::enumNonLegal);
    const double draw = unseededRandom() * 100;
    // A draw of 47 passes the bounds up to 40 and stops at 55, which means metals. The last bound
    // is 100 and the draw stays below it, so a row is found and can be dereferenced.
    const auto* band = std::ranges::find_if(kLegalFreight, [draw](const auto& row) { return draw < row.below; });
    return GoodsType::GetRandomGoods(band->goods);
}

const CharacterType* DrawPortrait(const NPCType* role) {
    using C = CharacterType;
    // All the lists have four faces, and a role with a fixed portrait or none makes no pick.
    const auto oneOf = [](const std::array<const C*, 4>& faces) { return Rndm::pick(faces); };
    if (IsGunForHire(role) || role == NPCType::AllyAFK) return oneOf({C::Pirate4, C::Pirate1, C::Pirate2, C::Pirate3});
    if (IsTrader(role) || role == NPCType::Miner) return oneOf({C::Tourist4, C::Tourist1, C::Tourist2, C::Tourist3});
    if (role == NPCType::LawForces) return C::PoliceForces;
    return role == NPCType::Player ? C::Assistant : nullptr;
}

void DealPips(Modules& modules, const NPCType* role) {
    const auto deal = [&modules](int weapons, int systems, int engines) {
        modules.powerWepPrior = weapons;
        modules.powerSysPrior = systems;
        modules.powerEngPrior = engines;
    };
    if (IsGunForHire(role)) {
        // Each deal adds up to six pips. Only hired guns use a seeded draw here, and a role not
        // listed keeps the pips it has.
        Rndm::random() >= 0.5 ? deal(2, 1, 3) : deal(1, 1, 4);
    } else if (role == NPCType::Trader) {
        deal(2, 2, 2);
    } else if (role == NPCType::TraderNoWeapons) {
        deal(1, 1, 4);
    }
}

void MarkIfAlien(Ship& ship) {
    for (const Alien& alien : kAliens) {
        if (alien.model != ship.type) continue;
        // Replaces the name and level given earlier, which is why this runs after NameNpc.
        ship.Name = text(alien.nameKey);
        ship.Level = ShipLevel::Level6;
        ship.info->cargo->AddCargo(alien.trophy, 1);
    }
}

void LoadFreight(Ship& trader, const GoodsType* wanted, int wantedAmount) {
    const int capacity = trader.info->fullCargo();
    // Without a wanted type the hold is filled. With one, an amount of 0 means 1, a request beyond
    // capacity is cut to it (50 into a hold of 32 gives 32), and the default of -1 loads nothing.
    const int amount = wanted ? std::min(wantedAmount == 0 ? 1 : wantedAmount, capacity) : capacity;
    if (amount > 0) trader.info->cargo->AddCargo(wanted ? wanted : DrawFreight(ShipsManager::security), amount);
}

void OnShipTouch(Ship& ship) {
    if (!Controls().selectByTap) return;
    bus.emit(Events::SHIP_TOUCHED, Ref(&ship));
    PointArrowAt(ship);
}

}  // namespace

// Builds, places and outfits one ship. The returned reference stays valid only as long as shipsNPC
// or another Ref holds the ship.
Ship& ShipsManager::MakeSingleNPC(NpcOrder order) {
    // The role comes first because the random model depends on it. Moving any of these steps
    // changes which draw each one gets.
    const NPCType* role = ChooseRole(order.role);
    const ShipType* model = order.model ? order.model : ShipType::GetRandom(role);
    const ShipLevel* level = order.level ? order.level : ShipLevel::Roll();

    const Ref<Ship> made = makeRef<Ship>(model);
    Ship& ship = *made;
    ship.setScale(Ship::shipBaseScale);
    ship.depth = Universe::depthShips;
    ship.behaivor = role;
    ship.Level = level;
    if (role != NPCType::Miner && !stations.empty()) {
        ship.targetObject = Rndm::pick(stations);
    } else if (role != NPCType::Miner && order.repeatable) {
        // Discards one draw in place of the station pick, so the draws that follow are the same
        // with or without stations.
        Rndm::random();
    }
    NameNpc(ship);
    ship.charType = DrawPortrait(role);
    DealPips(*ship.modules, role);
    if (role == NPCType::LawForces) ship.SetColor(kPoliceWhite);

    AddObject(made);
    // Needs the role set above, since miners are placed differently, and may replace the target
    // picked earlier.
    PlaceNpc(ship, order.warpIn);
    shipsNPC.push_back(made);

    ship.modules->usePowerLimit = false;
    ship.FitForLevel();
    MarkIfAlien(ship);
    if (IsTrader(role)) LoadFreight(ship, order.goods, order.amount);
    // The handler holds a plain reference, so it does not keep the ship alive.
    if (globalSettings::shipsSelectable) OnTap(ship, [&ship] { OnShipTouch(ship); });
    return ship;
}

const NPCType* ShipsManager::ChooseRole(const NPCType* wanted) const {
    const NPCType* role = wanted;
    if (!role) {
        const double pirates = security->_piratesPercent;
        const double draw = unseededRandom();
        // What the pirates leave is split evenly between the two kinds of trader. With a share of
        // 0.3, draws below 0.3 give a pirate, those up to 0.65 an unarmed trader and the rest an
        // armed one.
        role = draw < pirates ? NPCType::Pirate : draw < (1 + pirates) / 2 ? NPCType::TraderNoWeapons : NPCType::Trader;
    }

    // A belt draws one trader at a time into mining.
    const bool beltIsFree = PlanetManager::AsteroidsExist && std::ranges::none_of(shipsNPC, [](const Ship* ship) {
                                return ship->behaivor == NPCType::Miner;
                            });
    // A trader that was asked for can become a miner too. The seeded draw happens only when the
    // role is a trader and the belt is free, because && stops at the first false.
    return IsTrader(role) && beltIsFree && Rndm::random() > 1 - globalSettings::minersPercent ? NPCType::Miner : role;
}

void ShipsManager::NameNpc(Ship& ship) {
    // A fighter also gets a generated name first, which is then replaced by its number. The
    // counter rises before use, so the first one is F1.
    ship.Name = NameGenerator::GetName();
    if (ship.behaivor != NPCType::Fighter) return;
    ship.Name = "F" + std::to_string(++fighterIndex);
    ship.wasFirstAttackedMessage = true;
}

void ShipsManager::PlaceNpc(Ship& ship, bool byWarp) const {
    const auto fly = [&ship](double heading, double speed) {
        // Heading is the direction of travel; the sprite's rotation differs from it by
        // rotationBase.
        ship.setRotation(heading - Ship::rotationBase);
        ship.SetVelocity(speed, heading);
    };

    if (byWarp) {
        const double heading = kTwoPi * Rndm::random();
        // The negative distance moves the ship backwards along its heading, so flying ahead brings
        // it back in.
        ship.MoveAlong(heading, -(PlanetManager::warpOutDist + kWarpInMargin));
        fly(heading, kWarpInSpeed);
        ship.GrowFromWarp();
        Particles().AddWarpEffect(ship);
    } else if (!stations.empty() && ship.behaivor != NPCType::Miner) {
        StationBase& station = DrawLateStation();
        const double progress = Rndm::random();
        // The ship starts somewhere on the straight line from the origin to the station: a draw of
        // 0.5 puts it halfway. It is then aimed at that same station, which replaces the target
        // chosen before.
        ship.setPosition(station.x * progress, station.y * progress);
        ship.targetObject = &station;
        fly(ship.AngleTo(station), kTrafficSpeed);
    } else {
        // Spreads ships over a square centred on the origin, reaching half of kScatter to each
        // side. They get no velocity here.
        ship.x = Rndm::random() * kScatter - kScatter / 2;
        ship.y = Rndm::random() * kScatter - kScatter / 2;
    }
}

/// One seeded draw that favours the last station and seldom gives the first.
StationBase& ShipsManager::DrawLateStation() const {
    const int count = static_cast<int>(stations.size());
    // With four stations the draw is scaled to 0..5 and rounded: the first gets 10%, the second
    // and third 20% each, and the last 50%, as the cap folds 4 and 5 into index 3. The list must
    // not be empty, or at() throws.
    return *stations.at(std::min(count - 1, toInt(roundHalfUp(Rndm::random() * (count + 1)))));
}
