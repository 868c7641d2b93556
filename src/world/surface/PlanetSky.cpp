/*
 * Builds a still picture once, from back to front: black, the star field, the glow of the air,
 * then the system's stars. Nothing is updated afterwards. AddStars takes its random number after
 * the field is drawn from its fixed seed, so the two should keep their order.
 */
#include "world/surface/PlanetSky.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Numbers.h"
#include "engine/display/RenderTexture.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/Rndm.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/surface/PlanetGenInfo.h"
#include "world/render/SpaceBackground.h"
#include "world/surface/GameObjectPhysics.h"

using namespace engine;

namespace {

/// One of the system's stars, about its centre.
class BackgroundStar : public Container {
public:
    BackgroundStar(const PlanetType* type, Color halo) {
        constexpr Color kNeutronGlare = 0xFFE0FCFF;
        const bool isBlackHole = type == PlanetType::BlackHole;
        // The black hole is tested first, so it takes its halo's colour whether or not its type
        // has jets.
        const Color color = isBlackHole ? halo : type->HasJets() ? kNeutronGlare : type->color;
        const TextureAtlas& atlas = *Game::VECTOR_SPRITES_LANDING;
        // Without a halo or either picture, a black hole falls back to the ordinary star picture.
        if (isBlackHole && halo != 0 && atlas.find("blackHole1") && atlas.find("blackHole2")) {
            AddBlackHole(color);
        } else {
            AddLandingPicture(*this, "planet_star")->setColor(color);
        }
        if (type->HasJets()) setRotation(kPi / 4);
        alignPivot();
    }

private:
    void AddBlackHole(Color halo) {
        AddLandingPicture(*this, "blackHole2");
        AddLandingPicture(*this, "blackHole1")->setColor(halo);
        // The ring is laid over itself, untinted and added to what lies below, which brightens it.
        const auto glare = AddLandingPicture(*this, "blackHole1");
        glare->blend = Blend::Add;
        glare->setAlpha(0.7);
    }
};

}  // namespace

PlanetSky::PlanetSky(const PlanetGenInfo& info) {
    constexpr std::uint32_t bg_seed = 0;
    constexpr int kFieldStars = 300;
    const int border = toInt(0.1 * std::min(screen::width, screen::height));
    add<Quad>(screen::width, screen::height, 0xFF000000);

    const auto background = add<SpaceBackground>(screen::width, screen::height, border);
    background->setPosition(-border / 2.0, -border / 2.0);
    background->Draw(bg_seed, kFieldStars, {}, 0, 0);

    const auto glow = AddLandingPicture(*this, "planetAtmos");
    // The glow reaches half a border past each edge: 36 units on a screen of 1280 by 720.
    glow->setSize(screen::width + border, screen::height + border);
    glow->setPosition(background->x, background->y);
    // The root makes thin air easier to see: a share of 0.25 gives an alpha of 0.5.
    glow->setAlpha(std::sqrt(info.atmosPercent));
    glow->setColor(info.atmosColor);

    AddStars(info);
}

void PlanetSky::AddStars(const PlanetGenInfo& info) {
    constexpr double kWidthAtOwnSize = 100, kBlackHoleEnlargement = 1.5;
    // The first star falls in the right two thirds of the screen: between 300 and 900 on a width
    // of 900.
    int starX = toInt(screen::width / 3.0 + 2 * screen::width / 3.0 * Rndm::float_(0, 1));
    Ref<BackgroundStar> previous;
    for (size_t i = 0; i < info.StarTypes.size(); ++i) {
        const PlanetType* type = info.StarTypes[i];
        // The floor of 1 keeps a distance of 0 from dividing by zero. A sizeTo of 50 at a distance
        // of 100 gives 0.5, a star 50 units wide.
        double size = static_cast<double>(type->sizeTo) / std::max(info.planetDist, 1);
        if (type == PlanetType::BlackHole) size *= kBlackHoleEnlargement;

        const auto star = add<BackgroundStar>(type, info.Halo.at(i));
        // The cap of 1 means that a picture is never enlarged, however near the star.
        star->setScale(std::min(kWidthAtOwnSize / star->width() * size, 1.0));
        star->setPosition(starX, screen::height / 4.0);
        starX += toInt(star->width() / 1.5);
        // The new star takes the previous one's depth, and the previous one comes to the front.
        // Two stars end with the first in front; three end, from the back, as third, first,
        // second.
        if (previous) swapChildren(star, previous);
        previous = star;
    }
}
