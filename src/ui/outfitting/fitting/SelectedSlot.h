// What the fitting screens tell one another. The values outlive the screens.
#pragma once

struct BaseModule;

struct SelectedSlot {
    /// The slot last tapped on the overview.
    inline static int selectedModuleSlot = 0;
    /// The row last tapped in that slot's catalogue.
    inline static const BaseModule* NewModule = nullptr;
    /// Where the overview was scrolled to at that tap. The dock hub resets it.
    inline static double verticalScrollPositionSaved = 0;
};
