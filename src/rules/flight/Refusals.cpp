#include "rules/flight/Refusals.h"

#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"

void Refuse(std::string message, std::string kind) {
    ShowMessage(std::move(message), 2, TextColor::Red, std::move(kind));
}

bool ModuleNeed::Require(const Modules& modules) const {
    const int slot = modules.GetModulesIndexByCategory(category);
    const char* fault = nullptr;
    if (slot < 0) {
        fault = "NoModule";
    } else if (!modules.isOnModule(slot)) {
        fault = "NoPower";
    } else if (modules.At(slot)->integrityPercent() < minIntegrity) {
        fault = "DamagedModule";
    }
    if (fault) Refuse(fault);
    return !fault;
}

void ModuleNeed::Refuse(std::string_view key) const {
    ::Refuse(text(key) + category->Name(), messageKind);
}

std::optional<std::string_view> DockingRefusal(const ShipInfo& ship, double speed, bool fightersOut) {
    if (speed > 0) return "WarpSpeedError";
    if (!ship.MASS_LOCK.empty()) return "inBattleError";
    if (fightersOut) return "FightersStationError";
    return std::nullopt;
}

bool HasPaymentsDue(std::string_view system) {
    const ProgressData& progress = Game::save->_progress;
    return progress.GetSystemFine(system) > 0 || progress.GetSystemBounty(system) > 0;
}

std::optional<std::string_view> OwnFacilityRefusal(const OwnStationData& station, unsigned level) {
    if (!station.isRepaired()) return "OwnStationDamaged";
    if (level == 0) return "OwnStationSubModuleNoneError";
    return std::nullopt;
}
