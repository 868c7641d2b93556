#include "support/RefusedOpenat2.h"

#include <dlfcn.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <iostream>
#include <string_view>

int RefusedOpenat2() {
    static const int refusal = [] {
        const char* named = std::getenv(kRefuseOpenat2);
        const std::string_view name = named ? named : "";
        if (name == "EPERM") return EPERM;
        if (name == "ENOSYS") return ENOSYS;
        if (!name.empty()) std::cerr << kRefuseOpenat2 << " names no error this program knows: " << name << "\n";
        return 0;
    }();
    return refusal;
}

// It stands in for the C library's, which takes the call's words so, and passes on six whatever the caller gave: the
// system reads only those that the call has, and those past the caller's lie in its frame, which the address checker
// would take for an overrun.
// NOLINTNEXTLINE(cert-dcl50-cpp)
extern "C" __attribute__((no_sanitize_address)) long syscall(long number, ...) {
    constexpr int kMostWords = 6;
    long words[kMostWords];
    va_list given;
    va_start(given, number);
    for (long& word : words) word = va_arg(given, long);
    va_end(given);
    if (number == SYS_openat2 && RefusedOpenat2() != 0) {
        errno = RefusedOpenat2();
        return -1;
    }
    static auto* const real = reinterpret_cast<long (*)(long, ...)>(::dlsym(RTLD_NEXT, "syscall"));
    return real(number, words[0], words[1], words[2], words[3], words[4], words[5]);
}
