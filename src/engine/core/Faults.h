// What the game does about things that should not happen: it says so once on stderr and carries on.
// Tests and the playtest driver read the same record and fail on it.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

/// Records a fault of our own. Equal reports are printed and kept once.
void reportFault(std::string_view what, std::string_view reason);

/// Records that a "picture", "sound" or "text" was asked for and is not there.
void reportMissing(std::string_view kind, std::string_view name);

/// Names a piece of outside input (a save, a mod, a language file) that was skipped, and why. This is no fault.
void reportSkipped(std::string_view file, std::string_view reason);

/// Names a piece of outside input that the game uses only in part, and why. This is no fault either.
void reportPartial(std::string_view file, std::string_view reason);

/// Names what the game did of its own to a file that lies among the player's, as a draft that it removed.
void reportTidied(std::string_view file, std::string_view what);

/// Says a line of the game's own on stderr, as the reports above do: the start's failure, a data folder that cannot be
/// kept. A name in it is given by `shownName`.
void reportNote(std::string_view line);

/// A name of a file or folder as every line on stderr gives it, so that the line reads as it is: as it is where each
/// character shows as itself, otherwise in double quotes, with `\` and `"` escaped and what a terminal would act on
/// given as `escapedControls` gives it. Every line is held to `escapedControls` too, so that a name in a reason cannot
/// act on the terminal either.
std::string shownName(std::string_view name);

/// The faults and missing assets recorded since the last call.
std::vector<std::string> takeFaults();

/// Runs `work`; if it throws, reports that under `what` and returns false.
template <class Work>
bool guarded(std::string_view what, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        reportFault(what, error.what());
        return false;
    }
}
