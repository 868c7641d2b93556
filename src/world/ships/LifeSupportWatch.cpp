/*
 * Keeps the player's emergency air. Check runs on the tick and sets LifeSupportActivated from the
 * state of hull and module; Breathe runs in every frame, but draws on the module's totalAmmo just
 * once a second and while that flag is set. Check reads the same counter for its warning and
 * strikes the ship when it reaches 0.
 */
#include "world/ships/LifeSupportWatch.h"

#include <fmt/format.h>

#include "rules/ships/AirSupply.h"
#include "rules/ships/DamageTable.h"
#include "world/ships/Flight.h"

namespace {

constexpr double kBreachedHull = 1.0 / 3;

}  // namespace

void LifeSupportWatch::Check(Ship& player) {
    const ShipInfo& info = *player.info;
    // With HullMax 300, a hull of 99 raises the emergency and one of 101 does not.
    LifeSupportActivated = info.Hull() > 0 && (info.Hull() < info.HullMax * kBreachedHull ||
                                               !player.modules->isOnModule(Slot::LifeSupport));
    if (!LifeSupportActivated) return;

    const int air = player.modules->Core(Slot::LifeSupport).totalAmmo;
    ShowMessage(fmt::format("{}{}s", text("LifeSupportMessage"), air), 1, TextColor::BlueLight, "life");
    Sounds().playOrContinue_effect(EffectsSound::damagedShip2);
    if (air > 0) return;
    player.SelfDestruct(Blows::Suffocation().damage);
    // Clears the flag on a dead ship, so that Breathe stops.
    LifeSupportActivated = player.IsAlive();
}

void LifeSupportWatch::Breathe(Ship& player, double dt) {
    if (!LifeSupportActivated || !lifeSupportFrameSkip.Passes(dt)) return;
    Module& module = player.modules->Core(Slot::LifeSupport);
    const double integrity = module.integrityPercent();
    const bool leaking = AirSupply::MayLeak(integrity) && AirSupply::Leaks(integrity, unseededRandom());
    module.totalAmmo -= AirSupply::AirSpent(leaking);
    if (!leaking) return;
    ShowWarning(text("ModuleError") + ModuleSubType::LifeSupport->Name(), "lifeEr");
}
