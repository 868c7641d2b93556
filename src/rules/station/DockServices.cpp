/*
 * Fills in one station's services from two sources: the facility levels for the player's own
 * station, the galaxy's catalogue for the rest. The engineer is looked up by name in both cases.
 */
#include "rules/station/DockServices.h"

#include "rules/common/SystemSafety.h"
#include "rules/flight/Refusals.h"
#include "rules/galaxy/DBs.h"
#include "rules/modules/Engineer.h"
#include "rules/ownstation/OwnStation.h"

DockServices DockServices::At(std::string_view station, bool isOwnStation) {
    const OwnStationData& own = OwnStation();
    DockServices services;
    services.shipShop = !isOwnStation || !OwnFacilityRefusal(own, own._level_shipsShop);
    services.moduleShop = !isOwnStation || !OwnFacilityRefusal(own, own._level_modulesStore);
    services.engineer = Engineer::AtStation(station) != nullptr;

    // The own station is not looked up, so its pod buyer stays empty, as does that of a station
    // the catalogue lacks. An entry without a system object counts as lawful and gets the rescue
    // service.
    if (const StationDBItem* entry = isOwnStation ? nullptr : DBs::GetStation(station)) {
        const bool lawless = entry->systemObject && entry->systemObject->security == SystemSafety::Anarchy;
        services.podBuyer = lawless ? PodBuyer::BlackMarket : PodBuyer::RescueService;
    }
    return services;
}
