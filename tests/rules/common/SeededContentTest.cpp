// Pinned records of what the seeded generators make. A saved galaxy is its seeds, so the same seed must give the same
// systems, markets, boards and ground in every build: a reordered or added draw changes every save that reaches it.
//
// Each table pairs seeds with the hash of a canonical record of what they make. When one fails, the change either
// has a fault or is meant. If it is meant, paste the table that the failure prints over the one here, and give the
// reason in the same commit's message.
#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/ByteArray.h"
#include "rules/career/DailyTask.h"
#include "rules/career/MarketGenerator.h"
#include "rules/career/MissionGenerator.h"
#include "rules/career/NameGenerator.h"
#include "rules/common/Rndm.h"
#include "rules/common/WorldState.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyFrame.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/PlanetBody.h"
#include "rules/galaxy/StarSystem.h"
#include "rules/galaxy/StationType.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/goods/MarketType.h"
#include "rules/modules/Module.h"
#include "rules/quests/MainStory.h"
#include "rules/ships/Loadout.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"
#include "rules/surface/SurfaceMaker.h"
#include "rules/surface/Terrain.h"
#include "support/RulesTest.h"

namespace {

struct Pin {
    uint32_t seed;
    uint64_t hash;
};

// The pinned records, one table for each generator. Keep them here, together, so that a deliberate change is made
// in one place.
// clang-format off
/// 1048980483 and 671600652 are the ids of star 3 of cell (1000, 1580) and star 12 of cell (640, 2000).
constexpr Pin kGeneratedSystems[] = {
    {1, 0x00f150eb994bee62},
    {17, 0xe623dd1f1ecc2255},
    {1591, 0xb184f5e9a23b6286},
    {1048980483, 0xb395e819df11c143},
    {671600652, 0x0356c5b0c7357433},
    {4294967000, 0x3ba44ed6f60ca975},
};
/// Seeds index `kCatalogueSystemNames`.
constexpr Pin kCatalogueSystems[] = {
    {0, 0xb3842eeaf6a261a4},
    {1, 0xc9030881b21dff41},
    {2, 0x66c570dd357a1577},
    {3, 0x52d243725c305cf7},
};
constexpr Pin kMarkets[] = {
    {1, 0x1723a4a0e79bfa32},
    {7, 0x100fa39088b492fc},
    {40503, 0x1e4f2e278f0516c2},
};
constexpr Pin kLoadouts[] = {
    {1, 0x121cbfb93f7278c1},
    {2, 0x4ff37d2d876aca57},
    {977, 0xf300cf779d4eb582},
};
constexpr Pin kNames[] = {
    {1, 0x8822f3a3c41a7ca8},
    {5, 0x90aa54cd0f405c8a},
    {123456, 0xd00f4b68e1b399ea},
};
/// Seeds are the jump counter that boards change with.
constexpr Pin kMissionBoards[] = {
    {1, 0x02ab317e42a32121},
    {2, 0xe56c7cabfff67ce3},
    {25, 0x1e8337a4f22bca8f},
};
/// Seeds are the jump counter, as above.
constexpr Pin kOutlawBoards[] = {
    {1, 0xb0a7950cdbed3374},
    {2, 0xfd0230d95d7a6948},
    {25, 0x2043eb2295ca3289},
};
/// Seeds are days after the first one of 2026.
constexpr Pin kDailyTasks[] = {
    {0, 0x32d48690792a0079},
    {1, 0xb3ae78810ee530d6},
    {200, 0x1de7689ab463dac4},
};
constexpr Pin kGround[] = {
    {0, 0x84fabcc9fa8beded},
    {2, 0xb0111b02cbd54bc8},
    {90210, 0xb7308bbff8b05ae9},
};
/// Seeds are map cells far from any catalogue star, x * 10000 + y.
constexpr Pin kChartCells[] = {
    {3000400, 0xd1edcc57b2bc2835},
    {15000900, 0x0c93e9cb8355ef67},
    {12001900, 0xb6d3ca27df4e95ef},
};
// clang-format on

/// Systems of the shipped catalogue: ones with their own bodies and stations, and one whose bodies are drawn around
/// its catalogue companions.
constexpr std::string_view kCatalogueSystemNames[] = {"Sol", "Epsilon Eridani", "Capella", "Wolf 359"};

/// A canonical text of what was made, hashed as it is written. Every value ends with a separator, so that
/// neighbouring values cannot run together; reals are in their shortest form that reads back exactly.
class Record {
public:
    Record& operator<<(std::string_view text) {
        for (const char c : text) Mix(static_cast<unsigned char>(c));
        Mix('|');
        return *this;
    }
    Record& operator<<(const char* text) { return *this << std::string_view(text); }
    Record& operator<<(const std::string& text) { return *this << std::string_view(text); }
    Record& operator<<(double value) {
        char text[32];
        const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
        return *this << std::string_view(text, end);
    }
    Record& operator<<(int value) { return *this << std::to_string(value); }
    Record& operator<<(unsigned value) { return *this << std::to_string(value); }
    Record& operator<<(bool value) { return *this << (value ? "1" : "0"); }
    Record& operator<<(const engine::Bytes& bytes) {
        for (const auto byte : bytes) Mix(static_cast<unsigned char>(byte));
        Mix('|');
        return *this;
    }
    template <class Named>
    requires requires(const Named* row) { row->_typeName; }
    Record& operator<<(const Named* row) {
        return *this << (row ? std::string_view(row->_typeName) : std::string_view("-"));
    }
    template <class Item>
    Record& operator<<(const std::vector<Item>& items) {
        *this << static_cast<unsigned>(items.size());
        for (const Item& item : items) *this << item;
        return *this;
    }
    Record& operator<<(const Composition& part) { return *this << part.type << part.percent; }

    uint64_t hash() const { return value; }

private:
    // 64-bit FNV-1a.
    void Mix(unsigned char byte) {
        value ^= byte;
        value *= 0x100000001b3;
    }

    uint64_t value = 0xcbf29ce484222325;
};

class SeededContent : public RulesTest {
protected:
    SeededContent() { LoadDatabases(); }

    /// Compares the whole table, and prints it as it now is when any row differs.
    template <class Make>
    static void ExpectPinned(std::string_view table, std::span<const Pin> pins, Make make) {
        std::string now;
        bool same = true;
        for (const Pin& pin : pins) {
            Record record;
            make(record, pin.seed);
            same = same && record.hash() == pin.hash;
            now += fmt::format("    {{{}, {:#018x}}},\n", pin.seed, record.hash());
        }
        EXPECT_TRUE(same) << "The seeded content of " << table
                          << " has changed: a draw was added, dropped or moved, or the data it is made from changed.\n"
                          << "If the change is meant, replace the table's rows in this file with these and say why in"
                             " the commit's message:\n"
                          << now;
    }
};

void RecordBody(Record& record, const PlanetConfig& object) {
    const PlanetBody body = PlanetBody::Generate({.type = object.type,
                                                  .temperature = object.temperature,
                                                  .rings = object.rings,
                                                  .name = object.fullName,
                                                  .seed = object.seed});
    record << body.planetType << body.planetSize << body.rotationSpeed << body.gravity << body._prop_Composition
           << body._prop_Atmosphere << body._prop_AtmosphereType << body._prop_Vulcanism << body._prop_CraftMaterials
           << body._prop_surfaceColor << body._prop_AtmosColor << body._prop_AtmosAlpha << body._prop_CloudsColor
           << body._prop_CloudsAlpha << body.neutronBaseAngle << body.neutronAngleDelta << body.neutronAngleSpeed
           << body.neutronParSpeed << body.blackHoleHalo << body.blackHoleColor << body.bg_color << body.bg_brightness;
    const BodyLook& look = body.look;
    record << static_cast<int>(look.GenType) << look.noiseSeed << look.temperature << look.h << look.surfacePalette
           << look.seaLevel << look.seaBands << look.noiseScale << look.starStretch << static_cast<int>(look.warpMap)
           << look.warpStrength << look.cloudPalette << look.cloudThreshold << look.cloudWarpStrength << look.cloudAlpha
           << look.tint << look.tintWeight << look.ringChance << look.ringImage << look.starNeonStartColor
           << look.starNeonEndColor << look.starNeonAlpha << look.PlanetLightAlpha << look.glowWarmUp
           << look.bendsLight;
}

void RecordSystem(Record& record, const StarSystem& system) {
    record << system.arrivalRadius << system.stormPeriod;
    for (const Ref<PlanetConfig>& object : system.objects) {
        record << object->type << object->x << object->y << object->temperature << object->seed << object->sputnics
               << object->rings << object->group << object->indexInGroup << object->angle << object->orbitFrom
               << object->orbitTo << object->fullName << object->shortName << object->_prop_Materials;
        if (!object->type->IsBelt()) RecordBody(record, *object);
    }
}

TEST_F(SeededContent, GeneratedSystemsWithTheirBodiesBeltsAndMaterials) {
    ExpectPinned("generated systems", kGeneratedSystems, [](Record& record, uint32_t seed) {
        for (const PlanetType* star : {PlanetType::StarG_WhiteYellow, PlanetType::StarM_RedDwarf,
                                       PlanetType::StarA_BlueWhite, PlanetType::BlackHole}) {
            RecordSystem(record, StarSystem::Make(star, seed, "Nowhere Listed", 0));
        }
    });
}

TEST_F(SeededContent, CatalogueSystemsWithTheirStations) {
    ExpectPinned("catalogue systems", kCatalogueSystems, [](Record& record, uint32_t seed) {
        const RealStar& star = *DBs::GetSystem(kCatalogueSystemNames[seed]);
        record << star.Name << star.type << star.x << star.y;
        RecordSystem(record, StarSystem::Make(star.type, 1000 + seed, star.Name, 0));
        for (const StationDBItem* station : DBs::GetStations(star.Name)) {
            record << station->Name << station->type << station->fraction << station->planetID;
        }
    });
}

TEST_F(SeededContent, Markets) {
    using M = MarketType;
    ExpectPinned("markets", kMarkets, [](Record& record, uint32_t seed) {
        MarketGenerator generator;
        StationDBItem station{.Name = "Pinned Market"};
        for (const auto& [selling, high, neutral] :
             {std::tuple(M::Food, M::Weapons, M::Medicines), std::tuple(M::Technology, M::Minerals, M::Chemicals)}) {
            station.GoodsSelling = selling;
            station.GoodsBuyingHigh = high;
            station.GoodsBuyingNeutral = neutral;
            for (const MarketSource& row : generator.Generate(station, seed)) {
                record << row.goods << row.count << row.price << row.request << row.demand << row.sellbuyKoef;
            }
        }
    });
}

TEST_F(SeededContent, NpcLoadouts) {
    ExpectPinned("NPC loadouts", kLoadouts, [](Record& record, uint32_t seed) {
        for (const ShipType* model : {ShipType::VERTEX, ShipType::MANTIS, ShipType::DISCORDIA}) {
            for (const ShipLevel* level : ShipLevel::AllTypes) {
                const auto ship = ShipInfo::Create(model);
                ship->modules->usePowerLimit = false;
                Rndm::reseed(seed);
                ApplyShipModulesByLevel(*ship, level);
                for (const Module* module : ship->modules->ModulesBlocks) {
                    engine::ByteArray stored;
                    if (module) module->writeExternal(stored);
                    record << stored.bytes();
                }
            }
        }
    });
}

TEST_F(SeededContent, PilotNames) {
    ExpectPinned("pilot names", kNames, [](Record& record, uint32_t seed) {
        Rndm::reseed(seed);
        for (int i = 0; i < 40; ++i) record << NameGenerator::GetName();
    });
}

/// Boards as they are drawn at a step of the story, with no job handed in lately.
void PrepareBoards(int storyStep) {
    Game::UpdateMarkets();
    MissionGenerator::DoneMissions.clear();
    WorldState::mainStoryID = storyStep;
}

/// The boards of the named stations after `jump` jumps, each drawn from its own market.
void RecordBoards(Record& record, uint32_t jump, std::initializer_list<const char*> stations) {
    WorldState::movementSeed = jump;
    for (const char* name : stations) {
        const StationDBItem& station = *DBs::GetStation(name);
        const auto market = MarketGenerator().Generate(station, 7);
        for (const auto& card : MissionGenerator::Generate(market, station.system, name, 200)) {
            engine::ByteArray stored;
            card->writeExternal(stored);
            record << stored.bytes();
        }
    }
}

TEST_F(SeededContent, MissionBoards) {
    PrepareBoards(MainStory::CampaignStart);
    ExpectPinned("mission boards", kMissionBoards, [](Record& record, uint32_t jump) {
        RecordBoards(record, jump, {"Cooper City", "Redoubt Nine"});
    });
}

/// A pirate den's board holds the contracts, the caravan raids and the threats; a station of no faction sends
/// rescues, and once the aliens have come, bug hunts.
TEST_F(SeededContent, MissionBoardsOfPiratesAndTheUnaligned) {
    PrepareBoards(MainStory::AlienAttack);
    ExpectPinned("pirate and unaligned mission boards", kOutlawBoards, [](Record& record, uint32_t jump) {
        RecordBoards(record, jump, {"Nova Citadel", "Sokol Platform"});
    });
}

TEST_F(SeededContent, DailyTasks) {
    using namespace std::chrono;
    ExpectPinned("daily tasks", kDailyTasks, [](Record& record, uint32_t day) {
        record << DailyTask::PackTask(DailyTask::GetTodayEvent(sys_days(2026y / January / 1) + days(day) + 10h));
    });
}

TEST_F(SeededContent, RoverGround) {
    ExpectPinned("rover ground", kGround, [](Record& record, uint32_t seed) {
        for (const double difficulty : {0.2, 0.6}) {
            Terrain terrain(seed, difficulty);
            for (int point = -300; point <= 300; point += 3) {
                terrain.Follow(point);
                record << terrain.Level(point) << terrain.Resource(point);
            }
        }
        record << SurfaceMaker::GenerateSurface(3, 6, 1000, seed, 0.6)
               << SurfaceMaker::GenerateResources(200, seed, 0.6);
    });
}

TEST_F(SeededContent, GeneratedStarsOfTheChart) {
    LoadGalaxy();
    ExpectPinned("the chart's generated stars", kChartCells, [](Record& record, uint32_t cell) {
        for (const MarkerInfo& star :
             GalaxyMap::GetStars(static_cast<int>(cell / 10000), static_cast<int>(cell % 10000))) {
            record << star.x_pixel << star.y_pixel << star.star << star.Name << star.starId << star.density
                   << star.realStar;
        }
    });
}

}  // namespace
