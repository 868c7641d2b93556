#pragma once

/// Makes the settings' frame rate the display's. Vertical sync is on up to 60 frames a second.
void ApplyFrameRate();
