/*
 * Moves a particle by its own drift; the field adds the camera's motion.
 */
#include "world/render/SpacePartical.h"

SpacePartical::SpacePartical(const Ref<engine::Texture>& texture) : _image(add<engine::Image>(texture)) {
    _image->touchable = false;
}

void SpacePartical::Update(double dt) {
    MoveBy(_x_speed * dt, _y_speed * dt);
}
