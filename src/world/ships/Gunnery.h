// The one place where ships fire and reload, the player's and the NPCs' alike, and where chaff and shield cells run
// their course. ShipsManager owns it. `now` is ShipsManager::currentTime.
#pragma once

#include <optional>

class Module;
class Ship;

class Gunnery {
public:
    /// Every frame: fires each weapon that bears on the ship's target and is ready.
    void UpdateShipGuns(Ship& ship, double now);
    /// Twice a second: refills the empty magazines and chambers of a ship in attack mode.
    static void UpdateAmmo(Ship& ship, double now);
    /// Every frame: keeps up a chaff cloud or a shield cell that has been set off.
    static void UpdateExternal(Ship& ship, double now);

private:
    bool Jams(Module& weapon, double now);
    void ClearJams(Ship& ship, double now);

    /// When a weapon jammed that nobody has cleared yet. One for all ships: the first to find it due is served.
    std::optional<double> needResetWeaponsStartTime;
};
