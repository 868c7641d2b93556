/*
 * Keeps a display object at its body's centre of mass and angle, and adds scaled landing-atlas
 * pictures to a container.
 */
#include "world/surface/GameObjectPhysics.h"

#include <box2d/box2d.h>

#include "engine/assets/TextureAtlas.h"
#include "rules/common/Game.h"
#include "world/surface/SurfacePhysics.h"

void GameObjectPhysics::Update(double) {
    // Without a body the object stays where it was last put.
    if (!physBody_) return;
    const engine::Point center = SurfacePhysics::CenterOfMass(*physBody_);
    setPosition(center.x, center.y);
    setRotation(physBody_->GetAngle());
}

Ref<engine::Image> AddLandingPicture(engine::Container& parent, std::string_view picture, double scale) {
    auto image = parent.add<engine::Image>(Game::VECTOR_SPRITES_LANDING->texture(picture));
    image->setScale(scale);
    return image;
}
