// A row of statistics: a name and its value, in a colour and on that colour's ground.
#pragma once

#include <string_view>

#include "engine/widgets/LayoutGroup.h"
#include "rules/common/TextColor.h"

class ParamString : public engine::LayoutGroup {
public:
    ParamString(std::string_view caption, std::string_view value, const TextColorScreens* color,
                double namePercent = 50, double backgroundAlpha = 0.3);
};
