#include "rules/save/SaveBounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Numbers.h"
#include "rules/common/globalSettings.h"
#include "rules/galaxy/GalaxyFrame.h"
#include "rules/quests/MainStory.h"
#include "rules/save/Save.h"

namespace {

/// Collects what was cut.
class Cuts {
public:
    /// Returns false when the value was out of range.
    template <class Number>
    bool Hold(std::string_view what, Number& value, Number least, Number most) {
        const double read = static_cast<double>(value);
        if (read >= static_cast<double>(least) && read <= static_cast<double>(most)) return true;
        changes.push_back(fmt::format("{} {} ({} to {})", what, numberText(read),
                                      numberText(static_cast<double>(least)), numberText(static_cast<double>(most))));
        value = std::isnan(read) || read < static_cast<double>(least) ? least : most;
        return false;
    }

    void HoldName(std::string_view what, std::string& name) {
        const bool control = std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < ' '; });
        if (!control && name.size() <= SaveBounds::kLongestSystemName) return;
        changes.push_back(fmt::format("{} of {} bytes that is no name", what, name.size()));
        name = "-";
    }

    std::string Joined() const { return fmt::format("{}", fmt::join(changes, "; ")); }

private:
    std::vector<std::string> changes;
};

}  // namespace

std::string SaveBounds::CutToBounds(Save& save) {
    Cuts cuts;
    constexpr double kMapEdge = GalaxyFrame::mapSize;
    cuts.Hold("map position x", save._player.secXf, 0.0, kMapEdge);
    cuts.Hold("map position y", save._player.secYf, 0.0, kMapEdge);

    ProgressData& progress = save._progress;
    cuts.Hold("play time", progress.timeSpentInGame, 0.0, kMostPlayTime);
    cuts.Hold("story step", progress.storyQuestID, MainStory::NotStarted, MainStory::StepCount);
    cuts.Hold("trade points", progress.tradeProgress, 0.0, kMostRankPoints);
    cuts.Hold("battle points", progress.battleProgress, 0.0, kMostRankPoints);
    cuts.Hold("discovery points", progress.discoveryProgress, 0.0, kMostRankPoints);
    for (StationProgressData& station : progress.stationProgress) {
        cuts.Hold("reputation", station.Reputation, 0.0, ProgressData::kHighestReputation);
    }
    for (SystemProgressData& system : progress.systemProgress) cuts.Hold("fine", system.Fine, 0.0, kMostFine);

    ExtraData& extra = save._extra;
    cuts.Hold("karma", extra.karma, -ExtraData::kKarmaLimit, ExtraData::kKarmaLimit);
    cuts.Hold("drunkenness", extra.drunk, 0, ExtraData::kDeadDrunk);
    for (int& count : extra.materials) cuts.Hold("craft material", count, 0, globalSettings::materialCountMax);
    // A time that no clock could have given is none: the slot shows that it was never written.
    if (!cuts.Hold("save time", extra.saveTime, 0.0, kLatestSaveTime)) extra.saveTime = 0;
    cuts.HoldName("last system", extra.lastVisitedSystem);

    for (QuestSaveData& quest : save._quests.Quests) cuts.Hold("quest step", quest.step, -1, kMostQuestStep);
    return cuts.Joined();
}
