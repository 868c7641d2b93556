#include "engine/storage/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Faults.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/Drafts.h"
#include "engine/storage/Paths.h"

namespace engine::files {

std::optional<std::string> writablePlace(const std::string& path) {
    if (heldByAnotherGame(path)) return std::nullopt;
    if (const std::optional<std::string> why = whyLeftAlone(path)) {
        reportSkipped(path, "it is not written over, since " + *why);
        return std::nullopt;
    }
    // A bare name lands in the working folder, which is there already.
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::string folder = parent.empty() ? "." : parent.string();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!isFolder(folder)) {
        reportSkipped(path, fmt::format("cannot be written: its folder cannot be made ({})",
                                        error ? error.message() : "something other than a folder stands there"));
        return std::nullopt;
    }
    return placeToWrite(path);
}

bool writeDraft(const std::string& draft, std::string_view content) {
    if (::unlink(draft.c_str()) != 0 && errno != ENOENT) return false;
    const Descriptor file(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file) return false;
    while (!content.empty()) {
        const ssize_t written = ::write(file.get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.get()) == 0;
}

bool cannotWrite(const std::string& path, const std::string& draft) {
    const int error = errno;
    struct stat about {};
    const bool inTheWay = ::lstat(draft.c_str(), &about) == 0 && !S_ISREG(about.st_mode);
    reportSkipped(inTheWay ? draft : path, std::string("cannot be written: ") + std::strerror(error));
    if (!inTheWay) ::unlink(draft.c_str());
    return false;
}

bool write(const std::string& path, std::string_view content) {
    const std::optional<std::string> place = writablePlace(path);
    if (!place) return false;
    const std::string draft = *place + std::string(kDraftEnding);
    if (writeDraft(draft, content) && std::rename(draft.c_str(), place->c_str()) == 0) return true;
    return cannotWrite(path, draft);
}

}  // namespace engine::files
