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

const BarRumor* BarRumor::Draw() {
    std::vector<const BarRumor*> understood;
    for (const BarRumor& rumor : Game::Rumors) {
        if (rumor.Lang == Game::save_settings->_settings.lang) understood.push_back(&rumor);
    }
    return understood.empty() ? nullptr : Rndm::pick(understood);
}

void externalRMR::LoadExternalRMR() {
    for (const auto& [textKey, station] : kBuiltInRumors) {
        Game::Rumors.push_back(
            {text(textKey), station.empty(), std::string(station), Game::save_settings->_settings.lang});
    }
}
