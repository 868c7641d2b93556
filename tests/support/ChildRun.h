// Games played in child processes of their own: the game keeps its state in statics, and a test may need a fresh one,
// another user's rights or a process that can be killed.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

/// What a child's run gave: its status, what it wrote on stderr and how long it took.
struct ChildRun {
    int status = 0;
    std::string said;
    double seconds = 0;

    bool exited(int code) const;
    bool succeeded() const { return exited(0); }
};

/// Starts `play` in a child whose stderr goes to the file `said` and which an alarm ends after `seconds`, so that a
/// game that hangs fails its test rather than holding it; the child's exit status is what `play` returns.
pid_t StartChild(const std::string& said, const std::function<int()>& play, unsigned seconds = 120);

/// Waits for a child of `StartChild`, and takes what it said, removing the file.
ChildRun FinishChild(pid_t child, const std::string& said);

/// Both, with a file of its own for what the child says.
ChildRun RunInChild(const std::function<int()>& play, unsigned seconds = 120);
