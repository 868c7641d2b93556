// Every event of the bus with the type of its payload, and shorthands for the commonest ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EventBus.h"
#include "engine/display/Geometry.h"
#include "engine/widgets/SoftKey.h"
#include "rules/career/Date.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Payloads.h"

class MissionCard;
class Save;
class ShipInfo;
class StationBase;
struct BaseModule;
struct CompositionType;
struct GamePadButtonState;
struct MarketSource;
struct PlanetConfig;
struct StarSystemEvent;

namespace Events {

// clang-format off
// Controls and actions
inline constexpr Event<std::string> BUTTON_START_TOUCH{"BUTTON_START_TOUCH"};  // action name: a control was pressed
/// Action name: released, or something happened.
inline constexpr Event<std::string> BUTTON_END_TOUCH{"BUTTON_END_TOUCH"};
inline constexpr Event<engine::Point> BUTTON_MOVE_TOUCH{"BUTTON_MOVE_TOUCH"};
inline constexpr Event<const engine::SoftKey> TEXTINPUT{"TEXTINPUT"};
inline constexpr Event<> MENU_SWIPE_END{"MENU_SWIPE_END"};

// Messages, dialogs and the HUD pointer
inline constexpr Event<MessageInfo> SHOW_MESSAGE{"SHOW_MESSAGE"};
inline constexpr Event<std::vector<DialogText>> SHOW_DIALOG{"SHOW_DIALOG"};
inline constexpr Event<DialogAnswer> DIALOG_BUTTON_END_TOUCH{"DIALOG_BUTTON_END_TOUCH"};
inline constexpr Event<> DIALOG_PANEL_HIDE{"DIALOG_PANEL_HIDE"};
inline constexpr Event<> QUEST_END{"QUEST_END"};
inline constexpr Event<ArrowTarget> SET_ARROW_TO_OBJECT{"SET_ARROW_TO_OBJECT"};  // no object clears the pointer

// Saves
inline constexpr Event<Ref<Save>> SAVE_LOADED{"SAVE_LOADED"};
inline constexpr Event<std::string> CLOUDSAVE_ERROR{"CLOUDSAVE_ERROR"};  // any outcome, success included
inline constexpr Event<> AUTOSAVE_FAILED{"AUTOSAVE_FAILED"};  // the first auto-save that failed after one that wrote
inline constexpr Event<> SETTINGS_NOT_KEPT{"SETTINGS_NOT_KEPT"};  // a store of the settings failed where they were kept
inline constexpr Event<> PROGRESS_NOT_KEPT{"PROGRESS_NOT_KEPT"};  // the first win since one that the services stored
                                                                  // that they could not store
inline constexpr Event<> SERVICES_READY{"SERVICES_READY"};  // the game services read what they stored: the cloud
                                                            // save and the sign-in may be asked for
inline constexpr Event<> SERVICES_KEPT_FOUND{"SERVICES_KEPT_FOUND"};  // what the game services still keep where no
                                                                      // game is saved in the data folder was found
inline constexpr Event<> GAME_MADE_LIVE{"GAME_MADE_LIVE"};  // a new or loaded game replaced the one played
inline constexpr Event<int> SAVE_SLOT_SELECTED{"SAVE_SLOT_SELECTED"};

// Routes and jumps
inline constexpr Event<ROUTE_Data> ROUTE_CHANGED{"ROUTE_CHANGED"};
inline constexpr Event<Ref<RoutePoint>> MAP_CURRENT_POINT{"MAP_CURRENT_POINT"};
inline constexpr Event<> MAP_SELECTED_POINT{"MAP_SELECTED_POINT"};
inline constexpr Event<std::string> MARKET_MAP_FILTER_CHANGE{"MARKET_MAP_FILTER_CHANGE"};
inline constexpr Event<> REDRAW_GALAXYMAP{"REDRAW_GALAXYMAP"};
inline constexpr Event<> RECALC_JUMP{"RECALC_JUMP"};
inline constexpr Event<> WARPED{"WARPED"};  // the world enters route point 1
inline constexpr Event<> WAPR_END{"WAPR_END"};  // the arrival sequence is over

// The current star system
inline constexpr Event<std::vector<Ref<PlanetConfig>>> SYSTEM_CHANGED{"SYSTEM_CHANGED"};
inline constexpr Event<std::uint32_t> SYSTEM_ID_CHANGED{"SYSTEM_ID_CHANGED"};
inline constexpr Event<std::vector<Ref<PlanetSputAst>>> PLANETS_CREATED{"PLANETS_CREATED"};
inline constexpr Event<std::vector<Ref<StationBase>>> STATIONS_CHANGED{"STATIONS_CHANGED"};
inline constexpr Event<BG_Data> BG_COLOR_CHANGED{"BG_COLOR_CHANGED"};
inline constexpr Event<AsteroidInfo> ASTEROID_BELT_IN{"ASTEROID_BELT_IN"};
inline constexpr Event<> LIGHTING_FLASH{"LIGHTING_FLASH"};
inline constexpr Event<int> PLANET_SELECTED{"PLANET_SELECTED"};
inline constexpr Event<int> STATION_SELECTED{"STATION_SELECTED"};
inline constexpr Event<int> GATES_SELECTED{"GATES_SELECTED"};
inline constexpr Event<std::string> SYSTEM_OBJECT_DISCOVERED{"SYSTEM_OBJECT_DISCOVERED"};
inline constexpr Event<int> PLANET_START_SCAN{"PLANET_START_SCAN"};
inline constexpr Event<Ref<PlanetSputAst>> PLANET_SCAN_COMPLETED{"PLANET_SCAN_COMPLETED"};
inline constexpr Event<int> PLANET_SCAN_COMPLETED_ID{"PLANET_SCAN_COMPLETED_ID"};
inline constexpr Event<std::vector<const CompositionType*>> COMPONENTS_SELECTED_CHANGED{"COMPONENTS_SELECTED_CHANGED"};
inline constexpr Event<double> CAR_SMASH{"CAR_SMASH"};  // the rover's contact impulse

// Ships
inline constexpr Event<engine::Point> SHIP_POSITION{"SHIP_POSITION"};
inline constexpr Event<ShipInfo> SHIP_INFO{"SHIP_INFO"};
inline constexpr Event<> SHIP_RECALC{"SHIP_RECALC"};
inline constexpr Event<> CHANGED_WEAPONS_ATTACK{"CHANGED_WEAPONS_ATTACK"};
inline constexpr Event<int> MODULE_REPAIRED{"MODULE_REPAIRED"};  // slot index
inline constexpr Event<Ref<Ship>> SHIP_DESTROYED{"SHIP_DESTROYED"};
inline constexpr Event<Ref<Ship>> SHIP_TOUCHED{"SHIP_TOUCHED"};
inline constexpr Event<std::optional<engine::Point>> SPAWN_PLAYER_SHIP{"SPAWN_PLAYER_SHIP"};
inline constexpr Event<MissionTask> SPAWN_PIRATE{"SPAWN_PIRATE"};
inline constexpr Event<ShipSpawn> SPAWN_SHIP{"SPAWN_SHIP"};
inline constexpr Event<ShipControl> CONTROL_SHIP{"CONTROL_SHIP"};
inline constexpr Event<> SPAWN_GUARRD_TO_PLAYER{"SPAWN_GUARRD_TO_PLAYER"};
inline constexpr Event<Ref<Ship>> MAKE_FIGHTERS{"MAKE_FIGHTERS"};  // the carrier
inline constexpr Event<> FLEET_CHANGED{"FLEET_CHANGED"};
inline constexpr Event<MiningInfo> MINING_BEGIN{"MINING_BEGIN"};
inline constexpr Event<MiningInfo> MINING_END{"MINING_END"};
inline constexpr Event<MiningCargoInfo> GOT_MINING_CARGO{"GOT_MINING_CARGO"};
inline constexpr Event<NPCLeaveStationInfo> NPC_LEAVE_STATION{"NPC_LEAVE_STATION"};

// Encounters and long-term tasks
inline constexpr Event<Ref<StarSystemEvent>> CREATE_SYSTEM_EVENT{"CREATE_SYSTEM_EVENT"};
inline constexpr Event<std::string> NPC_RECUE_COMPLETE{"NPC_RECUE_COMPLETE"};  // ship name
inline constexpr Event<std::string> EVENT_BUGS_KILLED{"EVENT_BUGS_KILLED"};  // map point name
inline constexpr Event<std::string> EVENT_NPC_INTIMIDATED_FAILED{"EVENT_NPC_INTIMIDATED_FAILED"};  // ship name
inline constexpr Event<std::string> EVENT_NPC_INTIMIDATED_SUCCESS{"EVENT_NPC_INTIMIDATED_SUCCESS"};  // ship name
inline constexpr Event<Date> GLOBAL_TIME_RECEIVED{"GLOBAL_TIME_RECEIVED"};
inline constexpr Event<DailyEvent> DAILY_TASK_EVENT{"DAILY_TASK_EVENT"};
inline constexpr Event<> DAILY_TASK_CHANGED{"DAILY_TASK_CHANGED"};  // read the processor for the task
inline constexpr Event<ExpeditionEvent> EXPEDITION_TASK_EVENT{"EXPEDITION_TASK_EVENT"};
inline constexpr Event<> EXPEDITION_TASK_CHANGED{"EXPEDITION_TASK_CHANGED"};  // read the processor for the set

// Screens: their data, and rows reporting a tap (an int is the row or slot index)
inline constexpr Event<std::vector<MarketSource>> SET_MARKET{"SET_MARKET"};
inline constexpr Event<std::vector<Ref<MissionCard>>> SET_MISSIONS{"SET_MISSIONS"};
inline constexpr Event<int> MARKET_ITEM_SELECTED{"MARKET_ITEM_SELECTED"};
inline constexpr Event<int> CARGO_IN_SCREEN_SELECTED{"CARGO_IN_SCREEN_SELECTED"};
inline constexpr Event<int> SHIP_TO_BUY_SELECTED{"SHIP_TO_BUY_SELECTED"};
inline constexpr Event<int> SHIP_FLEET_SELECTED{"SHIP_FLEET_SELECTED"};
inline constexpr Event<int> GARAGE_SHIP_SELECTED{"GARAGE_SHIP_SELECTED"};
inline constexpr Event<int> MODULE_IN_SHOP_SELECTED{"MODULE_IN_SHOP_SELECTED"};
inline constexpr Event<int> MODULE_ITEM_SELECTED{"MODULE_ITEM_SELECTED"};
inline constexpr Event<int> MODULE_ITEM_CHECKED{"MODULE_ITEM_CHECKED"};
inline constexpr Event<int> RATING_BATTLE_ITEM{"RATING_BATTLE_ITEM"};
inline constexpr Event<int> RATING_BATTLE_ITEM_CHANGE{"RATING_BATTLE_ITEM_CHANGE"};
inline constexpr Event<int> MERCENARY_SELECTED{"MERCENARY_SELECTED"};
inline constexpr Event<int> QUEST_SELECTED{"QUEST_SELECTED"};
inline constexpr Event<int> BOOKMARK_SELECTED{"BOOKMARK_SELECTED"};
inline constexpr Event<> SHIP_BUY_REQUEST{"SHIP_BUY_REQUEST"};
inline constexpr Event<const BaseModule*> MODULE_SHOP_AVAILABLE_SELECTED{"MODULE_SHOP_AVAILABLE_SELECTED"};
inline constexpr Event<WeaponGroupChoice> WEAPON_IN_GROUP_SELECTED{"WEAPON_IN_GROUP_SELECTED"};
inline constexpr Event<UpgradeInfo> MODULE_UPGRADE_SELECTED{"MODULE_UPGRADE_SELECTED"};
inline constexpr Event<MissionChoice> MISSION_SELECTED{"MISSION_SELECTED"};
inline constexpr Event<Ref<GameObject>> SYSTEM_OBJECT_SELECTED{"SYSTEM_OBJECT_SELECTED"};
inline constexpr Event<> DAILYTASK_SELECTED{"DAILYTASK_SELECTED"};
inline constexpr Event<> EXPEDITIONTASK_SELECTED{"EXPEDITIONTASK_SELECTED"};

// The player's own station
inline constexpr Event<int> OWNSTATION_CARGO_CHECK{"OWNSTATION_CARGO_CHECK"};
inline constexpr Event<int> OWNSTATION_CARGO_SELECT{"OWNSTATION_CARGO_SELECT"};
inline constexpr Event<int> OWNSTATION_GUARD_SELECT{"OWNSTATION_GUARD_SELECT"};
inline constexpr Event<int> OWNSTATION_GUARD_REPAIRED{"OWNSTATION_GUARD_REPAIRED"};
inline constexpr Event<> OWNSTATION_GUARD_REMOVED{"OWNSTATION_GUARD_REMOVED"};
inline constexpr Event<> OWNSTATION_UPDATE_CARGO{"OWNSTATION_UPDATE_CARGO"};
inline constexpr Event<> OWNSTATION_UPDATE_GUARDS{"OWNSTATION_UPDATE_GUARDS"};
inline constexpr Event<> OWNSTATION_UPDATE_TRADEROUTES{"OWNSTATION_UPDATE_TRADEROUTES"};
inline constexpr Event<> OWNSTATION_UPDATE_TRADE_ROUTES_INFO{"OWNSTATION_UPDATE_TRADE_ROUTES_INFO"};

// Gamepad and start-up
inline constexpr Event<GamePadButtonState> GAMEPAD_EVENT{"GAMEPAD_EVENT"};  // a bound control changed
inline constexpr Event<GamePadButtonState> GAMEPAD_BUTTON{"GAMEPAD_BUTTON"};  // any control, while capturing
inline constexpr Event<> GAMEPAD_ADDED{"GAMEPAD_ADDED"};
inline constexpr Event<> GAMEPAD_REMOVED{"GAMEPAD_REMOVED"};
inline constexpr Event<> LogoShowEnd{"LogoShowEnd"};

// Sound asked for by the rules
inline constexpr Event<SoundCue> PLAY_CUE{"PLAY_CUE"};
// clang-format on

}  // namespace Events

/// Announces that a control was pressed.
void SendPress(std::string action);
/// Announces that a control was released or that something happened in the game.
void SendAction(std::string action);
/// Puts a line on the HUD's message strip. A line of the same non-empty `type` is updated in place.
void ShowMessage(std::string msg, double duration, const TextColor* color, std::string type = {});
/// Asks for a sound from code that has no sound of its own.
void PlayCue(SoundCue cue);
