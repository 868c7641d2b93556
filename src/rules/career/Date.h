#pragma once

#include <chrono>
#include <string>

#include "engine/core/Clock.h"

/// An instant of real time. The daily task and the expeditions read its UTC calendar.
using Date = std::chrono::sys_seconds;

Date DateFromMilliseconds(double sinceEpoch);
DateFields UtcFields(Date date);
/// "hh:mm:ss" for a span of up to a day.
std::string ClockText(std::chrono::seconds span);
