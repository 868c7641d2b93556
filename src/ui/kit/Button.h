// A picture that sends its name on the bus when it is pressed and when it is released, wherever the finger lifts.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/TextureAtlas.h"
#include "engine/display/Image.h"

class Button : public engine::Image {
public:
    Button(std::string_view picture, std::string buttonName, const engine::TextureAtlas& atlas);

private:
    void follow(const engine::TouchEvent& event);

    std::string _btnName;
};
