// The names of places: a path made absolute, the folder that holds it and its name there, and whether the system's
// error says that nothing is at one. The real place behind a path's links, and the words for what stands at one, are
// storage's own (StorageInside.h). Nothing here looks at links by the rule of Paths.h.
#pragma once

#include <filesystem>
#include <string>

namespace engine::files {

/// The path made absolute and normal, without a closing slash.
std::string absolutePath(const std::filesystem::path& path);
/// The system's error says that nothing is at the path.
bool notThere(int error);

/// The folder that holds a path, "." for a bare name; and the path's name in it.
std::string folderOf(const std::string& path);
std::string nameIn(const std::string& path);

}  // namespace engine::files
