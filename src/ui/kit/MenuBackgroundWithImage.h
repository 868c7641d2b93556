// The slate behind a station or planet screen, with a faint picture under the title bar. `MenuScreen` owns it.
#pragma once

#include <string_view>

#include "engine/widgets/LayoutGroup.h"

class MenuBackgroundWithImage : public engine::LayoutGroup {
public:
    MenuBackgroundWithImage();

    /// Only at the highest picture quality, and only if the picture is loaded.
    void AddImage(std::string_view picture);
};
