// A menu tile: an icon beside a title and a subtitle. A tap sends its name on the bus as an action.
#pragma once

#include <string>
#include <string_view>

#include "ui/kit/TapRow.h"

class ButtonPanleWithIcon : public kit::TapRow {
public:
    /// A null icon leaves its place empty.
    ButtonPanleWithIcon(std::string buttonName, Ref<engine::Texture> icon, std::string_view title,
                        std::string_view subtitle);

    const std::string _btnName;
    const Ref<kit::FittedIcon> Icon;
    const Ref<engine::Label> Line1;
    const Ref<engine::Label> Line2;
};
