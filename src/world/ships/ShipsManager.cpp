// The manager's life and the order of the flight loop.
#include "world/ships/ShipsManager.h"

#include <algorithm>

#include "rules/common/ButtonNames.h"
#include "rules/common/SystemSafety.h"
#include "rules/input/StickControl.h"
#include "rules/save/Save.h"
#include "world/particles/CargoBox.h"
#include "world/ships/Flight.h"
#include "world/ships/Gunnery.h"
#include "world/ships/HyperJump.h"
#include "world/ships/LifeSupportWatch.h"
#include "world/ships/ShipTarget.h"
#include "world/ships/StarHazards.h"
#include "world/ships/Targeting.h"
#include "world/stations/StationBase.h"

namespace {

// Seconds between the steps that need not run every frame.
constexpr double kPositionPeriod = 0.1;
constexpr double kReloadPeriod = 0.5;
constexpr double kTickPeriod = 0.3;

constexpr int kTicksPerEngineMix = 4;
constexpr double kEngineIdleLevel = 0.1;
constexpr double kEngineVolumeDivisor = 2.3;

// The floor of 0.1 keeps an idle engine audible, and the cap keeps one ship from exceeding 1.
double EngineLoudness(const Ship& ship, double weight) {
    return std::min(1.0, std::max(ship.FlameLevel(), kEngineIdleLevel) * weight * ship.distanceFromCam);
}

}  // namespace

ShipsManager::ShipsManager(Render& render)
    : VisualManager(render),
      jump(std::make_unique<HyperJump>([this](Ship& player) { SpringAmbush(player); })),
      gunnery(std::make_unique<Gunnery>()),
      hazards(std::make_unique<StarHazards>()),
      lifeSupport(std::make_unique<LifeSupportWatch>()),
      scanner(std::make_unique<TargetScanner>()) {
    // The hidden target is a static reference that is also added as an ordinary object of this
    // manager.
    hiddenTarget = makeRef<ShipTarget>();
    VisualManager::AddObject(hiddenTarget);
    currentTime = 0;
    // A security level that was set before the manager existed is kept.
    if (!security) security = SystemSafety::High;

    // The player's ship has to exist before its modules are searched below.
    LoadOrMakePlayerShip();
    // Drones that were out when the game was saved are back.
    if (Module* drones = player_ship->modules->First(ModuleSubType::CargoDroneController)) {
        drones->ammo = drones->Type()->fullAmmo;
    }
    // Called directly, since SPAWN_PLAYER_SHIP gets its listener only in Listen.
    onPlayerShipSpawnReq(std::nullopt);
    Listen();
}

// Defined here because the header only declares the classes behind its unique_ptr members, and
// deleting them needs the full types.
ShipsManager::~ShipsManager() = default;

// Every handler that captures `this` relies on the subscriptions ending before the manager does.
void ShipsManager::Listen() {
    subscriptions += bus.on(Events::PLANETS_CREATED, [this] { DestroyNPC(); });
    subscriptions += bus.on(Events::STATIONS_CHANGED,
                            [this](const std::vector<Ref<StationBase>>& placed) { onStationsChanged(placed); });
    subscriptions +=
        bus.on(Events::ROUTE_CHANGED, [this](const ROUTE_Data& data) { jump->onRouteChanged(data.route); });
    subscriptions += bus.on(Events::SPAWN_PIRATE, [this](MissionTask& task) { onSpawnPirateRequest(task); });
    subscriptions += bus.on(Events::SPAWN_SHIP, [this](ShipSpawn& request) { onSpawnShip(request); });
    subscriptions += bus.on(Events::CONTROL_SHIP, [this](const ShipControl& order) { onShipControl(order); });
    subscriptions += bus.on(Events::MINING_END, [] { onMiningEnd(); });
    subscriptions +=
        bus.on(Events::SPAWN_PLAYER_SHIP, [this](const std::optional<engine::Point>& at) { onPlayerShipSpawnReq(at); });
    subscriptions +=
        bus.on(Events::BG_COLOR_CHANGED, [this](const BG_Data& data) { hazards->nearStars = data.StarsInGroup; });
    subscriptions += bus.on(Events::LIGHTING_FLASH, [this] { onLighting(); });
    subscriptions += bus.on(Events::MAKE_FIGHTERS, [this](Ship* carrier) { onFightersMake(carrier); });
}

void ShipsManager::Destroy() {
    // Subscriptions go first, so that no event reaches a handler while the ships are being let go.
    // The player's ship and the hidden target are static and would otherwise outlive the manager.
    subscriptions.clear();
    hiddenTarget.reset();
    shipsNPC.clear();
    ReleasePlayerShip();
    VisualManager::Destroy();
}

// Returns a plain pointer that does not keep the ship alive.
Ship* ShipsManager::FindNPC(std::string_view name) const {
    const auto found = std::ranges::find_if(shipsNPC, [name](const Ship* ship) { return ship->Name == name; });
    return found != shipsNPC.end() ? found->get() : nullptr;
}

void ShipsManager::Update(double dt) {
    VisualManager::Update(dt);
    currentTime += dt;

    // Held for the frame: a story step may replace the player's ship on any event that is sent below.
    const Ref<Ship> player = player_ship;
    if (!player || !player->info) return;

    // Taken before ReadControls, which may hand the ship back to the player. In that case the jump
    // is not advanced until the next frame.
    const bool manual = player->IsManual();
    ReadControls(*player);
    // A completed jump ends the frame, so no weapons or hazards run on it.
    if (manual && jump->Update(*player, dt) == HyperJump::Outcome::Jumped) return;

    ReportPosition(*player, dt);
    ReloadWeapons(*player, dt);
    player->info->Speed = player->speed;
    Game::save->_player.canSave = player->info->Temperature <= Ship::kOverheatTemperature;
    CheckAttack(*player);
    lifeSupport->Breathe(*player, dt);

    deltaTimeSkipSum += dt;
    // The time gathered is passed on whole and the sum restarts at zero. At 0.016 s a frame, the
    // nineteenth frame reaches 0.304 and Tick gets 0.304, not 0.3.
    if (deltaTimeSkipSum >= kTickPeriod) Tick(*player, std::exchange(deltaTimeSkipSum, 0));
}

void ShipsManager::ReadControls(Ship& player) {
    if (!player.IsManual()) {
        // Any engine button or a deflected stick takes over from automatic flight. This call only
        // changes the role, and the buttons reach the engines on the next frame.
        if (!LEFT_ENGINE && !RIGHT_ENGINE && StickControl::R <= 0) return;
        player.behaivor = NPCType::Player;
        if (Is<CargoBox>(player.targetObject)) player.targetObject.reset();
    } else if (player.AFKTime > 0) {
        // While AFKTime runs, input is ignored, which is what keeps the engines off after a
        // thruster failure.
        return;
    } else if (!Controls().stickControl) {
        // Crossed, so that the ship turns towards the button that is held.
        player.SetEngines(RIGHT_ENGINE, LEFT_ENGINE);
    } else if (StickControl::R == 0) {
        // Only a centred stick is handled here; a deflected one leaves the engines as they are.
        player.SetEngines(false, false);
    }
}

void ShipsManager::ReportPosition(const Ship& player, double dt) {
    updateCounterPos += dt;
    if (updateCounterPos <= kPositionPeriod) return;
    updateCounterPos = 0;
    bus.emit(Events::SHIP_POSITION, engine::Point{player.x, player.y});
    // Comparing with the previous report sends the action once per stop, not on every report while
    // the ship rests.
    if (player.speed == 0 && prevPlayerSpeed != 0) SendAction(ButtonNames::BUTTON_PLAYER_SHIP_STOP);
    prevPlayerSpeed = player.speed;
}

void ShipsManager::ReloadWeapons(Ship& player, double dt) {
    updateCounterAmmo += dt;
    if (updateCounterAmmo <= kReloadPeriod) return;
    updateCounterAmmo = 0;
    Gunnery::UpdateAmmo(player, currentTime);
    for (Ship* ship : shipsNPC) Gunnery::UpdateAmmo(*ship, currentTime);
}

void ShipsManager::CheckAttack(Ship& player) {
    const bool triggerHeld = StickControl::AllowAttack && !warpIn && !warpOut;
    // The trigger matters only for a player who steers by stick. With other controls or in
    // automatic flight the guns are updated every frame.
    if (!Controls().stickControl || triggerHeld || !player.IsManual()) gunnery->UpdateShipGuns(player, currentTime);
    Gunnery::UpdateExternal(player, currentTime);

    // A hit may call up more ships, which wait for the next frame.
    for (size_t i = 0, count = shipsNPC.size(); i < count && i < shipsNPC.size(); ++i) {
        // Ships are reached by index because a growing list may move its storage. The loop also
        // checks the current size, in case the list shrinks on the way.
        Ship& ship = *shipsNPC[i];
        Gunnery::UpdateExternal(ship, currentTime);
        gunnery->UpdateShipGuns(ship, currentTime);
    }
}

void ShipsManager::Tick(Ship& player, double elapsed) {
    if (warpIn) {
        // In hyperspace the speed shown is a random number below about 1000, and the rest of the
        // tick is skipped.
        player.info->Speed = toInt(unseededRandom() * 1000);
        bus.emit(Events::SHIP_INFO, *player.info);
        return;
    }

    scanner->Update(player, elapsed);
    hazards->Update(player, elapsed);
    // A target flagged for removal is dropped before ChooseTarget looks at the player's choice.
    if (const Ship* target = player.TargetShip(); target && target->killMe) player.targetObject.reset();
    if (StickControl::AllowAttack) ChooseTarget(player, shipsNPC);
    lifeSupport->Check(player);
    if (std::exchange(BOOST, false)) player.EnginesBoost();
    bus.emit(Events::SHIP_INFO, *player.info);
    RunNpcs(elapsed);
    MixEngineSound(player);
}

/// All ships share one engine loop, as loud as the loudest of them.
void ShipsManager::MixEngineSound(const Ship& player) {
    // Every fourth tick is enough, which is at least 1.2 seconds with ticks of 0.3.
    if (++soundUpdateCounter < kTicksPerEngineMix) return;
    soundUpdateCounter = 0;
    double loudest = std::max(EngineLoudness(player, 1), 0.0);
    for (const Ship* ship : shipsNPC) {
        // Other ships count at half weight, so the player's own engine dominates. The loudest
        // possible result is 1 / 2.3, or about 0.43.
        if (ship->IsAlive()) loudest = std::max(loudest, EngineLoudness(*ship, 0.5));
    }
    Sounds().engineGroup->setVolume(loudest / kEngineVolumeDivisor);
}
