// A labelled bar with a continuous fill, for the rover's fuel and hull.
#pragma once

#include <string>
#include <string_view>

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

class ProgressBarColored : public engine::Container {
public:
    static constexpr std::string_view barOrangeName = "barOrange", barBlueName = "barBlue";

    /// A mirrored bar keeps its label and its fill at the right end.
    ProgressBarColored(std::string_view fillPicture, int fullWidth, bool mirrored);

    void SetValue(std::string label, double fraction);
    void Destroy() { dispose(); }

private:
    Ref<engine::TextField> text;
    Ref<engine::Image> img;
    int maxValue;
    bool hozMir;
};
