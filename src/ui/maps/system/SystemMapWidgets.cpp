/*
 * Provides the moving parts of the system map: ship markers, the animated selection square and the
 * info box. The map drives them from outside: it places and disposes of the markers, passes the
 * square its progress for each frame and writes into the lines of the box. The box measures itself
 * once, when it is built, and the map reads its height to set it at the bottom of the screen.
 */
#include "ui/maps/system/SystemMapWidgets.h"

#include <algorithm>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Numbers.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/ships/NPCType.h"
#include "ui/maps/MapParts.h"
#include "world/ships/Ship.h"

using namespace engine;

namespace {

const char* ShipPictureOf(const NPCType* role) {
    for (const NPCType* hostile : {NPCType::Pirate, NPCType::Enemy, NPCType::Angler, NPCType::Automaton}) {
        if (role == hostile) return "iconPirateShip";
    }
    return role == NPCType::LawForces ? "iconPoliceShip" : "iconNPCShip";
}

}  // namespace

PlanetSystemMapMarker::PlanetSystemMapMarker(Ship& ship) : _target(&ship) {
    addChild(maps::Symbol(ShipPictureOf(ship.behaivor), maps::iconsScale));
}

const Ship* PlanetSystemMapMarker::target() const {
    const Ship* ship = _target;
    // A ship that is no longer rendered counts as gone, upon which MoveMarkers disposes of the
    // marker.
    return ship && ship->rendered ? ship : nullptr;
}

SquareSelection::SquareSelection() : square(maps::Symbol("selection")) {
    // The base size sits on the container, leaving the scale of the square itself free for Pose.
    setScale(0.3);
    addChild(square);
    Pose();
}

void SquareSelection::Animate() {
    progress = 0;
    Pose();
}

void SquareSelection::Update(double step) {
    if (progress == 1) return;
    // The clamp lands on exactly 1, so the equality tests hold, and the early return keeps the
    // sound to once per animation.
    progress = std::min(progress + step, 1.0);
    Pose();
    if (progress == 1) maps::PlaySelectionSound();
}

void SquareSelection::Pose() {
    constexpr Color endColor = 0x33CCFF;
    // At progress 0 the square is invisible, turned by 45 degrees and 1.5 times its size; at 0.5
    // it is half opaque, at 22.5 degrees and 1.25 times; at 1 it is upright, at its size and in
    // its final colour.
    const double left = 1 - progress;
    square->setAlpha(progress);
    square->setRotation(kPi / 4 * left);
    square->setScale(1 + left / 2);
    square->setColor(left > 0 ? kWhite : endColor);
}

systemMapInfo::systemMapInfo(double width) {
    constexpr double kGap = 2, kSeparatorHeight = 2;
    const auto separator = add<Image>(Game::VECTOR_SYSTEM_MAP->texture("infoSepeartor"));
    // Added before the text so that it lies behind it, but sized last, when the height of the
    // lines is known.
    const auto background = add<Image>(Game::VECTOR_SYSTEM_MAP->texture("infoBG"));
    PlanetNameText = AddLine("-", 11, width, 0);
    separator->y = PlanetNameText->height() + kGap;
    separator->setSize(width, kSeparatorHeight);
    background->y = separator->y + kSeparatorHeight;
    PlanetInfo = AddLine("-", 8, width, background->y + kGap);
    CoordsText = AddLine("X: 00000 ls  Y: 00000 ls", 8, width, PlanetInfo->bounds().bottom() + kGap);
    hhh = CoordsText->bounds().bottom() + kGap + Main::SHIFT_BOTTOM;
    background->setSize(width, hhh - background->y);
}

Ref<TextField> systemMapInfo::AddLine(std::string words, int size, double width, double top) {
    auto line = hud::TextLine(width, hud::ConsoleFormat(size, kWhite, HAlign::Center));
    // The words go in before the caller reads the height of the line to place the next one.
    line->setText(std::move(words));
    line->setAutoSize(AutoSize::Height);
    line->y = top;
    addChild(line);
    return line;
}
