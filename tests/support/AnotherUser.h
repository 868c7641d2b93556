// The game played as a user other than root, as a player who did not build it plays it. The build may lie where no
// other user may enter, as a clone in a home folder of mode 0700 does, so such a run is given copies of the programs
// it needs, with the assets beside them, in a folder of their own that every user may enter and read and only root
// may write. The copies go when the check is over.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/ChildRun.h"

/// A user that every system knows and that owns nothing of the game's.
inline constexpr uid_t kNobody = 65534;

/// While it stands, every thread of the running program acts as `uid`, as that user's game would, and as the user it
/// was again after: the game services look at their folder on a thread of their own, which a change of one thread's
/// user for its file calls would not reach. Only the superuser may act as another user; any user may as himself.
class ActingAs {
public:
    explicit ActingAs(uid_t uid);
    ~ActingAs();
    ActingAs(const ActingAs&) = delete;
    ActingAs& operator=(const ActingAs&) = delete;

private:
    uid_t was_;
};

/// Copies of programs built beside the running one, with the assets and their list beside them as the build lays them
/// out, so that a copy of the game finds them as the game does.
class ProgramCopies {
public:
    /// `programs` are file names beside the running program, such as "vorthane" or `RunningProgram()`; none for the
    /// assets alone, for a game played in-process that reads them while the file user is another.
    explicit ProgramCopies(const std::vector<std::string>& programs = {});
    ~ProgramCopies();
    ProgramCopies(const ProgramCopies&) = delete;
    ProgramCopies& operator=(const ProgramCopies&) = delete;

    /// Where the copy of `program` is.
    std::string path(const std::string& program) const;
    /// Where the copy of the assets is.
    std::string assets() const { return path("assets"); }

private:
    std::string folder_;
};

/// The file name of the running program, as "game_tests".
std::string RunningProgram();

/// Runs the program `words[0]`, given the rest of `words`, as `uid` with the group of that number and no other groups,
/// in a child that `RunInChild` starts. It has no window or sound device and starts in its program's folder; `arrange`
/// runs in the child first, while it is still root.
ChildRun RunAsUser(uid_t uid, const std::vector<std::string>& words, const std::function<void()>& arrange = {},
                   unsigned seconds = 120);

/// A part of a test that plays the game in-process as another user. The game keeps its state in statics and the test
/// program may lie where that user cannot read it, so the part runs in a copy of the test program, which is started
/// for it by name and ends once it has run: define one at namespace scope, so that the copy has it too.
class UserPlay {
public:
    /// Its words are those given to `run`; it returns the copy's exit status.
    using Play = std::function<int(const std::vector<std::string>& words)>;

    UserPlay(std::string name, Play play);

    /// Plays it as `uid`, in the copy of the running program among `copies`.
    ChildRun run(uid_t uid, const ProgramCopies& copies, const std::vector<std::string>& words,
                 unsigned seconds = 120) const;

    /// Where a test program started for a play, the exit status that it ends with; a fault reported meanwhile fails it.
    static std::optional<int> playIfAsked(int argc, char** argv);

private:
    std::string name_;
};
