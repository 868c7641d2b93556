/*
 * Fills the table of characters and answers look-ups, shown names and random picks from it. `Init`
 * has to run first, since the row pointers are null until then and the other functions compare
 * with them or hand them out. A key finds its row by exact match, and from there on the row's
 * address is its identity. Portraits and random picks draw on `Rndm`, so the number and order of
 * those calls affect later draws.
 */
#include "rules/common/CharacterType.h"

#include <algorithm>
#include <array>

#include "rules/common/Rndm.h"
#include "rules/common/lang.h"

// Some keys differ from the pointer's name: `DragTrader` is found under "Marcus", `EvilRobo` under
// "RT-01". A second call changes nothing, as `BuildRows` leaves a filled list alone.
void CharacterType::Init() {
    // clang-format off
    BuildRows(all, {
        // row           key              portrait
        {Tourist1,     {"Tourist1",      "char_Tourist1"}},
        {Pirate1,      {"Pirate1",       "char_Pirate1"}},
        {Tourist2,     {"Tourist2",      "char_Tourist2"}},
        {Pirate2,      {"Pirate2",       "char_Pirate2"}},
        {Tourist3,     {"Tourist3",      "char_Tourist3"}},
        {Pirate3,      {"Pirate3",       "char_Pirate3"}},
        {Tourist4,     {"Tourist4",      "char_Tourist4"}},
        {Pirate4,      {"Pirate4",       "char_Pirate4"}},
        {Pirate5,      {"Pirate5",       "char_Pirate5"}},
        {Pirate6,      {"Pirate6",       "char_Pirate6"}},
        {Henry,        {"Henry",         "char_Pirate"}},
        {Informant,    {"Informant",     "char_Tourist"}},
        {Eva,          {"Eva",           "char_Eva"}},
        {EdmondAnger,  {"Edmond Anger",  "char_EdmondAnger"}},
        {PoliceForces, {"Police Forces", "char_Police"}},
        {Assistant,    {"Assistant",     "char_hologramAI"}},
        {DragTrader,   {"Marcus",        "char_dragDealer"}},
        {PoliceHead,   {"David Evans",   "char_policeHead"}},
        {EvilRobo,     {"RT-01",         "char_evilRobo"}},
        {drLandau,     {"Dr. Landau",    "char_drLandau"}},
        {Hopper,       {"G. Hopper",     "char_msHopper"}},
        {Automaton,    {"Automaton",     "char_automaton"}},
        {Walker,       {"Walker",        "char_walker"}},
        {YuriGrom,     {"Yuri Grom",     "char_yuriGrom"}},
        {None,         {"None",          "char_none"}},
        {Kaito,        {"Kaito",         "char_Kaito"}},
        {Dina,         {"Dina",          "char_dina"}},
        {DailyTask,    {"Daily Task",    "char_dailyTask"}},
        {Expedition,   {"Expedition",    "char_dailyExploration"}},
        {Victor,       {"Victor",        "char_Victor"}},
        {Ruby,         {"Ruby",          "char_Ruby"}},
        {YanaSeest,    {"Yana Seest",    "char_YanaSeest"}},
    });
    // clang-format on
}

// Rows are told apart by address, so a copy of a row would fall through to its key. All six
// pirates share one text, which keeps the number in a key such as "Pirate3" off the screen.
std::string CharacterType::ShownName() const {
    const auto isOneOf = [this](std::initializer_list<const CharacterType*> rows) {
        return std::ranges::find(rows, this) != rows.end();
    };
    if (this == Assistant) return textOr("TutorialBotName", _typeName);
    if (this == PoliceForces) return textOr("SystemSecurityName", _typeName);
    if (this == DailyTask) return textOr("DailyTaskHeader", _typeName);
    if (this == Expedition) return textOr("ExpeditionTaskHeader", _typeName);
    if (this == Informant) return textOr("InformantName", _typeName);
    if (this == Henry) return textOr("HenryHafmanName", _typeName);
    if (this == Automaton) return textOr("ShipTypeAutomaton", _typeName);
    if (isOneOf({Pirate1, Pirate2, Pirate3, Pirate4, Pirate5, Pirate6})) return textOr("CharacterPirate", "Pirate");
    if (isOneOf({Tourist1, Tourist2, Tourist3, Tourist4})) return textOr("CharacterTourist", "Tourist");
    return _typeName;
}

const std::string& CharacterType::GetImage() const {
    // The result is dropped on purpose: the call only moves the seeded sequence on. Without it,
    // later draws from that sequence would come out differently.
    Rndm::integer(0, 1);
    return _textureName;
}

const CharacterType* CharacterType::GetChar(std::string_view key) {
    return FindRow(all, key, None);
}

const CharacterType* CharacterType::GetRandomPirateChar() {
    // Henry is not in the pool, though his portrait is "char_Pirate". The same holds for Informant
    // and the tourists below.
    return Rndm::pick(std::array{Pirate1, Pirate2, Pirate3, Pirate4, Pirate5, Pirate6});
}

const CharacterType* CharacterType::GetRandomTouristChar() {
    return Rndm::pick(std::array{Tourist1, Tourist2, Tourist3, Tourist4});
}
