/*
 * Checks the table of modules and what shops offer from it. The first tests pin the order, saved
 * keys and texts of the rows and compare the figures shown with expected numbers. The ModuleShop
 * tests hand a station purpose, a slot and the player's progress to GetAvailableModules, and often
 * reduce the answer to the largest size in each category, so that neither the order of the offer
 * nor its smaller sizes matter.
 */
#include <map>

#include "rules/common/lang.h"
#include "rules/galaxy/StationType.h"
#include "rules/modules/GetAvailableModules.h"
#include "rules/quests/StoryPart.h"
#include "support/FittedShip.h"
#include "support/RulesTest.h"

namespace {

using ModuleCatalogue = RulesTest;
using RowList = std::vector<const BaseModule*>;

// Gives -1 for a figure that the row does not show. The list is kept in a local because the
// pointer from FindParam is used after that call, when a temporary list would be gone.
double Figure(const BaseModule* row, std::string_view key) {
    const ModuleParams params = row->GetParams();
    const ModuleParam* param = FindParam(params, key);
    return param ? std::get<double>(param->value) : -1;
}

TEST_F(ModuleCatalogue, RowsStandInShopOrderAndAreFoundByTheirSavedKeys) {
    const RowList& rows = BaseModule::enum_;
    ASSERT_EQ(rows.size(), 457u);
    EXPECT_EQ(rows.front(), CanonWeapon::FirstD);
    EXPECT_EQ(rows[242], Shields::SecondE);
    EXPECT_EQ(rows.back(), MineWeapon::ThirdD);
    for (const BaseModule* row : rows) EXPECT_EQ(BaseModule::Find(row->category->_typeName, row->mClassName), row);
    // The saved key need not match the C++ name: the text has ShieldsCellBank, the type is
    // ShieldCellBank.
    EXPECT_EQ(BaseModule::Find("ShieldsCellBank", "3D"), ShieldCellBank::ThirdD);
    EXPECT_EQ(BaseModule::Find("PhaseAnalyzer", "1E"), nullptr);
}

TEST_F(ModuleCatalogue, EveryRowAndFigureHasItsTexts) {
    for (const BaseModule* row : BaseModule::enum_) {
        EXPECT_NE(row->ModuleSubTypeName(), "");
        EXPECT_NE(row->ModuleSubTypeNameShort(), "");
        EXPECT_NE(row->category->Description(), "");
        EXPECT_NE(row->type->Name(), "");
        for (const ModuleParam& param : Module::setModule(row)->GetParamsIndividual()) {
            EXPECT_TRUE(lang::Find("param_" + param.key)) << param.key;
        }
    }
}

TEST_F(ModuleCatalogue, ShownFiguresAreConvertedForDisplay) {
    const struct {
        const BaseModule* row;
        const char* key;
        double shown;
    } cases[] = {
        {Hull::Military, "hull", 130},
        {Shields::SecondA, "shieldStrength", 5},
        {Sensors::NineD, "distance", 316.8},
        {CargoScanner::FirstE, "distance", 35},
        {FragmentCanonWeapon::SecondD, "speedfire", 20.4},
        {PulseLaserWeapon::FirstE, "fireangle", 360},
        {RailgunWeapon::SecondD, "weaponrange", 4000},
        {RailgunWeapon::SecondD, "fullAmmo", -1},
        {MiningWeapon::FirstD, "weaponrange", -1},
    };
    for (const auto& [row, key, shown] : cases) EXPECT_DOUBLE_EQ(Figure(row, key), shown) << key;
    // The row keeps 700 and shows 35, a twentieth of it, so the field must not be read as the
    // shown figure.
    EXPECT_EQ(CargoScanner::FirstE->distance, 700);
}

TEST_F(ModuleCatalogue, HullsArePricedByThePlayersShip) {
    auto ship = StarterShip();
    EXPECT_DOUBLE_EQ(Hull::Mirrored->cost(), 11200);
    // The price depends on the ship being alive: with it the hull costs 11200, which is 0.35 of
    // 32000, and without it the bare 0.35 is left.
    ship = nullptr;
    EXPECT_EQ(Hull::Mirrored->cost(), 0.35);
}

class ModuleShop : public RulesTest {
protected:
    // No purpose means the player's own store. Get takes the category before the slot, the reverse
    // of the order here.
    RowList Offer(const StationPurposeType* purpose, const ModuleType* slot, const ModuleSubType* category = nullptr) {
        return GetAvailableModules::Get(purpose, category, slot, !purpose, ShopProgress::OfLiveGame(story, step));
    }

    /// The largest size on offer in each category.
    static std::map<const ModuleSubType*, int> Sizes(const RowList& rows) {
        std::map<const ModuleSubType*, int> sizes;
        // A category met for the first time starts at 0, so its first row sets the size.
        for (const BaseModule* row : rows) sizes[row->category] = std::max(sizes[row->category], row->mClass);
        return sizes;
    }

    Ref<StorySteps> story;
    int step = 0;
};

TEST_F(ModuleShop, RangeFollowsPurposeAndSlot) {
    auto weapons = Sizes(Offer(StationPurposeType::Military, ModuleType::Weapon));
    EXPECT_EQ(weapons.size(), 8u);
    EXPECT_EQ(weapons[ModuleSubType::MissileWeapon], 4);
    EXPECT_EQ(weapons[ModuleSubType::TorpedoWeapon], 3);

    const auto optional = Sizes(Offer(StationPurposeType::Military, ModuleType::Optional));
    const auto military = Sizes(Offer(StationPurposeType::Military, ModuleType::Military));
    EXPECT_TRUE(optional.contains(ModuleSubType::Shields) && optional.contains(ModuleSubType::FighterHangar));
    EXPECT_FALSE(military.contains(ModuleSubType::Shields));

    EXPECT_EQ(Offer(StationPurposeType::TraderPost, ModuleType::MainModule, ModuleSubType::PowerPlant).size(), 10u);
}

TEST_F(ModuleShop, OwnStoreSellsByItsLevelAndEveryShopSellsWhatWasEarned) {
    EXPECT_TRUE(Offer(nullptr, ModuleType::Optional).empty());
    save()._scan.Visited.resize(2);
    for (auto& system : save()._scan.Visited) system.systemId = 1075045888;
    EXPECT_EQ(Offer(nullptr, ModuleType::Optional).size(), 3u);

    save()._ownStation._level_modulesStore = 1;
    // Compares categories and top sizes: pulse lasers alone are sold, up to the size of ThirdD.
    EXPECT_EQ(Sizes(Offer(nullptr, ModuleType::Weapon)), Sizes({PulseLaserWeapon::ThirdD}));

    ShopProgress progress;
    progress.shadowQuestDone = true;
    // Each pair straddles a threshold: 59 and 60 for the drive booster, 76 and 77 for the shadow
    // module.
    for (const int arenaLevel : {59, 60, 76, 77}) {
        progress.arenaLevel = arenaLevel;
        const auto sizes = Sizes(GetAvailableModules::Get(nullptr, nullptr, ModuleType::Optional, true, progress));
        EXPECT_EQ(sizes.contains(ModuleSubType::DeepSpaceDriveBooster), arenaLevel >= 60);
        EXPECT_EQ(sizes.contains(ModuleSubType::ZenShadowModule), arenaLevel == 77);
    }
}

TEST_F(ModuleShop, TutorialSellsOnlyTheLessonsModule) {
    story = makeRef<StorySteps>();
    // Steps run from 0 to 18. Step 15 names a module and limits the shop to it; 18 is given none
    // and 99 lies past the end, and both leave weapons on sale.
    story->resize(19);
    (*story)[15].module_on_station = {Shields::SecondD};
    step = 15;
    EXPECT_EQ(Offer(StationPurposeType::HiTech, ModuleType::Optional), RowList{Shields::SecondD});
    EXPECT_TRUE(Offer(StationPurposeType::HiTech, ModuleType::Weapon).empty());
    for (const int later : {18, 99}) {
        step = later;
        EXPECT_FALSE(Offer(StationPurposeType::HiTech, ModuleType::Weapon).empty());
    }
}

}  // namespace
