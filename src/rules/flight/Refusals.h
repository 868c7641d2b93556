// Why the pilot cannot do something in flight, and how that is said.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class Modules;
class ShipInfo;
struct ModuleSubType;
struct OwnStationData;

/// Two seconds of red on the message strip. A refusal replaces the shown one of its kind.
void Refuse(std::string message, std::string kind);

/// What an action asks of the ship's first module of a category.
struct ModuleNeed {
    const ModuleSubType* category;
    double minIntegrity;
    const char* messageKind;

    /// Whether the module is fitted, switched on and whole enough. If it is not, the pilot is told why.
    bool Require(const Modules& modules) const;
    /// Refuses with the text of `key` followed by the module's name.
    void Refuse(std::string_view key) const;
};

/// The language key of the reason why the ship cannot dock now.
std::optional<std::string_view> DockingRefusal(const ShipInfo& ship, double speed, bool fightersOut);
/// A fine or a bounty claim of the system is settled before any other business at its stations.
bool HasPaymentsDue(std::string_view system);
/// The language key of the reason why a facility of the pilot's own station, built to that level, is closed.
std::optional<std::string_view> OwnFacilityRefusal(const OwnStationData& station, unsigned level);
