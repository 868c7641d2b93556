// Which of the dock's services a station offers. The garage is everywhere.
#pragma once

#include <optional>
#include <string_view>

#include "rules/station/EscapePods.h"

struct DockServices {
    bool shipShop = false;
    bool moduleShop = false;
    bool engineer = false;
    std::optional<PodBuyer> podBuyer;

    static DockServices At(std::string_view station, bool isOwnStation);
};
