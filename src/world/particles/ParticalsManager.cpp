/*
 * Runs the life of the effects scene and adds its boxes, drones and markers. Add methods fill a
 * pooled particle and pass it through Show to AddObject, which sets the effects depth before the
 * base class takes it. A change of star system clears the live objects, the pools that do not
 * outlast a system, and the static lists of boxes and charges.
 */
#include "world/particles/ParticalsManager.h"

#include "rules/common/Events.h"
#include "world/Universe.h"
#include "world/particles/CargoBox.h"
#include "world/particles/DestPoint.h"
#include "world/particles/Drones.h"
#include "world/particles/ParticlePool.h"
#include "world/particles/weapons/SesmicChargeParticle.h"
#include "world/ships/Ship.h"
#include "world/sound/Sounds.h"

// Dereferences without a check, so call it only while the universe and its manager exist.
ParticalsManager& Particles() {
    return *Universe::getInstance()->particalManager;
}

ParticalsManager::ParticalsManager(Render& render) : VisualManager(render) {
    subscriptions += bus.on(Events::SYSTEM_CHANGED, [this] { SystemChanged(); });
}

ParticalsManager::~ParticalsManager() {
    // Live particles go first, because a destroyed one returns to its pool and would refill pools
    // already emptied.
    DestroyObjectsNow();
    ParticlePool::EmptyAll();
}

void ParticalsManager::AddObject(Ref<GameObject> object) {
    object->depth = Universe::depthEffects;
    VisualManager::AddObject(std::move(object));
}

void ParticalsManager::Destroy() {
    // Unsubscribing first keeps a later system change from reaching a manager that has been torn
    // down.
    subscriptions.clear();
    VisualManager::Destroy();
}

void ParticalsManager::clearParticials() {
    ParticlePool::EmptyForNewSystem();
}

void ParticalsManager::SystemChanged() {
    // Calls the base version on purpose: this class's own Destroy would drop the subscription, and
    // the next system change would go unnoticed.
    VisualManager::Destroy();
    clearParticials();
    CargoBox::Boxes.clear();
    SesmicChargeParticle::all.clear();
}

bool ParticalsManager::HalfGate::Passes(Quality fullRateFrom) {
    if (EffectQuality() >= fullRateFrom) return true;
    // Starting from true, calls pass, drop, pass; starting from false, the first is dropped. Calls
    // at full rate leave the state alone.
    dropped = !dropped;
    return !dropped;
}

CargoBox* ParticalsManager::AddCargoBox(const GameObject* source, double x, double y, const std::string& goodsKey,
                                        int count) {
    Sounds().PlaySound(source ? source->x : x, source ? source->y : y, EffectsSound::cargoDrop);
    return Show(ParticlePool::Get<CargoBox>(CargoBox::kGoodsTexture, source, engine::Point{x, y}, goodsKey, count,
                                            engine::kWhite));
}

CargoBox* ParticalsManager::AddMaterialCargo(const GameObject* source, double x, double y,
                                             const std::string& materialKey, int count) {
    return Show(ParticlePool::Get<CargoBox>(CargoBox::kMaterialTexture, source, engine::Point{x, y}, materialKey, count,
                                            engine::kWhite));
}

CargoBox* ParticalsManager::AddAsteroidCargo(const GameObject* source, double x, double y, const std::string& goodsKey,
                                             int count, std::uint32_t color) {
    CargoBox* box =
        Show(ParticlePool::Get<CargoBox>(_name_asteroidCargoBox, source, engine::Point{x, y}, goodsKey, count, color));
    // Counts one per box, whatever `count` of goods it holds.
    bus.emit(Events::DAILY_TASK_EVENT, DailyEvent{DailyTaskType::MiningRush, 1, goodsKey});
    return box;
}

void ParticalsManager::AddCargoDrone(Ship& ship, CargoBox& box, double speed, bool wornOut) {
    PlaySoundAt(ship, EffectsSound::stepper);
    Show(ParticlePool::Get<CargoDrone>(speed / 5, ship, box, wornOut));
}

void ParticalsManager::AddPlanetScanDrone(GameObject& ship, PlanetSputAst& planet) {
    PlaySoundAt(ship, EffectsSound::DroneSend);
    PlaySoundAt(ship, EffectsSound::scanProcess);
    Show(ParticlePool::Get<Drone>(ship, planet));
}

DestPoint* ParticalsManager::AddDestPoint(Ship& ship) {
    return Show(ParticlePool::Get<DestPoint>(ship));
}
