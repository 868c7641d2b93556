/*
 * Keeps the gate pairs in two forms, the packed text that is saved and the parsed list, and stores
 * both directions through one shared field order. Reading rebuilds the list from the text, but
 * writing does not rebuild the text.
 */
#include "rules/save/ExtraData2.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/storage/Fields.h"
#include "rules/common/Rndm.h"

namespace {

void Fields(auto&& io, auto& extra) {
    io(extra.expeditionsData, extra.gatesData, extra.expeditionSave, extra.reserved3, extra.reserved4, extra.reserved5);
    io(extra.experementalModuleRndSeed, extra.num1_uint, extra.reservedNumbers);
}

}  // namespace

// A pair is written "system:system:repaired:repaired:0:0;".
void ExtraData2::LoadGatesData() {
    constexpr std::size_t kFieldsOfPair = 6;
    GatesData.clear();
    for (const std::string& pair : split(gatesData, ";")) {
        const std::vector<std::string> fields = split(pair, ":");
        // Drops any piece without exactly six fields, so a malformed pair is lost rather than half
        // read.
        if (fields.size() != kFieldsOfPair) continue;
        // Any text but "0" counts as repaired.
        GatesData.push_back({fields[0], fields[1], fields[2] != "0", fields[3] != "0"});
    }
}

void ExtraData2::SaveGatesData() {
    gatesData.clear();
    for (const GatesInfo& pair : GatesData) {
        gatesData += fmt::format("{}:{}:{:d}:{:d}:0:0;", pair.station1, pair.station2, pair.repaired1, pair.repaired2);
    }
}

void ExtraData2::writeExternal(engine::ByteArray& out) const {
    Fields(engine::FieldWriter(out), *this);
}

void ExtraData2::readExternal(engine::ByteArray& in) {
    Fields(engine::FieldReader(in), *this);
    // Must come before the parsing, so that a save without gates gets the default pairs in the
    // list too.
    if (gatesData.empty() || gatesData == "-") gatesData = kDefaultGates;
    LoadGatesData();
    // Half the range, which leaves the counter room to grow.
    if (experementalModuleRndSeed == 0) experementalModuleRndSeed = Rndm::integer(0, INT32_MAX / 2.0);
}
