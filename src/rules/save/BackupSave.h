// Backup files, which carry the three manual saves between devices: Save1.SOL to Save3.SOL in the data folder.
//
// A file is its owner's id, shifted, followed by the save stream, and all of it scrambled. That deters casual editing
// and is no encryption. The key and the shift come from the configuration.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/save/Save.h"

namespace encrypter {

/// Each byte XOR the key's byte at that position, the key repeating. Applied twice, it gives the bytes back.
engine::Bytes applyXor(engine::Bytes bytes, std::string_view key);

}  // namespace encrypter

struct BackupSave {
    /// Backups need a signed-in player with an id.
    static bool NeedsSignIn();
    static const std::string& saveFolder();

    /// What an export did. It stops at the first file that cannot be written, and those written before it stay.
    struct Exported {
        bool ok = true;
        /// The names of the files written, in order ("Save1.SOL").
        std::vector<std::string> written{};
        /// The name of the file that could not be written; empty when the export failed before any file, as when the
        /// folder could not be made.
        std::string failed{};
        /// What stands at the name of the file that could not be written.
        Save::InPlace inPlace = Save::InPlace::File;
    };

    /// Writes one file per save, numbered from 1; none without a needed owner id, and none for a damaged save.
    static Exported SaveToFile(std::span<const Ref<Save>> saves, std::string_view ownerId);

    struct Files {
        enum class Status { Read, NoFolder, Unreadable };

        Status status = Status::Read;
        /// Nothing for a file that is missing or belongs to someone else.
        std::array<std::optional<Save::Decoded>, Save::kManualSlots> saves{};
        /// The files that are there but were not taken, each named on stderr: another player's, or one whose owner
        /// text is damaged.
        int leftOut = 0;
    };
    static Files LoadFiles(std::string_view ownerId);
};
