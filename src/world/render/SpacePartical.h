// One particle of the ambient field, which owns it. Its position is an offset from the camera.
#pragma once

#include "engine/display/Image.h"
#include "world/GameObject.h"

class SpacePartical : public GameObject {
public:
    explicit SpacePartical(const Ref<engine::Texture>& texture);

    void Update(double dt) override;

    Ref<engine::Image> _image;
    double baseScale = 0;
    double _x_speed = 0;  ///< Own drift, in field units per second.
    double _y_speed = 0;
    double _speed_coef = 0;  ///< Parallax: 3 would hold the particle still in the world.
    int size = 10;           ///< How far past the field's border it goes before it is recycled.
};
