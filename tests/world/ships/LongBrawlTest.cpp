// Ships die in the middle of everything. This is mostly for the sanitizers, and for the fault count of the test main.
// The long run of jumps, deaths and reloads also watches the allocator's live bytes.
#include <fmt/format.h>

#include <cstdlib>

#include "EmptySpaceTest.h"
#include "rules/goods/GoodsType.h"
#include "rules/modules/ModuleRows.h"
#include "support/LiveBytes.h"
#include "world/particles/CargoBox.h"
#include "world/particles/ParticalsManager.h"
#include "world/ships/FleetManager.h"
#include "world/story/DialogManager.h"

namespace {

class LongBrawlTest : public EmptySpaceTest {
protected:
    /// Ships of every kind around the player, who has a wingman, fighters, mines and drones out.
    void PickAFight() {
        using T = ShipType;
        using N = NPCType;
        const std::pair<const ShipType*, const NPCType*> cast[] = {
            {T::DISCORDIA, N::Enemy},
            {T::HYPERION, N::Ally},
            {T::TITAN, N::Enemy},
            {T::ANGLER_MOTHER, N::Enemy},
            {T::AUTOMATON, N::Enemy},
            {T::SARF_GIANT, N::Enemy},
            {T::SARF_SCOUT, N::Enemy},
            {T::KRAKEN, N::Ally},
            {T::VIKING, N::LawForces},
            {T::WASP, N::Pirate},
            {T::ATOM, N::TraderNoWeapons},
            {T::ION, N::Miner},
            {T::ZEUS, N::Ally},
            {T::ION, N::Enemy},
        };
        Player().SetVelocity(0, 0);
        for (const auto& [model, role] : cast) {
            const auto ship = Spawn(fmt::format("Brawler {}", everyone.size()), role, 0, 0, model, ShipLevel::Level6);
            ship->MoveTo(Player());
            ship->MoveAlong(static_cast<double>(everyone.size()), 300);
            ship->info->SetHull(ship->info->HullMax / 10);
            ship->info->SetShield(0);
            ship->SendFighters();
            everyone.emplace_back(ship);
        }

        const auto wingman = Fleet::GetPilot(static_cast<std::uint32_t>(everyone.size()));
        FleetManager::fleet.push_back(wingman);
        FleetManager::SpawnFleet(*wingman, Player().x / 20, Player().y / 20, 0, 0, 0, false);
        Player().modules->usePowerLimit = false;
        Player().modules->AddToSlotNew(MissileWeapon::FirstD, 8);
        Player().modules->AddToSlotNew(MineWeapon::SecondD, 9);
        Player().modules->AddToSlotNew(FighterHangar::FighterHangarSeven, 14);
        Player().SendFighters();
        Player().Attack(everyone.back());
    }

    /// Plays on with a player whose hull and shields are made whole every frame, so that the fights do not end them
    /// while every figure stays one a ship can have, and who sends a drone for a box now and then.
    void Endure(const std::function<bool()>& until, double seconds) {
        PlayUntil(
            [&] {
                Player().info->SetHull(Player().info->HullMax);
                Player().info->SetShield(Player().info->ShieldMax);
                Player().info->SetShieldIsBroken(false);
                Player().info->Temperature = 20;
                // Whatever an encounter asks.
                if (DialogView::_isOpened && game.seesNamed("answer")) game.tap("answer");
                if (++frames % 60 == 0 && !CargoBox::Boxes.empty())
                    Particles().AddCargoDrone(Player(), *CargoBox::Boxes.back(), 10, false);
                return until();
            },
            seconds);
    }

    void Fight() {
        PickAFight();
        Endure([] { return false; }, 15);
    }

    void JumpAway() {
        const std::string left = WorldState::currSystemName;
        Player().behaivor = NPCType::Player;
        Player().info->SetFuel(Player().info->FuelMax());
        Player().SetVelocity(0, 0);
        Player().info->MASS_LOCK_maxWeight = 0;
        // A worn drive may fail to jump, and the fights and jumps before wear it.
        Module& drive = Player().modules->Core(Slot::DeepSpaceDrive);
        drive.integrity = drive.integrityMax;
        PlotShortJump();
        ShipsManager::jumpOut = true;
        Endure([&] { return WorldState::currSystemName != left && !ShipsManager::warpIn; }, 90);
        ASSERT_NE(WorldState::currSystemName, left);
    }

    void Die() {
        Player().SelfDestruct(1e8);
        ASSERT_TRUE(PlayUntil([] { return !ShipsManager::player_ship; }, 1));
        ASSERT_TRUE(PlayUntil([] { return ShipsManager::LivePlayer() != nullptr; }, 20));
    }

    static void Reload() {
        Save::MakeLive(Save::LoadGame(Save::kAutoSlots));
        Universe::getInstance()->ReLoadGame();
    }

    std::vector<WeakRef<Ship>> everyone;
    int frames = 0;
};

TEST_F(LongBrawlTest, JumpsDeathsAndReloadsLeaveNoShipBehind) {
    int deaths = 0;
    subscriptions += bus.on(Events::SHIP_DESTROYED, [&deaths] { ++deaths; });
    for (int round = 0; round < 2; ++round) {
        Fight();
        ASSERT_TRUE(Game::save->SaveGame(Save::kAutoSlots));
        ASSERT_NO_FATAL_FAILURE(JumpAway());
        Fight();
        ASSERT_NO_FATAL_FAILURE(Die());
        Fight();
        Reload();
        Fight();
        Player().SelfDestruct(1e8);
        game.wait(1);
        Reload();
    }
    Endure([] { return false; }, 3);

    EXPECT_GT(deaths, 20);
    for (const auto& ship : everyone) EXPECT_FALSE(ship) << ship->Name << " is still held";
}

}  // namespace

namespace {

/// VORTHANE_SOAK_JUMPS sets the jumps (a few dozen by default); a tenth of that many deaths and reloads come between.
/// A figure is the least of ten jumps' live bytes, each taken a second after arriving, so that what a jump holds for
/// a moment, such as pictures on their way to the card, does not count.
TEST_F(LongBrawlTest, JumpsDeathsAndReloadsLeaveMemoryWhereItStood) {
    const char* jumpsSet = std::getenv("VORTHANE_SOAK_JUMPS");
    const int jumps = std::max(jumpsSet ? std::atoi(jumpsSet) : 40, 30);
    constexpr int kSettled = 20, kWindow = 10;
    ASSERT_TRUE(Game::save->SaveGame(Save::kAutoSlots));

    std::size_t settled = SIZE_MAX, last = SIZE_MAX, highest = 0;
    int deaths = 0, reloads = 0;
    for (int jump = 1; jump <= jumps; ++jump) {
        messages.clear();  // What the fixture records would grow too.
        spoken.clear();
        actions.clear();
        Park(Player(), 0, 0);  // Out of the star's pull, which holds a drive back.
        ASSERT_NO_FATAL_FAILURE(JumpAway()) << "jump " << jump;
        if (jump % 10 == 3) {
            ASSERT_NO_FATAL_FAILURE(Die());
            ++deaths;
        }
        if (jump % 10 == 7) {
            ASSERT_TRUE(Game::save->SaveGame(Save::kAutoSlots));
            Reload();
            ++reloads;
        }
        Endure([] { return false; }, 1);
        const std::size_t live = LiveBytes();
        highest = std::max(highest, live);
        if (jump > kSettled - kWindow && jump <= kSettled) settled = std::min(settled, live);
        if (jump > jumps - kWindow) last = std::min(last, live);
        if (jump % 50 == 0) std::cout << "after " << jump << " jumps: " << live / 1024 << " KiB live\n";
    }
    std::cout << jumps << " jumps, " << deaths << " deaths, " << reloads << " reloads: " << settled / 1024
              << " KiB live after " << kSettled << " jumps, " << last / 1024 << " KiB at the end, " << highest / 1024
              << " KiB at most\n";
    EXPECT_LE(static_cast<double>(last), static_cast<double>(settled) * 1.1);
}

}  // namespace
