// Writes the list of the game's own files, which the game checks its assets against when it starts. The build runs it
// whenever a file of assets/ changes: vorthane-filelist ASSETS_FOLDER LIST_FILE
#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "engine/storage/ShippedFiles.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: vorthane-filelist ASSETS_FOLDER LIST_FILE\n");
        return 2;
    }
    try {
        const std::string list = engine::shipped::listOf(argv[1]);
        // Beside the list and renamed over it, so that a build stopped half-way leaves no list cut short.
        const std::string draft = std::string(argv[2]) + ".draft";
        std::ofstream(draft, std::ios::binary | std::ios::trunc) << list;
        if (std::filesystem::file_size(draft) != list.size()) throw std::runtime_error(draft + " could not be written");
        std::filesystem::rename(draft, argv[2]);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "vorthane-filelist: {}\n", failure.what());
        return 1;
    }
}
