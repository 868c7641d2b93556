// vorthane-playtest: plays a script on the real game, without a window.
#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/LaunchOptions.h"
#include "engine/core/Numbers.h"
#include "playtest/Playtest.h"

namespace {

void printHelp() {
    fmt::print(
        "Usage: vorthane-playtest [--data-dir DIR] [--size WxH] [--lang CODE] [--seed N] [--tolerate-missing] SCRIPT\n"
        "Plays SCRIPT (- reads standard input) on a virtual clock. Equal seed and script give an equal run, but for\n"
        "the frame on which the game services answer, as they write their files beside the frames.\n"
        "A failed command, a fault, or a missing picture, sound or text ends the run with its line number.\n\n"
        "Commands, one a line, with coordinates in UI units:\n{}\nWhat set arranges:\n{}",
        Playtest::commandHelp(), Playtest::arrangementHelp());
}

// A path of "-" leaves the file stream unopened and reads standard input instead. An empty path,
// as when no SCRIPT was given, fails to open and is reported like a missing file.
std::string readScript(const std::string& path) {
    std::ifstream file;
    if (path != "-") file.open(path);
    if (path != "-" && !file) throw std::invalid_argument("cannot read the script \"" + path + "\"; see --help");
    std::ostringstream script;
    script << (path == "-" ? std::cin.rdbuf() : file.rdbuf());
    return script.str();
}

// Reads the options first, then the script, and only then builds the game, so a wrong option or an
// unreadable script throws before a Playtest exists. If several scripts are named, the last one
// wins.
int play(Arguments arguments) {
    // The game services' answers come when they are done, as in play: a slow disk shows as it would to a player.
    PlaytestOptions options{.settledServices = false};
    std::string scriptPath;
    bool tolerateMissing = false;
    while (!arguments.done()) {
        const std::string argument = arguments.take();
        if (argument == "--help") {
            printHelp();
            // Leaves at once, so arguments after --help are never looked at and no script is
            // needed.
            return 0;
        }
        if (argument == "--data-dir") {
            options.dataDir = arguments.takeFolder();
        } else if (argument == "--size") {
            arguments.takeSize(options.width, options.height);
        } else if (argument == "--lang") {
            options.lang = arguments.takeValue();
        } else if (argument == "--seed") {
            options.seed = toUint(parseNumber(arguments.takeValue()));
        } else if (argument == "--tolerate-missing") {
            // Held in a local because the game is built from the options later; it is set on the
            // game just before the run.
            tolerateMissing = true;
        } else if (argument.starts_with("--")) {
            // Two dashes are needed to count as an option here, so a lone "-" falls through and
            // becomes the script path.
            throw std::invalid_argument("unknown option " + argument + "; see --help");
        } else {
            scriptPath = argument;
        }
    }
    const std::string script = readScript(scriptPath);
    Playtest game(options);
    game.tolerateMissing = tolerateMissing;
    game.run(script);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return play(Arguments(argc, argv));
    } catch (const std::exception& failure) {
        // Pushes out what the run has printed so far, so that it comes before the failure message
        // when both streams go to the same place.
        std::fflush(stdout);
        fmt::print(stderr, "vorthane-playtest: {}\n", failure.what());
        return 1;
    }
}
