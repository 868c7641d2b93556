/*
 * Prices deeds in karma points, credits them to the live save and eases negative karma back
 * towards zero.
 */
#include "rules/career/Karma.h"

#include "rules/common/Game.h"
#include "rules/save/Save.h"

namespace Karma {

namespace {

constexpr double kWearOffSeconds = 480;

}  // namespace

int For(Deed deed) {
    switch (deed) {
        case Deed::PirateGangBeaten: return 2;
        case Deed::LookedAway: return -1;
        case Deed::CivilianSaved: return 1;
        case Deed::ExplorerSaved: return 3;
        case Deed::PilotAided: return 1;
        case Deed::DistressedPilotKilled: return -3;
        case Deed::StayedOutOfLawsFight: return -2;
        case Deed::SidedWithLaw: return 2;
        case Deed::SidedWithPirates: return -2;
        case Deed::PoliceAttacked: return -1;
    }
    // Reached just by a value outside the enum.
    return 0;
}

void Credit(Deed deed) {
    Game::save->_extra.AddKarma(For(deed));
}

void WearOff(double playTime, double& lastEased) {
    // With the last point at 500, play time 980 is too early and 981 is due. A longer gap still
    // gives one point.
    if (!(playTime - lastEased > kWearOffSeconds)) return;
    // Moves on even when karma is not negative, so good times store up no relief.
    lastEased = playTime;
    if (int& karma = Game::save->_extra.karma; karma < 0) ++karma;
}

}  // namespace Karma
