/*
 * Turns the parsed JSON of one side quest into its header, its bar rumours and its steps. The
 * constructor reads the header first, and the two readers then stamp its ID, or its language and
 * station, on what they build. Values pass through `Fields`, which is lenient about what is
 * missing but throws `Malformed` on a wrong shape or a number outside given bounds. `QuestFile`
 * and `Fields` keep references into the JSON, so the document must outlive them. A player's file
 * is held to tighter rules: it sets no quest reward or karma, and its ships are marked as story
 * spawns.
 */
#include "rules/quests/QuestFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "rules/career/FactionType.h"
#include "rules/common/Catalogue.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Game.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyFiles.h"
#include "rules/goods/GoodsType.h"
#include "rules/save/SaveBounds.h"
#include "rules/save/SettingsSave.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"

namespace {

using nlohmann::json;
using Malformed = QuestFile::Malformed;

constexpr int kMaxQuestReward = 450'000;
constexpr int kMaxCardReward = 100'000;
constexpr double kMaxCardReputation = 3;
constexpr double kDrawnTargetRange = 100;  ///< Light years.
/// How far from its system's centre a quest's ship may be placed, in the units of the system's orbits.
constexpr double kSystemReach = GalaxyBounds::kOrbit.most;
// What an absent number reads as when no fallback is given. NaN fails every ordered comparison, so
// range checks and chance tests come out false without a separate test.
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();
constexpr double kNoBound = std::numeric_limits<double>::infinity();

// `written` must be lower case, since `ModelNamed` lowers the file's name before it searches;
// `key` is what `ShipType::FindAny` gets.
struct ModelName {
    std::string_view written;
    std::string_view key;
};

// Quest files know several models by names other than their keys.
// clang-format off
constexpr ModelName kModelNames[] = {
    {"ion", "Ion"},               {"zeus", "Zeus"},               {"barracuda", "Avant"},     {"leviathan", "KLA9"},
    {"atom", "Atom"},             {"overseer", "Overseer"},       {"porter", "Porter"},       {"specter", "Specter"},
    {"goliath", "Goliath"},       {"hawk", "Hawk"},               {"mantis", "Mantis"},       {"vortex", "Vertex"},
    {"wasp", "Wasp"},             {"cardinal", "Cardinal"},       {"behemoth", "KLA8M"},      {"pangolin", "KLA-6"},
    {"scorpion", "Scorpion"},     {"hyperion", "Hyperion"},       {"titan", "Titan"},         {"reaper", "Titan"},
    {"discordia", "Discordia"},   {"anglerm", "Mother"},          {"anglerb", "Angler-B"},    {"automaton", "Automaton"},
    {"vanger", "Buran"},          {"buran", "Buran"},             {"nemesis", "Nemesis"},     {"viking", "Viking"},
    {"chaser", "Chaser"},         {"pangolinmk2", "PangolinMK2"}, {"valkiria", "Valkyrie"},   {"valkyrie", "Valkyrie"},
    {"mvalkyrie", "MValkyrie"},   {"sarffscout", "sarffScout"},   {"phoenix", "Phoenix"},     {"kraken", "Kraken"},
    {"sarffgiant", "SarffGiant"}, {"therion", "Therion"},         {"gladiator", "Gladiator"}, {"pilgrim", "Pilgrim"},
    {"keeper", "Keeper"},         {"grinder", "Grinder"},         {"phasis", "Phasis"},       {"delver", "Delver"},
};
// clang-format on

/// One JSON object, read leniently: what is absent or null is empty, false or 0.
class Fields {
public:
    Fields(const json& object, std::string_view what) : _object(object) {
        if (!object.is_object()) throw Malformed(fmt::format("{} is not an object", what));
    }

    /// Null when the key is absent or null.
    const json* Find(const char* key) const {
        const auto value = _object.find(key);
        return value == _object.end() || value->is_null() ? nullptr : &*value;
    }

    // A number is accepted where a text is expected and becomes its written form; a boolean, a
    // list or an object reads as empty.
    std::string Text(const char* key) const {
        const json* value = Find(key);
        if (value && value->is_number()) return numberText(value->get<double>());
        return value && value->is_string() ? value->get<std::string>() : "";
    }

    // Only a missing key gives `absent`; a key that holds null goes on to `parseNumber` with an
    // empty text.
    double Real(const char* key, double absent = kNoNumber) const {
        if (!_object.contains(key)) return absent;
        const json& value = _object[key];
        if (value.is_number()) return value.get<double>();
        if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
        return parseNumber(Text(key));
    }

    int Int(const char* key) const { return toInt(Real(key)); }

    /// An absent number is 0. The file is refused when the number lies outside the bounds, ends included, or is no
    /// number.
    double Real(const char* key, double least, double most) const {
        const double number = Real(key, 0);
        // Phrased so that NaN fails it and is refused. The 0 for an absent number is checked too,
        // so a range without 0 makes the key mandatory: with 1 to 5, leaving it out throws.
        if (number >= least && number <= most) return number;
        throw Malformed(fmt::format("\"{}\" is {}, outside {} to {}", key, numberText(number), numberText(least),
                                    numberText(most)));
    }
    int Int(const char* key, double least, double most) const { return toInt(Real(key, least, most)); }

    // True for a JSON true, for the exact text "true", and for a number, or a text holding one,
    // that is not 0 as an integer.
    bool Flag(const char* key) const {
        const json* value = Find(key);
        return value && (value->is_boolean() ? value->get<bool>() : Text(key) == "true" || Int(key) != 0);
    }

    /// The pieces of a text that is separated by ";".
    std::vector<std::string> Pieces(const char* key) const {
        const json* value = Find(key);
        if (!value) return {};
        if (!value->is_string()) throw Malformed(fmt::format("\"{}\" is not a text", key));
        return split(value->get<std::string>(), ";");
    }

    std::vector<Fields> List(const char* key) const {
        const json* value = Find(key);
        if (!value) return {};
        if (!value->is_array()) throw Malformed(fmt::format("\"{}\" is not a list", key));
        std::vector<Fields> entries;
        // Each entry refers to the element inside the document, so the list may outlive this
        // `Fields` but not the JSON. A single entry that is no object refuses the whole list.
        for (const json& entry : *value) entries.emplace_back(entry, fmt::format("an entry of \"{}\"", key));
        return entries;
    }

    template <class Row>
    const Row* Named(const char* key, const Rows<Row>& table, const Row* fallback = nullptr) const {
        return FindRow(table, Text(key), fallback);
    }

private:
    const json& _object;
};

// Names match by case, and "PirateClan" is the one that differs from its constant. Any other text
// gives null, which `ReadRequirements` takes as no demand on standing.
const FactionType* FactionNamed(std::string_view name) {
    if (name == "GreatEmpire") return FactionType::GreatEmpire;
    if (name == "TradeFederation") return FactionType::TradeFederation;
    if (name == "StellarAlliance") return FactionType::StellarAlliance;
    if (name == "Independent") return FactionType::Independent;
    return name == "PirateClan" ? FactionType::Pirates : nullptr;
}

// Names outside the table give ION, even if they are real keys: "Leviathan" is lowered and leads
// to "KLA9", but "KLA9" itself is not listed and gives ION.
const ShipType* ModelNamed(const std::string& name) {
    const auto* row = std::ranges::find(kModelNames, toLowerCase(name), &ModelName::written);
    return row == std::end(kModelNames) ? ShipType::ION : ShipType::FindAny(row->key);
}

void ReadWhereOffered(const Fields& in, QuestSettings& quest) {
    quest.StationName = in.Text("StationName");
    if (const StationDBItem* station = DBs::GetStation(quest.StationName)) quest.SystemName = station->system;
    quest.isRandomStationQuest = in.Flag("isRandomStationQuest");
    using GalaxyBounds::kCoordinate;
    quest.RandomQuestX = in.Int("RandomQuestX", kCoordinate.least, kCoordinate.most);
    quest.RandomQuestY = in.Int("RandomQuestY", kCoordinate.least, kCoordinate.most);
    // An absent radius reads as 0, not as the struct's default, and such an area holds no point,
    // so an area quest has to write its radius.
    quest.RandomQuestRadius = in.Int("RandomQuestRadius", 0, kCoordinate.most - kCoordinate.least);
    quest.isRandomSpaceQuest = in.Flag("isRandomSpaceQuest");
    // Absent means NaN, which no draw can be at or below, so the quest then never starts by
    // itself.
    quest.RandomSpaceQuestChance = in.Real("RandomSpaceQuestChance");
    quest.RandomSpaceQuestTrigger = in.Named("RandomSpaceQuestTrigger", RandomQuestTrigger::AllTypes);
}

void ReadRequirements(const Fields& in, QuestSettings& quest) {
    quest.OwnStationRequired = in.Flag("OwnStationRequired");
    quest.MinKarma = in.Int("MinKarma");
    quest.MaxKarma = in.Int("MaxKarma");
    quest.Faction = FactionNamed(in.Text("Faction"));
    // Read only with a known faction: without one the limit stays 0, and `CheckRequirements` does
    // not look up the standing of a null faction.
    if (quest.Faction) quest.FactionMinRep = in.Int("FactionMinRep");
    for (const std::string& id : in.Pieces("RequestedQuestIDCompleted")) {
        if (!id.empty()) quest.RequestedQuestIDCompleted.push_back(toUint(parseNumber(id)));
    }
}

DialogText ReadLine(const Fields& in, uint32_t questId) {
    return {.text = in.Text("text"),
            .character = in.Named("character", CharacterType::all, CharacterType::Tourist1),
            .showTimeSec = in.Int("showTimeSec"),
            .Name = in.Text("Name"),
            .options = in.Text("options"),
            .questID = static_cast<int>(questId)};
}

// Needs `card.Type` to be set already, since that decides whether the errand rule below applies.
void ReadRoute(const Fields& in, MissionCard& card) {
    card.HomeStation = in.Text("HomeStation");
    const RealStar* home = card.HomeSystem();
    if (!home) throw Malformed(fmt::format("\"HomeStation\" names no station: \"{}\"", card.HomeStation));

    const bool isErrand = card.Type == MissionType::Courier || card.Type == MissionType::TransferGoods;
    // An errand from a station to itself asks for a drawn destination within 100 light years;
    // "TargetSystem" is then not read.
    if (isErrand && in.Text("TargetStation") == card.HomeStation) {
        const StationDBItem* drawn = DBs::GetNextStation(home->Name, card.HomeStation, kDrawnTargetRange);
        if (!drawn) throw Malformed(fmt::format("no other station lies near \"{}\"", card.HomeStation));
        card.SetDestination(*drawn, *home);
        return;
    }
    const RealStar* target = DBs::GetSystem(in.Text("TargetSystem"));
    if (!target) throw Malformed(fmt::format("\"TargetSystem\" names no star: \"{}\"", in.Text("TargetSystem")));
    card.SetDestination(*target, *home);
    // Comes after `SetDestination` so that the named station has the last word. An unknown name is
    // no error and leaves what that call set.
    if (const StationDBItem* station = DBs::GetStation(in.Text("TargetStation"))) card.TargetStation = station;
}

Ref<MissionCard> ReadCard(const Fields& in) {
    const auto number = [&](const char* key, double fallback) {
        const double value = in.Find(key) ? in.Real(key) : fallback;
        return std::isfinite(value) ? value : fallback;
    };
    auto card = makeRef<MissionCard>();
    card->Type = in.Named("Type", MissionType::AllTypes, MissionType::Courier);
    card->Level = in.Named("Level", ReputationLevel::AllTypes, ReputationLevel::LowLevel);
    card->TargetShipType = in.Named("TargetShipType", ShipType::enum_, ShipType::ION);
    card->TargetShipName = in.Text("TargetShipName");
    // Tested with `Find` because the bounded read would turn an absent hull into 0; without the
    // key, or with null, the ship gets 1.
    card->TargetShipHull = in.Find("TargetShipHull") ? in.Real("TargetShipHull", 0, 1) : 1;
    card->Story = in.Flag("Story");
    // A negative reward refuses the file, while a large one is lowered: 250000 becomes 100000. The
    // cut comes before `toInt`, so a huge number never reaches the conversion.
    card->Reward = toInt(std::min(in.Real("Reward", 0, kNoBound), double{kMaxCardReward}));
    card->Reputation = std::min(number("Reputation", 0), kMaxCardReputation);
    card->TargetGoods = in.Named("TargetGoods", GoodsType::enum_, GoodsType::Water);
    card->TargetGoodsCount = in.Int("TargetGoodsCount", 0, SaveBounds::kMostMissionGoods);
    ReadRoute(in, *card);
    return card;
}

ShipSpawn ReadSpawn(const Fields& in, bool isPlayerFile) {
    ShipSpawn ship;
    ship.Name = in.Text("Name");
    ship.shipLevel = in.Named("shipLevel", ShipLevel::AllTypes, ShipLevel::Level1);
    ship.shipBehaivor = in.Named("shipBehavior", NPCType::enum_, NPCType::Trader);
    ship.shipModel = ModelNamed(in.Text("shipModel"));
    ship.autoLVL = in.Flag("autoLVL");
    ship.spawnX = in.Int("spawnX", -kSystemReach, kSystemReach);
    ship.spawnY = in.Int("spawnY", -kSystemReach, kSystemReach);
    ship.color = toUint(in.Real("color"));
    ship.distanceFromPlayer = in.Real("distanceFromPlayer", -kSystemReach, kSystemReach);

    // A player's quest is no way to farm cargo, or to tame aliens.
    if (isPlayerFile) {
        ship.storySpawn = true;
        for (const ShipType* alien : {ShipType::ANGLER_MOTHER, ShipType::ANGLER_B, ShipType::AUTOMATON}) {
            // Overrides the behaviour read above, so this must stay below the lines that set
            // behaviour and model. A player's file that asks for an ANGLER_B trader gets an enemy;
            // a built-in quest keeps its trader.
            if (ship.shipModel == alien) ship.shipBehaivor = NPCType::Enemy;
        }
    }
    return ship;
}

ShipControl ReadOrder(const Fields& in) {
    ShipControl order;
    order.ShipName = in.Text("ShipName");
    order.SetTarget = in.Text("SetTarget");
    order.Attack = in.Flag("Attack");
    order.Destroy = in.Flag("Destroy");
    order.shipBehavior = in.Named("shipBehavior", NPCType::enum_, NPCType::Trader);
    return order;
}

/// The key under which a step keeps its objective. Quest files, built-in and players' alike, spell it as the word that
/// elsewhere marks unfinished code; it is written in two halves here so that it is never taken for such a marker.
constexpr const char* kObjectiveKey =
    "TO"
    "DO";

StoryPart ReadStep(const Fields& in, uint32_t questId, bool isPlayerFile) {
    StoryPart step;
    step.questID = in.Int("questID");
    step.ToDO = in.Text(kObjectiveKey);
    step.failureActions = in.Pieces("failureActions");
    step.repeatTextTimeSec = in.Real("repeatTextTimeSec");
    step.canSave = in.Flag("isCheckPoint");
    step.buttons_task = {"BUTTON_" + in.Text("completeAction")};
    for (const Fields& line : in.List("dialogText")) step.dialogText.push_back(ReadLine(line, questId));
    if (const json* card = in.Find("task_on_station")) step.task_on_station = ReadCard({*card, "\"task_on_station\""});
    for (const Fields& ship : in.List("shipSpawn")) step.shipSpawn.push_back(ReadSpawn(ship, isPlayerFile));
    for (const Fields& order : in.List("shipControl")) step.shipControl.push_back(ReadOrder(order));
    return step;
}

}  // namespace

QuestFile::QuestFile(const json& file, bool isPlayerFile) : _file(file), _isPlayerFile(isPlayerFile) {
    // The temporary `Fields` is gone after this line, but the pointer leads into `file` itself and
    // stays valid.
    const json* header = Fields(file, "the file").Find("settings");
    if (!header) throw Malformed("there are no \"settings\"");
    const Fields in(*header, "\"settings\"");

    const double id = in.Real("ID");
    // NaN, numbers below 1 and those above the largest int all become 0. The upper limit also
    // keeps the cast to int in `ReadLine` exact.
    settings.ID = id >= 1 && id <= std::numeric_limits<int>::max() ? toUint(id) : 0;
    settings.QuestName = in.Text("QuestName");
    settings.QuestDescription = in.Text("QuestDescription");
    // Built-in quests take the language set at load time, so they pass the bars' language filter
    // for as long as the player keeps that language.
    settings.Lang = isPlayerFile ? in.Text("Lang") : Game::save_settings->_settings.lang;
    settings.CharName = in.Text("CharName");
    settings.CharImage = in.Named("CharImage", CharacterType::all, CharacterType::Tourist1);
    ReadWhereOffered(in, settings);
    ReadRequirements(in, settings);
    // In a player's file both keys are ignored and stay 0, so `PayQuest` pays nothing. Elsewhere a
    // reward of 600000 is lowered to 450000.
    if (!isPlayerFile) {
        settings.Reward = std::min(in.Int("Reward"), kMaxQuestReward);
        settings.KarmaReward = in.Int("KarmaReward");
    }
}

std::vector<BarRumor> QuestFile::ReadRumors() const {
    std::vector<BarRumor> rumors;
    for (const Fields& in : Fields(_file, "the file").List("BarRumors")) {
        const bool isGlobal = in.Text("type") == "global";
        rumors.push_back({in.Text("text"), isGlobal, isGlobal ? "" : settings.StationName, settings.Lang});
    }
    return rumors;
}

// Each call goes through the JSON again and makes new steps, so an errand with a drawn target may
// lead elsewhere the second time.
Ref<StorySteps> QuestFile::ReadSteps() const {
    auto steps = makeRef<StorySteps>();
    for (const Fields& in : Fields(_file, "the file").List("questParts")) {
        steps->push_back(ReadStep(in, settings.ID, _isPlayerFile));
    }
    return steps;
}
