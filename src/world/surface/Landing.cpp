#include "world/surface/Landing.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/AtlasPacker.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/display/GpuTexture.h"
#include "engine/display/Image.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Stage.h"
#include "engine/platform/Device.h"
#include "engine/platform/Engine.h"
#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/modules/Modules.h"
#include "world/Universe.h"
#include "world/planets/PlanetSputAst.h"
#include "world/render/DynamicAtlas.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

namespace {

std::uint32_t HaloOf(const PlanetConfig& star) {
    const PlanetNew* globe = star.obj ? star.obj->planet.get() : nullptr;
    return globe && globe->blackHoleHalo ? globe->blackHoleColor : 0;
}

/// The landing atlas as drawn ahead and kept packed, for every landing of the run.
Game::Atlas landingAhead;
/// What flight showed and the surface does not, put away for the surface's time.
std::vector<Game::Atlas> awayFromFlight;

/// The screen standing still between two scenes.
struct Hold {
    /// What the screen showed when it began.
    Ref<engine::Image> still;
    /// What the stage showed then, hidden behind it.
    std::vector<Ref<engine::DisplayObject>> hidden;
    /// Atlases that the next scene's first frame shows, on their way to the card.
    std::vector<Game::Atlas> awaited;
    /// Once they are there, before that frame is rehearsed.
    std::function<void()> arrived;
    int framesLeft = 0;
    bool gaveBack = false;
    bool rehearsed = false;
    Subscription frames;
};
std::unique_ptr<Hold> hold;

/// Whether all that can come to the card in bands is there.
bool Arrived(const std::vector<Game::Atlas>& atlases) {
    for (const Game::Atlas& atlas : atlases) {
        for (const auto& page : atlas->pages()) {
            if (page.texture->canLeave() && !page.texture->onCard()) return false;
        }
    }
    return true;
}

void ShowBehindTheStill(bool shown) {
    for (const auto& object : hold->hidden) object->visible = shown;
}

void LetGo() {
    ShowBehindTheStill(true);
    hold->still->removeFromParent();
    hold.reset();
}

/// A frame while the screen stands still: bands go to the card at several times the engine's own pace, since the frame
/// draws only the still, so that it stands as few frames as it can (about 1.2 ms a MB here). Once all has come, a frame
/// gives back what the last scene left behind, the next rehearses the new scene's first frame behind the still, which
/// makes the smaller copies of its pages, and the frame after shows it: each in a frame of its own, so that none of
/// them takes longer than a frame.
void HoldingFrame() {
    constexpr std::size_t kBandsWhileStill = std::size_t{10} << 20;
    if (hold->rehearsed) return LetGo();
    if (!Arrived(hold->awaited) && hold->framesLeft-- > 0) {
        engine::GpuTexture::handBands(kBandsWhileStill);
        return;
    }
    if (!std::exchange(hold->gaveBack, true)) {
        engine::giveBackFreeMemory();
        return;
    }
    if (hold->arrived) hold->arrived();
    ShowBehindTheStill(true);
    engine::Engine::current().rehearse();
    ShowBehindTheStill(false);
    hold->rehearsed = true;
}

/// Shows the screen as it is until the atlases have come to the card, or for at most a second.
void HoldTheScreenUntil(std::vector<Game::Atlas> awaited, std::function<void()> arrived) {
    constexpr int kLongestHoldFrames = 60;
    if (hold || Arrived(awaited)) return;
    // Before the still and the next scene's pictures take their room: the screen stands still from now on.
    engine::giveBackFreeMemory();
    engine::Stage& stage = engine::stage();
    const auto canvas = makeRef<engine::RenderTexture>(stage.stageWidth(), stage.stageHeight(),
                                                       engine::Engine::current().pixelsPerUnit());
    canvas->clear(0xFF000000 | stage.color);
    canvas->draw(stage, {});
    canvas->doneDrawing();
    hold = std::make_unique<Hold>();
    for (const auto& object : stage.children()) {
        if (object->visible) hold->hidden.push_back(object);
    }
    ShowBehindTheStill(false);
    hold->still = stage.add<engine::Image>(canvas);
    hold->awaited = std::move(awaited);
    hold->arrived = std::move(arrived);
    hold->framesLeft = kLongestHoldFrames;
    hold->frames = engine::Engine::current().frameStarted.on([](double) { HoldingFrame(); });
}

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

void DrawLandingAhead(engine::DrawingAhead& drawing) {
    landingAhead = DynamicAtlas::Load("txtr_landing", 1, true);
    drawing.add({landingAhead}, true);
}

void ForgetLanding() {
    if (hold) LetGo();
    landingAhead = nullptr;
}

void LoadLandTextures() {
    if (Game::VECTOR_SPRITES_LANDING) return;
    Game::VECTOR_SPRITES_LANDING = landingAhead ? landingAhead : DynamicAtlas::Load("txtr_landing");
    Game::VECTOR_SPRITES_LANDING->bringBack();
}

void UnLoadLandTextures() {
    if (!DynamicAtlas::packFolder.empty()) return;
    Game::VECTOR_SPRITES_LANDING = nullptr;
    if (landingAhead) landingAhead->leaveCard();
}

void PutAwayFlightPictures() {
    if (awayFromFlight.empty()) {
        for (const Game::Atlas& atlas : AtlasesOnlyFlightShows()) {
            if (atlas->onCard()) awayFromFlight.push_back(atlas);
        }
    }
    for (const Game::Atlas& atlas : awayFromFlight) atlas->leaveCard();
}

void ReturnToFlight() {
    for (const Game::Atlas& atlas : std::exchange(awayFromFlight, {})) atlas->bringBack();
    // The world waits with the surface's still, and goes on once flight's pictures are back.
    if (hold && Universe::getInstance()) Universe::getInstance()->setPause(true);
}

void HoldTheScreenForLanding() {
    if (landingAhead) HoldTheScreenUntil({landingAhead}, {});
}

void HoldTheScreenForTakeOff() {
    HoldTheScreenUntil(awayFromFlight, [] {
        if (Universe::getInstance()) Universe::getInstance()->setPause(false);
    });
}

bool ScreenHeld() {
    return hold != nullptr;
}
