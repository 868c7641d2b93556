#pragma once

#include <chrono>

/// An instant of real time. The daily task and the expeditions read its UTC calendar.
using Date = std::chrono::sys_seconds;
