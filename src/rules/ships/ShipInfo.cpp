// Mass, speed, shields, hull and energy.
#include "rules/ships/ShipInfo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/EventBus.h"
#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/MathE.h"
#include "rules/save/Achievements.h"
#include "rules/save/CargoData.h"
#include "rules/save/SettingsSave.h"
#include "rules/ships/ShipType.h"

namespace {

constexpr double kLeastTopSpeed = 0.5;
constexpr int kRangeWithoutSensors = 40;
constexpr int kRangeWithoutPlanetScanner = 50;
constexpr double kDistantStarsRange = 30;

constexpr int kMaxPips = 4;
// By the pips on the line, from 1.
constexpr double kSpeedByPips[kMaxPips] = {1, 1.1, 1.2, 1.3};
constexpr double kShieldDamageByPips[kMaxPips] = {1, 0.9, 0.7, 0.5};

// A count outside 1 to 4, such as an emptied line, gives 1, the same as a single pip.
double PipFactor(const double (&factors)[kMaxPips], int pips) {
    return pips >= 1 && pips <= kMaxPips ? factors[pips - 1] : 1;
}

// The charged share of one distributor line, from 0 to 1. The member pointer names the line's
// capacity, so engines, weapons and systems share the sum.
double Fill(const Modules& modules, double stored, double PowerDistributor::*capacity) {
    return std::clamp(stored / modules.Core(Slot::PowerDistributor).row<PowerDistributor>().*capacity, 0.0, 1.0);
}

template <class Scanner>
int ScanRange(const Modules& modules) {
    const Scanner* scanner = modules.FirstRow<Scanner>();
    return scanner ? toInt(scanner->distance) : 0;
}

// Without loaded settings it is 1, which leaves acceleration and rotation unscaled.
double GameDynamic() {
    return Game::save_settings ? Game::save_settings->_settings2.game_dynamic : 1;
}

}  // namespace

// The modules' link back to the ship can be set only once the Ref exists, so the constructor's own
// recalc runs before that link is made.
Ref<ShipInfo> ShipInfo::Create(const ShipType* model) {
    auto ship = makeRef<ShipInfo>(makeRef<Modules>(model), model);
    ship->modules->info = ship;
    return ship;
}

ShipInfo::ShipInfo(Ref<Modules> slots, const ShipType* model)
    : modules(std::move(slots)), type(model), cargo(makeRef<CargoData>()) {
    ListWeaponSlots();
    recalc();
}

ShipInfo::~ShipInfo() {
    Destroy();
}

// The destructor calls this too, so it has to bear a second run, when modules is already null. The
// link is cleared only if it still points here, which spares modules that have passed to another
// ship. Afterwards the getters that read modules must not be called.
void ShipInfo::Destroy() {
    if (IsPlayer()) player = nullptr;
    if (modules && modules->info == this) modules->info = nullptr;
    modules = nullptr;
    MASS_LOCK.clear();
}

// The order matters: the shield, handling and equipment steps assign their figures afresh, and
// AddExperimentalBoosts then adds to them. Run before those steps, its boosts would be
// overwritten; run twice without them, they would count double. The jump range comes last, when
// dsdBoost is complete.
void ShipInfo::recalc(bool keepHull, bool notify) {
    CalcUpgrades();
    CalcShields();
    CalcMass();
    CalcHandling();
    CalcHull(keepHull);
    CalcEquipment();
    RecalcAmmo();
    if (IsPlayer()) CalcWeaponReach();
    ApplyPips();
    AddExperimentalBoosts();
    const double range = CalcJump(FuelMax(), -1);
    if (IsPlayer() && notify) AnnounceChanges(range);
}

void ShipInfo::CalcShields() {
    shieldsSlot = modules->GetModulesIndexByCategory(ModuleSubType::Shields);
    const Module* generator = modules->At(shieldsSlot);
    if (!generator) {
        shieldBase = ShieldMax = ShieldReg = ShieldRegBroken = 0;
        return;
    }
    const Shields& row = generator->row<Shields>();
    // Strength falls as the model's own mass grows against the generator's optimal mass; fitted
    // modules do not count. With equal masses and a decr_koef of 1 it is about 0.96.
    const double strength =
        0.53821 * MathE::erf(1.0228 * row.optimalMass / type->mass) - 0.0588 * row.decr_koef + 0.56377;
    shieldBase = type->shields * strength * (1 + generator->upgrade.shieldStrength);
    // Boosters add to one another: a base of 100 with two of 20 percent gives 140. shieldBase
    // stays without them, as the experimental boosts take their share from it.
    ShieldMax = shieldBase + shieldBase * modules->Total(&ShieldsBooster::boostPercent) / 100;
    ShieldReg = row.reg * (1 + generator->upgrade.reg);
    ShieldRegBroken = row.reg_broken * (1 + generator->upgrade.reg_broken);
}

// The hull's multiplier can move the mass only between 0.8 and 2 times the model's: a model of 100
// with a multiplier of 1.5 would weigh 250 but is held at 200.
double ShipInfo::BaseMass() const {
    const double armoured = type->mass * (1 + modules->Core(Slot::Hull).row<::Hull>().massMultiplier);
    return std::clamp(armoured, 0.8 * type->mass, 2.0 * type->mass);
}

// Cargo and fuel are left out of MassTotal; a reader that needs them adds them itself.
void ShipInfo::CalcMass() {
    MassTotal = BaseMass();
    for (const Module* module : modules->ModulesBlocks) {
        if (module) MassTotal += module->Type()->mass * (1 + module->upgrade.mass);
    }
}

void ShipInfo::CalcHandling() {
    const Module& thrusters = modules->Core(Slot::Thrusters);
    const double optimalMass = thrusters.row<Thrusters>().shipMassOptimal * (1 + thrusters.upgrade.shipMassOptimal);
    // Modules do not slow a ship down; they only shorten its jumps.
    const double loadedMass = BaseMass() + cargo->cargoTotal() + Fuel();
    // A multiplier of 1 gives exactly 1, and each further point adds 1/35, so 8 gives 1.2.
    const double gradeFactor = 1 + thrusters.Type()->grade->_gradeMultiplier / 35.0 - 1 / 35.0;
    // Speed follows the root of the mass ratio: a ship at four times the optimal mass gets half
    // the speed, though not less than the floor.
    SpeedMax = std::max(kLeastTopSpeed, type->speedMax * std::sqrt(optimalMass / loadedMass) * 0.0165 * gradeFactor);

    const double dynamic = GameDynamic();
    Acceleration = SpeedMax / 4.5 * std::sqrt(dynamic);
    // At a dynamic of 1 braking is acceleration / 1.1, at 2 it is acceleration / 1.6.
    DeAcceleration = Acceleration / ((dynamic - 0.8) / 2 + 1);
    Rotation = SpeedMax / 600 * 60 * dynamic;
    AfterburnerPowerRequements = type->MinBoostEnergy * 0.99;
}

// HullMax still holds the previous maximum until it is assigned below, and the rescaling depends
// on that. Integrity keeps its share: 100 of 200 becomes 150 when the maximum rises to 300. With
// keepHull the points stay as they are.
void ShipInfo::CalcHull(bool keepHull) {
    Module& hull = modules->Core(Slot::Hull);
    const ::Hull& armour = hull.row<::Hull>();
    const double newMax = type->hull * (1 + armour.hull) + modules->Total(&HullReinforcement::hull);
    if (newMax != HullMax && !keepHull) {
        // A newly fitted hull comes with no integrity of its own, and so counts as whole.
        const bool whole = HullMax <= 0 || hull.integrity == 0;
        hull.integrity = whole ? newMax : newMax * (hull.integrity / HullMax);
    }
    HullMax = hull.integrityMax = newMax;
    // Needed with keepHull, where a smaller maximum could otherwise leave more points than the
    // hull can hold.
    hull.integrity = std::min(hull.integrity, newMax);

    TemperatureIncrease = 0.5 + 0.5 * armour.thermalResistKoef;
    // A rating of 25 gives 1 and one of 50 gives 0.775; higher ratings approach 0.55.
    armorStrenght = 0.55 + 0.45 * 25 / type->hullRating;
}

void ShipInfo::CalcEquipment() {
    FuelScoopIndex = modules->GetModulesIndexByCategory(ModuleSubType::FuelScoop);
    ChaffIndex = modules->GetModulesIndexByCategory(ModuleSubType::ChaffLauncher);
    ShieldCellsIndex = modules->GetModulesIndexByCategory(ModuleSubType::ShieldCellBank);
    FighterHangarIndex = modules->GetModulesIndexByCategory(ModuleSubType::FighterHangar);
    localJumpInstalled = modules->First(ModuleSubType::ZenShadowModule) != nullptr;

    const FuelScoop* scoop = modules->FirstRow<FuelScoop>();
    FuelScopingMax = scoop ? scoop->scoopSpeed : 0;
    const Module* booster = modules->First(ModuleSubType::DeepSpaceDriveBooster);
    // A drive booster counts only while it is switched on. This assigns rather than adds, which
    // clears the experimental share left from the last recalc.
    dsdBoost = booster && booster->IsOn() ? booster->row<DeepSpaceDriveBooster>().jumpRange : 0;

    const Module* sensors = modules->First(ModuleSubType::Sensors);
    SensorsDistance =
        sensors ? toInt(sensors->row<Sensors>().distance * (1 + sensors->upgrade.distance)) : kRangeWithoutSensors;
    const PlanetScanner* planetScanner = modules->FirstRow<PlanetScanner>();
    PlanetScannerDistance = planetScanner ? toInt(planetScanner->scanDist) : kRangeWithoutPlanetScanner;
    scannerPirateDist = ScanRange<PirateScanner>(*modules);
    scannerCargoDist = ScanRange<CargoScanner>(*modules);
    scannerPhaseDist = ScanRange<PhaseAnalyser>(*modules);
}

// Recalc runs this for the player's ship only. It keeps the widest arc and the longest range
// separately, so the two may come from different modules.
void ShipInfo::CalcWeaponReach() {
    weaponAngle = 0.02;
    weaponDist = 10;
    // Every row carries an arc and a range, weapon or not, so their defaults are the floor in practice.
    for (const Module* module : modules->ModulesBlocks) {
        if (!module) continue;
        weaponAngle = std::max(weaponAngle, module->Type()->fireAngle);
        weaponDist = std::max(weaponDist, module->Type()->weaponrange);
    }
}

// Takes copies of the figures first, so that two boosters of 0.1 on a rotation of 50 give 60 and
// not 60.5.
void ShipInfo::AddExperimentalBoosts() {
    // Boosts add up: each is a share of the figure as it was before any of them.
    const double reg = ShieldReg, regBroken = ShieldRegBroken;
    const double acceleration = Acceleration, braking = DeAcceleration, rotation = Rotation;
    const int scanRange = PlanetScannerDistance;
    // No other step of recalc assigns these sums, so they are cleared here before adding.
    PowerPlantBoost = OverheatCoolingBoost = KineticDamageBoost = EnergyDamageBoost = ExplosionDamageBoost = 0;

    for (Module* booster : modules->GetModulesBlocksByCategory(ModuleSubType::Experimental2Booster)) {
        // Called before the boost fields are read below.
        booster->SetExperementalStats();
        dsdBoost += booster->fsdBoost;
        ShieldMax += shieldBase * booster->shieldsBoost;
        ShieldReg += reg * booster->shieldsRegBoost;
        ShieldRegBroken += regBroken * booster->shieldsRegBoost;
        Acceleration += acceleration * booster->thrustersBoost;
        DeAcceleration += braking * booster->thrustersBoost;
        Rotation += rotation * booster->thrustersBoost;
        PlanetScannerDistance = toInt(PlanetScannerDistance + scanRange * booster->scannerBoost);
        PowerPlantBoost += booster->powerBoost;
        OverheatCoolingBoost += booster->overheatCoolingBoost;
        KineticDamageBoost += booster->kineticDamageBoost;
        EnergyDamageBoost += booster->energyDamageBoost;
        ExplosionDamageBoost += booster->explosionDamageBoost;
    }
}

void ShipInfo::AnnounceChanges(double jumpRange) {
    const double mass = MassTotal + cargo->cargoTotal();
    // The exchange stores the new mass and returns the old, so the event goes out only when the
    // mass with cargo differs from the last one noted.
    if (std::exchange(notifiedMass, mass) != mass) bus.emit(Events::SHIP_RECALC);
    if (jumpRange > kDistantStarsRange) Game::CloudAchives->Unlock(Achievement::FlightToDistantStars);
}

// The points are kept on the generator module, not on the ship. The slot is the one CalcShields
// found, so a refit needs a recalc before this is read again.
double ShipInfo::Shield() const {
    const Module* generator = modules->At(shieldsSlot);
    return generator ? generator->shields : 0;
}

// Without a generator the points are dropped silently.
void ShipInfo::SetShield(double points) {
    if (Module* generator = modules->At(shieldsSlot)) generator->shields = points;
}

// A ship without a generator counts as broken, and SetShieldIsBroken cannot change that.
bool ShipInfo::ShieldIsBroken() const {
    const Module* generator = modules->At(shieldsSlot);
    return !generator || generator->shieldsIsBroken;
}

void ShipInfo::SetShieldIsBroken(bool broken) {
    if (Module* generator = modules->At(shieldsSlot)) generator->shieldsIsBroken = broken;
}

double ShipInfo::FuelMax() const {
    return modules->Core(Slot::FuelTank).row<FuelTank>().tank;
}

int ShipInfo::fullCargo() const {
    return modules->Total(&CargoRack::capacity);
}

double ShipInfo::PowerEngines() const {
    return Fill(*modules, modules->powerEng, &PowerDistributor::powerCapacityEng);
}

double ShipInfo::PowerWeapons() const {
    return Fill(*modules, modules->powerWep, &PowerDistributor::powerCapacityWep);
}

double ShipInfo::PowerSystem() const {
    return Fill(*modules, modules->powerSys, &PowerDistributor::powerCapacitySys);
}

void ShipInfo::addPowerPriorityEngines() {
    MovePip(modules->powerEngPrior, modules->powerSysPrior, modules->powerWepPrior);
}

void ShipInfo::addPowerPriorityWeapons() {
    MovePip(modules->powerWepPrior, modules->powerSysPrior, modules->powerEngPrior);
}

// On a tie the weapons give the pip here, whereas for the other two lines the systems do.
void ShipInfo::addPowerPrioritySystem() {
    MovePip(modules->powerSysPrior, modules->powerWepPrior, modules->powerEngPrior);
}

// The donor with more pips gives one, so the sum stays the same. Raising engines from 2 each takes
// one from systems, giving engines 3, systems 1, weapons 2; the next comes from weapons. A
// receiver already at 4 changes nothing.
void ShipInfo::MovePip(int& receiver, int& donorOnTie, int& otherDonor) {
    if (receiver < kMaxPips) {
        --(otherDonor > donorOnTie ? otherDonor : donorOnTie);
        ++receiver;
    }
    ApplyPips();
}

// Stores what the pips do to shields and speed, so it must run after a change to the pips or to
// SpeedMax. A top speed of 200 with three engine pips becomes 240.
void ShipInfo::ApplyPips() {
    ShieldsPipDmgKoefDecrease = GetShieldsPipDmgKoefDecrease();
    SpeedMaxWithPriority = SpeedMax * GetSpeedPipKoefIncrease();
}

double ShipInfo::GetShieldsPipDmgKoefDecrease() const {
    return PipFactor(kShieldDamageByPips, modules->powerSysPrior);
}

// Reads the present pips, while SpeedMaxWithPriority holds the result of the last ApplyPips.
double ShipInfo::GetSpeedPipKoefIncrease() const {
    return PipFactor(kSpeedByPips, modules->powerEngPrior);
}
