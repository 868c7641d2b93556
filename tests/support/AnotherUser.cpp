/*
 * Lets tests run code as a different system user. ProgramCopies places the programs and assets in
 * a temporary folder open to every user, and RunAsUser starts one of them in a child that has
 * given up its rights. UserPlay builds on both: it registers a function by name, starts a copy of
 * the running test program with that name, and playIfAsked finds and runs the function there.
 * Switching users needs the rights to do so, normally those of root.
 */
#include "support/AnotherUser.h"

#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/Faults.h"
#include "engine/storage/ShippedFiles.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPlayOption = "--play-as-user";

const fs::path& Built() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

// A local static exists from its first use, so plays can register while other global objects are
// still being constructed. The transparent comparison allows lookup by string_view.
std::map<std::string, UserPlay::Play, std::less<>>& Plays() {
    static std::map<std::string, UserPlay::Play, std::less<>> plays;
    return plays;
}

/// Copies `programs` and the assets into `folder`: whatever the umask and the build's own modes, every user may read
/// all of it and run the programs, and none but its owner may change it.
void CopyInto(const fs::path& folder, const std::vector<std::string>& programs) {
    // The build's assets folder is a link to the sources': the copy holds the files themselves.
    fs::copy(Built() / "assets", folder / "assets", fs::copy_options::recursive);
    // The recursive copy does not bring the list along, and copy_file would throw if it did. It
    // must be in place before the loop below sets the modes.
    fs::copy_file(engine::shipped::listPath(Built() / "assets"), engine::shipped::listPath(folder / "assets"));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0755) : fs::perms(0644));
    }
    for (const std::string& program : programs) {
        fs::copy_file(Built() / program, folder / program);
        fs::permissions(folder / program, fs::perms(0755));
    }
    // mkdtemp makes the folder private to its owner and the loop above does not visit the folder
    // itself. Opening it last keeps other users out until the copy is complete.
    fs::permissions(folder, fs::perms(0755));
}

}  // namespace

ProgramCopies::ProgramCopies(const std::vector<std::string>& programs)
    : folder_(fs::temp_directory_path() / "vorthane-programs-XXXXXX") {
    // mkdtemp replaces the X characters in place, so folder_ holds the real name from here on.
    if (!::mkdtemp(folder_.data())) throw std::runtime_error("cannot make " + folder_);
    try {
        CopyInto(folder_, programs);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the folder is removed here. The
        // error code keeps a failed removal from replacing the original exception.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        throw;
    }
}

ProgramCopies::~ProgramCopies() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string ProgramCopies::path(const std::string& program) const {
    return folder_ + "/" + program;
}

std::string RunningProgram() {
    return fs::read_symlink("/proc/self/exe").filename();
}

// The first word must be the program's full path, because the child changes into that folder
// before starting it. Status 8 means the program was never started.
ChildRun RunAsUser(uid_t uid, const std::vector<std::string>& words, const std::function<void()>& arrange,
                   unsigned seconds) {
    return RunInChild(
        [&] {
            std::vector<char*> argv;
            for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
            argv.push_back(nullptr);
            if (::chdir(fs::path(words.at(0)).parent_path().c_str()) != 0) return 8;
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            // Runs in the child while it still has the old rights, so it can prepare what the new
            // user could not.
            if (arrange) arrange();
            // The user must change last: after setuid the process may no longer alter its groups.
            // The user number serves as the group number too.
            if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0) {
                std::cerr << "cannot become user " << uid << ": " << std::strerror(errno) << "\n";
                return 8;
            }
            ::execv(argv.front(), argv.data());
            // Reached only when execv fails, since on success it does not return.
            std::cerr << "cannot start " << words.front() << " as user " << uid << ": " << std::strerror(errno) << "\n";
            return 8;
        },
        seconds);
}

// Changes only the effective user, which leaves the way back open for the destructor.
ActingAs::ActingAs(uid_t uid) : was_(::geteuid()) {
    // The C library changes the user of every thread.
    if (::seteuid(uid) != 0) {
        throw std::runtime_error("cannot act as user " + std::to_string(uid) + ": " + std::strerror(errno));
    }
}

ActingAs::~ActingAs() {
    // A destructor cannot report this by throwing, and going on as the wrong user would distort
    // everything that follows.
    if (::seteuid(was_) != 0) std::abort();
}

UserPlay::UserPlay(std::string name, Play play) : name_(std::move(name)) {
    // emplace refuses a name already taken, so a duplicate fails at registration instead of
    // silently running the other play.
    if (!Plays().emplace(name_, std::move(play)).second) throw std::logic_error("two plays named " + name_);
}

ChildRun UserPlay::run(uid_t uid, const ProgramCopies& copies, const std::vector<std::string>& words,
                       unsigned seconds) const {
    // The copies must include the running program, which has to register the same play when it
    // starts again.
    std::vector<std::string> line{copies.path(RunningProgram()), std::string(kPlayOption), name_};
    line.insert(line.end(), words.begin(), words.end());
    return RunAsUser(uid, line, {}, seconds);
}

// Returns nothing when the option is absent, so the caller can go on as usual; otherwise the value
// is the exit status.
std::optional<int> UserPlay::playIfAsked(int argc, char** argv) {
    if (argc < 3 || argv[1] != kPlayOption) return std::nullopt;
    const auto play = Plays().find(std::string_view(argv[2]));
    if (play == Plays().end()) {
        std::cerr << "no play named " << argv[2] << "\n";
        return 8;
    }
    int status = play->second(std::vector<std::string>(argv + 3, argv + argc));
    for (const std::string& fault : takeFaults()) {
        std::cerr << "fault: " << fault << "\n";
        // A recorded fault turns success into 9 but does not hide a failure status the play
        // returned itself.
        status = status == 0 ? 9 : status;
    }
    return status;
}
