// The playtest's command language.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/platform/Engine.h"
#include "playtest/Playtest.h"

using nlohmann::json;

namespace {

/// The words of one line. Double quotes keep blanks in a word; "#" starts a comment.
class Words {
public:
    // Takes one word per turn from the front of the line. For example, tap "New game" # start
    // gives the two words tap and New game. A "#" counts only where a word would begin, so one
    // inside a word stays part of it.
    explicit Words(std::string_view line) {
        while (!(line = trimmed(line)).empty() && line.front() != '#') {
            const bool quoted = line.front() == '"';
            if (quoted) line.remove_prefix(1);
            // A quoted word ends at the next quote, a plain one at the next blank. If there is
            // none, find answers npos and the minimum makes the word run to the end of the line.
            const size_t end = std::min(line.find(quoted ? '"' : ' '), line.size());
            words_.emplace_back(line.substr(0, end));
            // Drops the closing quote or blank too. The minimum matters when the word was the last
            // thing on the line and nothing follows it.
            line.remove_prefix(std::min(end + 1, line.size()));
        }
    }

    size_t count() const { return words_.size(); }
    const std::string& operator[](size_t index) const {
        // Because of this check the commands can ask for their words without counting them first.
        if (index >= count()) throw PlaytestFailure("too few words");
        return words_[index];
    }
    double number(size_t index) const {
        const double value = parseNumber((*this)[index]);
        if (std::isnan(value)) throw PlaytestFailure(fmt::format("\"{}\" is no number", (*this)[index]));
        return value;
    }
    // Takes two words, the one at the index and the next.
    engine::Point point(size_t index) const { return {number(index), number(index + 1)}; }

private:
    std::vector<std::string> words_;
};

// The wanted value arrives as text and is read as JSON where possible, so that 5, true and null
// compare by type.
bool compare(const json& actual, std::string_view op, const std::string& wantedText) {
    json wanted = json::parse(wantedText, nullptr, false);
    // A bare word such as flight is no JSON and stays text. When the actual value is a string the
    // text is kept too, so a name made of digits still equals the same digits.
    if (wanted.is_discarded() || actual.is_string()) wanted = wantedText;
    if (op == "==") return actual == wanted;
    if (op == "!=") return actual != wanted;
    // Looks for the text within the value's JSON, so it finds a name anywhere in a list or object
    // as well as part of a string.
    if (op == "has") return contains(Playtest::shown(actual), wantedText);
    // Comes before the test of the types, so a mistyped operator is reported even where the values
    // could not be ordered.
    if (op != "<" && op != "<=" && op != ">" && op != ">=") throw PlaytestFailure(fmt::format("no test \"{}\"", op));
    // A missing value is null and so fails each ordering, instead of counting as 0.
    if (!actual.is_number() || !wanted.is_number()) return false;
    // With 3 against 5, "<=" gives true == true and holds, while ">" gives true == false and does
    // not. Equal numbers hold only for the two operators that end in "=".
    return actual == wanted ? op.ends_with('=') : (actual < wanted) == op.starts_with('<');
}

void expect(Playtest& game, const Words& words) {
    // Reads the state afresh on each call, so the wait notices a change.
    const auto holds = [&] { return compare(game.valueAt(words[1]), words[2], words[3]); };
    // Word 4 is "within" and word 5 the seconds; without them the time allowed is 0.
    if (!game.waitUntil(holds, words.count() > 4 ? words.number(5) : 0)) {
        // The value is read once more for the message, so it shows what the game held when the
        // time ran out.
        throw PlaytestFailure(fmt::format("{} is {}", words[1], Playtest::shown(game.valueAt(words[1]))));
    }
}

void see(Playtest& game, const Words& words) {
    if (!game.waitUntil([&] { return game.sees(words[1]); }, words.count() > 2 ? words.number(3) : 0)) {
        throw PlaytestFailure("it is not shown");
    }
}

void printTexts(Playtest& game, const Words&) {
    for (const Sighting& sighting : game.sightings()) {
        const auto& box = sighting.bounds;
        // The label is printed as JSON, which puts it in quotes and escapes line breaks, so each
        // thing stays on one line. Bytes that are no valid UTF-8 are replaced instead of throwing.
        fmt::print("{:6} {} at {:.0f},{:.0f} size {:.0f}x{:.0f}\n", sighting.isName ? "button" : "text",
                   json(sighting.label).dump(-1, ' ', false, json::error_handler_t::replace), box.x, box.y, box.width,
                   box.height);
    }
}

void pressKey(Playtest& game, const Words& words) {
    const auto key = engine::keyNamed(words[1]);
    if (!key) throw PlaytestFailure("there is no such key");
    // Only "down" presses the key. It stays held over the following commands until a line releases
    // it.
    game.engine().injectKey(*key, words[2] == "down");
    game.frame();
}

void movePad(Playtest& game, const Words& words) {
    if (!game.engine().injectPad(words[1], words.number(2))) throw PlaytestFailure("there is no such control");
    game.frame();
}

/// Runs the frame that takes in what `inject` sends.
template <void (*inject)(engine::Engine&, const Words&)>
void input(Playtest& game, const Words& words) {
    // The function to call is a template argument, so each instance has the plain signature that a
    // Command needs.
    inject(game.engine(), words);
    game.frame();
}

// The command "up" names only a finger, so the last point of each is remembered here. It outlives
// a single line and a single script.
engine::Point lastFingerPoint[16];

engine::Point& fingerAt(const Words& words) {
    // The remainder keeps the index within the array. Fingers 16 apart share an entry, so 3 and 19
    // would overwrite each other's point.
    return lastFingerPoint[toUint(words.number(1)) % std::size(lastFingerPoint)];
}
void fingerDown(engine::Engine& engine, const Words& words) {
    // The assignment stores the point for a later "up" and passes it on in the same step.
    engine.injectFingerDown(toInt(words.number(1)), fingerAt(words) = words.point(2));
}
void fingerMove(engine::Engine& engine, const Words& words) {
    engine.injectFingerMove(toInt(words.number(1)), fingerAt(words) = words.point(2));
}
void fingerUp(engine::Engine& engine, const Words& words) {
    // Lifts the finger where it was last put or moved to, so the release happens at the end of its
    // path.
    engine.injectFingerUp(toInt(words.number(1)), fingerAt(words));
}
void turnWheel(engine::Engine& engine, const Words& words) {
    engine.injectWheel(words.number(1), words.point(2));
}
void typeText(engine::Engine& engine, const Words& words) {
    engine.injectText(words[1]);
}

// The name must match a line's first word in full. The arguments and the description are printed
// by commandHelp and play no part in the parsing.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view does;
    void (*run)(Playtest&, const Words&);
};

// clang-format off
const Command kCommands[] = {
    {"wait",    "SECONDS",          "runs frames",
     [](Playtest& game, const Words& words) { game.wait(words.number(1)); }},
    {"tap",     "X Y | \"TEXT\"",   "taps a point, or the thing with that text, language key or button name",
     [](Playtest& game, const Words& words) { words.count() > 2 ? game.tap(words.point(1)) : game.tap(words[1]); }},
    {"drag",    "X1 Y1 X2 Y2",      "drags one finger",
     [](Playtest& game, const Words& words) { game.drag(words.point(1), words.point(3)); }},
    {"down",    "ID X Y",           "puts a finger down", input<fingerDown>},
    {"move",    "ID X Y",           "moves it", input<fingerMove>},
    {"up",      "ID",               "lifts it", input<fingerUp>},
    {"wheel",   "NOTCHES X Y",      "turns the mouse wheel", input<turnWheel>},
    {"key",     "NAME down|up",     "presses or releases a key", pressKey},
    {"type",    "\"TEXT\"",         "types on the hardware keyboard", input<typeText>},
    {"pad",     "CONTROL VALUE",    "moves a gamepad control, such as AXIS_LEFT_X or BUTTON_A", movePad},
    {"texts",   "",                 "prints every shown text and button with its rectangle", printTexts},
    {"state",   "[PATH]",           "prints the game's state, or one value of it, as a line of JSON\n"
     "                                          (state ranks.trade, state missions.0.failed)",
     [](Playtest& game, const Words& words) { fmt::print("{}\n", Playtest::shown(words.count() > 1 ? game.valueAt(words[1]) : game.state())); }},
    {"expect",  "PATH OP VALUE [within SECONDS]", "checks a value of the state: == != < <= > >= has", expect},
    {"see",     "\"TEXT\" [within SECONDS]", "checks that a text, language key or button is shown", see},
    {"newgame", "[skip]",           "taps from the title into a new game; skip declines the lessons",
     [](Playtest& game, const Words& words) { game.newGame(words.count() > 1 && words[1] == "skip"); }},
    {"read",    "",                 "taps through the dialog board until it is gone or asks something",
     [](Playtest& game, const Words&) { game.readDialogs(); }},
    {"set",     "PATH VALUE",       "arranges a situation (see below)",
     [](Playtest& game, const Words& words) { game.set(words[1], words[2]); }},
    {"monkey",  "SECONDS",          "plays at random from the seed: taps, drags, keys and loads",
     [](Playtest& game, const Words& words) { game.monkey(words.number(1)); }},
    {"shot",    "FILE",             "writes a PNG",
     [](Playtest& game, const Words& words) { game.shot(words[1]); }},
};
// clang-format on

void runLine(Playtest& game, std::string_view line) {
    const Words words(line);
    // A blank line or one that holds only a comment does nothing.
    if (words.count() == 0) return;
    const auto* command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                       [&](const Command& candidate) { return candidate.name == words[0]; });
    if (command == std::end(kCommands)) throw PlaytestFailure("there is no such command");
    command->run(game, words);
    // A command that did its work still fails if the game reported a fault meanwhile, unless it is
    // a missing thing that this run tolerates.
    for (const std::string& fault : takeFaults()) {
        if (!game.tolerateMissing || !fault.starts_with("missing")) throw PlaytestFailure(fault);
    }
}

}  // namespace

// Stops at the first line that fails. Blank lines count too, so the number fits the script's text.
void Playtest::run(std::string_view script) {
    int number = 0;
    for (const std::string& line : split(script, "\n")) {
        ++number;
        try {
            runLine(*this, line);
        } catch (const std::exception& failure) {
            // newGame runs a script of its own, so its failure is wrapped twice: first with the
            // line in that script, then with the line that called it.
            throw PlaytestFailure(fmt::format("line {}: {}: {}", number, trimmed(line), failure.what()));
        }
    }
}

std::string Playtest::commandHelp() {
    std::string help;
    for (const Command& command : kCommands) {
        // The name and its arguments are padded to 40 characters so that the descriptions line up.
        // The second line of the text for "state" brings its own blanks to match, so the two must
        // be changed together.
        help += fmt::format("  {:40}{}\n", fmt::format("{} {}", command.name, command.arguments), command.does);
    }
    return help;
}

// One line with no indentation. Invalid UTF-8 is replaced, because dump would throw on it by
// default.
std::string Playtest::shown(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Follows a path such as missions.0.failed one step at a time. A step that is not there gives
// null, and the steps after it stay null, so a wrong path does not throw.
json Playtest::valueAt(std::string_view path) {
    json value = state();
    for (const std::string& step : split(path, ".")) {
        // A JSON pointer serves for both keys and indices: the same form finds "missions" in an
        // object and "0" in a list.
        const json::json_pointer pointer("/" + step);
        if (value.contains(pointer)) {
            // Copied before the assignment, because the part that is taken lives inside the value
            // it replaces.
            value = json(value[pointer]);
        } else {
            // "count" gives the size of a list or object unless that has a key of this name. The
            // size of null is 0, so the count of something absent is 0 as well.
            value = step == "count" ? json(value.size()) : json();
        }
    }
    return value;
}
