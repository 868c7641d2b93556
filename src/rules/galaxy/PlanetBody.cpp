/*
 * Turns a request into a finished body by drawing its traits from the shared generator Rndm.
 * Generate seeds the generator, settles type, size and gravity, then lets the star, terrestrial or
 * gas giant maker fill in the look, and ends with backdrop and rings. Each draw shifts those after
 * it, so adding, removing or reordering one changes the bodies that existing seeds produce.
 */
#include "rules/galaxy/PlanetBody.h"

#include <array>
#include <cmath>

#include "rules/common/Rndm.h"
#include "rules/galaxy/BodyPalettes.h"
#include "rules/galaxy/BodyRules.h"
#include "rules/galaxy/PlanetType.h"

namespace {

// Limits twice the height before SetSize rounds it up, so the finished texture can be slightly
// wider.
constexpr double kWidestTexture = 2040;
constexpr double kDimmestBackdrop = 0.05;
/// Collapsed stars turn this much faster than their size suggests.
constexpr double kCollapsedSpin = 20;

// clang-format off
constexpr std::pair<std::string_view, double> kKnownGravities[] = {
    {"Mercury", 0.38},  {"Venus", 0.904},    {"Earth", 1},     {"Mars", 0.376},   {"Ceres", 0.02},
    {"Jupiter", 2.53},  {"Saturn", 1.07},    {"Uranus", 0.89}, {"Neptune", 1.14}, {"Pluto", 0.067},
    {"Haumea", 0.064},  {"Makemake", 0.056}, {"Eris", 0.081},
};
// clang-format on

double DetailFactor(double quality, const PlanetType& type) {
    // Quality 1 gives 0.5, values between 0.4 and 1 give 0.4, and anything else gives 0.25. Stars
    // use a quarter of that.
    const double detail = quality == 1 ? 0.5 : quality > 0.4 && quality < 1 ? 0.4 : 0.25;
    return type.IsStar() ? detail / 4 : detail;
}

/// 0.1 g at the type's smallest size, 1 g two thirds of the way up and 9 g at its largest.
double Gravity(const PlanetType& type, double size, std::string_view name) {
    for (const auto& [known, gravity] : kKnownGravities) {
        if (name == known) return gravity;
    }
    // Types with a single size, such as the white dwarfs at 396, would otherwise divide by zero
    // below.
    if (type.sizeFrom == type.sizeTo) return 1;
    // For planetEarth, 247 to 321, the knee is about 296.3. Both slopes give 1 there, so gravity
    // has no jump.
    const double knee = type.sizeFrom + (type.sizeTo - type.sizeFrom) * 2.0 / 3;
    if (size < knee) return 0.9 * (size - type.sizeFrom) / (knee - type.sizeFrom) + 0.1;
    return 8 * (size - knee) / (type.sizeTo - knee) + 1;
}

/// The body's size follows its texture, whose height is rounded up to end in the digit 1.
void SetSize(PlanetBody& body, double drawnSize, const BodyRequest& request) {
    const PlanetType* type = body.planetType;
    int diameter = request.forceSize > 0 ? request.forceSize : toInt(drawnSize);
    if (request.name == "Sagittarius A*") diameter *= 2;

    double detail = DetailFactor(request.quality, *type);
    // Lowers the detail until twice the height is exactly the limit; dividing by the same detail
    // below keeps the body's size.
    if (diameter * detail * 2 > kWidestTexture) detail = detail * kWidestTexture / (diameter * detail * 2);
    const int rows = toInt(diameter * detail);
    // Adds 2 to 11 rows. A diameter of 280 at quality 1 gives 140 rows, height 151 and size 302;
    // at quality 0.25 it gives 70, 81 and 324.
    body.look.h = rows + 11 - rows % 10;
    body.planetSize = toInt((type == PlanetType::BlackHole ? 2 : 1) * body.look.h / detail);

    // Uses the diameter before rounding, so the speed doesn't vary with the quality setting.
    body.rotationSpeed = 10.0 / diameter;
    if (type->InRange(PlanetType::StarN_Burster, PlanetType::StarPreon)) body.rotationSpeed *= kCollapsedSpin;
}

std::vector<Composition> GiantComposition(const PlanetType* type) {
    using C = CompositionType;
    using P = PlanetType;
    // The shares in each list add up to 1.
    if (type == P::planetGasGiantAmmoniaLife) return {{C::Hydrogen, 0.73}, {C::Helium, 0.26}, {C::Ammonia, 0.01}};
    if (type == P::planetGasGiantWaterLife) {
        return {{C::Hydrogen, 0.73}, {C::Helium, 0.25}, {C::Oxygen, 0.01}, {C::Water, 0.01}};
    }
    if (type == P::planetWaterGiant) return {{C::Water, 0.98}, {C::Methane, 0.01}, {C::Ammonia, 0.01}};
    if (type == P::planetGasGiantHelium) return {{C::Hydrogen, 0.67}, {C::Helium, 0.33}};
    return {{C::Hydrogen, 0.73}, {C::Helium, 0.27}};
}

void MakeGasGiant(PlanetBody& body) {
    using enum WarpMap;
    body.look.GenType = SurfaceKind::GasGiant;
    body.look.ringChance = 80;
    // The warp map is drawn before the palette; swapping the two would change seeded gas giants.
    body.look.warpMap = Rndm::pick(std::array{GasGiant1, GasGiant2, GasGiant3, GasGiant4});
    body.look.surfacePalette = Rndm::pick(BodyPalettes::GasGiant(body.planetType));
    body._prop_Composition = GiantComposition(body.planetType);
}

int DrawRingImage(double chance, int wanted) {
    // Drawn even when the rings are fixed, so this number is used up either way.
    const bool byChance = Rndm::float_(0, 100) < chance;
    if (wanted == -1) return byChance ? Rndm::integer(1, 4) : 0;
    return wanted >= 1 && wanted <= 3 ? wanted : 0;
}

}  // namespace

PlanetBody PlanetBody::Generate(const BodyRequest& request) {
    // Seed 0 leaves the generator where it is, so the result then depends on earlier draws.
    if (request.seed != 0) {
        Rndm::setSeed(request.seed);
        Rndm::setPointer(request.seed);
    }

    PlanetBody body;
    body.look.noiseSeed = request.seed;
    body.look.temperature = request.temperature;
    body.look.seaLevel = Rndm::float_(0.4, 0.5);
    // Drawn even if the request names a type, which keeps the later draws at the same place in the
    // sequence.
    const PlanetType* drawnType = PlanetType::enum_.at(Rndm::integer(0, PlanetType::Asteroids->_id));
    const PlanetType* type = body.planetType = request.type ? request.type : drawnType;

    const double size = Rndm::float_(type->sizeFrom, type->sizeTo);
    SetSize(body, size, request);
    // Works from the drawn size, so neither a forced size nor texture rounding affects gravity.
    body.gravity = Gravity(*type, size, request.name);

    if (type->IsStar()) {
        BodyRules::MakeStar(body, request);
    } else if (!BodyRules::MakeTerrestrial(body, request)) {
        MakeGasGiant(body);
    }
    // Pulls the brightness towards the dimmest value as their geometric mean: 0.2 becomes 0.1, and
    // 0.05 stays.
    body.bg_brightness = kDimmestBackdrop * std::sqrt(body.bg_brightness / kDimmestBackdrop);
    // Has to follow the makers, because MakeGasGiant sets the ring chance.
    body.look.ringImage = DrawRingImage(body.look.ringChance, request.rings);
    return body;
}
