/*
 * Draws the sheet of one star or planet: its description and a table of its properties. The body
 * arrives through `InspectedBody`, which has to be filled before the screen opens, and taking it
 * empties that slot. `FactsTable` puts the rows together and leaves the three lists of shares to
 * `ScanResults`, which decides whether they may be seen.
 */
#include "ui/exploration/survey/PlanetInfoScreen.h"

#include <utility>

#include "rules/exploration/BodyFacts.h"
#include "rules/galaxy/PlanetConfig.h"
#include "rules/galaxy/PlanetType.h"
#include "ui/HandOver.h"
#include "ui/kit/ColumnsLayout.h"
#include "ui/kit/Tables.h"

using namespace kit;

namespace {

// One ink for each group of shares, which tells the groups apart where the rows carry no label.
constexpr engine::Color kAtmosphereInk = 0x51ADD2;
constexpr engine::Color kCompositionInk = 0xE1974F;
constexpr engine::Color kMaterialsInk = 0x80BD7E;

Ref<CellRow> Fact(std::string_view labelKey, const std::string& value) {
    return TableRow({text(labelKey), value});
}

/// A row for each share, of which the first carries the label.
Ref<engine::LayoutGroup> ScanResults(std::string_view labelKey, Texts shares, Ink ink, bool isStar) {
    const bool scanned = InspectedBody::isScanned;
    // An unscanned planet shows the request for a scan in place of its shares, while a star shows
    // them without one. A scanned body with an empty list gets the "AtmosphereNotExist" text, in
    // whichever of the three groups that happens.
    if (shares.empty() || !(scanned || isStar)) shares = {text(scanned ? "AtmosphereNotExist" : "ScanReq")};
    auto group = Column({}, 0);
    std::string label = text(labelKey);
    // `std::exchange` hands the label to the first row and leaves an empty one for the rest: label
    // L with shares A and B gives the rows "L, A" and ", B".
    for (const std::string& share : shares) group->append(TableRow({std::exchange(label, ""), share}, ink));
    return group;
}

Ref<engine::LayoutGroup> FactsTable(const PlanetConfig& body) {
    const bool isStar = body.type->IsStar();
    // A star has no gravity row and passes null in its place, so `Column` has to go on accepting
    // null children.
    return Column(
        {CaptionRow({text("planetInfoParam"), text("planetInfoValue")}),
         Fact("PlanetInfoName", body.fullName.empty() ? body.shortName : body.fullName),
         Fact("PlanetInfoType", body.type->Name()), Fact("PlanetInfoTemp", std::to_string(body.temperature) + "K"),
         isStar ? nullptr : Fact("planetInfoGravity", BodyFacts::Gravity(body.gravity)),
         Fact("PlanetInfoVolcanism", body._prop_Vulcanism->Name()),
         Fact("PlanetInfoAtmosphereType", body._prop_AtmosphereType->Name()),
         ScanResults("PlanetInfoAtmosphere", BodyFacts::Shares(body._prop_Atmosphere), kAtmosphereInk, isStar),
         ScanResults("PlanetInfoComposition", BodyFacts::Shares(body._prop_Composition), kCompositionInk, isStar),
         ScanResults("PlanetInfoMaterials", BodyFacts::Shares(body._prop_CraftMaterials), kMaterialsInk, isStar)});
}

}  // namespace

void PlanetInfoScreen::initialize() {
    setTitle(text("PlanetScreen"));
    setCloseButton("MenuClose", goAway(), nullptr);
    setBanner("discoveries");

    const Ref<PlanetConfig> body = std::exchange(InspectedBody::objectInfo, nullptr);
    // Without a body the screen stays at its title, close button and banner.
    if (!body) return;
    const auto description = Column({SectionHeader(text("PlanetInfoDescription")), Note(body->type->Description())});
    append(ColumnsLayout::ForScreen({description, FactsTable(*body)}));
}
