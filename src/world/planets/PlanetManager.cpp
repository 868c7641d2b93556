/*
 * Builds the bodies of a star system and tells the event bus where the ship stands among its stars
 * and belts. `MakePlanets` clears the old system, generates the new objects, gives each one except
 * belts a body, paints the bodies together, recalls discoveries and announces the result. An
 * object's index in `systemObjects` is its id for scans and discovery records, so the list must
 * keep its order while the system lasts. Handlers subscribed in `Announce` work on these lists
 * until `Destroy` drops them.
 */
#include "world/planets/PlanetManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/Rndm.h"
#include "rules/common/globalSettings.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/Orbits.h"
#include "rules/galaxy/StarSystem.h"
#include "rules/save/Save.h"
#include "rules/save/SettingsSave.h"
#include "world/Universe.h"
#include "world/particles/ParticalsManager.h"
#include "world/planets/PlanetSputAst.h"
#include "world/render/Render.h"
#include "world/render/SpaceParticalsSystem.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

namespace {

constexpr uint32_t kRockBeltColor = 0xFFC7A99E;
constexpr uint32_t kIceBeltColor = 0xFF8CBDC8;
constexpr int kFarFromBelts = 99999;
constexpr double kNoBelt = std::numeric_limits<double>::max();
/// A scan record has a bit for this many objects.
constexpr int kRecordedObjects = 32;

/// A star takes the system's name. A planet keeps its catalogue name, unless that is merely a code like "A1".
void NameBody(PlanetConfig& object, const std::string& systemName) {
    const bool isStar = object.type->IsStar();
    if (isStar || object.fullName.empty() || utf8Length(object.fullName) == 2) {
        object.fullName = isStar ? systemName : "";
        // A planet with a longer catalogue name skips this and keeps the short name it came with.
        object.shortName = Orbits::ShortName(object.group, object.indexInGroup);
    }
    object.name = object.fullName.empty() ? object.shortName : joined({object.shortName, " ", object.fullName});
}

/// Only deep space keeps a record, which this starts if there is none.
const VisitedStarSystem* ScanRecordOf(uint32_t systemId, int cellX, int cellY) {
    // `RecallDiscoveries` takes null to mean that everything here is already discovered.
    if (!GalaxyFrame::IsDeepSpace(cellX, cellY)) return nullptr;
    ScanData& scans = Game::save->_scan;
    const int index = scans.GetDataId(systemId);
    return &scans.FreshData.at(index);
}

}  // namespace

PlanetManager::PlanetManager(Render& render) : VisualManager(render) {
    DBs::LoadPlanets();
}

PlanetManager::~PlanetManager() {
    // Mining rocks read this static without a manager and treat null as no belt to mine.
    currentAsteroidBelt = nullptr;
}

void PlanetManager::MakePlanets(const PlanetType* starType, uint32_t seed, const std::string& systemName, int cellX,
                                int cellY) {
    systemSeed = seed;
    Destroy();
    // The old bodies go now rather than a frame later, so that their pictures are never held beside the new ones.
    RENDER->DropEndedObjects();
    DestroyEndedNow();
    StarSystem system = StarSystem::Make(starType, seed, systemName, Game::PlayTime());
    systemObjects = std::move(system.objects);
    warpOutDist = system.arrivalRadius;
    SpaceParticalsSystem::updateLighting = system.stormPeriod;
    // Belts of other groups are left out here, although `ReportBelts` does not tell groups apart.
    AsteroidsExist = std::ranges::any_of(
        systemObjects, [](const Ref<PlanetConfig>& object) { return object->type->IsBelt() && object->group == 0; });

    // Belts are skipped but keep their index: in a list of star, belt, planet the planet gets id
    // 2.
    for (int index = 0; index < std::ssize(systemObjects); ++index) {
        if (!systemObjects[index]->type->IsBelt()) AddBody(index, systemName);
    }
    PaintBodies();
    RecallDiscoveries(ScanRecordOf(seed, cellX, cellY));
    // One draw per body, in list order. Moving it among other draws would change the results of
    // those after it.
    for (const Ref<PlanetConfig>& object : systemObjects) {
        if (object->obj) object->obj->planet->neutronBaseAngle = Rndm::integer(0, kTwoPi);
    }
    // Discoveries must be recalled first, because listeners receive these same objects.
    Announce();
    initialized = true;
}

void PlanetManager::PaintBodies() const {
    std::vector<PlanetNew*> bodies;
    for (const Ref<PlanetConfig>& object : systemObjects) {
        if (object->obj) bodies.push_back(object->obj->planet.get());
    }
    // Out of a jump, the ship flies in hyperspace too far out to see them while their pictures go to the card.
    PlanetNew::PaintTogether(bodies, !ShipsManager::warpIn);
}

void PlanetManager::AddBody(int index, const std::string& systemName) {
    PlanetConfig& object = *systemObjects[index];
    // A body is built under its own name. Of the stars, only these two have one by then.
    if (index == 0 && (systemName == "Sagittarius A*" || systemName == "Black Sol")) object.fullName = systemName;
    // A static, so it has to hold this body's seed before the next line builds the body.
    PlanetNew::seed = object.seed;
    const auto body = makeRef<PlanetSputAst>(object.type, object.temperature, object.x_real, object.y_real,
                                             object.sputnics, object.rings, object.fullName);
    // Waits until the body is built from the catalogue name, which this may replace or clear.
    NameBody(object, systemName);
    // Copies the base part alone, so the list entry shows the properties that the body got when it
    // was built.
    static_cast<BodyProperties&>(object) = *body->planet;
    object.size_real = body->planet->planetSize;
    object.obj = body;

    body->Name = object.name;
    body->fullName = object.fullName;
    body->group = object.group;
    body->systemId = index;
    body->depth = Universe::depthPlanets;
    body->planet->Temperature = object.temperature;
    if (object.type->IsStar()) {
        Stars.push_back(body);
    } else {
        body->UpdateRotation(-object.angle - kPi / 2);
    }
    if (object.type == PlanetType::BlackHole && Game::save_settings->_settings.graphics_particles >= 1) {
        LightHaloFromNeighbour(index);
    }
    AddObject(body);
}

/// A black hole feeds on a star of its group and takes its colour.
void PlanetManager::LightHaloFromNeighbour(int index) {
    const PlanetConfig& blackHole = *systemObjects[index];
    // The next object is tried first. Its body does not exist yet when `AddBody` calls this, so
    // only its type and group are read.
    for (const int neighbour : {index + 1, index - 1}) {
        if (neighbour < 0 || neighbour >= std::ssize(systemObjects)) continue;
        const PlanetConfig& star = *systemObjects[neighbour];
        if (!star.type->IsStar() || star.group != blackHole.group) continue;
        blackHole.obj->planet->blackHoleHalo = true;
        blackHole.obj->planet->blackHoleColor = star.type->color;
        return;
    }
}

void PlanetManager::RecallDiscoveries(const VisitedStarSystem* scanRecord) {
    ExtraData& collection = Game::save->_extra;
    for (int index = 0; index < std::ssize(systemObjects); ++index) {
        PlanetConfig& object = *systemObjects[index];
        if (object.type->IsBelt()) continue;
        // A record of binary 101 marks objects 0 and 2. The range test must come before the shift,
        // and objects from index 32 on stay as they were generated.
        if (!scanRecord || (index < kRecordedObjects && (scanRecord->discovered >> index & 1)))
            object.discovered = true;
        if (!object.discovered) continue;
        if (object.type->IsStar()) {
            collection.SetStarDiscover(object.type->index);
        } else {
            collection.SetPlanetDiscover(object.type->index);
        }
    }
    // Tested after the loop, so a record that marks the first object has already taken effect.
    if (!systemObjects.front()->discovered) {
        bus.emit(Events::DAILY_TASK_EVENT, DailyEvent{DailyTaskType::SystemExplorer, 1});
    }
}

void PlanetManager::Announce() {
    systemSubscriptions += bus.on(Events::SHIP_POSITION, [this](engine::Point position) {
        ReportBackdrop(position.x, position.y);
        ReportBelts(position.x, position.y);
    });
    systemSubscriptions += bus.on(Events::PLANET_START_SCAN, [this](int index) { onScanStart(index); });
    systemSubscriptions +=
        bus.on(Events::PLANET_SCAN_COMPLETED, [this](const Ref<PlanetSputAst>& body) { onScanCompleted(body); });

    std::vector<Ref<PlanetSputAst>> bodies;
    for (const Ref<PlanetConfig>& object : systemObjects) {
        if (object->obj) bodies.push_back(object->obj);
    }
    bus.emit(Events::PLANETS_CREATED, bodies);
    bus.emit(Events::SYSTEM_ID_CHANGED, uint32_t{systemSeed});
    bus.emit(Events::SYSTEM_CHANGED, systemObjects);

    // Group numbers repeat from system to system. Without the reset, a new system whose nearest
    // star is also in group 0 would keep the old backdrop.
    nearestStarGroup.reset();
    // No distance is known before the first ship position, so the belts count as far off until
    // then.
    bus.emit(Events::ASTEROID_BELT_IN, AsteroidInfo{beltColor, kFarFromBelts});
}

void PlanetManager::ReportBackdrop(double x, double y) {
    // Needs at least one star: `std::ranges::min` has no result for an empty range.
    const Ref<PlanetSputAst> nearest = std::ranges::min(
        Stars, {}, [&](const Ref<PlanetSputAst>& star) { return GameObject::DistanceToPoint(star->x, star->y, x, y); });
    if (nearestStarGroup == nearest->group) return;
    nearestStarGroup = nearest->group;

    std::vector<Ref<PlanetSputAst>> group = Stars;
    std::erase_if(group, [&](const Ref<PlanetSputAst>& star) { return star->group != nearest->group; });
    // The nearest star only picks the group. With brightnesses 0.4 and 0.9 in it, the second gives
    // the colour even from farther away, and 0.81 is sent.
    const Ref<PlanetSputAst> brightest =
        std::ranges::max(group, {}, [](const Ref<PlanetSputAst>& star) { return star->planet->bg_brightness; });
    bus.emit(Events::BG_COLOR_CHANGED, BG_Data{brightest->planet->bg_color, brightest->planet->bg_brightness * 0.9,
                                               toInt(brightest->x), toInt(brightest->y), group});
}

void PlanetManager::ReportBelts(double x, double y) {
    currentAsteroidBeltDistance = kNoBelt;
    for (const Ref<PlanetConfig>& belt : systemObjects) {
        if (!belt->type->IsBelt()) continue;
        const double distance = engine::distance({x, y}, {belt->centerObject->x_real, belt->centerObject->y_real});
        // Negative only between both edges. For a belt from 100 to 200, a distance of 250 gives
        // max(-150, 50) = 50 and one of 150 gives -50.
        const double gap =
            std::max(belt->orbitFrom * screen::systemScale - distance, distance - belt->orbitTo * screen::systemScale);
        const bool inside = gap < 0;
        if (inside || currentAsteroidBeltDistance == kNoBelt) currentAsteroidBelt = belt;
        currentAsteroidBeltDistance = inside ? 0 : std::min(currentAsteroidBeltDistance, std::trunc(gap));
        if (inside) break;
    }
    // Without belts nothing is sent, and the far distance from `Announce` stands.
    if (currentAsteroidBeltDistance == kNoBelt) return;

    const bool rock = currentAsteroidBelt->temperature > globalSettings::asteroidsRockToIceTemp;
    beltColor = rock ? kRockBeltColor : kIceBeltColor;
    bus.emit(Events::ASTEROID_BELT_IN, AsteroidInfo{beltColor, toInt(currentAsteroidBeltDistance)});
}

void PlanetManager::onScanStart(int index) {
    Ship* player = ShipsManager::LivePlayer();
    // `at` throws for an index outside the list. A belt has no body and is turned down below.
    const Ref<PlanetSputAst>& body = systemObjects.at(index)->obj;
    if (scanInProcess || !player || !body) return;
    // Further requests are ignored until a completed scan or `Destroy` clears this.
    scanInProcess = true;
    Particles().AddPlanetScanDrone(*player, *body);
}

void PlanetManager::onScanCompleted(const PlanetSputAst* body) {
    scanInProcess = false;
    // The drone may come back from a body of the previous system.
    if (IsAlive(body)) bus.emit(Events::PLANET_SCAN_COMPLETED_ID, int{body->systemId});
}

void PlanetManager::Update(double dt) {
    // Bodies in view advance twice a frame, and their speeds are tuned to that.
    for (const Ref<PlanetConfig>& object : systemObjects) {
        if (object->obj && object->obj->visible) object->obj->Update(dt);
    }
    VisualManager::Update(dt);
}

void PlanetManager::Destroy() {
    // Goes first, because `ReportBackdrop` must not run once `Stars` is empty.
    systemSubscriptions.clear();
    Stars.clear();
    // Listeners of `SYSTEM_CHANGED` got references to these objects, so clearing the list alone
    // might not release the bodies.
    for (const Ref<PlanetConfig>& object : systemObjects) object->obj = nullptr;
    systemObjects.clear();
    scanInProcess = false;
    VisualManager::Destroy();
}
