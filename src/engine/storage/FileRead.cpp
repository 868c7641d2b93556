#include "engine/storage/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "engine/storage/Descriptor.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StorageInside.h"

namespace engine::files {
namespace {

/// A file that the system would not open or read, as a link that leads round to itself, a failing disk or a process
/// out of files, says nothing of what it holds: it is left as it is, as a file the game may not read.
ReadResult readFailure(int error) {
    ReadStatus status = ReadStatus::Refused;
    if (notThere(error)) status = ReadStatus::Missing;
    if (error == EACCES || error == EPERM) status = ReadStatus::Denied;
    return {.status = status, .reason = std::strerror(error)};
}

ReadResult refused(std::string reason) {
    return {.status = ReadStatus::Refused, .reason = std::move(reason)};
}

/// No file of the game's is that long, so this one is taken for damaged.
ReadResult tooLarge(std::size_t size, std::size_t largest) {
    using limits::megabytes;
    return {.status = ReadStatus::Failed,
            .reason = fmt::format("it is {:.1f} MB long, and no such file of the game's is more than {:.0f} MB",
                                  megabytes(size), megabytes(largest))};
}

/// Whether what the system says of a file lets it be read.
ReadResult readableAsFile(const struct stat& about, std::size_t largest) {
    if (!S_ISREG(about.st_mode)) return refused(fmt::format("it is {}, not a file", kindOf(about.st_mode)));
    const auto size = static_cast<std::size_t>(about.st_size);
    return size > largest ? tooLarge(size, largest) : ReadResult{.status = ReadStatus::Ok};
}

/// Looks at a file that was opened without waiting, since what stands at its name may have been swapped since it was
/// looked at, and lets it be read as a file is. `descriptor` is the open file when Ok.
ReadResult checkedOpen(Descriptor file, std::size_t largest, int& descriptor) {
    struct stat about {};
    if (::fstat(file.get(), &about) != 0) return readFailure(errno);
    ReadResult result = readableAsFile(about, largest);
    if (!result) return result;
    if (::fcntl(file.get(), F_SETFL, 0) != 0) return readFailure(errno);
    result.opened = about;
    descriptor = file.release();
    return result;
}

/// Opens what the path's look allows, and looks at the open file again, since the path may have been swapped since.
/// The open does not wait, as opening a pipe for reading would, for a writer. `descriptor` is the open file when Ok.
ReadResult openFile(const std::string& path, std::size_t largest, int& descriptor) {
    if (leavesDataFolder(path)) return refused(std::string(kLinkLeaves));
    if (linkOfAnother(path)) return refused(std::string(kLinkOfAnother));
    // Where the rule's links lead: no link stands on the way there, unless the last leads nowhere, and it is opened
    // with none, so that one swapped in since is refused rather than followed.
    const std::string place = placeToWrite(path);
    struct stat about {};
    if (::stat(place.c_str(), &about) != 0) return readFailure(errno);
    if (ReadResult looked = readableAsFile(about, largest); !looked) return looked;
    Descriptor file(openPlace(place, O_RDONLY | O_NONBLOCK | O_NOCTTY));
    if (!file && errno == ELOOP && linkOfAnother(path)) return refused(std::string(kLinkOfAnother));
    if (!file) return readFailure(errno);
    return checkedOpen(std::move(file), largest, descriptor);
}

/// Reads the whole of a file that `checkedOpen` let be read, which it closes.
ReadResult readWhole(int descriptor, ReadResult result, std::size_t largest) {
    const Descriptor file(descriptor);
    if (!result) return result;
    // Room for the whole file at once: grown block by block, the text would cost about twice its size on the way.
    if (result.opened.st_size > 0) {
        result.content.reserve(std::min(static_cast<std::size_t>(result.opened.st_size), largest + 1));
    }
    std::array<char, 1 << 16> block;
    while (const ssize_t count = ::read(file.get(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return readFailure(errno);
        if (count > 0) result.content.append(block.data(), static_cast<std::size_t>(count));
        // It grew while it was read.
        if (result.content.size() > largest) return tooLarge(result.content.size(), largest);
    }
    return result;
}

}  // namespace

int openForReading(const std::string& path, std::size_t largest, std::string& reason) {
    int descriptor = -1;
    ReadResult result = openFile(path, largest, descriptor);
    if (!result) reason = std::move(result.reason);
    return descriptor;
}

ReadResult read(const std::string& path, std::size_t largest) {
    int descriptor = -1;
    ReadResult result = openFile(path, largest, descriptor);
    return readWhole(descriptor, std::move(result), largest);
}

ReadResult read(const OpenFolder& folder, const std::string& name, std::size_t largest) {
    if (!folder) return readFailure(EBADF);
    struct stat about {};
    if (::fstatat(descriptorOf(folder), name.c_str(), &about, AT_SYMLINK_NOFOLLOW) != 0) return readFailure(errno);
    if (S_ISLNK(about.st_mode)) {
        // A link that leads nowhere reads as a missing file, as at a path.
        if (::fstatat(descriptorOf(folder), name.c_str(), &about, 0) != 0 && notThere(errno)) {
            return readFailure(errno);
        }
        return read(folder.pathOf(name), largest);
    }
    if (ReadResult looked = readableAsFile(about, largest); !looked) return looked;
    // Opened as it was looked at: a link swapped in since is refused rather than followed, and a pipe is not waited
    // for.
    Descriptor file(
        ::openat(descriptorOf(folder), name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (!file) return readFailure(errno);
    int descriptor = -1;
    ReadResult result = checkedOpen(std::move(file), largest, descriptor);
    return readWhole(descriptor, std::move(result), largest);
}

bool FileToRead::lookAt(struct stat& about, bool follow) const {
    if (folder) return ::fstatat(descriptorOf(*folder), name.c_str(), &about, follow ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
    return (follow ? ::stat(path.c_str(), &about) : ::lstat(path.c_str(), &about)) == 0;
}

}  // namespace engine::files
