// The action names that travel with BUTTON_START_TOUCH and BUTTON_END_TOUCH.
//
// Quest files wait for these texts, so every value is part of the quest file format, odd spellings included. A value
// that ends in "_" is a prefix which the sender completes with a name or a number: `BUTTON_COLLECT_CARGO_ + key`.
#pragma once

#include <string>
#include <string_view>

/// A constant text that compares with strings, converts to one and can be completed with `+`.
struct ActionName : std::string_view {
    using std::string_view::string_view;

    // `std::string` has no implicit constructor from a `std::string_view`, so without this
    // operator a constant could not be handed to a parameter of type `std::string`. The result is
    // a copy that owns its characters.
    operator std::string() const { return {data(), size()}; }
    // The left side is copied into a new string, so the shared constant keeps its bare prefix.
    // `BUTTON_TIME_TICK_ + "5"` gives "BUTTON_TIME_TICK_5", and an empty completion gives the
    // prefix alone. A number must be turned into text first. The result is a `std::string`, so a
    // second `+` in the same expression is the library's and not this one.
    std::string operator+(std::string_view completion) const { return std::string(data(), size()).append(completion); }
};

namespace ButtonNames {

// clang-format off
inline constexpr ActionName BUTTON_ENGINE_LEFT = "BUTTON_ENGINE_LEFT";
// `inline` gives the whole program one object per constant, however many source files include this
// header. The view points at a string literal, which lives as long as the program, so copies of a
// constant stay valid too.
inline constexpr ActionName BUTTON_ENGINE_RIGHT = "BUTTON_ENGINE_RIGHT";
// For this constant and the next, the text is not the name: `BUTTON_TAB_SHIP_OBJECTS` travels as
// "BUTTON_shipsObjects". Renaming the constant leaves quest files untouched, while changing the
// text breaks the quests that wait for it. A search through quest files has to use the text.
inline constexpr ActionName BUTTON_TAB_SHIP_OBJECTS = "BUTTON_shipsObjects";
inline constexpr ActionName BUTTON_TAB_PLANET_OBJECTS = "BUTTON_planetsObjects";
inline constexpr ActionName BUTTON_SYS_OBJ_SELECT_SHIP = "BUTTON_SYS_OBJ_SELECT_SHIP";
inline constexpr ActionName BUTTON_SYS_OBJ_SELECT_PLANET = "BUTTON_SYS_OBJ_SELECT_PLANET";
inline constexpr ActionName BUTTON_SYS_OBJ_SELECT_CARGO = "BUTTON_SYS_OBJ_SELECT_CARGO";
inline constexpr ActionName BUTTON_SYS_OBJ_SELECT_STATION = "BUTTON_SYS_OBJ_SELECT_STATION";
inline constexpr ActionName BUTTON_SCREEN_MODULES = "BUTTON_SCREEN_MODULES";
// This text is also the beginning of the next one, which adds "_MAP". Whole texts have to be
// compared here: a test on the beginning alone would take "BUTTON_SCREEN_SYSTEM_OBJECTS_MAP" for
// this action.
inline constexpr ActionName BUTTON_SCREEN_SYSTEM_OBJECTS = "BUTTON_SCREEN_SYSTEM_OBJECTS";
inline constexpr ActionName BUTTON_SCREEN_SYSTEM_OBJECTS_MAP = "BUTTON_SCREEN_SYSTEM_OBJECTS_MAP";
inline constexpr ActionName BUTTON_ACTION_AUTOPILOT = "BUTTON_ACTION_AUTOPILOT";
inline constexpr ActionName BUTTON_ACTION_FLIGHT_ASSIST = "BUTTON_ACTION_FLIGHT_ASSIST";
inline constexpr ActionName BUTTON_SCREEN_CARGO = "BUTTON_SCREEN_CARGO";
inline constexpr ActionName BUTTON_ACTION_WARP_JUMP = "BUTTON_ACTION_WARP_JUMP";
inline constexpr ActionName BUTTON_SCREEN_MISSIONS_SHIP = "BUTTON_SCREEN_MISSIONS_SHIP";
inline constexpr ActionName BUTTON_SCREEN_REPAIR_SHIP = "BUTTON_SCREEN_REPAIR_SHIP";
inline constexpr ActionName BUTTON_DRONE_COLLECTORS = "BUTTON_DRONE_COLLECTORS";
inline constexpr ActionName BUTTON_SCREEN_SPECS = "BUTTON_SCREEN_SPECS";
inline constexpr ActionName BUTTON_SCREEN_FLEET_SHIP = "BUTTON_SCREEN_FLEET_SHIP";
inline constexpr ActionName BUTTON_ACTION_SELECT_PLANET_WITH_STATION = "BUTTON_ACTION_SELECT_PLANET_WITH_STATION";
inline constexpr ActionName BUTTON_SCREEN_ACTION_REPAIR_ALL = "BUTTON_SCREEN_ACTION_REPAIR_ALL";
inline constexpr ActionName BUTTON_SCREEN_ACTION_REFUEL = "BUTTON_SCREEN_ACTION_REFUEL";
inline constexpr ActionName BUTTON_GET_STORY_REWARD = "BUTTON_GET_STORY_REWARD";
// The port group shares the stem "BUTTON_SCREEN_PORT_", which tells "BUTTON_SCREEN_PORT_MODULES"
// from the separate "BUTTON_SCREEN_MODULES" above. One more member of the group,
// `BUTTON_SCREEN_PORT_BAR`, stands further down.
inline constexpr ActionName BUTTON_SCREEN_PORT_SHIPYARD = "BUTTON_SCREEN_PORT_SHIPYARD";
inline constexpr ActionName BUTTON_SCREEN_PORT_MODULES = "BUTTON_SCREEN_PORT_MODULES";
inline constexpr ActionName BUTTON_SCREEN_PORT_MARKET = "BUTTON_SCREEN_PORT_MARKET";
inline constexpr ActionName BUTTON_SCREEN_PORT_MISSIONS = "BUTTON_SCREEN_PORT_MISSIONS";
inline constexpr ActionName BUTTON_SCREEN_PORT_SERVICE = "BUTTON_SCREEN_PORT_SERVICE";
inline constexpr ActionName BUTTON_SCREEN_PORT_DISCOVERIES = "BUTTON_SCREEN_PORT_DISCOVERIES";
inline constexpr ActionName BUTTON_SCREEN_PLANET_INFO = "BUTTON_SCREEN_PLANET_INFO";
// The words stand in the other order in `BUTTON_ACTION_SCAN_PLANET_`. This one is a complete text,
// that one a prefix. The compiler does not notice a mix-up, since both constants have the same
// type.
inline constexpr ActionName BUTTON_ACTION_PLANET_SCAN = "BUTTON_ACTION_PLANET_SCAN";
inline constexpr ActionName BUTTON_ACTION_PLANET_LANDING = "BUTTON_ACTION_PLANET_LANDING";
inline constexpr ActionName BUTTON_ACTION_ZOOMSWITCH = "BUTTON_ACTION_ZOOMSWITCH";
inline constexpr ActionName BUTTON_ACTION_CHAFF_LAUNCHER = "BUTTON_ACTION_CHAFF_LAUNCHER";
inline constexpr ActionName BUTTON_ACTION_SPECTRUM = "BUTTON_ACTION_SPECTRUM";
inline constexpr ActionName BUTTON_ACTION_HEATSINK = "BUTTON_ACTION_HEATSINK";
inline constexpr ActionName BUTTON_ACTION_MISSILE_DEF = "BUTTON_ACTION_MISSILE_DEF";
inline constexpr ActionName BUTTON_ACTION_SHIELD_CELL = "BUTTON_ACTION_SHIELD_CELL";
inline constexpr ActionName BUTTON_ACTION_FIGHTERS = "BUTTON_ACTION_FIGHTERS";
inline constexpr ActionName BUTTON_ACTION_SILENT_MODE = "BUTTON_ACTION_SILENT_MODE";
inline constexpr ActionName BUTTON_SCREEN_GALAXY_MAP = "BUTTON_SCREEN_GALAXY_MAP";
inline constexpr ActionName BUTTON_SCREEN_ACTION_MAP_ROUTE = "BUTTON_SCREEN_ACTION_MAP_ROUTE";
inline constexpr ActionName BUTTON_SCREEN_ACTION_MAP_ADD_POINT = "BUTTON_SCREEN_ACTION_MAP_ADD_POINT";
inline constexpr ActionName BUTTON_SCREEN_MAP_BOOKMARK_ADD = "BUTTON_SCREEN_MAP_BOOKMARK_ADD";
inline constexpr ActionName BUTTON_SCREEN_MAP_BOOKMARKS = "BUTTON_SCREEN_MAP_BOOKMARKS";
inline constexpr ActionName BUTTON_SCREEN_GALAXY_MAP_FILTERS = "BUTTON_SCREEN_GALAXY_MAP_FILTERS";
inline constexpr ActionName BUTTON_ACTION_POWER_SYS = "BUTTON_ACTION_POWER_SYS";
inline constexpr ActionName BUTTON_ACTION_POWER_WEP = "BUTTON_ACTION_POWER_WEP";
inline constexpr ActionName BUTTON_ACTION_POWER_ENG = "BUTTON_ACTION_POWER_ENG";
inline constexpr ActionName BUTTON_ACTION_ATTACK = "BUTTON_ACTION_ATTACK";
inline constexpr ActionName BUTTON_ACTION_FIRE = "BUTTON_ACTION_FIRE";
inline constexpr ActionName BUTTON_ACTION_BRAKE = "BUTTON_ACTION_BRAKE";
inline constexpr ActionName BUTTON_ACTION_FN1 = "BUTTON_ACTION_FN1";
inline constexpr ActionName BUTTON_ACTION_FN2 = "BUTTON_ACTION_FN2";
inline constexpr ActionName BUTTON_ACTION_FN3 = "BUTTON_ACTION_FN3";
inline constexpr ActionName BUTTON_ACTION_BOOST = "BUTTON_ACTION_BOOST";
inline constexpr ActionName BUTTON_ACTION_SHOW_EXTERNAL = "BUTTON_ACTION_SHOW_EXTERNAL";
inline constexpr ActionName BUTTON_ACTION_BOTTOM_MENU = "BUTTON_ACTION_BOTTOM_MENU";
inline constexpr ActionName BUTTON_ACTION_SETTINGS = "BUTTON_ACTION_SETTINGS";
inline constexpr ActionName BUTTON_ACTION_QUICKSAVE = "BUTTON_ACTION_QUICKSAVE";
inline constexpr ActionName BUTTON_ACTION_HELP = "BUTTON_ACTION_HELP";
// A different text from `BUTTON_ACHIVs` below, in stem, spelling and case. Comparison heeds all
// three, so neither can stand for the other.
inline constexpr ActionName BUTTON_ACTION_ACHIVES = "BUTTON_ACTION_ACHIVES";
inline constexpr ActionName BUTTON_ACTION_SHOW_SHIP_MENU = "BUTTON_ACTION_SHOW_SHIP_MENU";
inline constexpr ActionName BUTTON_ACTION_SHOW_STATION_MENU = "BUTTON_ACTION_SHOW_STATION_MENU";
inline constexpr ActionName BUTTON_CLICK_GREEN_GOODS = "BUTTON_CLICK_GREEN_GOODS";
inline constexpr ActionName BUTTON_CLICK_RED_GOODS = "BUTTON_CLICK_RED_GOODS";
inline constexpr ActionName BUTTON_CLICK_BUY_GREEN_GOODS = "BUTTON_CLICK_BUY_GREEN_GOODS";
// The name says RED and the text says GREEN. What travels is "BUTTON_CLICK_SELL_GREEN_GOODS", and
// no constant here has the text "BUTTON_CLICK_SELL_RED_GOODS", so a quest has to be written with
// the text and not with the name.
inline constexpr ActionName BUTTON_CLICK_SELL_RED_GOODS = "BUTTON_CLICK_SELL_GREEN_GOODS";
inline constexpr ActionName BUTTON_CLICK_SELL_GOODS_WITH_PROFIT = "BUTTON_CLICK_SELL_GOODS_WITH_PROFIT";
inline constexpr ActionName BUTTON_CLICK_SHIPYARD_MODULES_SHIELDS = "BUTTON_CLICK_SHIPYARD_MODULES_SHIELDS";
inline constexpr ActionName BUTTON_CLICK_SELECT_ENEMY = "BUTTON_CLICK_SELECT_ENEMY";
inline constexpr ActionName BUTTON_CLICK_SHIPYARD_MODULES_SHIELDS_2D = "BUTTON_CLICK_SHIPYARD_MODULES_SHIELDS_2D";
// The stem changes from "BUTTON_CLICK_" to "BUTTON_ACTION_" here, so adding "_BUY" to the constant
// above would give a text that no constant has.
inline constexpr ActionName BUTTON_ACTION_SHIPYARD_MODULES_SHIELDS_2D_BUY =
    "BUTTON_ACTION_SHIPYARD_MODULES_SHIELDS_2D_BUY";
inline constexpr ActionName BUTTON_CLICK_TURN_ON_MODULE = "BUTTON_CLICK_TURN_ON_MODULE";
inline constexpr ActionName BUTTON_CLICK_CHANGE_MODULE_PRIORITY = "BUTTON_CLICK_CHANGE_MODULE_PRIORITY";
inline constexpr ActionName BUTTON_CLICK_ACCEPT_STORY_MISSION = "BUTTON_CLICK_ACCEPT_STORY_MISSION";
// The first of the prefixes. The constant's own name ends in "_" as well, which shows at the place
// of use that a completion has to follow. With "Sol" added it becomes
// "BUTTON_SCREEN_ACTION_ROUTE_SYSTEM_Sol"; sent bare, it would not equal a completed text that a
// quest waits for.
inline constexpr ActionName BUTTON_SCREEN_ACTION_ROUTE_SYSTEM_ = "BUTTON_SCREEN_ACTION_ROUTE_SYSTEM_";
// Complete as it stands, though `BUTTON_ACTION_WARP_END_SYSTEM_` begins with the same letters and
// goes on to a completion. Only a test for equality keeps "BUTTON_ACTION_WARP_END_SYSTEM_Sol" from
// passing as this action.
inline constexpr ActionName BUTTON_ACTION_WARP_END = "BUTTON_ACTION_WARP_END";
inline constexpr ActionName BUTTON_ACTION_WARP_BEGIN = "BUTTON_ACTION_WARP_BEGIN";
inline constexpr ActionName BUTTON_ACTION_WARP_IN_SYSTEM_ = "BUTTON_ACTION_WARP_IN_SYSTEM_";
inline constexpr ActionName BUTTON_ACTION_WARP_END_SYSTEM_ = "BUTTON_ACTION_WARP_END_SYSTEM_";
inline constexpr ActionName BUTTON_ACTION_PIRATE_SPAWN = "BUTTON_ACTION_PIRATE_SPAWN";
inline constexpr ActionName BUTTON_ACTION_CARAVAN_SPAWN = "BUTTON_ACTION_CARAVAN_SPAWN";
// This text and the three after it spell the mission in capitals with underscores. The mixed-case
// mission texts further down are separate: "BUTTON_ACTION_MISSION_MINING_COMPLETE" and
// "BUTTON_ACTION_MissionTypeMiningCOMPLETE" are both part of the format, and the one does not
// equal the other.
inline constexpr ActionName BUTTON_ACTION_MISSION_HUNT_COMPLETE = "BUTTON_ACTION_MISSION_HUNT_COMPLETE";
inline constexpr ActionName BUTTON_ACTION_MISSION_MINING_COMPLETE = "BUTTON_ACTION_MISSION_MINING_COMPLETE";
inline constexpr ActionName BUTTON_ACTION_MISSION_RESCUE_COMPLETE = "BUTTON_ACTION_MISSION_RESCUE_COMPLETE";
inline constexpr ActionName BUTTON_ACTION_MISSION_BUGHUNT_COMPLETE = "BUTTON_ACTION_MISSION_BUGHUNT_COMPLETE";
inline constexpr ActionName BUTTON_ACTION_DIALOG_COMPLETE = "BUTTON_ACTION_DIALOG_COMPLETE";
inline constexpr ActionName BUTTON_ACTION_CLICK_STATION_ = "BUTTON_ACTION_CLICK_STATION_";
inline constexpr ActionName BUTTON_ACTION_SHIP_DESTROYED_ = "BUTTON_ACTION_SHIP_DESTROYED_";
// Also the beginning of `BUTTON_ACTION_SCAN_PLANET_TYPE_`. The text
// "BUTTON_ACTION_SCAN_PLANET_TYPE_3" starts with this prefix too, and cutting it off would leave
// "TYPE_3" as the completion. Code that takes such texts apart has to try the longer prefix first.
inline constexpr ActionName BUTTON_ACTION_SCAN_PLANET_ = "BUTTON_ACTION_SCAN_PLANET_";
inline constexpr ActionName BUTTON_ACTION_CLICK_PLANET_ = "BUTTON_ACTION_CLICK_PLANET_";
inline constexpr ActionName BUTTON_SCAN_CARGO = "BUTTON_SCAN_CARGO";
inline constexpr ActionName BUTTON_SET_AS_TARGET = "BUTTON_SET_AS_TARGET";
inline constexpr ActionName BUTTON_ATTACK_NPC = "BUTTON_ATTACK_NPC";
inline constexpr ActionName BUTTON_PLANET_TAKEOFF = "BUTTON_PLANET_TAKEOFF";
inline constexpr ActionName BUTTON_PLANET_MINING = "BUTTON_PLANET_MINING";
inline constexpr ActionName BUTTON_PLANET_LEFT = "BUTTON_PLANET_LEFT";
inline constexpr ActionName BUTTON_PLANET_RIGHT = "BUTTON_PLANET_RIGHT";
inline constexpr ActionName BUTTON_PLANET_ENGINES = "BUTTON_PLANET_ENGINES";
inline constexpr ActionName BUTTON_PLANET_MOTOR_MODE = "BUTTON_PLANET_MOTOR_MODE";
inline constexpr ActionName BUTTON_SCREEN_PORT_BAR = "BUTTON_SCREEN_PORT_BAR";
// `BUTTON_PLANET_MINING`, this prefix and `BUTTON_PLANET_MINING_END` share a beginning, but only
// this one takes a completion. The other two are compared as whole texts.
inline constexpr ActionName BUTTON_PLANET_MINING_DONE_ = "BUTTON_PLANET_MINING_DONE_";
inline constexpr ActionName BUTTON_COLLECT_MATERIAL_ = "BUTTON_COLLECT_MATERIAL_";
// The completion is taken over as it stands, with its case, spaces and further underscores.
// `BUTTON_COLLECT_CARGO_ + "a_b"` is "BUTTON_COLLECT_CARGO_a_b", and a quest has to spell the key
// in just that way.
inline constexpr ActionName BUTTON_COLLECT_CARGO_ = "BUTTON_COLLECT_CARGO_";
inline constexpr ActionName BUTTON_LAND_ON_PLANET_ = "BUTTON_LAND_ON_PLANET_";
inline constexpr ActionName BUTTON_LEAVE_PLANET = "BUTTON_LEAVE_PLANET";
inline constexpr ActionName BUTTON_ACTION_SCAN_PLANET_TYPE_ = "BUTTON_ACTION_SCAN_PLANET_TYPE_";
inline constexpr ActionName BUTTON_ACTION_PLAYER_DIST_ = "BUTTON_ACTION_PLAYER_DIST_";
inline constexpr ActionName BUTTON_ACTION_MATERIAL_BELT_ = "BUTTON_ACTION_MATERIAL_BELT_";
inline constexpr ActionName BUTTON_ACTION_SELECT_SHIP_ = "BUTTON_ACTION_SELECT_SHIP_";
inline constexpr ActionName BUTTON_ACTION_SHIP_WARPED_ = "BUTTON_ACTION_SHIP_WARPED_";
inline constexpr ActionName BUTTON_ACTION_WARP_TRACK_ = "BUTTON_ACTION_WARP_TRACK_";
// Takes a completion, while `BUTTON_PLAYER_SHIP_STOP` below does not and has no closing "_".
// Neither text begins with the other, so even a test on the beginning keeps them apart.
inline constexpr ActionName BUTTON_SHIP_STOP_ = "BUTTON_SHIP_STOP_";
inline constexpr ActionName BUTTON_PLANET_MINING_END = "BUTTON_PLANET_MINING_END";
inline constexpr ActionName BUTTON_PLAYER_SHIP_STOP = "BUTTON_PLAYER_SHIP_STOP";
inline constexpr ActionName BUTTON_ACTION_NEBULA_ = "BUTTON_ACTION_NEBULA_";
// This constant and the four after it either leave out the word SCREEN or put it last, unlike the
// "BUTTON_SCREEN_" group above. A filter on that stem would miss them.
inline constexpr ActionName BUTTON_SHIPSHOP = "BUTTON_SHIPSHOP";
inline constexpr ActionName BUTTON_MODULESSHOP = "BUTTON_MODULESSHOP";
inline constexpr ActionName BUTTON_ENGINEER_SCREEN = "BUTTON_ENGINEER_SCREEN";
inline constexpr ActionName BUTTON_GARAGE_SCREEN = "BUTTON_GARAGE_SCREEN";
inline constexpr ActionName BUTTON_RESCUE_SCREEN = "BUTTON_RESCUE_SCREEN";
inline constexpr ActionName BUTTON_NO_ENEMY = "BUTTON_NO_ENEMY";
inline constexpr ActionName BUTTON_TIME_TICK_ = "BUTTON_TIME_TICK_";
inline constexpr ActionName BUTTON_ACHIVs = "BUTTON_ACHIVs";
inline constexpr ActionName BUTTON_LEADER_BOARD_PLANETS = "BUTTON_LEADER_BOARD_PLANETS";
inline constexpr ActionName BUTTON_LEADER_BOARD_SYSTEMS = "BUTTON_LEADER_BOARD_SYSTEMS";
inline constexpr ActionName BUTTON_LEADER_BOARD_BATTLES = "BUTTON_LEADER_BOARD_BATTLES";
// The event texts come in three families, SPAWN, ACTIVATE and END, but the families do not line
// up. PIRATES and the three "vs" pairs have all three stages; REPAIR, REFUEL, WRECK and
// PIRATE_MISSION have no END, and ZENTARKS has no ACTIVATE. A quest step can therefore not count
// on an END text for every event.
inline constexpr ActionName BUTTON_EVENT_SPAWN_PIRATES = "BUTTON_EVENT_SPAWN_PIRATES";
inline constexpr ActionName BUTTON_EVENT_SPAWN_NPC_KILLTARGET = "BUTTON_EVENT_SPAWN_NPC_KILLTARGET";
inline constexpr ActionName BUTTON_EVENT_SPAWN_PIRATE_MISSION = "BUTTON_EVENT_SPAWN_PIRATE_MISSION";
inline constexpr ActionName BUTTON_EVENT_SPAWN_REPAIR = "BUTTON_EVENT_SPAWN_REPAIR";
inline constexpr ActionName BUTTON_EVENT_SPAWN_REFUEL = "BUTTON_EVENT_SPAWN_REFUEL";
inline constexpr ActionName BUTTON_EVENT_SPAWN_WRECK = "BUTTON_EVENT_SPAWN_WRECK";
// The "vs" is in small letters in all nine event texts that contain it. Turning such a text into
// capitals would lose the match.
inline constexpr ActionName BUTTON_EVENT_SPAWN_PIRATEvsNPC = "BUTTON_EVENT_SPAWN_PIRATEvsNPC";
inline constexpr ActionName BUTTON_EVENT_SPAWN_PIRATEvsLAW = "BUTTON_EVENT_SPAWN_PIRATEvsLAW";
inline constexpr ActionName BUTTON_EVENT_SPAWN_ANGLERvsNPC = "BUTTON_EVENT_SPAWN_ANGLERvsNPC";
inline constexpr ActionName BUTTON_EVENT_SPAWN_ZENTARKS = "BUTTON_EVENT_SPAWN_ZENTARKS";
// Swapping the stage word does not work for this one: there is no ACTIVATE_BUGHUNT and no
// END_BUGHUNT. The nearest texts in those families are "BUTTON_EVENT_ACTIVATE_ALIENBUGS" and
// "BUTTON_EVENT_END_BUGSKILLED".
inline constexpr ActionName BUTTON_EVENT_SPAWN_BUGHUNT = "BUTTON_EVENT_SPAWN_BUGHUNT";
inline constexpr ActionName BUTTON_EVENT_ACTIVATE_PIRATEvsLAW = "BUTTON_EVENT_ACTIVATE_PIRATEvsLAW";
inline constexpr ActionName BUTTON_EVENT_ACTIVATE_ANGLERvsNPC = "BUTTON_EVENT_ACTIVATE_ANGLERvsNPC";
inline constexpr ActionName BUTTON_EVENT_ACTIVATE_PIRATEvsNPC = "BUTTON_EVENT_ACTIVATE_PIRATEvsNPC";
inline constexpr ActionName BUTTON_EVENT_ACTIVATE_WRECK = "BUTTON_EVENT_ACTIVATE_WRECK";
inline constexpr ActionName BUTTON_EVENT_ACTIVATE_REPAIR = "BUTTON_EVENT_ACTIVATE_REPAIR";
inline constexpr ActionName BUTTON_EVENT_ACTIVATE_REFUEL = "BUTTON_EVENT_ACTIVATE_REFUEL";
inline constexpr ActionName BUTTON_EVENT_ACTIVATE_PIRATE_MISSION = "BUTTON_EVENT_ACTIVATE_PIRATE_MISSION";
inline constexpr ActionName BUTTON_EVENT_ACTIVATE_PIRATES = "BUTTON_EVENT_ACTIVATE_PIRATES";
inline constexpr ActionName BUTTON_EVENT_ACTIVATE_MURDERCONTRACT = "BUTTON_EVENT_ACTIVATE_MURDERCONTRACT";
inline constexpr ActionName BUTTON_EVENT_ACTIVATE_INTIMIDATE = "BUTTON_EVENT_ACTIVATE_INTIMIDATE";
inline constexpr ActionName BUTTON_EVENT_ACTIVATE_ALIENBUGS = "BUTTON_EVENT_ACTIVATE_ALIENBUGS";
inline constexpr ActionName BUTTON_EVENT_END_PIRATES = "BUTTON_EVENT_END_PIRATES";
inline constexpr ActionName BUTTON_EVENT_END_ZENTARKS = "BUTTON_EVENT_END_ZENTARKS";
inline constexpr ActionName BUTTON_EVENT_END_ANGLERvsNPC = "BUTTON_EVENT_END_ANGLERvsNPC";
inline constexpr ActionName BUTTON_EVENT_END_PIRATEvsNPC = "BUTTON_EVENT_END_PIRATEvsNPC";
inline constexpr ActionName BUTTON_EVENT_END_PIRATEvsLAW = "BUTTON_EVENT_END_PIRATEvsLAW";
inline constexpr ActionName BUTTON_MINING_PIRATE_SPAWN = "BUTTON_MINING_PIRATE_SPAWN";
inline constexpr ActionName BUTTON_SCANNED_ATTACKED_BY_PIRATE = "BUTTON_SCANNED_ATTACKED_BY_PIRATE";
inline constexpr ActionName BUTTON_SCREEN_OWNSTATION = "BUTTON_SCREEN_OWNSTATION";
// Has no stage word, while its END partner on the next line carries one in the middle. The partner
// can therefore not be made by completing this text with `+`.
inline constexpr ActionName BUTTON_EVENT_OWNSTATION_PIRATES = "BUTTON_EVENT_OWNSTATION_PIRATES";
inline constexpr ActionName BUTTON_EVENT_END_OWNSTATION_PIRATES = "BUTTON_EVENT_END_OWNSTATION_PIRATES";
inline constexpr ActionName BUTTON_ACTION_GATES_REPAIR = "BUTTON_ACTION_GATES_REPAIR";
// The name says SESMIC and the text SEISMIC. Quest files see only the text with its completion,
// such as "BUTTON_ACTION_SEISMIC_CHRG_2".
inline constexpr ActionName BUTTON_ACTION_SESMIC_CHRG_ = "BUTTON_ACTION_SEISMIC_CHRG_";
inline constexpr ActionName BUTTON_ACTION_SEISMIC_BOOM_S = "BUTTON_ACTION_SEISMIC_BOOM_S";
inline constexpr ActionName BUTTON_ACTION_SEISMIC_BOOM_F = "BUTTON_ACTION_SEISMIC_BOOM_F";
inline constexpr ActionName BUTTON_OWNSTATION_UPGRADE_BAR = "BUTTON_OWNSTATION_UPGRADE_BAR";
inline constexpr ActionName BUTTON_OWNSTATION_UPGRADE_TRADE = "BUTTON_OWNSTATION_UPGRADE_TRADE";
inline constexpr ActionName BUTTON_EVENT_END_BUGSKILLED = "BUTTON_EVENT_END_BUGSKILLED";
// Opens a block of twelve COMPLETE texts, and their twelve Start partners follow in the same
// order. "COMPLETE" is in capitals and "Start" is not, and both are joined on without an
// underscore. A new mission type needs a line in each block to keep the two in step.
inline constexpr ActionName BUTTON_ACTION_MissionTypeMiningCOMPLETE = "BUTTON_ACTION_MissionTypeMiningCOMPLETE";
inline constexpr ActionName BUTTON_ACTION_MissionTypeFindGoodsCOMPLETE = "BUTTON_ACTION_MissionTypeFindGoodsCOMPLETE";
// Lacks the "Type" that the other eleven have, and so does `BUTTON_ACTION_MissionRescueStart`. A
// text put together as "BUTTON_ACTION_MissionType", the type and "COMPLETE" would miss it.
inline constexpr ActionName BUTTON_ACTION_MissionRescueCOMPLETE = "BUTTON_ACTION_MissionRescueCOMPLETE";
inline constexpr ActionName BUTTON_ACTION_MissionTypeCaravanHuntCOMPLETE =
    "BUTTON_ACTION_MissionTypeCaravanHuntCOMPLETE";
inline constexpr ActionName BUTTON_ACTION_MissionTypeIntimidateCOMPLETE = "BUTTON_ACTION_MissionTypeIntimidateCOMPLETE";
inline constexpr ActionName BUTTON_ACTION_MissionTypeBugHuntCOMPLETE = "BUTTON_ACTION_MissionTypeBugHuntCOMPLETE";
inline constexpr ActionName BUTTON_ACTION_MissionTypeContractMurderCOMPLETE =
    "BUTTON_ACTION_MissionTypeContractMurderCOMPLETE";
inline constexpr ActionName BUTTON_ACTION_MissionTypeTouristCOMPLETE = "BUTTON_ACTION_MissionTypeTouristCOMPLETE";
inline constexpr ActionName BUTTON_ACTION_MissionTypeCourierCOMPLETE = "BUTTON_ACTION_MissionTypeCourierCOMPLETE";
inline constexpr ActionName BUTTON_ACTION_MissionTypeMoneyHelpCOMPLETE = "BUTTON_ACTION_MissionTypeMoneyHelpCOMPLETE";
inline constexpr ActionName BUTTON_ACTION_MissionTypePirateHuntCOMPLETE = "BUTTON_ACTION_MissionTypePirateHuntCOMPLETE";
inline constexpr ActionName BUTTON_ACTION_MissionTypeTransferGoodsCOMPLETE =
    "BUTTON_ACTION_MissionTypeTransferGoodsCOMPLETE";
inline constexpr ActionName BUTTON_ACTION_MissionTypeMiningStart = "BUTTON_ACTION_MissionTypeMiningStart";
inline constexpr ActionName BUTTON_ACTION_MissionTypeFindGoodsStart = "BUTTON_ACTION_MissionTypeFindGoodsStart";
inline constexpr ActionName BUTTON_ACTION_MissionRescueStart = "BUTTON_ACTION_MissionRescueStart";
inline constexpr ActionName BUTTON_ACTION_MissionTypeCaravanHuntStart = "BUTTON_ACTION_MissionTypeCaravanHuntStart";
inline constexpr ActionName BUTTON_ACTION_MissionTypeIntimidateStart = "BUTTON_ACTION_MissionTypeIntimidateStart";
inline constexpr ActionName BUTTON_ACTION_MissionTypeBugHuntStart = "BUTTON_ACTION_MissionTypeBugHuntStart";
inline constexpr ActionName BUTTON_ACTION_MissionTypeContractMurderStart =
    "BUTTON_ACTION_MissionTypeContractMurderStart";
inline constexpr ActionName BUTTON_ACTION_MissionTypeTouristStart = "BUTTON_ACTION_MissionTypeTouristStart";
inline constexpr ActionName BUTTON_ACTION_MissionTypeCourierStart = "BUTTON_ACTION_MissionTypeCourierStart";
inline constexpr ActionName BUTTON_ACTION_MissionTypeMoneyHelpStart = "BUTTON_ACTION_MissionTypeMoneyHelpStart";
inline constexpr ActionName BUTTON_ACTION_MissionTypePirateHuntStart = "BUTTON_ACTION_MissionTypePirateHuntStart";
inline constexpr ActionName BUTTON_ACTION_MissionTypeTransferGoodsStart = "BUTTON_ACTION_MissionTypeTransferGoodsStart";
// Stands outside both blocks: neither "Start" nor "COMPLETE" follows, and without a closing "_" it
// is no prefix either. The completion text on the next line goes back to capitals with
// underscores.
inline constexpr ActionName BUTTON_ACTION_MissionTypeIllegal = "BUTTON_ACTION_MissionTypeIllegal";
inline constexpr ActionName BUTTON_ACTION_MISSION_ILLEGAL_COMPLETE = "BUTTON_ACTION_MISSION_ILLEGAL_COMPLETE";
inline constexpr ActionName BUTTON_WARP_ALIEN_HOOK = "BUTTON_WARP_ALIEN_HOOK";
// clang-format on

}  // namespace ButtonNames
