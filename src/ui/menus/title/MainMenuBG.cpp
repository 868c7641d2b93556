/*
 * Stacks the title scene from back to front and steps its moving parts on each frame. The star and
 * planet are made first, because the star's colour tints the glow, the dust, the nebula and the
 * halo, but they are added late so that they stand before the sky. The nebula and the seed come
 * from the unseeded source; the kinds of star and planet and the sky's own seed come from `Rndm`
 * after it is reseeded.
 */
#include "ui/menus/title/MainMenuBG.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/display/Filters.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Tweens.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/Rndm.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/save/SettingsSave.h"
#include "ui/menus/title/HyperSpaceEffect.h"
#include "world/planets/PlanetNew.h"
#include "world/render/SpaceBackground.h"
#include "world/render/SpaceParticalsSystem.h"

using namespace engine;

namespace {

constexpr double kDegree = kPi / 180;
/// The scene's clock against real time.
constexpr double kScenePace = 1.0 / 3;
constexpr int kTitlePlanetSize = 350, kTitlePlanetKelvin = 350;
constexpr int kTitleStarSize = 100, kTitleStarKelvin = 4000;
constexpr double kTitlePlanetQuality = 0.5;
constexpr double kLightAngle = -155 * kDegree;
constexpr int kSkyStars = 400, kSkyShades = 25, kDustCount = 100, kStreakCount = 60;
constexpr std::uint32_t kSkyColors[] = {0xFF333333, 0xFF000000};

struct NebulaLook {
    /// What the turned picture is scaled to.
    enum class Fit { Height, Width, BeyondWidth };

    const char* picture;
    double degrees;
    Fit fit;
};

// clang-format off
constexpr NebulaLook kNebulaLooks[] = {
    {"NebulaHorsehead",      60, NebulaLook::Fit::Height},
    {"NebulaPencil",          0, NebulaLook::Fit::BeyondWidth},
    {"NebulaBarnards_Loop", 180, NebulaLook::Fit::BeyondWidth},
    {"NebulaCrA",             0, NebulaLook::Fit::Width},
    {"NebulaCalifornia",    -90, NebulaLook::Fit::BeyondWidth},
};
// clang-format on

Ref<Image> MakeGlowing(Ref<Texture> picture) {
    auto image = makeRef<Image>(std::move(picture));
    image->alignPivot();
    image->blend = Blend::Add;
    return image;
}

Ref<Image> MakeNebula() {
    // The random number is scaled by the table's length, so a look added to the table joins the
    // draw without a change here.
    const NebulaLook& look = kNebulaLooks[toInt(unseededRandom() * std::size(kNebulaLooks))];
    auto nebula = MakeGlowing(assets().atlas("Stars")->texture(look.picture));
    // Turned before it is fitted, since the switch below measures the picture as it lies on the
    // screen.
    nebula->setRotation(look.degrees * kDegree);
    nebula->y = screen::height / 3.0;
    switch (look.fit) {
        case NebulaLook::Fit::Height:
            nebula->setScale(screen::height / nebula->height());
            // Read after the scaling, so this is the width on the screen: a picture now 1000 wide
            // is placed at 400.
            nebula->x = nebula->width() / 2.5;
            break;
        case NebulaLook::Fit::Width:
            nebula->setScale(screen::width / nebula->width());
            nebula->x = screen::width / 4.0;
            break;
        case NebulaLook::Fit::BeyondWidth:
            // The 0.2 is added to the scale, not to the width. A picture 500 wide on a screen of
            // 1000 gets 2.2 and so covers 1100.
            nebula->setScale(screen::width / nebula->width() + 0.2);
            nebula->x = screen::width / 2.0;
            break;
    }
    return nebula;
}

/// A body comes out larger than asked, a small star twice as large, because its texture's size is rounded up.
void PlaceBody(PlanetNew& body, double diameter, Point centre) {
    // The pivot is in the body's own units, before scaling, and puts its middle on `centre`. With
    // a planetSize of 128 and a diameter of 100 the pivot is 64 and the scale 0.78125.
    body.pivotX = body.pivotY = body.planetSize / 2.0;
    body.setScale(diameter / body.planetSize);
    body.setPosition(centre.x, centre.y);
}

/// Gives a variable another value to the end of the scope.
template <class T>
class Override {
public:
    // The old value comes back in the destructor, so also when an exception ends the scope. The
    // object needs a name, as an unnamed one would restore the value at the end of its own
    // statement.
    Override(T& variable, T value) : variable_(variable), saved_(std::exchange(variable, value)) {}
    ~Override() { variable_ = saved_; }
    // A copy would restore the variable a second time, perhaps after it had been given a new
    // value.
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

private:
    T& variable_;
    T saved_;
};

}  // namespace

MainMenuBG::MainMenuBG() {
    touchable = false;
    const Ref<Image> nebula = MakeNebula();
    Rndm::reseed(toUint(unseededRandom() * 1'000'000));
    // Has to come before the glow, the dust and the nebula's tint, which all read
    // `star->bg_color`.
    MakeBodies();

    AddGlow();
    const auto spaceBg = add<SpaceBackground>(screen::width, screen::height);
    spaceBg->blend = Blend::Add;
    spaceBg->Draw(Rndm::integer(0, std::numeric_limits<int>::max()), kSkyStars, kSkyColors, kSkyShades);
    particlesSystem = add<SpaceParticalsSystem>(kDustCount, 0.1, 0, 0.3, star->bg_color, 1, 1);
    nebula->setColor(star->bg_color);
    addChild(nebula);
    AddBodies();
    hyperSpace = add<HyperSpaceEffect>(kStreakCount, Point{screen::width / 2.0, screen::height / 2.0});
    // Connected last, when everything that onEnterFrame steps has been made.
    onFrame([this](double seconds) { onEnterFrame(seconds); });
}

// Defined here because the header only declares the types its Refs hold, while this file knows
// them in full.
MainMenuBG::~MainMenuBG() = default;

void MainMenuBG::MakeBodies() {
    using Type = PlanetType;
    const Type* starType = Rndm::pick(
        std::array{Type::StarD_WhiteDwarfDC, Type::StarB_BlueWhite, Type::StarA_BlueWhite, Type::StarHerbigB});
    const Type* planetType = Rndm::pick(std::array{Type::planetRocky, Type::planetHighMetal, Type::planetIcy});

    // Lasts to the end of the function and so covers both bodies.
    const Override cloudy(PlanetNew::forceClouds, true);
    {
        // This is the player's live setting, lent for the making of the planet only. The inner
        // braces give it back before the star is made, which therefore uses the player's own
        // quality.
        const Override quality(Game::save_settings->_settings.graphics_planets_displ, kTitlePlanetQuality);
        planet = makeRef<PlanetNew>(planetType, kTitlePlanetKelvin, 0, "", 0, kTitlePlanetSize);
    }
    star = makeRef<PlanetNew>(starType, kTitleStarKelvin, 0, "", 0, kTitleStarSize);
}

/// The star's light on the sky, which opens out as the title appears.
void MainMenuBG::AddGlow() {
    constexpr double kSeconds = 0.5, kCentre = 1.0 / 3, kRadius = 0.6, kBrightness = 0.7;
    bgFilterSpot = makeRef<SpotlightFilter>();
    SpotlightFilter& spot = *bgFilterSpot;
    add<Quad>(screen::width, screen::height, star->bg_color)->setFilter(bgFilterSpot);
    // The tween writes straight into the filter's fields for half a second. The filter is kept as
    // a member so that disposing can find the tween by it.
    tweens().to(bgFilterSpot, kSeconds,
                {{&spot.centerX, kCentre},
                 {&spot.centerY, kCentre},
                 {&spot.radius, kRadius},
                 {&spot.red, kBrightness},
                 {&spot.green, kBrightness},
                 {&spot.blue, kBrightness}});
}

void MainMenuBG::AddBodies() {
    constexpr double kRadius = kTitlePlanetSize / 2.0;
    const Point centre{screen::width * 0.7, screen::height * 0.7};

    addChild(star);
    // The star's middle lies 175 to the left of the planet's and about 117 above it, some 210 away
    // and so just outside the planet's radius of 175. The planet is added after it and covers the
    // part that overlaps.
    PlaceBody(*star, kTitleStarSize, centre - Point{kRadius, kTitlePlanetSize / 3.0});
    star->particals->setAlpha(0.7);
    // With a darkened limb, a star this small looks like a ring inside its corona.
    star->planetImage->limbColor = kWhite;

    addChild(planet);
    PlaceBody(*planet, kTitlePlanetSize, centre);
    planet->TurnShading(kLightAngle);
    planet->planetInnerShadow->setColor(star->bg_color);
    planet->rotationSpeed = 0.3;

    const Ref<Image> starHalo = MakeGlowing(Game::VECTOR_SYSTEM_MAP->texture("starHalo"));
    starHalo->scaleY = 0.5;
    starHalo->setColor(star->bg_color);
    // Puts the halo on the planet's rim at the angle the light comes from: about 159 to the left
    // of the middle and 74 above it.
    starHalo->setPosition(centre.x + kRadius * std::cos(kLightAngle), centre.y + kRadius * std::sin(kLightAngle));
    addChild(starHalo);
}

void MainMenuBG::onEnterFrame(double seconds) {
    // A pause stops the scene and the frame count together, so paused time does not enter a
    // sample.
    if (Main::PAUSE_GLOBAL) return;
    const double step = seconds * kScenePace;
    SampleFrameRate(step);
    star->Update(2 * step);
    planet->Update(step);
    particlesSystem->Update(step, 0, 0);
    // Four times a third of real time: a streak with a full time of 2 crosses in 1.5 real seconds.
    hyperSpace->Update(4 * step);
}

/// A sample spans one second of the scene's clock, which is three real ones.
void MainMenuBG::SampleFrameRate(double step) {
    ++perfomanceCounter;
    perfomanceTimer += step;
    if (perfomanceTimer < 1) return;
    screen::calc_fps = std::clamp(std::exchange(perfomanceCounter, 0), 10, 60);
    perfomanceTimer = 0;
}

void MainMenuBG::disposing() {
    // Taken off before the rest, as the title may close while the glow is still opening and the
    // tween would go on writing to the filter.
    tweens().remove(bgFilterSpot.get());
    star->Destroy();
    planet->Destroy();
    particlesSystem->Destroy();
}
