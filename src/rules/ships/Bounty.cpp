/*
 * Prices kills and turns them into vouchers, each entered in the saved progress and announced in
 * the same step. A pirate's price follows from rarity, pilot level and chance; it is made out to a
 * system that can pay, and may bring a second voucher elsewhere and some karma. The draws are
 * unseeded, so equal kills can pay differently.
 */
#include "rules/ships/Bounty.h"

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/StringSupport.h"
#include "rules/common/WorldState.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"

namespace {

constexpr int kCommonestShip = 12;
constexpr double kCreditsPerRarity = 10000;
constexpr double kSpread = 2000;
constexpr int kCapitalShipPremium = 150000;
constexpr int kSwarmMotherBounty = 600000;

void AddVoucher(const std::string& name, const std::string& system, int credits, const char* textKey = "NewBounty",
                const char* messageKind = "bounty") {
    Game::save->_progress.AddBounty(name, system, credits);
    ShowMessage(text(textKey) + StringSupport::PriceAddDots(credits, "CR"), 4, TextColor::Blue, messageKind);
}

/// The current system or, when it has no station to pay a voucher, the nearest one that has.
std::string PayingSystem() {
    const std::string& here = WorldState::currSystemName;
    // Without a map there is nothing to measure from, so the current system stands.
    if (!GalaxyMap::_instance || !DBs::GetStations(here).empty()) return here;
    const RoutePoint& point = *GalaxyMap::_instance->PointCurrent;
    const StationDBItem* station = DBs::GetNearestStation(point.name, GalaxyFrame::pixelToYearX(point.secXf),
                                                          GalaxyFrame::pixelToYearY(point.secYf));
    return station ? station->system : here;
}

void AddBonusVoucher(const std::string& name, int bounty) {
    const RealStar* star = DBs::GetSystem(WorldState::currSystemName);
    const StationDBItem* station = star ? DBs::GetNearestStationOnOtherSystem(*star) : nullptr;
    if (!station) return;
    // A draw from 0 to 1 gives between half and all of the bounty: 40000 yields 20000 to 40000.
    AddVoucher(name, station->system, toInt(bounty / 2.0 * (1 + unseededRandom())), "NewBountyBns", "bntBonus");
}

}  // namespace

int Bounty::OnPirate(const ShipType& model, const ShipLevel& level) {
    // Rarity 2 gives a base of 100000; a level share of 0.5 adds 50000, and the spread up to 2000.
    const double base = (kCommonestShip - model.rare) * kCreditsPerRarity;
    const int bounty = toInt(base + base * (1 - level._percentLevel) + unseededRandom() * kSpread);
    const bool isCapital = &model == ShipType::HYPERION || &model == ShipType::TITAN;
    return bounty + (isCapital ? kCapitalShipPremium : 0);
}

void Bounty::PayForPirate(const std::string& name, const ShipType& model, const ShipLevel& level, bool scanned) {
    // Priced once, so that the bonus is a share of the very sum announced.
    const int bounty = OnPirate(model, level);
    AddVoucher(name, PayingSystem(), bounty);
    // The draw is taken only for a scanned pirate.
    if (scanned && unseededRandom() > 0.2) AddBonusVoucher(name, bounty);
    if (unseededRandom() > 0.8) Game::save->_extra.AddKarma(1);
}

void Bounty::PayForSwarmMother() {
    AddVoucher("Angler", "Eta Serpentis", kSwarmMotherBounty);
}
