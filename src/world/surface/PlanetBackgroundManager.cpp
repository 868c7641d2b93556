/*
 * Builds the planet's backdrop from up to three bands in layer0 and slides them against the
 * camera, the distant ones more slowly. CreateBackground adds them from back to front, with the
 * clouds depending on effect quality, and AddBand records each band's distance for CheckPosition
 * to use on every update.
 */
#include "world/surface/PlanetBackgroundManager.h"

#include <cmath>

#include "rules/common/Gradientmaker.h"
#include "rules/common/Main.h"
#include "rules/surface/PlanetVisual.h"
#include "world/EffectQuality.h"
#include "world/surface/PlanetRender.h"

struct PlanetBackgroundManager::BandStyle {
    double distance;
    double rise;     ///< Its top lies this many of its heights above the screen's bottom.
    double overlap;  ///< Added to the scale, so that no gap opens between the pictures.
};

void PlanetBackgroundManager::CreateBackground(const PlanetVisual& look) {
    constexpr BandStyle kBackClouds{.distance = 9, .rise = 1.5, .overlap = 0.0012};
    constexpr BandStyle kLandscape{.distance = 4, .rise = 0.95, .overlap = 0.0022};
    constexpr BandStyle kFrontClouds{.distance = 3, .rise = 1.5, .overlap = 0.0012};
    constexpr double kThinAir = 0.3;
    const engine::Color cloudColor = Gradientmaker::MakeMiddleColor(look.atmosColor, look.backgroundColor, 0, 0.5);

    if (EffectQuality() >= Quality::High && look.atmosPercent > kThinAir) {
        AddBand("clouds_bg", cloudColor, kBackClouds).setAlpha(look.atmosPercent);
    }
    AddBand(look.Landscape(), look.backgroundColor, kLandscape);
    if (EffectQuality() > Quality::Low) {
        engine::Container& clouds = AddBand("clouds_front", cloudColor, kFrontClouds);
        clouds.setAlpha(look.atmosPercent);
        if (EffectQuality() > Quality::Medium) clouds.blend = engine::Blend::Add;
    }
}

engine::Container& PlanetBackgroundManager::AddBand(std::string_view picture, engine::Color color,
                                                    const BandStyle& style) {
    const auto band = RENDER.layer0->add<engine::Container>();
    // The band shifts by less than one screen either way, so a copy on each side of the middle one
    // keeps the view covered.
    for (const int screens : {-1, 0, 1}) {
        const auto image = AddLandingPicture(*band, picture);
        // On a screen 1000 wide, a picture of 500 with overlap 0.0012 gets scale 2.0012 and is
        // 1000.6 wide, which covers the seam.
        image->setScale(screen::width / image->width() + style.overlap);
        image->setPosition(screens * screen::width, screen::height - style.rise * image->height());
        image->setColor(color);
    }
    bands.push_back({band, style.distance});
    return *band;
}

void PlanetBackgroundManager::Update(double) {
    if (RENDER.CAMERA_OBJECT) CheckPosition(RENDER.CAMERA_OBJECT->x);
}

void PlanetBackgroundManager::CheckPosition(double cameraX) {
    // With a screen of 1000 and distance 4, camera x 5000 gives 1250, wrapped to 250, so the band
    // stands at -250.
    for (const Band& band : bands) band.pictures->x = -std::fmod(cameraX / band.distance, screen::width);
}

void PlanetBackgroundManager::Destroy() {
    for (const Band& band : bands) band.pictures->dispose();
    bands.clear();
    VisualPlanetManager::Destroy();
}
