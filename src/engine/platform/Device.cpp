/*
 * Asks SDL for the language and Linux's /proc for memory figures, and falls back to "en" or 0 when
 * there is no usable answer.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fstream>
#include <memory>
#include <string_view>

#include "engine/core/Strings.h"

namespace engine {
namespace {

/// Reads a line such as "VmRSS:  1234 kB" of one of the kernel's reports.
std::uint64_t reportedBytes(const char* file, std::string_view label) {
    std::ifstream report(file);
    std::string word;
    std::uint64_t kilobytes = 0;
    while (report >> word) {
        // The number is read only once its label has matched, and then ends the search: 1234 kB
        // gives 1263616 bytes. If the label never comes, the result is 0.
        if (word == label && report >> kilobytes) break;
    }
    return kilobytes * 1024;
}

}  // namespace

std::string deviceLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string code = locales && locales->language ? toLowerCase(locales->language) : "";
    // A name of another length, such as "C", becomes "en".
    return code.size() == 2 || code.size() == 3 ? code : "en";
}

std::uint64_t memoryUsed() {
    return reportedBytes("/proc/self/status", "VmRSS:");
}

std::uint64_t memoryFree() {
    return reportedBytes("/proc/meminfo", "MemAvailable:");
}

void giveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
