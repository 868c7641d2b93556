// A button of the title screen. It sends its name on the bus when pressed and when released, wherever the finger lifts.
#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/LayoutGroup.h"

class SideButton : public engine::LayoutGroup {
public:
    SideButton(std::string buttonName, std::string_view label, double buttonWidth);

private:
    void follow(const engine::TouchEvent& event);

    std::string _btnName;
    Ref<engine::Image> _bg_Img;
};
