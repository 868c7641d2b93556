/*
 * Turns a generated body into a stack of pictures and keeps it moving. The constructor generates
 * the properties first and then adds the layers from back to front, since their sizes, colours and
 * alphas come from those properties. Painted strips wait until they are drawn or until
 * PaintTogether paints a batch of them. Update turns the globes and hands jets, disks and flares
 * to the particle manager at the holder's position, so those effects need a parent. A refused
 * texture leaves the layers after it null, which the other methods allow for.
 */
#include "world/planets/PlanetNew.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/core/Faults.h"
#include "engine/core/Interval.h"
#include "engine/display/GpuTexture.h"
#include "rules/common/Game.h"
#include "rules/common/Gradientmaker.h"
#include "rules/common/Rndm.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/save/SettingsSave.h"
#include "world/Universe.h"
#include "world/particles/ParticalsManager.h"
#include "world/planets/BodyPainter.h"

using namespace engine;

namespace {

/// From this temperature on, in kelvin, a planet's night side is not quite black.
constexpr int kWarmPlanet = 302;
/// Shading is a little larger than the globe, so that no bright edge shows.
constexpr double kShadingOverlap = 0.0035;
// Larger than the shading's own overlap, so that the outer shadow reaches past it: on a picture
// 600 wide the two add 5.4 and 2.1 units.
constexpr double kRimOverlap = kShadingOverlap + 0.0055;
/// The diameters, in world units, of the globes for which the ring, disk and flare pictures are drawn.
constexpr double kRingPictureGlobe = 188 * 0.75 / 0.464;
constexpr double kDiskPictureGlobe = 298;
constexpr double kFlarePictureGlobe = 600;

// In seconds. Jets and flares share the timer neutronParTime, because the type of a body decides
// which of the two it gets.
constexpr double kJetInterval = 0.1;
constexpr double kFlareInterval = 6;
constexpr int kDiskParts = 2;

/// The surface picture that the main atlas may hold for a named body.
Ref<Texture> CatalogueTexture(const std::string& bodyName) {
    // Null sends the caller to a painted strip. An unnamed body would otherwise look up the bare
    // "map_".
    if (bodyName.empty() || bodyName == "Sagittarius A*" || !Game::MAIN_SPRITES) return nullptr;
    const Textures found = Game::MAIN_SPRITES->textures("map_" + bodyName);
    return found.empty() ? nullptr : found.front();
}

/// The strip is painted when it is first drawn, so that entering a system does not wait for its distant bodies.
Ref<Texture> StripOf(const PlanetBody& body, PixelBuffer (*paint)(const PlanetBody&)) {
    const int rows = BodyPainter::RowsOf(body.look);
    // The lambda holds its own copy of the body, taken here, so the strip can be painted late or
    // on another thread, but does not show properties that are changed afterwards. With 256 rows
    // it is 768 by 256 pixels.
    const auto pixels =
        makeRef<GpuTexture>(3 * rows, rows, GpuTexture::Kind::Picture, [body, paint] { return paint(body); });
    const Point size{3.0 * rows, 1.0 * rows};
    return makeRef<Texture>(pixels, Rect{0, 0, size.x, size.y}, size);
}

void LowerPlanetQuality() {
    double& quality = Game::save_settings->_settings.graphics_planets_displ;
    // Changes the settings in place and never raises them: 1 becomes 0.5, while 0.3 stays. The
    // constructor reads this value for each new body, so those that exist keep their size.
    quality = std::min(quality, 0.5);
    Game::save_settings->SaveSettings();
}

bool ThrowsFlares(const PlanetType* type) {
    return type->IsStar() && type != PlanetType::StarPreon && type != PlanetType::StarT_BrownDwarf &&
           type != PlanetType::StarL_BrownDwarf;
}

}  // namespace

PlanetNew::PlanetNew(const PlanetType* type, int temperature, int rings, const std::string& bodyName, uint32_t newSeed,
                     int forceSize)
    : PlanetBody(Generate({.type = type,
                           .temperature = temperature,
                           .rings = rings,
                           .name = bodyName,
                           .seed = newSeed != 0 ? newSeed : seed,
                           .forceSize = forceSize,
                           .forceClouds = forceClouds,
                           .quality = Game::save_settings->_settings.graphics_planets_displ})) {
    // Bodies made next without a newSeed start from this value, unless the seed is set again in
    // between.
    seed = look.noiseSeed;
    if (look.bendsLight) DisplacmentFilter = "map_lens";
    try {
        AddLayers(bodyName);
    } catch (const TextureRefused& refusal) {
        // This body stays unseen; the next ones are made smaller.
        reportFault("painting a planet", refusal.what());
        LowerPlanetQuality();
    }
}

void PlanetNew::PaintTogether(std::span<PlanetNew* const> bodies, bool shownAtOnce) {
    std::vector<GpuTexture*> textures;
    for (const PlanetNew* body : bodies) {
        // A catalogue surface belongs to the atlas and is drawn ahead by AddLayers. A layer may
        // also be null, for want of an atmosphere or after a refusal.
        Globe* surface = body->catalogueSurface ? nullptr : body->planetImage.get();
        for (const Globe* layer : {surface, body->atmosphereImage.get()}) {
            if (layer) textures.push_back(&layer->texture()->gpu());
        }
    }
    // Captures nothing, so it does not depend on this call or on the bodies if it runs later.
    const auto refused = [](const TextureRefused& refusal) {
        reportFault("painting a planet", refusal.what());
        LowerPlanetQuality();
    };
    if (shownAtOnce) {
        GpuTexture::paintAndUpload(textures, refused);
    } else {
        GpuTexture::paintTogether(textures, refused);
    }
}

void PlanetNew::AddLayers(const std::string& bodyName) {
    Ref<Texture> surface = CatalogueTexture(bodyName);
    // Set before a layer is added, as PaintTogether and Destroy use it to tell an atlas picture
    // from a painted one.
    catalogueSurface = surface != nullptr;
    if (catalogueSurface) {
        // Drawn while the player arrives, rather than in the frame that first shows it.
        engine::assets().drawAhead({surface});
    } else {
        surface = StripOf(*this, BodyPainter::Surface);
    }
    Ref<Texture> clouds;
    if (!_prop_Atmosphere.empty()) clouds = StripOf(*this, BodyPainter::Clouds);

    // Added before the globe, so that the globe covers the middle of the glow.
    if (planetType->IsStar() && planetType != PlanetType::BlackHole) AddCorona();
    planetImage = add<Globe>(surface, planetSize);
    if (clouds) {
        atmosphereImage = add<Globe>(clouds, planetSize);
        // The clouds cover the whole globe and would otherwise take the touches meant for the
        // surface.
        atmosphereImage->touchable = false;
        atmosphereImage->setColor(look.tint);
        // Forced clouds are denser: an alpha of 0.5 becomes 0.65. The flag is read here once, so a
        // later change does not reach this body.
        atmosphereImage->setAlpha(look.cloudAlpha * (forceClouds ? 1.3 : 1));
    }
    if (planetType->IsStar()) {
        AddStarLight();
    } else {
        AddPlanetShading();
    }
    if (look.ringImage != 0) AddRings();
}

void PlanetNew::AddCorona() {
    // A steady glow, twice the star's size, carries the puffs that rise through it.
    const Ref<Image> glow = AddDisc("StarGlow", Blend::Add, 0);
    glow->setScale(2 * glow->scale());
    glow->setColor(Gradientmaker::MakeMiddleColor(look.starNeonStartColor, look.starNeonEndColor, 0, 0.5));
    glow->setAlpha(2 * look.starNeonAlpha);

    const double radius = planetSize / 2.0;
    EmitterConfig corona;
    corona.maxParticles = 48;
    corona.lifespan = 6;
    corona.lifespanVariance = 2;
    // The two radii lie on either side of the globe's edge: for a star of size 200 they are 95 and
    // 110, while a puff grows from 80 to 100.
    corona.maxRadius = radius * 0.95;
    corona.minRadius = radius * 1.1;
    corona.startSize = radius * 0.8;
    corona.endSize = radius;
    corona.startColor = ParticleColor::fromRgb(look.starNeonStartColor);
    corona.endColor = ParticleColor::fromRgb(look.starNeonEndColor, 0);

    particals = add<RadialEmitter>(corona, Game::VECTOR_SPRITES_PLANETS->texture("Particle"));
    particals->setPosition(radius, radius);
    particals->setAlpha(look.starNeonAlpha);
    particals->start();
    // Runs the emitter ahead, so that the corona does not begin empty. A glowWarmUp of 0.8
    // advances it by 8, the longest life a puff can have.
    particals->advance(10 * look.glowWarmUp);
}

// Centres a picture on the globe and fits its width to the diameter. The pivot is in the middle,
// so TurnShading can rotate a disc without moving it off the globe. The extra is added to the
// scale, so its margin depends on the picture's width and not on the globe's size.
Ref<Image> PlanetNew::AddDisc(std::string_view picture, Blend blending, double extraScale) {
    auto disc = add<Image>(Game::VECTOR_SPRITES_PLANETS->texture(picture));
    disc->alignPivot();
    disc->setPosition(planetSize / 2.0, planetSize / 2.0);
    disc->setScale(planetSize / disc->texture()->width() + extraScale);
    disc->blend = blending;
    disc->smoothing = Smoothing::Trilinear;
    disc->touchable = false;
    return disc;
}

void PlanetNew::AddStarLight() {
    planetImage->limbColor = Gradientmaker::MakeMiddleColor(kWhite, bg_color, 0, 0.75);
    // A black hole's light is translucent, but no star may shine through its middle.
    if (planetType == PlanetType::BlackHole) AddDisc("EventHorizon", Blend::Normal, 0);
    // Stars keep their light in the field that planets use for shading, so TurnShading turns both.
    // The blink and the outer shadow stay null for a star.
    planetInnerShadow = planetType == PlanetType::BlackHole
                            ? AddDisc("PlanetShadowFromCenter", Blend::Normal, kShadingOverlap)
                            : AddDisc("PlanetLightCenter", Blend::Add, kShadingOverlap);
    planetInnerShadow->setColor(look.starNeonEndColor);
    planetInnerShadow->setAlpha(look.PlanetLightAlpha);
}

void PlanetNew::AddPlanetShading() {
    // A planet at 301 kelvin gets the dark picture, one at 302 the other.
    const std::string_view shading = look.temperature < kWarmPlanet ? "PlanetShadowDark" : "PlanetShadow";
    planetInnerShadow = AddDisc(shading, Blend::Multiply, kShadingOverlap);
    planetInnerShadow->setColor(look.tint);
    // Same picture and overlap as the inner shadow, so the two coincide, but this one adds light
    // where the other multiplies.
    planetBlink = AddDisc(shading, Blend::Add, kShadingOverlap);
    planetOuterShadow = AddDisc("PlanetOuterShadowDark", Blend::Multiply, kRimOverlap);
    planetOuterShadow->setAlpha(0.7);
}

void PlanetNew::AddRings() {
    const Ref<Image> rings = AddDisc("rings" + std::to_string(look.ringImage), Blend::Normal, 0);
    // The pivot counts in the picture's own pixels, so this shift grows and shrinks with the
    // globe.
    rings->pivotX += 6;
    // Replaces the scale from AddDisc, which would squeeze the whole ring picture into the globe's
    // width. A globe of about 152 gives 0.5.
    rings->setScale(planetSize / kRingPictureGlobe);
    rings->setAlpha(0.6);
}

void PlanetNew::TurnShading(double angle) {
    for (Image* layer : {planetInnerShadow.get(), planetBlink.get(), planetOuterShadow.get()}) {
        if (layer) layer->setRotation(angle);
    }
}

void PlanetNew::Update(double dt) {
    // The speed is per sixtieth of a second, which makes the turn independent of the frame rate.
    // Clouds go twice as far and so drift over the surface.
    const double distance = rotationSpeed * dt * 60;
    if (planetImage) planetImage->Turn(distance);
    if (atmosphereImage) atmosphereImage->Turn(2 * distance);

    // Effects are placed by the holder's position, and only the world has them.
    if (!parent() || !Universe::getInstance()) return;
    if (planetType->HasJets()) {
        EmitJets(dt);
    } else if (blackHoleHalo && blackHoleDiskParts < kDiskParts) {
        // One part is added per update until both are there, and a part that has ended is replaced
        // in the same way.
        AddAccretionDisk();
    } else if (ThrowsFlares(planetType)) {
        ThrowFlares(dt);
    }
}

void PlanetNew::EmitJets(double dt) {
    // Advances on every update, also between bursts, so that the sweep keeps its pace.
    neutronAngle += neutronAngleSpeed * dt;
    if (!intervalPassed(neutronParTime, dt, kJetInterval)) return;
    if (planetType == PlanetType::StarN_Quark) neutronBaseAngle += 0.03;

    const Point centre{parent()->x, parent()->y};
    // Starts the jets clear of the globe: at size 300 they begin 200 from the centre, 50 beyond
    // the edge.
    const Point offset = Point{std::cos(neutronBaseAngle), std::sin(neutronBaseAngle)} * (planetSize / 1.5);
    const Point north = centre + offset;
    const Point south = centre - offset;
    // Swings the jets to either side of their axis by at most neutronAngleDelta.
    const double sweep = neutronAngleDelta * std::sin(neutronAngle);
    ParticalsManager& effects = Particles();
    effects.AddNeutronPart(10 * neutronParSpeed, neutronBaseAngle + sweep, north.x, north.y, false);
    effects.AddNeutronPart(10 * neutronParSpeed, neutronBaseAngle + kPi + 1.02 * sweep, south.x, south.y, false);
    effects.AddNeutronPart(20 * neutronParSpeed, neutronBaseAngle + sweep, north.x, north.y, true);
    effects.AddNeutronPart(20 * neutronParSpeed, neutronBaseAngle + kPi + sweep, south.x, south.y, true);
}

void PlanetNew::AddAccretionDisk() {
    // Counted first, so the first part has rotation pi and speed pi/3, and the second 2 pi and 2
    // pi/9. They start half a turn apart and slide over each other.
    ++blackHoleDiskParts;
    Particles().AddBlackHoleDisk(*this, {.rotationSpeed = kPi / 1.5 / (blackHoleDiskParts + 1),
                                         .rotation = blackHoleDiskParts * kPi,
                                         .x = parent()->x,
                                         .y = parent()->y,
                                         .scale = planetSize / kDiskPictureGlobe,
                                         .color = blackHoleColor});
}

void PlanetNew::ThrowFlares(double dt) {
    if (!intervalPassed(neutronParTime, dt, kFlareInterval)) return;
    // A step of 45 to 270 degrees keeps each flare at least 45 degrees away from the last,
    // whichever way round it is measured.
    const double angle = prevFlareAngle += Rndm::float_(kPi / 4, 1.5 * kPi);
    // Slightly inside the edge, so that no gap shows at the flare's foot: 200 for a globe whose
    // radius is 210.
    const double radius = planetSize / 2.1;
    Particles().AddStarTailPart(angle, parent()->x + radius * std::cos(angle), parent()->y + radius * std::sin(angle),
                                true, planetSize / kFlarePictureGlobe, planetType->color);
}

void PlanetNew::Destroy() {
    // A catalogue map is this body's alone, and leaves the card with it.
    if (catalogueSurface && planetImage) engine::assets().putAway({planetImage->texture()});
    // The layers may be kept to the end of the frame, but their pictures go now.
    for (Globe* layer : {planetImage.get(), atmosphereImage.get()}) {
        // Has to follow putAway, which still needs the surface's texture.
        if (layer) layer->setTexture(nullptr);
    }
    // Update and TurnShading skip null layers, so a late call does no harm to them.
    planetImage = atmosphereImage = nullptr;
    planetInnerShadow = planetBlink = planetOuterShadow = nullptr;
    particals = nullptr;
    GameObject::Destroy();
}
