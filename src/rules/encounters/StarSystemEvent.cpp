/*
 * Builds the catalogue of encounter kinds and makes random encounters from it. A system is first
 * classed by its stations and position; `Generate` then picks among the kinds that fit that class,
 * and the casting helpers fill in ships, names, danger and portraits according to the kind. `Init`
 * must have run before, since the kinds are told apart by the addresses of their rows. `Generate`
 * does not roll the event chance of a place; it makes an event whenever a kind fits.
 */
#include "rules/encounters/StarSystemEvent.h"

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "rules/career/NameGenerator.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Rndm.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyFrame.h"
#include "rules/galaxy/RoutePoint.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipType.h"

namespace {

using Kind = StarSystemEventType;
using Place = StarSystemEventPlace;

template <class Row>
const Row* AnyRow(const Rows<Row>& rows) {
    // Scales the draw to an index: with 4 rows, 0.6 gives 2.4, cut to row 2. An empty list has no
    // valid index, so callers must pass at least one row.
    return rows.at(toInt(unseededRandom() * static_cast<double>(rows.size())));
}

void CastNpc(StarSystemEvent& event, const NPCType* role) {
    event.shipNPC = ShipType::GetRandom(role);
    event.nameNPC = NameGenerator::GetName();
}

/// The rarer the pirate's ship, the greater the danger: 1 to 4.
void CastPirate(StarSystemEvent& event) {
    event.shipPirate = ShipType::GetRandom(NPCType::Pirate);
    event.namePirate = NameGenerator::GetName();
    // A rarity value of 10 gives 1, 5 gives 2 (from 2.67), and 1 gives 4.
    event.dangerousLevel = toInt(1 + (10 - event.shipPirate->rare) / 3.0);
}

// Each branch sets only what its kind uses, leaving the rest at the record's defaults. Seeded
// draws are taken in the order written, so moving one changes the results of those after it for
// the same seed.
void CastShips(StarSystemEvent& event) {
    const Kind* kind = event.type;
    if (kind == Kind::Shipwreck) {
        event.dangerousLevel = Rndm::integer(0, 4);
    } else if (kind == Kind::NPCRefueling || kind == Kind::NPCRepair) {
        CastNpc(event, NPCType::Explorer);
        event.dangerousLevel = Rndm::integer(0, 2);
        // Two to four units of fuel, or 50 to 299 repair parts; the upper bounds are not drawn.
        event.helpAmount = kind == Kind::NPCRefueling ? Rndm::integer(2, 5) : Rndm::integer(50, 300);
    } else if (kind == Kind::AnglerVsNPC) {
        CastNpc(event, NPCType::Explorer);
        event.dangerousLevel = Rndm::integer(4, 6);
    } else if (kind == Kind::ZentarksVsAngler) {
        event.shipNPC = ShipType::SARF_SCOUT;
        event.dangerousLevel = Rndm::integer(2, 5);
    } else if (kind == Kind::PirateVsNPC) {
        CastNpc(event, NPCType::Miner);
        CastPirate(event);
    } else if (kind == Kind::PirateVsLaw) {
        event.shipNPC = ShipType::GetRandom(NPCType::Miner);
        event.nameNPC = CharacterType::PoliceForces->Name();
        CastPirate(event);
        // Replaces the danger that `CastPirate` took from the ship's rarity with 4 or 5, so it has
        // to come after that call.
        event.dangerousLevel = Rndm::integer(4, 6);
    } else if (kind == Kind::PirateActivity) {
        CastPirate(event);
        event.shipPirateSupport = Rndm::integer(2, 5);
        // Raises the danger from the ship's rarity by one, to 2 to 5, on top of the two to four
        // escorts.
        ++event.dangerousLevel;
    }
}

/// Aliens have no face.
void CastPortraits(StarSystemEvent& event) {
    using C = CharacterType;
    event.Pirate_char = AnyRow<C>({C::Pirate1, C::Pirate2, C::Pirate3, C::Pirate4});
    event.NPC_char = AnyRow<C>({C::Tourist1, C::Tourist2, C::Tourist3, C::Tourist4});
    // Both portraits are drawn for every kind and then cleared where the side is alien. Here only
    // the hostile side loses its face; the explorer keeps his.
    if (event.type == Kind::AnglerVsNPC) event.Pirate_char = C::None;
    if (event.type == Kind::ZentarksVsAngler) event.Pirate_char = event.NPC_char = C::None;
}

}  // namespace

void StarSystemEventType::Init() {
    // clang-format off
    BuildRows(Place::AllTypes, {
        // row                    key                event chance
        {Place::DeepSpace,       {"DeepSpace",       0.015}},
        {Place::NearSpace,       {"NearSpace",       0.05}},
        {Place::HabitableBubble, {"HabitableBubble", 1}},
        {Place::AnySpace,        {"AnySpace",        0.015}},
        {Place::HandMade,        {"HandMade",        0}},
    });
    // The places must be built first: these rows copy the place pointers, which are null until
    // then, and a kind without its place would match no class of system.
    BuildRows(AllTypes, {
        // row                 key                    place                   reputation  credits
        {Shipwreck,           {"Shipwreck",           Place::AnySpace,        0,          0}},
        {PirateActivity,      {"PirateActivity",      Place::HabitableBubble, 5,          0}},
        {PirateVsNPC,         {"PirateVsNPC",         Place::HabitableBubble, 5,          10'000}},
        {NPCRefueling,        {"NPCRefueling",        Place::AnySpace,        5,          10'000}},
        {NPCRepair,           {"NPCRepair",           Place::AnySpace,        5,          10'000}},
        {AnglerVsNPC,         {"AnglerVsNPC",         Place::DeepSpace,       10,         350'000}},
        {PirateVsLaw,         {"PirateVsLaw",         Place::HabitableBubble, 0,          0}},
        {PirateMission,       {"PirateMission",       Place::HandMade,        0,          0}},
        {Arena,               {"Arena",               Place::HandMade,        0,          0}},
        {ZentarksVsAngler,    {"ZentarksVsAngler",    Place::DeepSpace,       0,          0}},
        {PirateStationAttack, {"PirateStationAttack", Place::HandMade,        0,          0}},
        {NPCKillContract,     {"NPCKillContrcat",     Place::HandMade,        0,          0}},
        {Intimidate,          {"Intimidate",          Place::HandMade,        0,          0}},
        {Caravan,             {"Caravan",             Place::HandMade,        0,          0}},
        {AlienBugsSpawn,      {"AlienBugsSpawn",      Place::HandMade,        0,          0}},
    });
    // clang-format on
}

const Place* StarSystemEventPlace::Of(const RoutePoint& system) {
    // Stations outrank position: a system that has one counts as habitable even in deep space, and
    // the sector coordinates matter only for the others.
    if (!DBs::GetStations(system.name).empty()) return HabitableBubble;
    return GalaxyFrame::IsDeepSpace(system.secX, system.secY) ? DeepSpace : NearSpace;
}

Ref<StarSystemEvent> StarSystemEvent::Generate(const Place* place) {
    Rows<Kind> candidates;
    for (const Kind* kind : Kind::AllTypes) {
        // `AnySpace` kinds fit every class. Near space thus has three candidates, deep space five
        // and the habitable bubble six, all equally likely. `HandMade` kinds stay out because `Of`
        // never returns that place.
        if (kind->_place == place || kind->_place == Place::AnySpace) candidates.push_back(kind);
    }
    if (candidates.empty()) return nullptr;

    auto event = makeRef<StarSystemEvent>(AnyRow(candidates));
    event->place = place;
    CastShips(*event);
    CastPortraits(*event);
    return event;
}
