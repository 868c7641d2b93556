/*
 * Moves a picture along a flattened ellipse by a phase that each update advances, with the drawing
 * depth following from the half it is on.
 */
#include "world/planets/Asteroid.h"

#include <array>
#include <cmath>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Numbers.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/Rndm.h"

namespace {

constexpr std::array<engine::Color, 4> kColors{0xFF503723, 0xFF5E6A73, 0xFF757575, 0xFF85735B};
constexpr double kFlattening = 6;

}  // namespace

Asteroid::Asteroid(int size, int orbitRadius, double phaseSpeed, double phase)
    : img(add<engine::Image>(Game::VECTOR_SPRITES_PLANETS->texture("Sputnic"))), radius(orbitRadius), angle(phase) {
    speed = phaseSpeed;
    img->alignPivot();
    img->setSize(size, size);
    img->setColor(Rndm::pick(kColors));
    img->smoothing = engine::Smoothing::Trilinear;
}

void Asteroid::Update(double dt) {
    angle += speed * dt * screen::calc_fps;
    // The phase is divided by pi before it serves as radians, so a full circuit takes 2 * pi * pi,
    // about 19.7, of it.
    img->setPosition(std::sin(angle / kPi) * radius, std::cos(angle / kPi) / kFlattening * radius);
    depth = img->y < 0 ? -1 : 1;
}
