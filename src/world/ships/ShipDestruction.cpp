// A ship's end: its explosion, its loot, the player's reward, and letting go of everything it held.
#include <algorithm>

#include "engine/display/Image.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Rndm.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/goods/GoodsType.h"
#include "rules/save/Achievements.h"
#include "rules/save/Save.h"
#include "rules/ships/Bounty.h"
#include "rules/station/Hold.h"
#include "world/EffectQuality.h"
#include "world/particles/ParticalsManager.h"
#include "world/ships/Flight.h"

namespace {

constexpr std::uint32_t kUnpaintedWreck = 0xFF666666;

// Fills in only what depends on size; Explode adds position, velocity and colour. Sizes other than
// 3, 4 and 5 get the smallest wreck.
WreckField WreckOfSize(int shipSize) {
    // clang-format off
    switch (shipSize) {
        case 5:  return {.spread = 0.25, .scale = 0.7,  .big = true,  .medium = true,  .speed = 10};
        case 4:  return {.spread = 0.2,  .scale = 0.35, .big = true,  .medium = true,  .speed = 7};
        case 3:  return {.spread = 0.2,  .scale = 0.3,  .big = false, .medium = true,  .speed = 5};
        default: return {.spread = 0.1,  .scale = 0.3,  .big = false, .medium = false, .speed = 4};
    }
    // clang-format on
}

// Tests run from the particular to the general: the player, then the model, then the behaviour. A
// pirate in a TITAN therefore yields the Hyperion list, not the pirate one. The empty list is
// static because the function returns a reference.
const std::vector<const CraftMaterial*>& SalvageOf(const Ship& ship) {
    static const std::vector<const CraftMaterial*> nothing;
    const ShipType* model = ship.type;
    if (ship.IsPlayer() || IsOneOf(model, ShipType::SARF_SCOUT, ShipType::ANGLER_MOTHER, ShipType::ANGLER_B))
        return nothing;
    if (IsOneOf(model, ShipType::HYPERION, ShipType::TITAN)) return CraftMaterial::fromHyperion;
    if (model == ShipType::AUTOMATON) return CraftMaterial::fromAutomaton;
    if (model == ShipType::NEMESIS) return CraftMaterial::fromNemesis;
    // Matters for law forces only: their fighters fall through to the ordinary NPC list, while a
    // pirate's fighter still yields pirate salvage.
    const bool isFighter = IsOneOf(model, ShipType::ROGUE, ShipType::THORN, ShipType::VERTEX_F);
    if (ship.behaivor == NPCType::LawForces && !isFighter) return CraftMaterial::fromLawShip;
    return ship.behaivor == NPCType::Pirate ? CraftMaterial::fromPirate : CraftMaterial::fromNPC;
}

/// The pod that the pilot escapes in, or null. Always takes one seeded draw.
const GoodsType* RollEscapePod(const Ship& ship) {
    // Drawn ahead of the checks, so that the kind of ship does not shift later seeded draws. A
    // roll of 0 gives the rare pod, 1 to 5 the common one, and anything higher none.
    const int roll = Rndm::integer(0, 20);
    if (roll > 5 || ship.IsPlayer() ||
        IsOneOf(ship.type, ShipType::AUTOMATON, ShipType::ANGLER_B, ShipType::ANGLER_MOTHER, ShipType::SARF_SCOUT,
                ShipType::SARF_GIANT)) {
        return nullptr;
    }
    if (IsOneOf(ship.behaivor, NPCType::Pirate, NPCType::Enemy)) {
        return roll == 0 ? GoodsType::EscapePodRarePirate : GoodsType::EscapePodPirate;
    }
    if (IsOneOf(ship.behaivor, NPCType::Miner, NPCType::Explorer, NPCType::Trader, NPCType::TraderNoWeapons)) {
        return roll == 0 ? GoodsType::EscapePodRare : GoodsType::EscapePod;
    }
    return nullptr;
}

}  // namespace

void Ship::Destroy() {
    if (!info) return;
    // Holds the ship until the method ends, as the steps below clear references that may be the
    // last ones to it, such as its entry in the master's SlaveShips.
    const Ref<Ship> self(this);
    // Fighters find this flag through MasterShip in DieIfOrphaned and destroy themselves in turn.
    killMe = true;

    const Ship* player = ShipsManager::player_ship;
    // An empty hull means the ship was destroyed. One that goes with hull left, such as a fighter
    // that has docked, leaves no explosion, cargo or reward, at most a warp track for a player who
    // had it targeted within scan range.
    if (info->Hull() <= 0) {
        SendAction(ButtonNames::BUTTON_ACTION_SHIP_DESTROYED_ + Name);
        Explode();
        DropAllCargo();
        // Sent before the links are cut, so listeners can still read the ship's master, fighters
        // and target.
        bus.emit(Events::SHIP_DESTROYED, self);
        if (bountyForPlayer) RewardKill();
    } else if (player && player->targetObject.get() == this && WithinPhaseScan()) {
        SendAction(ButtonNames::BUTTON_ACTION_WARP_TRACK_ + Name);
        Game::save->_extra.AddMaterial(CraftMaterial::WarpAnalysis, 1);
    }

    // Has to come before the base class teardown, because it still reads the hull and the slave
    // mode to decide whether the fighter goes back into the hangar.
    if (MasterShip) LeaveMaster();
    if (IsPlayer()) ShipsManager::ReleasePlayerShip();
    SlaveShips.clear();
    potentionalTargets.clear();
    targetObject.reset();
    for (Ref<engine::Image>* layer : {&_img, &_img_color, &ship_img_engineLeft, &ship_img_engineRight,
                                      &ship_img_engineFrontLeft, &ship_img_engineFrontRight}) {
        layer->reset();
    }
    BaseShip::Destroy();
}

void Ship::Explode() {
    ParticalsManager& effects = Particles();
    // The smoke flag also decides the kind of death: models without it burst into organic parts
    // and skip the explosions and the wreck.
    if (!type->smokeOnLowHull) {
        effects.AddShipPartBio(*this, 10, 0);
        effects.AddTempAnglerBigPart(*this, 3);
        Sounds().playOrContinue_effect_with_distance(x, y, EffectsSound::swarmDead);
        return;
    }

    const Quality quality = EffectQuality();
    // The wave grows with the ship: size 4 gives 0.5 and size 8 would give 1.
    if (quality >= Quality::Medium) effects.AddExplosionWaveEffect(*this, type->shipSize / 8.0);
    for (const double delay : {0.0, 0.8, 0.5, 1.2}) effects.AddExplosion(*this, delay);
    // Below High quality, loose parts stand in for the drifting wreck and the two late explosions.
    if (quality < Quality::High) {
        effects.AddTempShipBigPart(*this, 3);
        effects.AddTempShipPart(*this, 10, 8);
        return;
    }

    for (const double delay : {2.0, 2.5}) effects.AddExplosion(*this, delay);
    WreckField wreck = WreckOfSize(type->shipSize);
    wreck.x = x;
    wreck.y = y;
    wreck.speedX = speedX;
    wreck.speedY = speedY;
    wreck.color = _img_color ? _img_color->color() : kUnpaintedWreck;
    effects.AddBigShipWreck(wreck);
}

void Ship::RewardKill() const {
    const auto count = [](const DailyTaskType* task) { bus.emit(Events::DAILY_TASK_EVENT, DailyEvent{task, 1}); };
    // Behaviour is tested before model here, so an AUTOMATON that acts as a pirate pays a bounty
    // and unlocks nothing. Enemies count towards the same daily task as pirates but pay no bounty.
    if (behaivor == NPCType::Pirate) {
        count(DailyTaskType::PiratesHunt);
        Bounty::PayForPirate(Name, *type, *Level, pirateScanned);
    } else if (type == ShipType::AUTOMATON) {
        Game::CloudAchives->Unlock(Achievement::AlienTech);
    } else if (type == ShipType::ANGLER_MOTHER) {
        Game::CloudAchives->Unlock(Achievement::SwarmHunter);
        Bounty::PayForSwarmMother();
    } else if (behaivor == NPCType::LawForces) {
        count(DailyTaskType::GuardsHunter);
    } else if (behaivor == NPCType::Enemy) {
        count(DailyTaskType::PiratesHunt);
    }
}

/// A fighter that was called back and made it goes into the hangar again.
void Ship::LeaveMaster() {
    // Clears the member and keeps the master alive in a local reference for the rest of the
    // method.
    const Ref<Ship> master = std::exchange(MasterShip, nullptr);
    hasMasterShip = true;
    if (!master->IsAlive()) return;

    Module* hangar = master->modules->First(ModuleSubType::FighterHangar);
    // A fighter shot down on its way home fails the hull test and is lost to the hangar.
    if (hangar && info->Hull() > 0 && slaveShipMode == ShipSlaveAction::Return) {
        // Capped at a full load: with room for 4, a count of 3 becomes 4 and a count of 4 stays 4.
        hangar->totalAmmo = std::min(hangar->totalAmmo + 1, hangar->Type()->fullAmmo);
        master->info->RecalcAmmo();
    }
    std::erase_if(master->SlaveShips, [this](const Ship* fighter) { return fighter == this; });
}

void Ship::DropCargo(const std::string& goodsKey, int count) {
    Particles().AddCargoBox(this, x, y, goodsKey, count);
}

void Ship::DropAllCargo() {
    CargoData& hold = *info->cargo;
    // The loop walks a copy because AddCargoByName changes the hold meanwhile, and goodsKey must
    // stay valid until the line is done.
    const CargoData before = hold;
    for (size_t line = 0; line < before.cargoType.size(); ++line) {
        const std::string& goodsKey = before.cargoType[line];
        // The player keeps units that the story needs: of 10 units with 3 reserved, 7 spill. The
        // lower bound of 0 covers a hold with fewer units than are reserved.
        const int spilled = std::max(before.cargoCount[line] - (IsPlayer() ? Hold::StoryUnits(goodsKey) : 0), 0);
        for (int left = spilled; left > 0;) {
            // A box takes at least 3 units unless fewer are left, so the boxes add up to exactly
            // what spilled: at the lowest draw, 7 units go out as 3, 3 and 1. The draw is
            // unseeded, so the number of boxes does not disturb the seeded sequence that
            // RollEscapePod uses.
            const int boxed = std::min(left, toInt(3 + 17 * unseededRandom()));
            DropCargo(goodsKey, boxed);
            left -= boxed;
        }
        if (spilled > 0) hold.AddCargoByName(goodsKey, -spilled);
    }
    DropLoot();
}

void Ship::DropLoot() {
    for (const CraftMaterial* material : SalvageOf(*this))
        Particles().AddMaterialCargo(this, x, y, material->_typeName, 1);
    if (type == ShipType::SARF_SCOUT && InZentarksArea(*GalaxyMap::_instance->PointCurrent))
        DropCargo(GoodsType::ZentarksDiamond->_typeName, 1);
    // Reached for the player's ship too, which never gets a pod but still uses up the draw.
    if (const GoodsType* pod = RollEscapePod(*this)) DropCargo(pod->_typeName, 1);
}
