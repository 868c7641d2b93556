// A header on the left and a list of values on the right, each in its own colour.
#pragma once

#include <string_view>
#include <vector>

#include "ui/kit/Compose.h"

class ParamsPanel : public engine::LayoutGroup {
public:
    ParamsPanel();

    /// Without values it shows "- - -". A value without a colour of its own takes the header's.
    void SetValues(std::string_view header, kit::Ink headerColor, const kit::Texts& values,
                   const std::vector<kit::Ink>& colors);
};
