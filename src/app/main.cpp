/*
 * Reads the options from left to right, then runs the game, turning any standard exception on the
 * way into a note and exit code 1. Help and version return from play before a launcher is made,
 * and count as success.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "app/LaunchOptions.h"
#include "app/Launcher.h"
#include "engine/core/Faults.h"
#include "rules/common/Main.h"

namespace {

constexpr const char* kHelp = R"(Usage: vorthane [OPTION]...
One pilot, one ship and a galaxy of real and generated stars.

  --size WxH      the window's size (default 1280x720)
  --fullscreen    fill the display
  --data-dir DIR  where saves, settings and mods live (default ~/.local/share/vorthane)
  --help          show this text
  --version       show the version
)";

void play(Arguments arguments) {
    LaunchOptions options;
    while (!arguments.done()) {
        const std::string option = arguments.take();
        if (option == "--help") return fmt::print("{}", kHelp);
        if (option == "--version") {
            return fmt::print("Vorthane {}.{}.{}\n", Main::version1, Main::version2, Main::version3);
        }
        if (option == "--size") {
            arguments.takeSize(options.width, options.height);
        } else if (option == "--fullscreen") {
            options.fullscreen = true;
        } else if (option == "--data-dir") {
            options.dataDir = arguments.takeFolder();
        } else {
            // Thrown while options are still being read, so a mistyped one ends the program before
            // any window opens.
            throw std::invalid_argument("unknown option " + option + "; see --help");
        }
    }
    // The launcher is a temporary, destroyed at the end of this statement, so its closing work is
    // over before main returns 0.
    Launcher(options).run();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        play(Arguments(argc, argv));
        return 0;
    } catch (const std::exception& failure) {
        reportNote(failure.what());
        return 1;
    }
}
