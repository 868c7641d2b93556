/*
 * Builds the rover's parts from layered atlas pictures, shrunk by carScale. The constructors add
 * them from back to front and keep only those that change later: the drill, which LowerDrill
 * slides, and the flame, which SetPower fades.
 */
#include "world/surface/CarPictures.h"

#include <cmath>

CarBase::CarBase(b2Body* body, engine::Color paint)
    : GameObjectPhysics(body), image_drill(AddLandingPicture(*this, "planetDrill", 1 / carScale)) {
    constexpr double kPivotAboveMiddle = 8, kLampInset = 20;
    // The drill was added in the initializer list, so it lies beneath the hull pictures that
    // follow.
    const auto image = AddLandingPicture(*this, "CarBody", 1 / carScale);
    const auto image_color = AddLandingPicture(*this, "CarColorBody", 1 / carScale);
    image->pivotX = image_color->pivotX = image->texture()->width() / 2;
    image->pivotY = image_color->pivotY = image->texture()->height() / 2 - kPivotAboveMiddle;
    image_color->setColor(paint);
    image_color->setAlpha(0.75);
    image_color->blend = engine::Blend::Multiply;

    const auto image_light = AddLandingPicture(*this, "carLight", 1 / carScale);
    image_light->setPosition(image->width() / 2 - kLampInset, -image->height() / 2);
    image_light->setAlpha(0.5);
    image_light->blend = engine::Blend::Add;

    image_drill->pivotX = image_drill->texture()->height() / 2;
    image_drill->x = image->width() / 4;
    // A drill 44 units high starts at -20 and travels 22, so LowerDrill(1) puts it at 2.
    image_drill_pathStartY = -image_drill->height() / 2.2;
    image_drill_pathLen = std::trunc(image_drill->height() / 2);
    LowerDrill(0);
}

CarWheel::CarWheel(b2Body* body) : GameObjectPhysics(body) {
    AddLandingPicture(*this, "CarWheel", 1 / carScale)->alignPivot();
}

CarEngines::CarEngines() {
    AddPodPicture("CarEngineOff");
    flame = AddPodPicture("CarEngineOn");
    // At zero the flame is invisible and only the picture of the idle engine shows.
    SetPower(0);
}

Ref<engine::Image> CarEngines::AddPodPicture(std::string_view picture) {
    auto image = AddLandingPicture(*this, picture, 1 / carScale);
    image->pivotX = image->pivotY = image->texture()->width() / 2;
    return image;
}
