#pragma once

#include <string>

/// Why a mission, a quest or a pilot cannot be taken on, in the words of the alert that says so.
struct JobRefusal {
    std::string header;
    std::string message;
};
