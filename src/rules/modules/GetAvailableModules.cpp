/*
 * Decides which catalogue rows a station's shop offers for a slot. OfLiveGame gathers the player's
 * progress from the save into a plain ShopProgress, and Get works from that and its arguments
 * without reading the save itself. For each row, Get first tests whether it suits the request,
 * then whether its category has been unlocked, and only then looks up the regular range in the
 * stock table. Early story steps bypass this regular stock, while the rows of the current step are
 * added separately at the end.
 */
#include "rules/modules/GetAvailableModules.h"

#include <algorithm>
#include <array>

#include "rules/common/Game.h"
#include "rules/encounters/ArenaLevels.h"
#include "rules/galaxy/StationType.h"
#include "rules/modules/BaseModule.h"
#include "rules/quests/StoryPart.h"
#include "rules/save/Save.h"

namespace {

// The first step with regular stock: at step 17 the shop still lists story rows alone, at step 18
// it lists both.
constexpr int kShopOpensAtStoryStep = 18;
// The highest mClass that the range `small` lets through, so it covers classes 1 to 3.
constexpr int kLargestSmallClass = 3;
constexpr int kDriveBoosterArenaLevel = 60;
constexpr uint32_t kDriveBoosterSystemId = 1075045888;
constexpr int kGaussQuest = 100010;
constexpr int kShadowQuest = 100044;

/// Which sizes of a category a shop sells.
enum Range { no, small, all };

// One category's ranges. byPurpose is indexed by the position of the purpose in the `columns`
// array of RegularRange, and byOwnStoreLevel by the store level minus one. A new purpose column
// has to be added in both places.
struct Stock {
    const ModuleSubType* category;
    std::array<Range, 4> byPurpose;
    std::array<Range, 6> byOwnStoreLevel;
};

// The table is built at the first call and keeps the category pointers it finds then, so the
// module vocabulary must be initialised before anyone asks for a range.
const std::vector<Stock>& StockTable() {
    using S = ModuleSubType;
    // clang-format off
    static const std::vector<Stock> table = {
        //                         tech   trade  army   works    own 1  own 2  own 3  own 4  own 5  own 6
        {S::CannonWeapon,         {no,    small, all,   small}, {no,    small, small, small, all,   all}},
        {S::CargoRack,            {small, all,   no,    all  }, {all,   all,   all,   all,   all,   all}},
        {S::ChaffLauncher,        {no,    all,   all,   no   }, {no,    all,   all,   all,   all,   all}},
        {S::DeepSpaceDrive,       {all,   small, no,    all  }, {no,    small, small, small, small, all}},
        {S::DefenceTurret,        {no,    all,   all,   no   }, {no,    all,   all,   all,   all,   all}},
        {S::FuelScoop,            {small, all,   small, no   }, {small, small, all,   all,   all,   all}},
        {S::FuelTank,             {small, all,   small, all  }, {small, small, small, small, all,   all}},
        {S::Hull,                 {no,    all,   all,   no   }, {no,    no,    all,   all,   all,   all}},
        {S::LaserWeapon,          {small, no,    all,   no   }, {no,    small, all,   all,   all,   all}},
        {S::FragmentCannonWeapon, {no,    all,   all,   small}, {no,    small, all,   all,   all,   all}},
        {S::PulseLaserWeapon,     {small, small, all,   small}, {small, all,   all,   all,   all,   all}},
        {S::LifeSupport,          {small, no,    small, all  }, {small, all,   all,   all,   all,   all}},
        {S::MiningWeapon,         {no,    no,    no,    all  }, {no,    no,    no,    small, all,   all}},
        {S::MissileWeapon,        {no,    no,    all,   no   }, {no,    small, small, all,   all,   all}},
        {S::PlanetScanner,        {all,   no,    no,    all  }, {all,   all,   all,   all,   all,   all}},
        {S::PowerDistributor,     {all,   no,    small, no   }, {small, small, small, small, all,   all}},
        {S::PowerPlant,           {all,   small, no,    small}, {no,    no,    small, small, small, all}},
        {S::Shields,              {all,   small, all,   no   }, {small, small, all,   all,   all,   all}},
        {S::ShieldsBooster,       {all,   no,    all,   no   }, {no,    all,   all,   all,   all,   all}},
        {S::SpectrumAnalyzer,     {all,   no,    no,    all  }, {no,    no,    no,    no,    no,    all}},
        {S::Thrusters,            {all,   small, no,    all  }, {small, small, small, all,   all,   all}},
        {S::Heatsink,             {all,   no,    no,    all  }, {all,   all,   all,   all,   all,   all}},
        {S::Sensors,              {all,   no,    small, no   }, {small, all,   all,   all,   all,   all}},
        {S::RepairModule,         {no,    no,    no,    all  }, {no,    no,    no,    no,    no,    all}},
        {S::ShieldCellBank,       {no,    no,    all,   no   }, {no,    no,    no,    small, all,   all}},
        {S::HullReinforcement,    {no,    all,   all,   no   }, {no,    no,    no,    small, all,   all}},
        {S::PirateScanner,        {no,    all,   all,   no   }, {no,    no,    no,    no,    no,    all}},
        {S::CargoScanner,         {all,   no,    all,   no   }, {no,    no,    no,    no,    all,   all}},
        {S::PlanetaryVehicle,     {no,    all,   no,    all  }, {no,    no,    no,    no,    all,   all}},
        {S::PhaseAnalyzer,        {small, no,    no,    no   }, {no,    no,    no,    all,   all,   all}},
        {S::RailgunWeapon,        {all,   no,    no,    no   }, {no,    no,    small, small, small, all}},
        {S::TorpedoWeapon,        {all,   no,    small, no   }, {no,    no,    small, small, all,   all}},
        {S::CargoDroneController, {small, small, no,    all  }, {no,    no,    no,    no,    no,    all}},
        {S::SeismicCharges,       {no,    no,    no,    all  }, {no,    no,    no,    no,    all,   all}},
        {S::FighterHangar,        {no,    no,    all,   no   }, {no,    no,    no,    no,    small, all}},
        {S::TitanLanceWeapon,     {all,   no,    no,    no   }, {no,    small, small, all,   all,   all}},
        {S::PlasmaGunWeapon,      {all,   no,    small, no   }, {no,    no,    no,    small, small, all}},
        {S::MineWeapon,           {no,    no,    all,   all  }, {no,    no,    no,    no,    all,   all}},
    };
    // clang-format on
    return table;
}

// The player's own station goes by store level and ignores the purpose; other stations do the
// reverse. For example, CannonWeapon is `small` in an own store of level 4, which reads entry 3,
// and `all` at level 5. At a Military station it is `all`, whatever the store level.
Range RegularRange(const ModuleSubType* category, const StationPurposeType* purpose, bool ownStation,
                   unsigned storeLevel) {
    const auto stock = std::ranges::find(StockTable(), category, &Stock::category);
    // A category without a row is not regular stock anywhere. The three categories that IsUnlocked
    // knows have no row, so apart from story rows they appear only once earned.
    if (stock == StockTable().end()) return no;
    if (ownStation) {
        // Level 0 means nothing is sold. The check also keeps the unsigned subtraction below from
        // wrapping around and keeps levels above 6 from reading past the array.
        const bool built = storeLevel >= 1 && storeLevel <= stock->byOwnStoreLevel.size();
        return built ? stock->byOwnStoreLevel[storeLevel - 1] : no;
    }
    using P = StationPurposeType;
    // This order must stay that of the first four table columns: tech, trade, army, works.
    // Swapping two entries here would silently swap the stock of two kinds of station.
    const std::array columns = {P::HiTech, P::TraderPost, P::Military, P::Industrial};
    const auto column = std::ranges::find(columns, purpose);
    // A null purpose, or one that is not among the four, sells no regular stock.
    return column == columns.end() ? no : stock->byPurpose[column - columns.begin()];
}

/// Whether the player has earned a category that every shop then sells.
bool IsUnlocked(const ModuleSubType* category, const ShopProgress& progress) {
    // Either achievement is enough for the drive booster, and level 60 itself counts. The shadow
    // module below needs both its quest and an arena level strictly above humanBotsEnd.
    if (category == ModuleSubType::DeepSpaceDriveBooster) {
        return progress.arenaLevel >= kDriveBoosterArenaLevel || progress.exploredBoosterSystem;
    }
    if (category == ModuleSubType::GaussWeapon) return progress.gaussQuestDone;
    if (category == ModuleSubType::ZenShadowModule) {
        return progress.shadowQuestDone && progress.arenaLevel > ArenaLevels::humanBotsEnd;
    }
    // Not a refusal: Get goes on to the regular range for such a category.
    return false;
}

}  // namespace

// Game::save must be set, since it is dereferenced without a test.
ShopProgress ShopProgress::OfLiveGame(const StorySteps* mainStory, int step) {
    Save& save = *Game::save;
    const auto completed = [&](int questId) {
        // A quest with no record in the save counts as not completed.
        const auto* quest = save._quests.FindQuestSaveData(questId);
        return quest && quest->isCompleted;
    };
    ShopProgress progress;
    progress.arenaLevel = save._extra.arenaLVL;
    progress.ownStoreLevel = save._ownStation._level_modulesStore;
    progress.exploredBoosterSystem = std::ranges::any_of(
        save._scan.Visited, [](const auto& system) { return system.systemId == kDriveBoosterSystemId; });
    progress.gaussQuestDone = completed(kGaussQuest);
    progress.shadowQuestDone = completed(kShadowQuest);
    // Without a main story storyStep stays empty, which Get takes as the tutorial being over.
    if (mainStory) {
        progress.storyStep = step;
        // The step is recorded even when it has no rows to give. Step 0 and steps past the end
        // leave storyRows empty, so at step 0 the shop lists nothing at all.
        if (step > 0 && step < std::ssize(*mainStory)) progress.storyRows = (*mainStory)[step].module_on_station;
    }
    return progress;
}

std::vector<const BaseModule*> GetAvailableModules::Get(const StationPurposeType* purpose,
                                                        const ModuleSubType* category, const ModuleType* slotKind,
                                                        bool ownStation, const ShopProgress& progress) {
    const auto onSale = [&](const BaseModule* row) {
        // With no category, slotKind is asked instead, so it must not be null then.
        const bool wanted = category ? row->category == category : slotKind->Accepts(row->type);
        if (!wanted) return false;
        // Comes before the range lookup, so an unlocked category is sold in every size, at any
        // purpose or store level.
        if (IsUnlocked(row->category, progress)) return true;
        const Range range = RegularRange(row->category, purpose, ownStation, progress.ownStoreLevel);
        // For example, RailgunWeapon is `small` in an own store of level 3, so a class 3 row is
        // listed and a class 4 row is not.
        return range == all || (range == small && row->mClass <= kLargestSmallClass);
    };

    std::vector<const BaseModule*> rows;
    const bool inTutorial = progress.storyStep && *progress.storyStep < kShopOpensAtStoryStep;
    // Copying in the order of enum_ keeps the list sorted by category, as Init arranged it.
    if (!inTutorial) std::ranges::copy_if(BaseModule::enum_, std::back_inserter(rows), onSale);
    // Story rows skip the checks of purpose, store level and size. Their type is compared directly
    // with slotKind, so a row for another kind of slot stays out.
    for (const BaseModule* row : progress.storyRows) {
        if (row->type == slotKind) rows.push_back(row);
    }
    return rows;
}
