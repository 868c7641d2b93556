// The names of places: a path made absolute, the real place behind its links, the folder that holds it, and the words
// for what stands at one. Nothing here looks at links by the rule of Paths.h.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::files {

/// The path made absolute and normal, without a closing slash.
std::string absolutePath(const std::filesystem::path& path);
/// The real place of an existing path, with every link resolved; empty when it cannot be found.
std::string realPlace(const std::string& path);
/// Whether `place` lies below `folder`; both are real places.
bool inside(const std::string& place, const std::string& folder);
/// The system's error says that nothing is at the path.
bool notThere(int error);
/// What a thing that is no file is, in words: "a folder", "a named pipe", "a device", ...
std::string_view kindOf(mode_t mode);

/// The folder that holds a path, "." for a bare name; and the path's name in it.
std::string folderOf(const std::string& path);
std::string nameIn(const std::string& path);

}  // namespace engine::files
