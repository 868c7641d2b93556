/*
 * Runs two unrelated kinds of particle. The flakes are plain pictures on the weather layer, placed
 * in screen units and wrapped round the edges, so their number stays fixed. The puffs are objects
 * of the manager, drawn among the others in the world, and live for a second at most. Their
 * Destroy returns them to a static pool, from which AddDirt takes the next one.
 */
#include "world/surface/PlanetParticlesManager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TextureAtlas.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/Rndm.h"
#include "rules/surface/PlanetVisual.h"
#include "world/Chance.h"
#include "world/EffectQuality.h"
#include "world/surface/PlanetCarsManager.h"
#include "world/surface/PlanetRender.h"
#include "world/surface/SurfacePhysics.h"

using namespace engine;

namespace {

constexpr int kFlakes = 30;
constexpr double kGustSeconds = 2;
/// Flakes live this far beyond the screen's edges.
constexpr double weatherPartsBorders = 50;
constexpr Color kSmokeColor = 0xFFB3B3B3, kExhaustColor = 0xFF9DE0FF;

/// Its picture is of the main atlas, so that it stays whole from one landing to the next.
class dirtPart : public GameObjectPhysics {
public:
    // A new puff is made only when this is empty, so the pool grows no larger than the greatest
    // number of puffs in use together.
    inline static std::vector<Ref<dirtPart>> cache;

    dirtPart() : img(add<Image>(Game::VECTOR_SPRITES->texture("rocketSmoke"))) {
        img->alignPivot();
        // Chosen once for each puff, which keeps its size through all its later uses.
        img->setScale(RandomBetween(0.3, 0.6));
    }

    static Ref<dirtPart> Get() {
        if (cache.empty()) return makeRef<dirtPart>();
        Ref<dirtPart> puff = std::move(cache.back());
        cache.pop_back();
        // A pooled puff comes back still flagged, and the renderer would drop it again at its next
        // update.
        puff->killMe = false;
        return puff;
    }

    void UpdateParams(Point newSpeed, Color color, double lifeShare) {
        speed = newSpeed;
        // A shorter life is a later start: a share of 0.4 starts the clock at 0.6, which leaves
        // 0.4 seconds.
        liveTime = (1 - lifeShare) * liveTimeMax;
        img->setColor(color);
        img->setAlpha(1);
    }

    void Update(double dt) override {
        constexpr double kSpin = 10;
        liveTime += dt;
        killMe = liveTime > liveTimeMax;
        // The value stays at 1 or above for the first half of the life and then falls evenly: at
        // 0.75 seconds it is 0.5.
        img->setAlpha(2 * (1 - liveTime / liveTimeMax));
        img->rotate(kSpin * dt);
        setPosition(x + speed.x * dt, y + speed.y * dt);
    }

    void Destroy() override {
        // This reference keeps the puff alive when the manager lets go of its own.
        cache.emplace_back(this);
        removeFromParent();
    }

private:
    static constexpr double liveTimeMax = 1;

    Ref<Image> img;
    Point speed;
    double liveTime = 0;
};

double WrapAround(double position, double screenSide) {
    // A flake comes back one unit inside the opposite limit, so that it does not wrap straight
    // back. On a side of 800, -51 becomes 849 and 851 becomes -49.
    if (position < -weatherPartsBorders) return screenSide + weatherPartsBorders - 1;
    return position > screenSide + weatherPartsBorders ? 1 - weatherPartsBorders : position;
}

/// Counts a frame. Returns true, and counts anew, once a puff is both due and possible.
bool PuffIsDue(int& frames, double puffsPerSecond, bool possible = true) {
    // The count goes up before the other tests, so a puff that was due but not possible comes in
    // the first frame that allows it. At 60 frames and 10 puffs a second, the seventh frame is the
    // first to pass.
    if (++frames <= screen::calc_fps / puffsPerSecond || !possible) return false;
    frames = 0;
    return true;
}

}  // namespace

void PlanetParticlesManager::CreateWeather(const PlanetVisual& look) {
    weatherLevel = look.weatherLevel;
    if (weatherLevel == PlanetVisual::kNoWeather) return;
    // A higher weather level lets in more of the planet's pictures, up to as many as it has.
    const int kinds = std::min(weatherLevel + 1, static_cast<int>(look.weatherPart.size()));
    for (int i = 0; i < kFlakes; ++i) {
        const auto flake = AddLandingPicture(*RENDER.layer_weather, look.weatherPart.at(Rndm::integer(0, kinds)));
        flake->setScale(Rndm::float_(0.2, 0.4));
        flake->x = RandomBetween(-weatherPartsBorders, screen::width + weatherPartsBorders);
        flake->y = RandomBetween(-weatherPartsBorders, screen::height + weatherPartsBorders);
        flake->setColor(look.backgroundColor);
        // The random start spreads the changes of wind over time, so the flakes do not all turn at
        // once. Until its first gust a flake has no speed of its own.
        weatherParts.push_back({flake, {}, RandomBetween(0, kGustSeconds)});
    }
}

void PlanetParticlesManager::UpdateWeather(double dt, double dx) {
    for (weatherPart& flake : weatherParts) {
        Image& img = *flake.img;
        if (flake.timeNoChange > kGustSeconds) {
            // The wind blows to the left, harder with the level: at level 2 the sideways part lies
            // between -5 and -3 before scaling. Multiplying by the scale makes larger flakes
            // faster, as if they were nearer.
            flake.speed = Point{Rndm::float_(-1, 1) - 2 * weatherLevel, 1} * img.scale();
            flake.timeNoChange = 0;
        }
        flake.timeNoChange += dt;
        // The flakes live in screen units, so the rover's own movement is taken off to make them
        // pass by like the rest of the world.
        img.x = WrapAround(img.x + flake.speed.x - dx, screen::width);
        img.y = WrapAround(img.y + flake.speed.y, screen::height);
    }
}

void PlanetParticlesManager::CreateDirt(const PlanetCarsManager& rover, Color color) {
    constexpr Point kUnderHub{0, 10};
    if (!rover.IsDriving() || EffectQuality() < Quality::High) return;
    for (size_t wheel = 0; wheel < rover.wheels.size(); ++wheel) {
        // A reference into the shared contact values, so the halving below is seen by everything
        // that reads them.
        double& contact = SurfacePhysics::wheelContact.at(wheel);
        if (!PuffIsDue(updateCounterDirt.at(wheel), 10, contact > SurfacePhysics::kFaintestGrip)) continue;
        // motorSpeed is above 0 when driving left, so as a sideways speed it throws the dirt to
        // the right, behind the rover. At 15 the dirt rises at up to 30 units a second.
        AddDirt(SurfacePhysics::CenterOfMass(*rover.wheels[wheel]) + kUnderHub,
                {rover.motorSpeed, -RandomBetween(0, 2 * std::abs(rover.motorSpeed))}, color);
        // Only the ground renews it, so a wheel in the air soon stops throwing dirt.
        contact /= 2;
    }
}

void PlanetParticlesManager::CreateSmoke(const PlanetCarsManager& rover, Point center) {
    const bool damaged = rover.hull < PlanetCarsManager::hull_max / 2;
    // PuffIsDue stands last, so its counter moves only while the other conditions hold.
    if (damaged && EffectQuality() > Quality::Low && PuffIsDue(updateCounterCarSmoke, 5)) {
        AddDirt(center + Point{RandomBetween(-10, 0), -4}, {RandomBetween(-25, 0), -RandomBetween(5, 10)}, kSmokeColor);
    }
    if (rover.up && rover.CanRun() && EffectQuality() > Quality::Medium && PuffIsDue(updateCounterEngineSmoke, 15)) {
        // With 0.4 seconds to live, the exhaust travels about 12 units down before it goes.
        AddDirt(center + Point{0, 15}, {0, 30}, kExhaustColor, 0.4);
    }
}

void PlanetParticlesManager::CreateDrillDust(Point center) {
    constexpr Point kDrillTip{10, 25};
    // Unlike the other puffs, drill dust does not depend on the effect quality.
    if (!PuffIsDue(updateCounterDrillSmoke, 5)) return;
    AddDirt(center + kDrillTip, {RandomBetween(-25, 25), -RandomBetween(5, 10)}, kSmokeColor);
}

void PlanetParticlesManager::AddDirt(Point position, Point speed, Color color, double lifeShare) {
    const auto puff = dirtPart::Get();
    puff->UpdateParams(speed, color, lifeShare);
    puff->setPosition(position.x, position.y);
    AddObject(puff);
}

void PlanetParticlesManager::Destroy() {
    // The flakes were never given to AddObject, so the base class would not remove them.
    for (const weatherPart& flake : weatherParts) flake.img->dispose();
    weatherParts.clear();
    VisualPlanetManager::Destroy();
}

void PlanetParticlesManager::ReleasePool() {
    dirtPart::cache.clear();
}
