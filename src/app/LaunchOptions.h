// How the game is asked to start, and the reading of its command line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// The words of a command line, taken one by one. A malformed one throws std::invalid_argument with a line for the
/// user.
class Arguments {
public:
    Arguments(int argc, char** argv) : words_(argv + 1, argv + argc) {}

    bool done() const { return next_ == words_.size(); }
    std::string take() { return words_.at(next_++); }
    /// The value of the option just taken.
    std::string takeValue();
    /// A value that names a folder: an empty one, as a variable that was never set gives, is refused rather than taken
    /// for no option at all.
    std::string takeFolder();
    /// A value of the form "1280x720".
    void takeSize(int& width, int& height);

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

struct LaunchOptions {
    int width = 1280;
    int height = 720;
    /// Saves, settings, mods and config.json. Empty for the user's usual data folder.
    std::string dataDir;
    bool fullscreen = false;
    /// No window, no sound device and no real input.
    bool headless = false;
    /// Atlas pages are drawn when first shown, as suits a test, instead of all while the game starts, and the card's
    /// drawings are not readied ahead.
    bool atlasPagesWhenShown = false;
    /// Laid out as the build lays out its own. Empty for those beside the program, or installed with it.
    std::string assetsFolder;
};
