// What the police of a system charge the pilot with when they catch him: a fine owed to the system, and karma.
#pragma once

class CargoData;

namespace Police {

enum class Offence {
    Fighting,    ///< Caught in a fight with the police's own side, or one they take for a crime.
    Contraband,  ///< Narcotics or slaves found by the scan.
    Surrender,   ///< Stopped and let himself be searched once the chase was on.
};

struct Penalty {
    int fine = 0;   ///< Credits, owed to the current system.
    int karma = 0;  ///< Added to the pilot's karma.

    bool operator==(const Penalty&) const = default;
};

/// The goods of a hold that the police seize on sight, counted in units.
int ContrabandUnits(const CargoData& hold);

/// Whether a stopped pilot is clean: no contraband aboard and, on an illegal mission, an empty hold.
bool Clean(int contrabandUnits, bool onIllegalMission, int cargoTotal);

/// What an offence costs. Contraband is fined by the unit found.
Penalty PenaltyFor(Offence offence, int contrabandUnits = 0);

/// Takes the penalty in the live game, karma first, and returns it.
Penalty Charge(Offence offence, int contrabandUnits = 0);

}  // namespace Police
