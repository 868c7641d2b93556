// The title screen: the logo and the main buttons over the backdrop, the community links and the version.
#pragma once

#include "ui/kit/MenuScreen.h"

class MainMenuScreen : public MenuScreen {
protected:
    void initialize() override;

private:
    void onAction(const std::string& action);
    /// Tells what the title says of a data folder where no game is saved, once the game services found what they
    /// still keep outside it.
    void TellFolderUse();

    /// Mods are loaded once a run, by the first title screen that finds one of their switches on.
    inline static bool initMods = false;
    /// The player is told once that nothing can be kept in the data folder, as when another game uses it, and once
    /// that the settings may not be read.
    inline static bool toldFolderUse = false;
    inline static bool toldSettingsUnreadable = false;
};
