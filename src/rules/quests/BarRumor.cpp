/*
 * Fills `Game::Rumors` with the built-in rumours and draws from that list for a bar, so loading
 * has to come before drawing.
 */
#include "rules/quests/BarRumor.h"

#include <vector>

#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/common/lang.h"
#include "rules/save/SettingsSave.h"

namespace {

struct BuiltInRumor {
    const char* textKey;
    std::string_view station;  ///< Empty for gossip of the whole galaxy.
};

// clang-format off
constexpr BuiltInRumor kBuiltInRumors[] = {
    {"BarRumor1", ""},
    {"BarRumor2", "Abyss Station"},
    {"BarRumor3", "Terminus Starport"},
    {"BarRumor4", "Boyce Hub"},
    {"BarRumor5", ""},
    {"BarRumor6", ""},
    {"BarRumor7", "Kowald Station"},
};
// clang-format on

}  // namespace

const BarRumor* BarRumor::Draw(std::string_view station) {
    std::vector<const BarRumor*> heard;
    for (const BarRumor& rumor : Game::Rumors) {
        const bool toldHere = rumor.isGlobal || rumor.StationName == station;
        if (toldHere && rumor.Lang == Game::save_settings->_settings.lang) heard.push_back(&rumor);
    }
    // With nothing to tell, no draw is made and the random sequence stays where it was.
    return heard.empty() ? nullptr : Rndm::pick(heard);
}

void externalRMR::LoadExternalRMR() {
    for (const auto& [textKey, station] : kBuiltInRumors) {
        // Appends without clearing, so a second call would double the entries. Wording and
        // language are fixed here, and `Draw` passes them over while another language is set.
        Game::Rumors.push_back(
            {text(textKey), station.empty(), std::string(station), Game::save_settings->_settings.lang});
    }
}
