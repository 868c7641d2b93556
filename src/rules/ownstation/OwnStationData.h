// The player's own station as the save holds it. Every new game has one: a wreck in one of five systems, which works
// only once it has been repaired with five minerals.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/goods/MarketSource.h"
#include "rules/save/ShipData.h"

struct OwnStationData {
    /// Event slots. The second is scheduled like the first and never produces anything.
    static constexpr int _eventTypePirates = 0, _eventTypeLostCargo = 1;
    static constexpr int kEventSlots = 10;
    /// Message bits: what the assistant has already told the player.
    static constexpr unsigned msg_isFoundNew = 0, msg_NeedToFixNewStation = 1, msg_FixedFirstTime = 2;
    /// What a full repair takes.
    static constexpr std::uint32_t _repair_Bouxite_default = 200, _repair_Coltan_default = 180,
                                   _repair_Uraninite_default = 10, _repair_Bromellite_default = 20,
                                   _repair_Lepidolite_default = 50;

    /// Draws the system and the look from the unseeded source.
    OwnStationData();

    // Place and look

    std::string _systemName;
    std::string _stationName;                   ///< Fixed at creation; the rest of the game knows the station by it.
    double _secX = 0, _secY = 0;                ///< Light years; both 0 until looked up in the star catalogue.
    double _stationType = 0;                    ///< 0 to 5; any other value is drawn as 0.
    double _stationPosX = 0, _stationPosY = 0;  ///< World units, written when its system is built. Not stored.
    std::uint32_t _planetID = 0;
    std::uint32_t _distanceFromStar = 0;

    // Messages

    std::uint32_t _progressMessages = 0;
    void MsgStateSet(unsigned bit);
    bool MsgStateGet(unsigned bit) const;

    // Guards: three lists in step

    std::vector<Ref<ShipData>> _guards;
    std::vector<double> _guardsExp;
    std::vector<double> _guardsDamage;  ///< The hull that is left: 1 intact, 0 destroyed.

    // Storage: four lists in step, with one entry for each kind of goods that has units

    std::vector<std::string> cargoType;
    std::vector<std::uint32_t> cargoCount;
    std::vector<std::uint32_t> cargoForSell;  ///< 1 where it is offered on the trade routes.
    std::vector<std::uint32_t> cargoInfoReserved;
    std::vector<std::uint32_t> materials;  ///< Stored and otherwise unused.

    int cargoTotal() const;
    int GetCargoTypeCount(const GoodsType* goods) const;
    std::vector<MarketSource> GetCargoList() const;
    /// Adds what fits or takes out at most what is there, and returns the change made.
    int AddCargoByName(std::string_view key, int delta);
    int AddCargo(const GoodsType* goods, int delta) { return AddCargoByName(goods->_typeName, delta); }
    void ClearStorage();

    // Subsystems

    std::uint32_t _level_modulesStore = 0, _level_traders = 0, _level_storage = 0, _level_warpJump = 0;
    std::uint32_t _level_guardsControlCenter = 0, _level_bar = 0, _level_repairStation = 0, _level_shipsShop = 0;
    std::array<std::uint32_t, 4> _level_reserved{};

    static int SS_maxStorage_calc(std::uint32_t level);
    int SS_maxStorage() const { return SS_maxStorage_calc(_level_storage); }
    int SS_warpJumpDistance() const;  ///< Light years.
    int SS_maxGuards() const;
    std::string SS_moduleShop() const;  ///< The shop's grade in stars, or "-".
    int SS_tradersMaxDistance() const;  ///< Light years.
    int SS_tradersPricesBonusPercent() const;

    // Repair: the units of each mineral still needed

    std::uint32_t _repair_Bouxite = _repair_Bouxite_default;
    std::uint32_t _repair_Coltan = _repair_Coltan_default;
    std::uint32_t _repair_Uraninite = _repair_Uraninite_default;
    std::uint32_t _repair_Bromellite = _repair_Bromellite_default;
    std::uint32_t _repair_Lepidolite = _repair_Lepidolite_default;
    std::uint32_t _repair_reserved = 0;

    struct RepairRow {
        std::string name, needed, inHold;
    };

    bool isRepaired() const;
    /// Moves what it can of the needed minerals from the live game's hold into the repair.
    void Repair();
    std::vector<RepairRow> GetRepairState() const;
    /// Puts back that fraction of the full need of one mineral, picked by one seeded draw.
    void AddDamage(double fraction);

    // Trade and raids. The lists have one element per event slot; times are seconds of play.

    std::uint32_t _lastTimeTradeUpdate = 0;
    double _tradeExp = 0;                        ///< Units ever sold over the trade routes.
    std::vector<double> _lastEventTime;          ///< When the current period began.
    std::vector<double> _lastNextEventTime;      ///< When the next event is due; 0 when none is scheduled.
    std::vector<std::uint32_t> _eventInProcess;  ///< 1 while a raid is under way.
    std::vector<std::uint32_t> _eventParam;      ///< 1 once that raid's encounter is in the world.

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);

private:
    void AlignLists();
};
