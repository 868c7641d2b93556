// The month's expeditions, the state of the jump gates, and the seed counter of experimental modules.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {
class ByteArray;
}

/// Two systems joined by a pair of gates, and whether the gate at each has been repaired.
struct GatesInfo {
    std::string station1;
    std::string station2;
    bool repaired1 = false;
    bool repaired2 = false;
};

struct ExtraData2 {
    static constexpr const char* kDefaultGates =
        "Wolf 1462:Isar:0:0:0:0;LP 157-32:Merida:0:0:0:0;PPM 41187:Terminus:0:0:0:0;";

    ExtraData2() { LoadGatesData(); }

    std::string expeditionsData = "-";
    std::string gatesData = kDefaultGates;
    std::string expeditionSave = "-";  ///< Followed by the seed of each expedition already paid, and ";".
    std::string reserved3 = "-", reserved4 = "-", reserved5 = "-";
    int experementalModuleRndSeed = 0;  ///< Drawn from `Rndm` when a save is read with 0 here.
    int num1_uint = 0;
    std::array<double, 5> reservedNumbers{};

    /// Parsed from `gatesData`. A change reaches the save only through `SaveGatesData`.
    std::vector<GatesInfo> GatesData;
    void LoadGatesData();
    void SaveGatesData();

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);
};
