// What the system map's crosshair selects in the current system, with the words for its info box.
#pragma once

#include <optional>
#include <string>

#include "engine/display/Color.h"
#include "engine/display/Geometry.h"

class GameObject;
class SystemProjection;

struct SystemMapChoice {
    engine::Point place;  ///< Light seconds.
    GameObject* destination = nullptr;
    std::string nameLine;
    std::string infoLine;
    engine::Color infoColor = engine::kWhite;
    bool hasStation = false;  ///< It is a station, or has one in orbit.

    /// The object nearest to the crosshair. Nothing when that is a body which the map may not show.
    static std::optional<SystemMapChoice> Find(const SystemProjection& view);
};

/// The player's spectrum analyser is working, so the map shows undiscovered bodies too.
bool SeesUnknownBodies();
/// A position in flight, in light seconds.
engine::Point InLightSeconds(engine::Point worldUnits);
