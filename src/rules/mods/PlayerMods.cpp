#include "rules/mods/PlayerMods.h"

#include <fmt/format.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/platform/Later.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/OutsideFile.h"
#include "rules/common/Game.h"
#include "rules/galaxy/StationsStarsMod.h"
#include "rules/quests/StoryMod.h"
#include "rules/save/SettingsSave.h"

namespace files = engine::files;

namespace {

constexpr int kLoadedQuestNumbers = 200;
constexpr int kCountedQuestNumbers = 1000;

/// A mod there for its loader to read. What stands at a mod's name and is no file, as a folder, is passed over, and
/// named once a run: the title screen and the mods screen look again and again.
bool ModExists(std::string_view file) {
    const std::string path = files::dataPath(file);
    if (!files::exists(path)) return false;
    const std::optional<std::string> noFile = files::whyNoFile(path);
    static auto& named = *new std::set<std::string>;
    if (noFile && named.insert(path).second) reportSkipped(path, *noFile);
    return !noFile;
}

/// The quest files with a number below `limit`, ascending.
std::vector<std::string> QuestFiles(int limit) {
    std::vector<std::string> found;
    for (int number = 0; number < limit; ++number) {
        std::string file = fmt::format("Quest{}.json", number);
        if (ModExists(file)) found.push_back(std::move(file));
    }
    return found;
}

std::size_t LargestMod(std::string_view file) {
    return file == PlayerMods::kWorldModFile ? engine::limits::kWorldMod : engine::limits::kQuest;
}

/// Hands the mod to `take` when it can be read; what fails is named with the file.
void TakeMod(std::string_view file, const std::function<void(nlohmann::json& mod)>& take) {
    engine::takeJsonFile(files::dataPath(file), LargestMod(file), take);
}

}  // namespace

bool PlayerMods::SwitchOffAfterUpdate() {
    SettingsSave& settings = *Game::save_settings;
    if (settings._settings2.isNew || settings._settings2.isSameVersion()) return false;

    ModsData& mods = settings._mods;
    const bool anyWasOn = mods.isStoryOn || mods.isStarsOn || mods.isTexturesOn;
    mods.isStoryOn = mods.isStarsOn = mods.isTexturesOn = false;
    settings.SaveSettings();
    return anyWasOn;
}

PlayerMods::Start PlayerMods::StartLoadMods() {
    std::vector<std::string> mods = QuestFiles(kLoadedQuestNumbers);
    const bool worldMod = ModExists(kWorldModFile);
    if (mods.empty() && !worldMod) return Start::NoMods;
    // Only what `LoadMods` would read.
    if (worldMod && Game::save_settings->_mods.isStarsOn) mods.emplace_back(kWorldModFile);
    // Each file is judged alone when they load, and one that cannot be read is named then: only a folder that the
    // game may read none of asks for access, and then each file is named here, since none is read.
    std::vector<std::pair<std::string, std::string>> denied;
    for (const std::string& file : mods) {
        files::ReadResult read;
        engine::failureOf([&] { read = files::read(files::dataPath(file), LargestMod(file)); });
        if (read.status != files::ReadStatus::Denied) break;
        denied.emplace_back(files::dataPath(file), std::move(read.reason));
    }
    if (mods.empty() || denied.size() < mods.size()) {
        engine::later(LoadMods);
        return Start::Loading;
    }
    for (const auto& [path, reason] : denied) reportSkipped(path, reason);
    return Start::Denied;
}

void PlayerMods::LoadMods() {
    StoryMod::DropPlayerQuests();
    for (const std::string& file : QuestFiles(kLoadedQuestNumbers)) {
        TakeMod(file, [&](const nlohmann::json& quest) {
            Game::QuestModsUsed = true;
            StoryMod::LoadStoryMod(quest, true, file);
        });
    }

    if (!Game::save_settings->_mods.isStarsOn || !ModExists(kWorldModFile)) return;
    TakeMod(kWorldModFile, [](const nlohmann::json& world) {
        Game::StarModsUsed = true;
        StationsStarsMod::Load(world);
    });
}

int PlayerMods::QuestCount() {
    return static_cast<int>(QuestFiles(kCountedQuestNumbers).size());
}

bool PlayerMods::WorldModFound() {
    return ModExists(kWorldModFile);
}
