#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Faults.h"
#include "engine/storage/Descriptor.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::string absoluteFolder(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    std::string folder = (error ? path : absolute).lexically_normal().string();
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

fs::path xdgDataHome() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') return dataHome;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

std::string& chosenFolder() {
    static std::string folder = absoluteFolder(xdgDataHome() / "vorthane");
    return folder;
}

ReadResult readFailure(int error) {
    ReadStatus status = ReadStatus::Failed;
    if (error == ENOENT || error == ENOTDIR) status = ReadStatus::Missing;
    if (error == EACCES || error == EPERM) status = ReadStatus::Denied;
    return {.status = status, .reason = std::strerror(error)};
}

/// Leaves the reason of a failure in errno.
bool writeAndFlush(const std::string& path, std::string_view content) {
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file) return false;
    while (!content.empty()) {
        const ssize_t written = ::write(file.get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.get()) == 0;
}

}  // namespace

const std::string& dataFolder() {
    return chosenFolder();
}

void setDataFolder(std::string_view path) {
    chosenFolder() = absoluteFolder(path);
}

std::string dataPath(std::string_view relative) {
    return (fs::path(dataFolder()) / relative).string();
}

bool exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool isFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool createFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return isFolder(path);
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

ReadResult read(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) return readFailure(errno);
    ReadResult result{.status = ReadStatus::Ok};
    std::array<char, 1 << 16> block;
    while (const ssize_t count = ::read(file.get(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return readFailure(errno);
        if (count > 0) result.content.append(block.data(), static_cast<std::size_t>(count));
    }
    return result;
}

bool write(const std::string& path, std::string_view content) {
    createFolder(fs::path(path).parent_path().string());
    const std::string draft = path + ".new";
    if (writeAndFlush(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    reportSkipped(path, std::string("cannot be written: ") + std::strerror(errno));
    ::unlink(draft.c_str());
    return false;
}

}  // namespace engine::files
