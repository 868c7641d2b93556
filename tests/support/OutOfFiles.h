// A process that has run out of files: while one stands, the system opens no new file for it, so that every write
// fails as on a full disk, while what is open, as stderr, stays open.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

class OutOfFiles {
public:
    OutOfFiles() {
        ::getrlimit(RLIMIT_NOFILE, &before_);
        // The lowest number free: every one below it is taken, and none from it on may be given.
        const int lowest = ::dup(STDIN_FILENO);
        if (lowest >= 0) ::close(lowest);
        rlimit none = before_;
        none.rlim_cur = lowest >= 0 ? static_cast<rlim_t>(lowest) : 0;
        ::setrlimit(RLIMIT_NOFILE, &none);
    }
    ~OutOfFiles() { ::setrlimit(RLIMIT_NOFILE, &before_); }
    OutOfFiles(const OutOfFiles&) = delete;
    OutOfFiles& operator=(const OutOfFiles&) = delete;

private:
    rlimit before_{};
};
