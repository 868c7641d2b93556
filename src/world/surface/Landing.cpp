#include "world/surface/Landing.h"

#include <utility>
#include <vector>

#include "engine/assets/AtlasPacker.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/platform/Engine.h"
#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/modules/Modules.h"
#include "world/planets/PlanetSputAst.h"
#include "world/render/DynamicAtlas.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

namespace {

std::uint32_t HaloOf(const PlanetConfig& star) {
    const PlanetNew* globe = star.obj ? star.obj->planet.get() : nullptr;
    return globe && globe->blackHoleHalo ? globe->blackHoleColor : 0;
}

/// The landing atlas while it is drawn ahead, or kept packed, for a landing to come.
Game::Atlas landingAhead;
bool landingExpected = false;
/// While it is expected and not yet drawn: it goes to the card once it is.
Subscription landingHandOver;
/// What flight showed and the surface does not, put away for the surface's time.
std::vector<Game::Atlas> awayFromFlight;

/// The flight's atlases that the surface does not show: besides its own, it shows only the main atlas's smoke, the
/// interface atlas once it shows a message, and some of the loaded "main" pictures. The loaded pictures keep no packed
/// copy, and stay.
std::vector<Game::Atlas> AtlasesOnlyFlightShows() {
    std::vector<Game::Atlas> atlases;
    for (const Game::Atlas& atlas :
         {Game::VECTOR_SPRITES_STATIONS, Game::VECTOR_SPRITES_CHARS, Game::VECTOR_SYSTEM_MAP,
          Game::VECTOR_SPRITES_PLANETS, Game::VECTOR_SPRITES_ANOMALIES, Game::VECTOR_SPRITES_SHIPS,
          Game::VECTOR_SPRITES_SHIPS2, Game::VECTOR_SPRITES_SHIPS3, Game::VECTOR_SPRITES_SHIPS4,
          Game::VECTOR_SPRITES_SHIPS_LIGHT, Game::VECTOR_SPRITES_SHIPS2_LIGHT, Game::VECTOR_SPRITES_SHIPS3_LIGHT,
          Game::VECTOR_SPRITES_SHIPS4_LIGHT}) {
        atlases.push_back(atlas);
    }
    std::erase_if(atlases, [](const Game::Atlas& atlas) {
        return !atlas || atlas == Game::VECTOR_SPRITES || atlas == Game::MAIN_SPRITES ||
               atlas == Game::VECTOR_SPRITES_LANDING;
    });
    return atlases;
}

}  // namespace

std::optional<PlanetGenInfo> DescribeLanding(const PlanetConfig& body, const SystemObjects& system) {
    constexpr double kGentlest = 0.2, kRoughest = 0.6;
    if (!PlanetGenInfo::CanLandOn(body.type)) return std::nullopt;

    Rndm::reseed(body.seed);
    PlanetGenInfo info;
    info.planetType = body.type;
    info.planetName = body.fullName;
    info.gravity = body.gravity;
    info.planetDist = toInt(body.orbitFrom);
    info.planetTemperature = body.temperature;
    info.surface_difficulty = body.type == PlanetType::planetRocky ? Rndm::float_(kGentlest, kRoughest) : kRoughest;
    info.seed = toUint(Game::PlayTime());
    info.atmosColor = body._prop_AtmosColor;
    info.atmosPercent = body._prop_AtmosAlpha;
    info.surfaceColor = body._prop_surfaceColor;
    info.materials = body._prop_CraftMaterials;
    for (const auto& other : system) {
        if (other->group != body.group || !other->type->IsStar()) continue;
        info.StarTypes.push_back(other->type);
        info.Halo.push_back(HaloOf(*other));
    }
    return info;
}

Module* VehicleModule() {
    const Ship* ship = ShipsManager::player_ship;
    return ship ? ship->modules->First(ModuleSubType::PlanetaryVehicle) : nullptr;
}

std::uint32_t ShipPaint() {
    const Ship* ship = ShipsManager::player_ship;
    return ship && ship->_img_color ? ship->_img_color->color() : engine::kWhite;
}

void ExpectLanding() {
    if (!landingDrawing || Game::VECTOR_SPRITES_LANDING || std::exchange(landingExpected, true)) return;
    if (!landingAhead) {
        landingAhead = DynamicAtlas::Load("txtr_landing", 1, true);
        landingDrawing->add({landingAhead}, true);
    }
    // In bands over the frames after its drawing, rather than all at once in the surface's first frame.
    landingHandOver = engine::Engine::current().frameStarted.on([](double) {
        if (!landingDrawing->done()) return;
        landingAhead->bringBack();
        landingHandOver.reset();
    });
}

void DoubtLanding() {
    if (!std::exchange(landingExpected, false)) return;
    landingHandOver.reset();
    landingAhead->leaveCard();
}

void ForgetLanding() {
    landingExpected = false;
    landingHandOver.reset();
    landingAhead = nullptr;
}

void LoadLandTextures() {
    if (Game::VECTOR_SPRITES_LANDING) return;
    landingExpected = false;
    landingHandOver.reset();
    Game::VECTOR_SPRITES_LANDING =
        landingAhead ? std::exchange(landingAhead, nullptr) : DynamicAtlas::Load("txtr_landing");
}

void UnLoadLandTextures() {
    if (DynamicAtlas::packFolder.empty()) Game::VECTOR_SPRITES_LANDING = nullptr;
}

void PutAwayFlightPictures() {
    if (awayFromFlight.empty()) {
        for (const Game::Atlas& atlas : AtlasesOnlyFlightShows()) {
            if (atlas->onCard()) awayFromFlight.push_back(atlas);
        }
    }
    for (const Game::Atlas& atlas : awayFromFlight) atlas->leaveCard();
}

void BringBackFlightPictures() {
    for (const Game::Atlas& atlas : awayFromFlight) atlas->bringBack();
}

void ReturnToFlight() {
    BringBackFlightPictures();
    awayFromFlight.clear();
}
