// For tests of one world manager on its own: the rules' set-up, the galaxy's catalogues, sound that goes nowhere, and
// a record of the lines spoken.
#pragma once

#include "support/RulesTest.h"
#include "world/sound/SoundLite.h"

class SilentWorldTest : public RulesTest {
protected:
    SilentWorldTest() {
        LoadDatabases();
        Game::SoundManager = &sound;
        subscriptions += bus.on(Events::SHOW_DIALOG, [this](const std::vector<DialogText>& said) {
            lines.insert(lines.end(), said.begin(), said.end());
        });
    }
    ~SilentWorldTest() override { Game::SoundManager = nullptr; }

    SoundLite sound{[](const std::string& name) { return AssetsFolder() + "/sounds/" + name + ".ogg"; },
                    engine::SoundMixer::Output::Silent};
    std::vector<DialogText> lines;
};
