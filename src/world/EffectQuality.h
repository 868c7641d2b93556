// The player's setting for purely visual effects. It is read at each use, so a change shows at once.
#pragma once

enum class Quality { Low, Medium, High, VeryHigh };

Quality EffectQuality();
