/*
 * Makes a uniquely named folder, points the engine's data folder at it and deletes it with its
 * contents at the end.
 */
#include "support/TempDataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/storage/Files.h"

TempDataFolder::TempDataFolder() : path_(std::filesystem::temp_directory_path() / "vorthane-test-XXXXXX") {
    // Replaces the X's inside `path_` itself, so the name is final only after this call.
    if (!::mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    engine::files::setDataFolder(path_);
}

TempDataFolder::~TempDataFolder() {
    // Takes the error in place of an exception, which must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
