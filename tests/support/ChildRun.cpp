/*
 * Runs a function in a forked copy of the test process and gathers what came of it. `RunInChild`
 * names a file and notes the time, `StartChild` forks and points the child's stderr at that file,
 * and `FinishChild` waits before it reads and removes the file, since the text is complete only
 * once the child has ended.
 */
#include "support/ChildRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

bool ChildRun::exited(int code) const {
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

pid_t StartChild(const std::string& said, const std::function<int()>& play, unsigned seconds) {
    // What is still buffered at the fork exists in both processes, and the child could print it a
    // second time.
    std::cout.flush();
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child != 0) return child;
    const int out = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ::dup2(out, STDERR_FILENO);
    ::alarm(seconds);
    // Stays the exit status when `play` throws, so a test can tell that from a status that `play`
    // returned.
    int status = 9;
    try {
        status = play();
    } catch (const std::exception& error) {
        std::cerr << "the run failed: " << error.what() << "\n";
    }
    // `_exit` runs no static destructors or exit handlers, which belong to the parent's copy of
    // the program.
    std::cerr.flush();
    ::_exit(status);
}

ChildRun FinishChild(pid_t child, const std::string& said) {
    ChildRun run;
    ::waitpid(child, &run.status, 0);
    std::stringstream text;
    text << std::ifstream(said).rdbuf();
    std::filesystem::remove(said);
    run.said = text.str();
    return run;
}

ChildRun RunInChild(const std::function<int()>& play, unsigned seconds) {
    static int runs = 0;
    const std::string said = std::filesystem::temp_directory_path() /
                             ("vorthane-child-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    const auto start = std::chrono::steady_clock::now();
    ChildRun run = FinishChild(StartChild(said, play, seconds), said);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}
