/*
 * Works out names and places of paths, partly from their text alone and partly by asking the
 * system.
 */
#include "engine/storage/PathNames.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "engine/storage/StorageInside.h"

namespace engine::files {

namespace fs = std::filesystem;

std::string absolutePath(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    // Normalising is textual: "/a/b/../c/" becomes "/a/c/" even where b is a link, and the slash
    // then goes.
    std::string folder = (error ? path : absolute).lexically_normal().string();
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string realPlace(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

// The added slash keeps "/a/bc" from counting as inside "/a/b". An empty folder, which `realPlace`
// gives on failure, holds nothing.
bool inside(const std::string& place, const std::string& folder) {
    return !folder.empty() && place.starts_with(folder == "/" ? folder : folder + "/");
}

bool notThere(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// A regular file or a link would get the last wording, so callers sort those out first.
std::string_view kindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return S_ISDIR(mode) ? "a folder" : "something other than a file";
}

std::string folderOf(const std::string& path) {
    const fs::path whole(path);
    return whole.has_parent_path() ? whole.parent_path().string() : ".";
}

std::string nameIn(const std::string& path) {
    return fs::path(path).filename().string();
}

}  // namespace engine::files
