#include "world/ships/LifeSupportWatch.h"

#include <fmt/format.h>

#include "rules/ships/DamageTable.h"
#include "world/ships/Flight.h"

namespace {

constexpr double kBreachedHull = 1.0 / 3;
constexpr double kAirtight = 0.8;  // Integrity below which the module may leak.
constexpr int kSecondsPerLeak = 2;

}  // namespace

void LifeSupportWatch::Check(Ship& player) {
    const ShipInfo& info = *player.info;
    LifeSupportActivated = info.Hull() > 0 && (info.Hull() < info.HullMax * kBreachedHull ||
                                               !player.modules->isOnModule(Slot::LifeSupport));
    if (!LifeSupportActivated) return;

    const int air = player.modules->Core(Slot::LifeSupport).totalAmmo;
    ShowMessage(fmt::format("{}{}s", text("LifeSupportMessage"), air), 1, TextColor::BlueLight, "life");
    Sounds().playOrContinue_effect(EffectsSound::damagedShip2);
    if (air > 0) return;
    player.SelfDestruct(Blows::Suffocation().damage);
    LifeSupportActivated = player.IsAlive();
}

void LifeSupportWatch::Breathe(Ship& player, double dt) {
    if (!LifeSupportActivated || !lifeSupportFrameSkip.Passes(dt)) return;
    Module& module = player.modules->Core(Slot::LifeSupport);
    --module.totalAmmo;
    if (module.integrityPercent() >= kAirtight || unseededRandom() <= module.integrityPercent()) return;
    module.totalAmmo -= kSecondsPerLeak;
    ShowWarning(text("ModuleError") + ModuleSubType::LifeSupport->Name(), "lifeEr");
}
