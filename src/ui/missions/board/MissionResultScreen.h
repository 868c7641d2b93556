// A full-screen sheet with the result of a mission. Its opener fills the four inputs first.
#pragma once

#include <string>

#include "ui/kit/MenuScreen.h"

class MissionResultScreen : public MenuScreen {
public:
    inline static std::string result_string;
    inline static double result_reputation = 0;
    inline static std::string result_station;
    inline static int result_credits = 0;

protected:
    void initialize() override;
};
