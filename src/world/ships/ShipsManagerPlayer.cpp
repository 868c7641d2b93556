// The player's ship: building it from the save or anew, placing it, and keeping the save's record of it.
#include <algorithm>

#include "engine/core/Faults.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Rndm.h"
#include "rules/modules/ModuleRows.h"
#include "rules/save/Save.h"
#include "rules/ships/DamageTable.h"
#include "rules/ships/ModuleWear.h"
#include "world/Universe.h"
#include "world/render/Render.h"
#include "world/ships/Flight.h"
#include "world/ships/StarHazards.h"

namespace {

// Builds the player's ship, puts it into the world and keeps `playerRecord`, the save's copy of
// it, in step. Loading and building anew both go through ReplacePlayerShip, which tears down the
// old ship first; each then attaches a record of its own. The new ship stays out of the world
// until a spawn request places it. Ship, record and `ShipInfo::player` are dropped together, so a
// pointer taken before a rebuild refers to the replaced ship.
constexpr double kLaunchSeconds = 2;  // A new ship pushes straight ahead, deaf to the controls.
constexpr double kPlayerAutopilotAccuracy = 0.13;
constexpr double kNewShipEngineEnergy = 20;
constexpr double kStartDistance = 500;
constexpr double kStartSpeed = 2;
constexpr double kLightningShake = 3;

void RepairAndRearm(ShipInfo& ship) {
    for (Module* module : ship.modules->ModulesBlocks) {
        if (!module) continue;
        module->integrity = module->integrityMax;
        const int fullAmmo = module->Type()->fullAmmo;
        // Compare before the total is overwritten: a module short of ammunition gets a whole pack
        // loaded, while one with a full total keeps its current pack as it is.
        if (module->totalAmmo < fullAmmo) module->ammo = module->ammoPack;
        module->totalAmmo = fullAmmo;
    }
    ship.SetHull(ship.HullMax);
}

}  // namespace

Ship* ShipsManager::LivePlayer() {
    return player_ship && player_ship->IsAlive() ? player_ship.get() : nullptr;
}

// Copies just the slots and the colour; the rest of the record keeps what it held. Does nothing
// until both a ship and a record exist.
void ShipsManager::RefreshPlayerRecord() {
    if (!playerRecord || !player_ship || !player_ship->info) return;
    playerRecord->Modules = player_ship->modules->ModulesBlocks;
    playerRecord->color = player_ship->ColorWord();
}

Ref<ShipData> ShipsManager::LiveShipRecord() {
    if (!LivePlayer()) return nullptr;
    RefreshPlayerRecord();
    return playerRecord;
}

void ShipsManager::ReleasePlayerShip() {
    // Has to precede the resets below, which drop both the ship it reads and the record it writes.
    RefreshPlayerRecord();
    if (player_ship) {
        player_ship->clearTouchHandlers();
        player_ship->killMe = true;
        StarHazards::Silence();
    }
    player_ship.reset();
    playerRecord.reset();
    ShipInfo::player = nullptr;
    jumpOut = warpOut = warpIn = false;
}

Ship& ShipsManager::ReplacePlayerShip(const ShipType* model) {
    ReleasePlayerShip();
    player_ship = makeRef<Ship>(model, true);
    Ship& ship = *player_ship;
    ShipInfo::player = ship.info;
    ship.info->cargo = Game::save->_cargo;
    ship.Name = "player";
    ship.depth = Universe::depthShips;
    ship.setScale(Ship::shipBaseScale);
    ship.autoPilotAccuracy = kPlayerAutopilotAccuracy;
    ship.AFKTime = kLaunchSeconds;
    ship.SetEngines(true, true);
    return ship;
}

void ShipsManager::LoadShip(bool fullRestore) {
    const Ref<ShipData> record = Game::save->_shipCurrent;
    const ShipType* model = ShipType::GetTypeByName(record->Type);
    // An unknown model leads to the start ship, whose record then takes this one's place in the
    // save.
    if (!model) {
        reportSkipped("saved ship", "unknown model \"" + record->Type + "\"");
        MakeStartShip();
        return;
    }

    // If the outgoing ship was flying this same record, its slots and colour are written there
    // first, so the slots loaded below are the current ones.
    Ship& ship = ReplacePlayerShip(model);
    playerRecord = record;
    record->Station.clear();
    ship.modules->LoadSlots(record->Modules);
    if (ship.info->Hull() <= 0) ship.info->SetHull(model->hull);
    ship.SetColorWord(record->color);
    ship.info->recalc(true);
    // Follows the recalculation because it fills the hull to whatever HullMax is at that moment.
    if (fullRestore) RepairAndRearm(*ship.info);
    ship.modules->CheckModules();
}

void ShipsManager::MakePlayerShip(const ShipType* model) {
    Ship& ship = ReplacePlayerShip(model);
    ship.Level = globalSettings::startShipLevel();
    ship.FitForLevel();
    ship.modules->powerEng = kNewShipEngineEnergy;
    if (ship._img_color) ship.SetColor(Rndm::pick(model->colors));
    ship.modules->TurnOnOffWeapons(false);
    // Saved last, after the fitting and the colour draw. The save and the manager then share one
    // record, which RefreshPlayerRecord updates in place.
    Game::save->_shipCurrent = playerRecord = ship.Save();
}

void ShipsManager::MakeStartShip() {
    MakePlayerShip(globalSettings::startShip());
    player_ship->modules->AddToRandomSlot(FuelScoop::SecondE);
    player_ship->info->recalc();
    // The scoop was added after MakePlayerShip had saved the record, so the slots must be copied
    // again.
    RefreshPlayerRecord();
}

void ShipsManager::LoadOrMakePlayerShip() {
    // A blank game flies the ship that a new game builds, whatever stands in for it in the save.
    if (Game::save->_shipCurrent && !Game::save->IsBlank()) {
        LoadShip();
    } else {
        MakeStartShip();
    }
}

void ShipsManager::onPlayerShipSpawnReq(std::optional<engine::Point> position) {
    Ship* ship = LivePlayer();
    if (!ship || ship->rendered) return;

    ship->setRotation(unseededRandom() * kTwoPi);
    if (position) {
        ship->setPosition(position->x, position->y);
    } else {
        // Without a position the ship starts 500 from the origin along its random heading and
        // drifts further out, which is why the rotation is set first.
        ship->setPosition(0, 0);
        ship->MoveAlong(ship->Heading(), kStartDistance);
        ship->SetVelocity(kStartSpeed, ship->Heading());
    }
    AddObject(ship);
    OnTap(*ship, [] { SendAction(ButtonNames::BUTTON_ACTION_SHOW_SHIP_MENU); });
    RENDER->CAMERA_OBJECT = ship;
}

void ShipsManager::onLighting() {
    Ship* ship = LivePlayer();
    if (!ship || !ship->rendered) return;

    const Blow lightning = Blows::Lightning();
    ship->AddDamage(lightning.damage, lightning.kind, nullptr, lightning.heat);
    // Besides the blow to the ship, one module drawn from the slots after the hull's loses
    // integrity; if the draw finds no module, only the blow counts.
    if (Module* struck = ship->modules->At(Rndm::integer(Slot::Hull + 1, ship->modules->SlotCount()))) {
        const int parts = Rndm::integer(ModuleWear::kLightningPartsFrom, ModuleWear::kLightningPartsTo);
        struck->integrity = ModuleWear::AfterLightning(struck->integrity, struck->integrityMax, parts);
    }
    Render::SHAKE = kLightningShake;
}
