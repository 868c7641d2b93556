/*
 * Makes installed modules from table rows and checks their starting counters, their typed access
 * to the row and their saved form. Record and Read take a module to bytes and back, so a change of
 * layout shows up as differing bytes. A record names its row by category and class text, and
 * reading fails when no row matches.
 */
#include "rules/modules/Module.h"

#include "engine/storage/ByteArray.h"
#include "rules/modules/ModuleRows.h"
#include "support/RulesTest.h"

namespace {

using InstalledModule = RulesTest;

engine::Bytes Record(const Module& module) {
    engine::ByteArray out;
    module.writeExternal(out);
    return out.bytes();
}

Ref<Module> Read(const engine::Bytes& record) {
    engine::ByteArray in(record);
    auto module = makeRef<Module>();
    module->readExternal(in);
    return module;
}

TEST_F(InstalledModule, StartsWithItsRowsAmmunition) {
    const std::pair<const BaseModule*, std::array<int, 3>> cases[] = {
        {PulseLaserWeapon::FirstD, {1, 1, 1}}, {CanonWeapon::FirstD, {600, 60, 60}},
        {MineWeapon::SecondD, {24, 3, 3}},     {RailgunWeapon::SecondD, {200, 1, 1}},
        {ChaffLauncher::ChaffE, {5, 0, 1}},    {LifeSupport::FirstE, {300, 1, 1}},
        {HookWeapon::FirstD, {2100, 60, 100}}, {CargoDroneController::FiveD, {3, 3, 3}},
    };
    for (const auto& [row, counters] : cases) {
        const auto module = Module::setModule(row);
        // The order is reserve, loaded, pack: a cannon starts with 60 of its 600 loaded, the chaff
        // launcher with none.
        EXPECT_EQ((std::array{module->totalAmmo, module->ammo, module->ammoPack}), counters)
            << row->category->_typeName;
    }
}

TEST_F(InstalledModule, GivesOnlyItsOwnCategorysFigures) {
    const auto cannon = Module::setModule(CanonWeapon::FirstD);
    EXPECT_EQ(cannon->row<WeaponModule>().ammoPack, 60);
    EXPECT_EQ(cannon->as<LaserWeapon>(), nullptr);
    // For a foreign category as() gives null, while row() throws, so row() is for callers that
    // know the category.
    EXPECT_THROW(cannon->row<Shields>(), std::logic_error);
}

TEST_F(InstalledModule, RecordHasAFixedLayoutAndSurvivesReadingAndCloning) {
    const auto module = Module::setModule(Shields::FourA);
    module->integrity = 2;
    module->SetWeaponGroup(3, true);
    module->SetPriority(18);  // cut to its four bits
    module->SetLevel(1);
    // Level and type share the packed word with the priority. Its last bytes, 4 and 18, make 1042
    // = 1024 + 16 + 2, where 2 is what four bits keep of 18.
    module->SetUpgradeType(1);
    // clang-format off
    const engine::Bytes expected = {
        0, 7, 'S', 'h', 'i', 'e', 'l', 'd', 's', 0, 2, '4', 'A',
        0x40, 0, 0, 0, 0, 0, 0, 0,     // integrity
        0, 0, 0, 60, 0, 13, 8, 52, 0,  // loaded, groups, reserve, jammed
        0xBF, 0xF0, 0, 0, 0, 0, 0, 0,  // fuel
        0x3F, 0xF0, 0, 0, 0, 0, 0, 0,  // shields
        0, 1, 1, 0, 0, 4, 18,          // broken, both switches, packed word
    };
    // clang-format on
    EXPECT_EQ(Record(*module), expected);
    EXPECT_EQ(Record(*Read(expected)), expected);
    EXPECT_EQ(Record(*module->Clone()), expected);
}

TEST_F(InstalledModule, ReadingRepairsWhatItCanAndRefusesUnknownRows) {
    const auto module = Module::setModule(Shields::FourA);
    module->SetIsOnAuto(false);
    module->shields = 40;
    module->weaponGroups = 5;
    module->totalAmmo = -1;
    engine::Bytes record = Record(*module);
    const auto loaded = Read(record);
    EXPECT_EQ(loaded->shields, 0);
    EXPECT_EQ(loaded->weaponGroups, 9u);
    // The reserve is stored in two bytes and read without a sign, so -1 comes back as 65535.
    EXPECT_EQ(loaded->totalAmmo, 65535);

    // Bytes 0 and 1 hold the length of the category's name, so this spoils its first letter.
    record[2] = 'X';
    EXPECT_THROW(Read(record), std::runtime_error);
}

TEST_F(InstalledModule, ExperimentalBoosterKeepsItsBoostsThroughASave) {
    save()._extra2.experementalModuleRndSeed = 41;
    const auto booster = Module::setModule(ExperimentalModule2::ModuleE);
    booster->SetExperementalStats();
    const auto loaded = Read(Record(*booster));
    loaded->SetExperementalStats();
    // The seed moved by one, not two: the loaded booster already has its boosts and draws no new
    // ones.
    EXPECT_EQ(save()._extra2.experementalModuleRndSeed, 42);

    const ModuleParams before = booster->GetParamsIndividual(), after = loaded->GetParamsIndividual();
    int boosts = 0;
    // The boosts come after the row's own figures, so the comparison starts past those.
    for (size_t i = booster->Type()->GetParams().size(); i < before.size(); ++i) {
        EXPECT_EQ(before[i].value, after[i].value);
        boosts += std::get<double>(before[i].value) > 0;
    }
    EXPECT_TRUE(boosts >= 1 && boosts <= 3) << boosts;
}

}  // namespace
