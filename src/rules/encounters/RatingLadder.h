// The player's place on the ladder of rating battles, and the choice of a rematch. Levels count from 0.
#pragma once

namespace RatingLadder {

enum class Standing {
    Active,  ///< To be fought next.
    Open,    ///< Can be chosen instead.
    Locked,
};

Standing StandingOf(int level);

/// Makes an open level the active one, and has the galaxy map move its marker. A locked level changes nothing.
void Choose(int level);

}  // namespace RatingLadder
