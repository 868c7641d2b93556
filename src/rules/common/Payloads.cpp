/*
 * Parses a dialog line's answers, gives spawn and control orders their default types, and times
 * mission tasks by play time.
 */
#include "rules/common/Payloads.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "rules/common/Game.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"

std::vector<DialogOption> DialogText::Answers() const {
    constexpr std::size_t kMostAnswers = 3;
    std::vector<std::string> pieces = split(options, ";");
    if (pieces.size() > kMostAnswers) pieces.resize(kMostAnswers);

    std::vector<DialogOption> answers;
    for (int place = 0; place < std::ssize(pieces); ++place) {
        const std::vector<std::string> halves = split(pieces[place], "=");
        // A malformed piece is skipped but still uses up its place: "1=Yes;bad;2=No" yields
        // answers at places 0 and 2.
        if (halves.size() == 2) answers.push_back({toInt(parseNumber(halves[0])), halves[1], place});
    }
    return answers;
}

ShipSpawn::ShipSpawn() : shipModel(ShipType::ION), shipBehaivor(NPCType::Trader), shipLevel(ShipLevel::Level1) {}

ShipControl::ShipControl() : shipBehavior(NPCType::Ally) {}

// Play time reads 0 without a live game, so a task made then counts from zero.
MissionTask::MissionTask() : startTime(Game::PlayTime()), shipBehavior(NPCType::Enemy) {}

bool MissionTask::TimeOver() const {
    return Game::PlayTime() - startTime > delaySec;
}
