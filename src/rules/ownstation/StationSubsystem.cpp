/*
 * Describes the station's upgradable subsystems as one constant table and applies the same upgrade
 * rules to each row. A row points to its level field by member pointer, so the table holds no
 * state and reads whichever station the live save has. An upgrade runs the full check again before
 * it pays, raises the level and then notifies the trade routes or the waiting action where the row
 * calls for it. Debug mode lifts the quest condition and the price, but not the top level or the
 * trade needed.
 */
#include "rules/ownstation/StationSubsystem.h"

#include <fmt/format.h>

#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/ownstation/OwnStation.h"

namespace {

using Record = OwnStationData;

constexpr std::uint32_t kPricePerLevel = 200'000;
constexpr std::uint32_t kSingleLevelPrice = 1'000'000;
constexpr std::uint32_t kTradersQuest = 100'040;
constexpr std::uint32_t kBarQuest = 100'041;

// Takes numbers and text alike, since the module shop's figure is a string of stars.
std::string Figure(const char* key, const auto& value) {
    return fmt::format("{}{}", asLabel(text(key)), value);
}

std::string DescribeWarp(const Record& station) {
    return Figure("OwnStationUpgrWarpH1", station.SS_warpJumpDistance());
}

std::string DescribeTraders(const Record& station) {
    return Figure("OwnStationUpgrTradeH1", station.SS_tradersMaxDistance()) + "  " +
           Figure("OwnStationUpgrTradeH2", station.SS_tradersPricesBonusPercent()) + "%";
}

std::string DescribeGuards(const Record& station) {
    return Figure("OwnStationUpgrGuardsH1", station.SS_maxGuards());
}

std::string DescribeModules(const Record& station) {
    return Figure("OwnStationUpgrModulesH1", station.SS_moduleShop());
}

std::string DescribeStorage(const Record& station) {
    return Figure("OwnStationUpgrStorageH1", station.SS_maxStorage());
}

std::string DescribeShipyard(const Record& station) {
    return text(station._level_shipsShop > 0 ? "OwnStationUpgrShipShopDH1" : "OwnStationUpgrShipShopDH2");
}

std::string DescribeBar(const Record& station) {
    return text(station._level_bar > 0 ? "OwnStationUpgrBarDH1" : "OwnStationUpgrBarDH2");
}

std::string DescribeRepairDock(const Record& station) {
    return text(station._level_repairStation > 0 ? "OwnStationUpgrRepairDH1" : "OwnStationUpgrRepairDH2");
}

bool IsTraders(const StationSubsystem& subsystem) {
    // Compares the field, not the position in the table, so rows can be reordered freely.
    return subsystem.level == &Record::_level_traders;
}

}  // namespace

// clang-format off
constinit const std::array<StationSubsystem, 8> StationSubsystem::all{{
    // name                       icon            level                                top
    {"OwnStationUpgrWarpHdr",     "icon_jump",    &Record::_level_warpJump,            6, DescribeWarp},
    {"OwnStationUpgrTradeHdr",    "icon_market",  &Record::_level_traders,             6, DescribeTraders,
     kTradersQuest, ButtonNames::BUTTON_OWNSTATION_UPGRADE_TRADE},
    {"OwnStationUpgrGuardsHdr",   "icon_fleet",   &Record::_level_guardsControlCenter, 3, DescribeGuards},
    {"OwnStationUpgrModulesHdr",  "icon_modules", &Record::_level_modulesStore,        6, DescribeModules},
    {"OwnStationCargoHeader",     "icon_cargo",   &Record::_level_storage,             6, DescribeStorage},
    {"OwnStationUpgrShipShopHdr", "icon_ship",    &Record::_level_shipsShop,           1, DescribeShipyard},
    {"OwnStationUpgrBarHdr",      "icon_bar",     &Record::_level_bar,                 1, DescribeBar,
     kBarQuest, ButtonNames::BUTTON_OWNSTATION_UPGRADE_BAR},
    {"OwnStationUpgrRepairDHdr",  "icon_service", &Record::_level_repairStation,       1, DescribeRepairDock},
}};
// clang-format on

std::uint32_t StationSubsystem::Level() const {
    return OwnStation().*level;
}

std::uint32_t StationSubsystem::upgradeCost() const {
    if (Main::isDebug) return 0;
    // A subsystem with several levels costs more each time: 200,000 for the first level and
    // 1,200,000 for the sixth. One with a single level has a flat price.
    return maxLevel == 1 ? kSingleLevelPrice : (Level() + 1) * kPricePerLevel;
}

int StationSubsystem::TradeNeeded() const {
    // Grows with the traders' own level, which also picks the storage row. Level 0 needs nothing,
    // level 2 needs 2 * 800 = 1600 units sold and level 5 needs 5 * 6400 = 32,000.
    return IsTraders(*this) ? static_cast<int>(Level()) * Record::SS_maxStorage_calc(Level()) : 0;
}

SubsystemRefusal StationSubsystem::CheckUpgrade() const {
    // A quest number of 0 means that the row has no such condition.
    const bool questMissing = quest != 0 && !Game::save->_quests.FindQuestSaveData(quest);
    if (questMissing && !Main::isDebug) return SubsystemRefusal::QuestRequired;
    // The order decides which refusal the player sees when several apply: the quest outranks the
    // level, then come trade and money.
    if (Level() >= maxLevel) return SubsystemRefusal::AtMaximum;
    if (TradeNeeded() > OwnStation()._tradeExp) return SubsystemRefusal::TooLittleTrade;
    // A balance equal to the price is enough.
    return Game::save->_cargo->balance < upgradeCost() ? SubsystemRefusal::TooPoor : SubsystemRefusal::None;
}

SubsystemRefusal StationSubsystem::Upgrade() const {
    if (const SubsystemRefusal refusal = CheckUpgrade(); refusal != SubsystemRefusal::None) return refusal;
    // Paid before the level rises, because the price is computed from the current level; the other
    // way round, the player would be charged for the level after.
    Game::save->_cargo->Pay(upgradeCost());
    ++(OwnStation().*level);
    // The traders' level sets the reach and the price bonus, so the routes have to be worked out
    // anew.
    if (IsTraders(*this)) bus.emit(Events::OWNSTATION_UPDATE_TRADEROUTES);
    if (!action.empty()) SendAction(std::string(action));
    return SubsystemRefusal::None;
}

void StationSubsystem::ReportIfComplete() const {
    // Sends the action for a subsystem that already stands at its top level, where Upgrade would
    // refuse and so send nothing.
    if (!action.empty() && Level() >= maxLevel) SendAction(std::string(action));
}
