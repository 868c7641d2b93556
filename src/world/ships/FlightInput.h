// Joins the touch controls and the keys that work the same engine or trigger: it is held while either of them is.
#pragma once

namespace FlightInput {

enum class Source { Touch, Key };
enum class Side { Left, Right };

/// Writes both engine flags of the ships manager, and sends the side's action names to the tutorial.
void SetEngine(Source source, Side side, bool held);
bool IsEngineHeld(Source source, Side side);
void SetFire(Source source, bool held);
/// Lets go of all that the source holds.
void Release(Source source);

}  // namespace FlightInput
