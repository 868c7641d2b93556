// The station window: the host of every screen that the player uses while docked.
#pragma once

#include "ui/kit/ScreenHost.h"

// Other classes use it mainly as a set of names: screens pass these ids to goTo, and Routes()
// binds each id to a class. An id without a route names no screen of this host.
class MarketMenu : public ScreenHost {
public:
    MarketMenu();

    /// The one host; null until a game is loaded.
    inline static WeakRef<MarketMenu> _instance;

    // clang-format off
    static constexpr std::string_view SCREEN_STATION_ID = "SCREEN_STATION_ID";
    // A hub between the station and the ship screens. GarageScreen's back button names it
    // outright, so the way back does not depend on how the garage was reached.
    static constexpr std::string_view SCREEN_SHIP_MODULES_GARAGE_ID = "SCREEN_SHIP_MODULES_GARAGE_ID";
    static constexpr std::string_view SCREEN_MISSIONS_ID = "SCREEN_MISSIONS_ID";
    // Lists SCREEN_MISSIONS_ID as its only neighbour, so it leads to the station by way of the
    // missions.
    static constexpr std::string_view SCREEN_MISSION_RESULT_ID = "SCREEN_MISSION_RESULT_ID";
    static constexpr std::string_view SCREEN_OWNSTATION_ID = "SCREEN_OWNSTATION_ID";
    static constexpr std::string_view SCREEN_MARKET_SHOP_ID = "SCREEN_MARKET_SHOP_ID";
    static constexpr std::string_view SCREEN_BUY_SELL_ID = "SCREEN_BUY_SELL_ID";
    static constexpr std::string_view SCREEN_SHIP_SHOP_ID = "SCREEN_SHIP_SHOP_ID";
    static constexpr std::string_view SCREEN_SHIP_SHOP_OVERVIEW_ID = "SCREEN_SHIP_SHOP_OVERVIEW_ID";
    static constexpr std::string_view SCREEN_GARAGE_ID = "SCREEN_GARAGE_ID";
    static constexpr std::string_view SCREEN_ENGINEER_ID = "SCREEN_ENGINEER_ID";
    static constexpr std::string_view SCREEN_MODULES_SHOP_ID = "SCREEN_MODULES_SHOP_ID";
    static constexpr std::string_view SCREEN_MODULES_SHOP_AVAILABLE_ID = "SCREEN_MODULES_SHOP_AVAILABLE_ID";
    static constexpr std::string_view SCREEN_MODULES_STORAGE_AVAILABLE_ID = "SCREEN_MODULES_STORAGE_AVAILABLE_ID";
    static constexpr std::string_view SCREEN_MODULES_SHOP_BUY_ID = "SCREEN_MODULES_SHOP_BUY_ID";
    static constexpr std::string_view SCREEN_MODULES_MODULE_INFO_ID = "SCREEN_MODULES_MODULE_INFO_ID";
    static constexpr std::string_view SCREEN_REPAIR_ID = "SCREEN_REPAIR_ID";
    static constexpr std::string_view SCREEN_DISCOVERIES_ID = "SCREEN_DISCOVERIES_ID";
    static constexpr std::string_view SCREEN_BAR_ID = "SCREEN_BAR_ID";
    static constexpr std::string_view SCREEN_RESCUE_SERVICE_ID = "SCREEN_RESCUE_SERVICE_ID";
    static constexpr std::string_view SCREEN_PAYMENTS_ID = "SCREEN_PAYMENTS_ID";
    // clang-format on

private:
    // Static because the constructor calls it to supply the base class's argument, when no member
    // may be used yet. It returns a fresh table by value.
    static std::vector<engine::ScreenRoute> Routes();
};
