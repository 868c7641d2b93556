/*
 * Plays out fights and their consequences: how damage is shared out, how guns wear and reload,
 * what pirates and police demand, and which ships a system is filled with. Each test arranges its
 * own ships through Spawn or a bus event, lets the game run, and then checks ship state, the save,
 * or what the fixture recorded. Time limits are in played seconds, so a test that waits for an
 * event ends as soon as it comes. CountOf serves the tests that care about roles rather than
 * single ships.
 */
#include "EmptySpaceTest.h"
#include "rules/career/MissionCard.h"
#include "rules/common/Rndm.h"
#include "rules/common/SystemSafety.h"
#include "rules/common/WorldState.h"
#include "rules/goods/GoodsType.h"
#include "rules/modules/ModuleRows.h"
#include "rules/ships/DamageType.h"
#include "world/particles/CargoBox.h"
#include "world/stations/StationBase.h"
#include "world/stations/StationsManager.h"

namespace {

using ShipCombatTest = EmptySpaceTest;

// Goes by the role a ship has now, compared by pointer, so a ship given another role after
// spawning is counted under the new one.
int CountOf(const NPCType* role) {
    const auto& ships = Universe::getInstance()->shipsManager->shipsNPC;
    return static_cast<int>(std::ranges::count_if(ships, [role](const Ship* ship) { return ship->behaivor == role; }));
}

TEST_F(ShipCombatTest, EachKindOfDamageSplitsBetweenShieldAndHull) {
    const struct {
        const DamageType* kind;
        double shield, hullThroughShield, bareHull;  // Shares of the hit.
    } cases[] = {
        {DamageType::Thermo, 1, 0, 0.5},  {DamageType::Kinetic, 0.5, 0, 1}, {DamageType::ThermoKinetic, 0.7, 0.3, 1},
        {DamageType::Plasma, 1, 0, 0.65}, {DamageType::Gauss, 1, 0, 0.7},   {DamageType::Hook, 0, 1, 1},
    };
    ShipInfo& ship = *Player().info;
    const auto& armour = ship.modules->Core(Slot::Hull).row<Hull>();
    // The expected figures below leave the hull's resistances out, which is right only while their
    // product is 1.
    ASSERT_EQ(armour.KineticResistKoef * armour.thermalResistKoef, 1);
    for (const auto& [kind, shield, hullThroughShield, bareHull] : cases) {
        SCOPED_TRACE(kind->_typeName);
        ship.SetHull(100);
        ship.SetShield(40);
        Player().AddDamage(8, kind, nullptr);
        // A hit of 8 is expected to count as 6 before the ship's own factor. With a factor of 1,
        // ThermoKinetic would take 6 * 0.7 = 4.2 from the shield and 6 * 0.3 = 1.8 from the hull.
        EXPECT_NEAR(40 - ship.Shield(), 6 * ship.ShieldsPipDmgKoefDecrease * shield, 1e-9);
        EXPECT_NEAR(100 - ship.Hull(), 6 * ship.ShieldsPipDmgKoefDecrease * hullThroughShield, 1e-9);

        // Both figures are set again because the first hit changed them. With no shield the
        // bareHull share applies, and armorStrenght takes the place of the shield factor: Thermo
        // costs 6 * 0.5 = 3 times armorStrenght.
        ship.SetHull(100);
        ship.SetShield(0);
        Player().AddDamage(8, kind, nullptr);
        EXPECT_NEAR(100 - ship.Hull(), 6 * ship.armorStrenght * bareHull, 1e-9);
    }
}

TEST_F(ShipCombatTest, ALethalBlastKillsWhicheverModuleItHits) {
    // Repeated on 80 new ships so that an outcome which varies from blast to blast has many
    // chances to show. The first survivor ends the test and its number is printed.
    for (int i = 0; i < 80; ++i) {
        const auto victim = Spawn("Victim " + std::to_string(i), NPCType::Explorer, 500, 0);
        victim->info->SetShield(0);
        victim->SelfDestruct(10000);
        // No frame is played in between, so SelfDestruct itself has to set the mark.
        ASSERT_TRUE(victim->killMe) << i;
    }
}

TEST_F(ShipCombatTest, EveryGunHurtsItsTargetAndWearsItself) {
    const BaseModule* guns[] = {PulseLaserWeapon::FirstD, LaserWeapon::FirstD,         ZenLaserWeapon::FirstD,
                                CanonWeapon::FirstD,      FragmentCanonWeapon::FirstD, RailgunWeapon::SecondD,
                                GaussWeapon::SecondD,     PlasmaGunWeapon::SecondD,    MissileWeapon::FirstD,
                                TorpedoWeapon::FirstD,    TitanLanceWeapon::SecondD};
    Player().modules->usePowerLimit = false;
    // Slot 9 is emptied so that nothing fitted there can do the damage credited to the gun in slot
    // 8.
    Player().modules->Remove(9, true);
    for (const BaseModule* gun : guns) {
        SCOPED_TRACE(gun->category->_typeName);
        Ships().DestroyNPC();
        const auto target = Spawn("Target", NPCType::AllyAFK, 0, -160, ShipType::KRAKEN);
        // Hull and shield are added up, so a gun passes whichever of the two it reduces.
        const auto strength = [&] { return target->info->Hull() + target->info->Shield(); };
        const double before = strength();
        game.wait(0.5);

        Player().modules->AddToSlotNew(gun, 8);
        // Power and temperature are set for each gun, so that what the previous one drained or
        // heated does not hold back the next.
        Player().modules->powerWep = 1000;
        Player().info->Temperature = 20;
        Player().Attack(target);
        EXPECT_TRUE(PlayUntil([&] { return strength() < before; }, 8));
        // integrityPercent is a fraction, with 1 for an unworn module.
        EXPECT_LT(Player().modules->At(8)->integrityPercent(), 1);
    }
}

TEST_F(ShipCombatTest, AnEmptyMagazineIsReloadedAfterThreeSecondsFromWhatIsLeft) {
    Player().modules->AddToSlotNew(CanonWeapon::FirstD, 8);
    Module& cannon = *Player().modules->At(8);
    cannon.ammo = 0;
    cannon.totalAmmo = 10;
    // These five seconds must not count towards the reload either: if they did, the magazine would
    // already be full at the 2.9 second check below.
    game.wait(5);
    EXPECT_EQ(cannon.ammo, 0) << "not while the weapons are down";
    Player().AttackMode = true;
    game.wait(2.9);
    EXPECT_EQ(cannon.ammo, 0);
    // The total is now 4.2 seconds with weapons up, so the reload has to fall between 2.9 and 4.2.
    // All ten spare rounds move into the magazine, which leaves totalAmmo at 0.
    game.wait(1.3);
    EXPECT_EQ(cannon.ammo, 10);
    EXPECT_EQ(cannon.totalAmmo, 0);
}

TEST_F(ShipCombatTest, OnlyAHullHitClaimsAPiratesBounty) {
    // The unclaimed case comes first because both share one save: the list must still be empty
    // after it, and hold one entry after the second.
    for (const bool hitHull : {false, true}) {
        const auto pirate = Spawn(hitHull ? "Claimed" : "Grazed", NPCType::Pirate, 300, 0);
        if (hitHull) pirate->info->SetShield(0);
        pirate->AddDamage(1, DamageType::Kinetic, &Player());
        // The killing blow names no attacker, so a bounty can come only from the player's single
        // point of damage. Hook damage goes past the shield to the hull, which is why it also
        // kills the pirate whose shield is up.
        pirate->AddDamage(1e6, DamageType::Hook, nullptr);
        game.wait(0.1);
        EXPECT_TRUE(Sent("BUTTON_ACTION_SHIP_DESTROYED_" + pirate->Name));
        EXPECT_EQ(Game::save->_progress.bounty.size(), hitHull ? 1U : 0U);
    }
    EXPECT_TRUE(
        std::ranges::any_of(CargoBox::Boxes, [](const CargoBox* box) { return box->_cargoType == "WeaponParts"; }));
}

TEST_F(ShipCombatTest, APirateDemandsTheHoldAndLeavesTheStoryDeliveryAlone) {
    Game::save->_cargo->AddCargo(GoodsType::Gold, 6);
    const auto pirate = Spawn("Rook", NPCType::Pirate, 400, 0);
    // The pirate starts out bound for a station, so that TargetsPlayer below shows it turned on
    // the player of its own accord.
    pirate->targetObject = StationsManager::_instance->stations.at(0);
    ASSERT_TRUE(PlayUntil([&] { return Said("PirateWantCargo"); }, 6));
    EXPECT_TRUE(pirate->AttackMode && pirate->TargetsPlayer());

    Player().DropAllCargo();
    ASSERT_TRUE(PlayUntil([&] { return Said("PirateWantCargoEnd"); }, 3));
    EXPECT_TRUE(pirate->targetObject.as<CargoBox>());

    const auto delivery = makeRef<MissionCard>();
    delivery->Story = true;
    delivery->Type = MissionType::TransferGoods;
    delivery->TargetGoods = GoodsType::Tea;
    // The mission wants 10 and the hold gets 4, so the whole load belongs to the delivery and
    // DropAllCargo has to leave it. The total of 4 also shows that the gold is gone.
    delivery->TargetGoodsCount = 10;
    Game::save->_progress.missions.push_back(delivery);
    Game::save->_cargo->AddCargo(GoodsType::Tea, 4);
    Player().DropAllCargo();
    EXPECT_EQ(Game::save->_cargo->cargoTotal(), 4);
}

TEST_F(ShipCombatTest, PoliceFineASmugglerAndStandDownOnceHeIsClean) {
    Game::save->_cargo->AddCargo(GoodsType::Slaves, 2);
    const auto fine = [] { return Game::save->_progress.GetSystemFine(WorldState::currSystemName); };
    for (const char* name : {"First", "Second"}) {
        Spawn(name, NPCType::LawForces, 400, 0)->targetObject = StationsManager::_instance->stations.at(0);
    }
    ASSERT_TRUE(PlayUntil([&] { return fine() > 0; }, 6));
    // Two officers are present, so a fine from each would make 2000.
    EXPECT_EQ(fine(), 1000) << "only the first on the scene fines";
    EXPECT_EQ(Game::save->_extra.karma, -3);

    Player().DropAllCargo();
    ASSERT_TRUE(PlayUntil([&] { return Said("LawForcesMessageToPlayer2"); }, 5));
    EXPECT_EQ(fine(), 5000);
    EXPECT_TRUE(Player().info->MASS_LOCK.empty());
}

TEST_F(ShipCombatTest, FightersComeHomeOrDieWithTheirCarrierAndAreNeverReplaced) {
    Player().modules->usePowerLimit = false;
    Player().modules->AddToSlotNew(FighterHangar::FighterHangarSeven, 14);
    const Module& hangar = *Player().modules->At(14);
    // Fighters on board are counted as the hangar's ammunition. The number is read before launch,
    // and a fighter lost on the way would keep totalAmmo from getting back to it.
    const int aboard = hangar.totalAmmo;
    Player().SendFighters();
    EXPECT_EQ(CountOf(NPCType::Fighter), aboard);
    game.wait(3);
    Player().ReturnFightersToMasterShip();
    EXPECT_TRUE(PlayUntil([&] { return hangar.totalAmmo == aboard; }, 90));

    const auto carrier = Spawn("Carrier", NPCType::LawForces, 900, 0, ShipType::DISCORDIA, ShipLevel::Level2);
    carrier->SendFighters();
    // Without fighters out, the empty list at the end would say nothing about their dying with the
    // carrier.
    ASSERT_FALSE(carrier->SlaveShips.empty());
    carrier->hasMasterShip = true;  // So that it is not replaced itself.
    carrier->SelfDestruct(1e7);
    game.wait(3);
    // This covers the carrier, its fighters and the player's own, which must all have left the
    // list by now.
    EXPECT_TRUE(Ships().shipsNPC.empty());
}

TEST_F(ShipCombatTest, SecurityDecidesWhoIsInASystem) {
    const int stations = static_cast<int>(StationsManager::_instance->stations.size());
    const struct {
        const SystemSafety* security;
        // With three stations, High would mean 2 police and 6 others, 8 ships in all.
        int police, traffic;
    } cases[] = {{SystemSafety::High, 2, 2 * stations}, {SystemSafety::Only, 6, 0}, {SystemSafety::NoOne, 0, 0}};
    for (const auto& [security, police, traffic] : cases) {
        ShipsManager::security = security;
        // Nothing is cleared between the cases, so the exact totals hold only if MakeNPC replaces
        // the ships of the call before.
        Ships().MakeNPC();
        EXPECT_EQ(CountOf(NPCType::LawForces), police) << security->_typeName;
        EXPECT_EQ(std::ssize(Ships().shipsNPC), police + traffic) << security->_typeName;
    }
}

TEST_F(ShipCombatTest, ASeedGivesTheSameShipWithOrWithoutStations) {
    const auto fitOfSeededShip = [] {
        ShipSpawn request;
        request.seed = 12345;
        request.shipModel = ShipType::KRAKEN;
        request.shipLevel = ShipLevel::Level6;
        request.shipBehaivor = NPCType::Mercenary;
        request.linkRequest = true;
        bus.emit(Events::SPAWN_SHIP, request);
        std::vector<const BaseModule*> fit;
        for (const Module* module : request.shipLink->modules->ModulesBlocks)
            fit.push_back(module ? module->Type() : nullptr);
        // The generator's position is compared along with the modules, so both runs must also
        // leave the random sequence at the same point. Empty slots are kept as null, which makes
        // the comparison one of slot against slot.
        return std::pair(fit, Rndm::pointer());
    };
    const auto amongStations = fitOfSeededShip();
    bus.emit(Events::STATIONS_CHANGED, std::vector<Ref<StationBase>>{});
    EXPECT_EQ(fitOfSeededShip(), amongStations);
}

TEST_F(ShipCombatTest, ABrawlIsFoughtToTheEnd) {
    for (int i = 0; i < 6; ++i) {
        Spawn("Ally " + std::to_string(i), NPCType::Ally, -400, i * 100, ShipType::VIKING, ShipLevel::Level6);
    }
    MissionTask raid;
    raid.shipName = "Raider";
    raid.shipType = ShipType::ATOM;
    raid.supportShips = 3;
    raid.linkRequest = true;
    bus.emit(Events::SPAWN_PIRATE, raid);
    // The named raider and its three supporters. The fixed size also keeps the all_of at the end
    // from passing on an empty list.
    ASSERT_EQ(raid.link.size(), 4U);
    EXPECT_EQ(raid.link.front()->Name, "Raider");
    for (Ship* raider : raid.link) raider->targetObject.reset();

    EXPECT_TRUE(PlayUntil([&] { return Sent("BUTTON_NO_ENEMY"); }, 240));
    EXPECT_TRUE(std::ranges::all_of(raid.link, [](const Ship* raider) { return raider->killMe; }));
}

}  // namespace
